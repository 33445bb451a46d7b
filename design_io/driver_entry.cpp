/*
 * Names the driver values a design lacks and joins them, through Listed, into a "lacks ..." reason
 * in kDriverValues order.
 */
#include "design_io/driver_entry.h"
#include "engine/listed_text.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace resonara {
namespace {

// In the order a calculation run checks them.
constexpr std::array<double BoxDesign::*, 7> kDriverValues = {
    &BoxDesign::Qts,  &BoxDesign::Qes,      &BoxDesign::Fs,   &BoxDesign::Vas,
    &BoxDesign::Pmax, &BoxDesign::Diameter, &BoxDesign::Xmax,
};

// Missing, zero and NaN all count as lacking; an infinity counts as given.
bool Lacking(const std::optional<double>& value) { return !value || *value == 0 || std::isnan(*value); }

}  // namespace

std::string LackingDriverValues(const DesignInputs& design) {
    std::vector<std::string_view> lacking;
    // The outer loop runs over kDriverValues, so the message follows that order rather than the
    // schema's order.
    for (double BoxDesign::*field : kDriverValues) {
        for (std::size_t i = 0; i < kInputCount; ++i) {
            if (kInputSchema[i].member == field && Lacking(design.inputs[i])) lacking.push_back(kInputSchema[i].key);
        }
    }
    return lacking.empty() ? std::string()
                           : "lacks " + Listed(lacking, [](std::string_view key) { return std::string(key); });
}

}  // namespace resonara
