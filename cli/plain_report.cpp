#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "cli/reports.h"
#include "cli/result_fields.h"
#include "engine/number_text.h"

namespace resonara {
namespace {

// A terminal in any locale shows an ASCII hyphen; "10-43 Hz", or "43 Hz" alone.
std::string RangeText(const FrequencyRange& range) {
    std::string text = std::to_string(range.from_Hz);
    if (range.to_Hz != range.from_Hz) text += "-" + std::to_string(range.to_Hz);
    return text + " Hz";
}

// "10-43 Hz", "10-43 Hz and 64-90 Hz", "10-20 Hz, 30-40 Hz and 64-90 Hz".
std::string RangesText(const std::vector<FrequencyRange>& ranges) {
    std::string text;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (i > 0) text += i + 1 == ranges.size() ? " and " : ", ";
        text += RangeText(ranges[i]);
    }
    return text;
}

std::string Shown(double value) { return FormatFloat(static_cast<float>(value)); }

void WriteVelocity(std::ostream& out, const char* label, double velocity_m_s, double frequency_Hz) {
    out << label << Shown(velocity_m_s) << " m/s";
    // Without a port the air is infinitely fast everywhere; no frequency stands out.
    if (std::isfinite(velocity_m_s)) out << " at " << Shown(frequency_Hz) << kHertzLabel;
    out << '\n';
}

void WriteFigures(std::ostream& out, const DesignerRun& run) {
    const DesignFigures& figures = run.figures;
    out << "Minimum port diameter: " << Shown(figures.minPortDiameter) << run.design.DpLabel << '\n';
    out << "Port resonance: " << Shown(figures.portResonance_Hz) << kHertzLabel << '\n';
    WriteVelocity(out, "Peak port velocity at Pmax: ", figures.peakPortVelocity_m_s, figures.peakPortVelocity_Hz);
    WriteVelocity(out, "Usable peak port velocity: ", figures.usablePeakPortVelocity_m_s,
                  figures.usablePeakPortVelocity_Hz);
    if (figures.excursionLimited.empty()) {
        out << "Excursion limits the output nowhere\n";
    } else {
        out << "Excursion limits the output at " << RangesText(figures.excursionLimited) << '\n';
    }
}

}  // namespace

void WritePlainReport(std::ostream& out, std::ostream& err, const DesignerRun& run) {
    for (const ResultField& field : kResultFields) {
        out << field.name << ": " << FormatFloat(run.design.*field.value) << UnitLabel(run.design, field) << '\n';
    }
    WriteFigures(out, run);
    if (run.box) {
        for (const BoxFigureField& field : kBoxFigureFields) {
            out << BoxFigureLabel(field.figure, run.box->english) << ' ' << FormatFloat(*run.box.*field.value) << '\n';
        }
    }
    for (const std::string& message : run.messages) {
        err << message << '\n';
    }
}

}  // namespace resonara
