/*
 * Writes one design run as plain text: each result of kResultSchema with its unit, then the
 * figures of kFigureTable, the impedance peaks and the excursion-limited ranges, then the Box
 * Calculator's figures and the build plan when the run carries them. The run's messages go only to
 * `err`, so `out` holds nothing but results. The figure and box-figure loops read each value
 * through a pointer to a member held in a table row, so those tables alone set the order, labels
 * and units of those lines.
 */
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/build_report.h"
#include "cli/reports.h"
#include "cli/result_fields.h"
#include "engine/figure_table.h"
#include "engine/listed_text.h"
#include "engine/number_text.h"

namespace resonara {
namespace {

// A terminal in any locale shows an ASCII hyphen; "10-43 Hz", or "43 Hz" alone.
std::string RangeText(const FrequencyRange& range) {
    std::string text = std::to_string(range.from_Hz);
    // A range of a single frequency (from equals to) is written once, so 43 to 43 gives "43 Hz"
    // and 10 to 43 gives "10-43 Hz".
    if (range.to_Hz != range.from_Hz) text += "-" + std::to_string(range.to_Hz);
    return text + " Hz";
}

// "10-43 Hz", "10-43 Hz and 64-90 Hz", "10-20 Hz, 30-40 Hz and 64-90 Hz".
std::string RangesText(const std::vector<FrequencyRange>& ranges) { return Listed(ranges, RangeText); }

// The double is narrowed to float so that figures go through the same FormatFloat as the record's
// results.
std::string Shown(double value) { return FormatFloat(static_cast<float>(value)); }

std::string_view UnitText(const BoxDesign& design, FigureUnit unit) {
    switch (unit) {
        case FigureUnit::DesignLength: return design.DpLabel;
        case FigureUnit::Hertz: return kHertzLabel;
        case FigureUnit::MetresPerSecond: return " m/s";
    }
    // Reached only for a value outside the enum, which then prints no unit.
    return {};
}

void WriteFigures(std::ostream& out, const DesignerRun& run) {
    const DesignFigures& figures = run.figures;
    for (const FigureRow& figure : kFigureTable) {
        // The row's pointer to member picks the value out of the run's DesignFigures.
        const double value = figures.*figure.value;
        out << figure.label << ": " << Shown(value) << UnitText(run.design, figure.unit);
        // Without a port the air is infinitely fast everywhere; no frequency stands out.
        if (figure.at && std::isfinite(value)) out << " at " << Shown(figures.*figure.at) << kHertzLabel;
        out << '\n';
    }
    // Present only when the run has impedance figures: two peaks, indexes 0 and 1, and the minimum
    // between them.
    if (const std::optional<ImpedanceFigures>& impedance = run.impedanceFigures) {
        out << "Impedance peaks: " << Shown(impedance->peaks_ohm[0]) << " ohm at " << Shown(impedance->peaks_Hz[0])
            << kHertzLabel << " and " << Shown(impedance->peaks_ohm[1]) << " ohm at " << Shown(impedance->peaks_Hz[1])
            << kHertzLabel << '\n';
        out << "Impedance minimum between the peaks at " << Shown(impedance->min_Hz) << kHertzLabel << '\n';
    }
    // An empty list means no frequency range at all is limited by excursion.
    if (figures.excursionLimited.empty()) {
        out << "Excursion limits the output nowhere\n";
    } else {
        out << "Excursion limits the output at " << RangesText(figures.excursionLimited) << '\n';
    }
}

}  // namespace

void WritePlainReport(std::ostream& out, std::ostream& err, const DesignerRun& run) {
    for (const ResultRow& result : kResultSchema) {
        out << result.name << ": " << FormatFloat(run.design.*result.member) << UnitLabel(run.design, result) << '\n';
    }
    WriteFigures(out, run);
    if (run.box) {
        for (const BoxFigureField& field : kBoxFigureFields) {
            out << BoxFigureLabel(field.figure, run.box->english) << ' ' << FormatFloat(*run.box.*field.value) << '\n';
        }
    }
    if (run.build) WritePlainBuild(out, *run.build);
    for (const std::string& message : run.messages) {
        err << message << '\n';
    }
}

}  // namespace resonara
