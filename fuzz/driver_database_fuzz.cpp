// Fuzz target for the reader of the qspeakers XML driver database.
//
// Every input is the text of a database. The reader may refuse it but must
// not crash, hang or leak, and it keeps its promises: a refusal names why and
// reads no entry; otherwise each <speaker> is one entry, "speaker N" in the
// file's order; an entry either is skipped with a reason or is named and has
// every driver value a design needs, none zero or NaN, metric, with a cone
// diameter of 0 or more; and a second reading gives the same entries.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "design_io/qspeakers_database.h"
#include "fuzz/check.h"

namespace resonara::fuzz {
namespace {

constexpr double BoxDesign::*kDriverValues[] = {&BoxDesign::Qts, &BoxDesign::Qes,  &BoxDesign::Fs,
                                                &BoxDesign::Vas, &BoxDesign::Pmax, &BoxDesign::Diameter,
                                                &BoxDesign::Xmax};

const std::optional<double>& ValueOf(const DriverEntry& entry, double BoxDesign::*field) {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        if (kInputSchema[i].member == field) return entry.design.inputs[i];
    }
    Fail("the design inputs lack a driver value");
}

void CheckEntry(const DriverEntry& entry, std::size_t number, std::string_view xml) {
    if (entry.where != "speaker " + std::to_string(number)) {
        Fail("entry " + std::to_string(number) + " is placed at " + Quoted(entry.where) + " in " + Quoted(xml));
    }
    if (!entry.skipped.empty()) return;
    if (!entry.design.name || entry.design.name->empty() || entry.design.units != UnitSystem::Metric) {
        Fail(entry.where + " is searched without a name or not metric in " + Quoted(xml));
    }
    for (double BoxDesign::*field : kDriverValues) {
        const std::optional<double>& value = ValueOf(entry, field);
        if (!value || *value == 0 || std::isnan(*value))
            Fail(entry.where + " is searched lacking a value in " + Quoted(xml));
    }
    if (!(*ValueOf(entry, &BoxDesign::Diameter) >= 0)) Fail(entry.where + " has a negative diameter");
}

}  // namespace
}  // namespace resonara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace resonara;
    using namespace resonara::fuzz;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const DriverDatabase first = ReadQspeakersDatabase(xml);
    if (!first.error.empty() && !first.entries.empty()) Fail("a refused database gave entries: " + Quoted(xml));
    for (std::size_t i = 0; i < first.entries.size(); ++i) CheckEntry(first.entries[i], i + 1, xml);
    const DriverDatabase second = ReadQspeakersDatabase(xml);
    bool same = second.error == first.error && second.entries.size() == first.entries.size();
    for (std::size_t i = 0; same && i < first.entries.size(); ++i) {
        const DriverEntry& a = first.entries[i];
        const DriverEntry& b = second.entries[i];
        same = a.where == b.where && a.skipped == b.skipped && a.warning == b.warning && a.design.name == b.design.name;
        for (std::size_t k = 0; same && k < a.design.inputs.size(); ++k) {
            const auto& x = a.design.inputs[k];
            const auto& y = b.design.inputs[k];
            same = x.has_value() == y.has_value() && (!x || *x == *y || (std::isnan(*x) && std::isnan(*y)));
        }
    }
    if (!same) Fail("a second reading gave other entries: " + Quoted(xml));
    return 0;
}
