#pragma once

#include <cstdio>
#include <string>

#include "engine/box_design.h"
#include "engine/calculation_run.h"

namespace resonara::testing {

// A record as a freshly started window holds it: metric, S 0.7, Gain 0.
inline BoxDesign StartupDesign() {
    BoxDesign design;
    design.ApplyStartupValues();
    return design;
}

// Selects one S option the way the option commands do.
inline void SelectS(BoxDesign& design, double S) {
    design.s05 = S == 0.5;
    design.s06 = S == 0.6;
    design.s07 = S == 0.7;
}

// Unit labels and options set to English; the numbers the record holds stay as they are.
inline void MarkEnglish(BoxDesign& design) {
    design.SetUnitLabels(UnitSystem::English);
    design.english = true;
    design.metric = false;
}

// The start-up record in English units, its numbers converted as the units option does.
inline BoxDesign EnglishStartupDesign() {
    BoxDesign design = StartupDesign();
    design.ConvertToEnglish();
    MarkEnglish(design);
    return design;
}

// A driver and alignment for tables of designs, on top of the start-up record.
struct DesignCase {
    const char* name;
    double S, gain, Qts, Fs, Vas, Pmax, Diameter, Xmax;
};

// The start-up record with a case's driver and alignment put in, not yet
// calculated; any case table with DesignCase's fields will do.
template <typename Case>
BoxDesign CaseInputs(const Case& c) {
    BoxDesign design = StartupDesign();
    SelectS(design, c.S);
    design.Gain = c.gain;
    design.Qts = c.Qts;
    design.Fs = c.Fs;
    design.Vas = c.Vas;
    design.Pmax = c.Pmax;
    design.Diameter = c.Diameter;
    design.Xmax = c.Xmax;
    return design;
}

// The record as a calculation run leaves it.
inline BoxDesign AfterRun(BoxDesign design) {
    Calculate(design);
    return design;
}

// A single-precision result as its field shows it.
inline std::string Shown(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

}  // namespace resonara::testing
