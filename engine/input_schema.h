#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/box_design.h"
#include "engine/unit_kinds.h"

namespace resonara {

// The inputs of a design, one row each. The command line's options and help,
// the design files' keys, the run's checks and the values it puts back on a
// refusal, the unit conversion, the start-up values and the tests' lists of
// fields all derive from these rows; the window's field rows name the row
// they show. A new input is a member of BoxDesign, a row here and a row of
// the window's field table.

// Where the run checks an input: never, or at this rank (the first refused
// value, by rank, names the message).
inline constexpr int kNotChecked = -1;

struct InputRow {
    std::string_view key;  // the design files' key and the input's name: "Qts"
    double BoxDesign::*member;
    UnitKind unit = UnitKind::None;
    // What a fresh window shows, metric; nothing: the field keeps what it holds.
    std::optional<double> startup = std::nullopt;
    // The record's text of the unit beside the field, for a unit that differs between the systems.
    std::string BoxDesign::*unitLabel = nullptr;
    // The run refuses zero (and NaN) with this message, checked at this rank.
    int checkedAt = kNotChecked;
    std::string_view refusal = {};
    std::string_view option = {};  // "--qts"
    std::string_view help = {};    // the command line's help; its unit follows from `unit`

    constexpr bool Checked() const { return checkedAt != kNotChecked; }
};

// In the order the command line's help and the design files list them.
inline constexpr InputRow kInputSchema[] = {
    {.key = "Qts",
     .member = &BoxDesign::Qts,
     .startup = 0.342,
     .checkedAt = 0,
     .refusal = "Calculation Stopped: Qts can't equal 0",
     .option = "--qts",
     .help = "total Q of the driver"},
    {.key = "Qes",
     .member = &BoxDesign::Qes,
     .startup = 0.353,
     .checkedAt = 1,
     .refusal = "Calculation Stopped: Qes can't equal 0",
     .option = "--qes",
     .help = "electrical Q of the driver"},
    {.key = "Fs",
     .member = &BoxDesign::Fs,
     .unit = UnitKind::Hertz,
     .startup = 24,
     .checkedAt = 3,
     .refusal = "Calculation Stopped: Fs can't equal 0",
     .option = "--fs",
     .help = "free-air resonance"},
    {.key = "Vas",
     .member = &BoxDesign::Vas,
     .unit = UnitKind::DriverVolume,
     .startup = 186.16,
     .unitLabel = &BoxDesign::VasLabel,
     .checkedAt = 2,
     .refusal = "Calculation Stopped: Vas can't equal 0",
     .option = "--vas",
     .help = "equivalent compliance volume"},
    {.key = "Pmax",
     .member = &BoxDesign::Pmax,
     .unit = UnitKind::Watts,
     .startup = 500,
     .checkedAt = 4,
     .refusal = "Calculation Stopped: Pmax can't equal 0",
     .option = "--pmax",
     .help = "thermal power rating"},
    {.key = "Diameter",
     .member = &BoxDesign::Diameter,
     .unit = UnitKind::Length,
     .startup = 30.38,
     .unitLabel = &BoxDesign::DiameterLabel,
     .checkedAt = 5,
     .refusal = "Calculation Stopped: Speaker Diameter can't equal 0",
     .option = "--diameter",
     .help = "cone diameter"},
    {.key = "Xmax",
     .member = &BoxDesign::Xmax,
     .unit = UnitKind::Excursion,
     .startup = 6,
     .unitLabel = &BoxDesign::XmaxLabel,
     .checkedAt = 6,
     .refusal = "Calculation Stopped: Xmax can't equal 0",
     .option = "--xmax",
     .help = "linear excursion"},
    {.key = "Dp",
     .member = &BoxDesign::Dp,
     .unit = UnitKind::Length,
     .startup = 16,
     .unitLabel = &BoxDesign::DpLabel,
     .option = "--dp",
     .help = "port diameter"},
    {.key = "Ports",
     .member = &BoxDesign::Ports,
     .startup = 1,
     .option = "--ports",
     .help = "number of ports, fractions used as given"},
    {.key = "Gain",
     .member = &BoxDesign::Gain,
     .unit = UnitKind::Decibels,
     .option = "--gain",
     .help = "passband gain"},
};

inline constexpr std::size_t kInputCount = std::size(kInputSchema);

// The row of the input with this record member; every input member has one.
constexpr std::size_t InputIndex(double BoxDesign::*member) {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        if (kInputSchema[i].member == member) return i;
    }
    return kInputCount;
}

// The row whose key is `key`, or null.
constexpr const InputRow* FindInputByKey(std::string_view key) {
    for (const InputRow& row : kInputSchema) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

// The command line's help of an input: "equivalent compliance volume, liters | ft3".
inline std::string InputHelp(const InputRow& row) {
    const std::string_view unit = TextsOf(row.unit).both;
    return std::string(row.help) + (unit.empty() ? "" : ", ") + std::string(unit);
}

// The results of a run, in the order they are reported.
struct ResultRow {
    std::string_view name;  // "Vf"
    float BoxDesign::*member;
    UnitKind unit = UnitKind::None;
    std::string BoxDesign::*unitLabel = nullptr;
};

inline constexpr ResultRow kResultSchema[] = {
    {"Vf", &BoxDesign::Vf, UnitKind::BoxVolume, &BoxDesign::VfLabel},
    {"Vr", &BoxDesign::Vr, UnitKind::BoxVolume, &BoxDesign::VrLabel},
    {"Fb", &BoxDesign::Fb, UnitKind::Hertz},
    {"Fl", &BoxDesign::Fl, UnitKind::Hertz},
    {"Fh", &BoxDesign::Fh, UnitKind::Hertz},
    {"Lp", &BoxDesign::Lp, UnitKind::Length, &BoxDesign::LpLabel},
};

}  // namespace resonara
