#pragma once

#include <string_view>

#include "engine/unit_factors.h"
#include "engine/unit_system_texts.h"

namespace resonara {

// What a number of the design measures, and so how it is converted between the
// unit systems and how its unit is written.
enum class UnitKind {
    None,          // a ratio or a count
    Hertz,         // a frequency
    Watts,         // a power
    Decibels,      // a level
    DriverVolume,  // Vas: liters | ft3
    BoxVolume,     // a chamber: liters | in3
    Length,        // cm | in
    Excursion,     // mm | in
};

struct UnitKindTexts {
    UnitSystemTexts label;  // beside a field, with its leading blank: " liters", " ft3"
    UnitSystemTexts name;   // in a sentence of help: "liters", "cubic feet (ft3)"
    std::string_view both;  // in the command line's help: "liters | ft3"
};

// Metric -> English and back; each pair's factors are reciprocal.
struct UnitFactors {
    double toEnglish = 1;
    double toMetric = 1;
};

constexpr UnitKindTexts TextsOf(UnitKind kind) {
    switch (kind) {
        case UnitKind::Hertz: return {{" Hz", " Hz"}, {"Hz", "Hz"}, "Hz"};
        case UnitKind::Watts: return {{" watts", " watts"}, {"watts", "watts"}, "W"};
        case UnitKind::Decibels: return {{" dB", " dB"}, {"dB", "dB"}, "dB"};
        case UnitKind::DriverVolume: return {{" liters", " ft3"}, {"liters", "cubic feet (ft3)"}, "liters | ft3"};
        case UnitKind::BoxVolume: return {{" liters", " in3"}, {"liters", "cubic inches (in3)"}, "liters | in3"};
        case UnitKind::Length: return {{" cm", " in"}, {"cm", "inches (in)"}, "cm | in"};
        case UnitKind::Excursion: return {{" mm", " in"}, {"mm", "inches (in)"}, "mm | in"};
        case UnitKind::None: break;
    }
    return {};
}

constexpr UnitFactors FactorsOf(UnitKind kind) {
    switch (kind) {
        case UnitKind::DriverVolume: return {kLitersToCubicFeet, kCubicFeetToLiters};
        case UnitKind::BoxVolume: return {kLitersToCubicInches, kCubicInchesToLiters};
        case UnitKind::Length: return {kCentimetresToInches, kInchesToCentimetres};
        case UnitKind::Excursion: return {kMillimetresToInches, kInchesToMillimetres};
        default: return {};
    }
}

// Whether values of this kind change with the unit system.
constexpr bool Converts(UnitKind kind) { return FactorsOf(kind).toEnglish != 1; }

}  // namespace resonara
