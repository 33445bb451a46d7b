#include "design_io/saved_design.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "design_io/design_file.h"

namespace resonara {
namespace {

using Json = nlohmann::ordered_json;

// Whole numbers below this are written without a fraction ("1", not "1.0").
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53

constexpr int kIndent = 2;

Json NumberOf(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    if (value == std::trunc(value) && std::fabs(value) < kLargestExactInteger) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

// The option the record's flags select, the last set one winning as in the calculation.
const SOption* SelectedS(const BoxDesign& design) {
    const SOption* selected = nullptr;
    for (const SOption& s : kSOptions) {
        if (design.*s.flag == 1) selected = &s;
    }
    return selected;
}

}  // namespace

std::string SavedDesignText(const BoxDesign& design, const std::optional<std::string>& name) {
    Json file = Json::object();
    if (name) file[kNameKey] = *name;
    for (const InputRow& input : kInputSchema) file[input.key] = NumberOf(design.*input.member);
    if (const SOption* s = SelectedS(design)) file[kSKey] = Json::parse(s->text);
    file[kUnitsKey] = design.english ? "english" : "metric";
    return file.dump(kIndent, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace resonara
