/*
 * Writes the front run's curves as CSV. The first column is the frequency, then one column per
 * entry of CurveColumnsOf, and there is one row per sample index below kCurveSamples, each value
 * written with RoundTripText. It ignores the options and error arguments, and it never fails.
 */
#include "cli/reports.h"
#include "cli/result_fields.h"
#include "cli/round_trip_text.h"

namespace resonara {

std::optional<std::string> CurvesCsv(const DesignerOptions&, std::span<const NamedRun> runs, std::string&) {
    const DesignerRun& run = runs.front().run;
    const std::vector<CurveColumn> columns = CurveColumnsOf(run);
    std::string csv(kFrequencyColumn);
    for (const CurveColumn& column : columns) {
        csv += ',';
        csv += column.name;
    }
    csv += '\n';
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        csv += RoundTripText(CurveFrequency_Hz(i));
        for (const CurveColumn& column : columns) {
            csv += ',';
            csv += RoundTripText(column.samples(run)[i]);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace resonara
