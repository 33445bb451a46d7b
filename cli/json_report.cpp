/*
 * Writes one design's run as a single JSON object on its own line. WriteJsonReport fixes the key
 * order: an optional name, inputs, results and figures; then box, build and search when present;
 * then port_warning, messages and, with --curves, the curves. Each helper opens and closes its own
 * object or array on the shared JsonWriter, so each must be called right after its Key.
 */
#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "cli/build_report.h"
#include "cli/json_writer.h"
#include "cli/reports.h"
#include "cli/result_fields.h"
#include "engine/figure_table.h"

namespace resonara {
namespace {

void WriteInputs(JsonWriter& json, const DesignerOptions& options, const DesignerRun& run) {
    json.BeginObject();
    // Entry i of run.inputs goes under the key of schema row i, so the two must share order and
    // the length kInputCount.
    for (std::size_t i = 0; i < kInputCount; ++i) {
        json.Key(kInputSchema[i].key);
        json.ShortestNumber(run.inputs[i]);
    }
    // The command line's own inputs only when given, so that a line reads back as the same design.
    for (const CircuitInputRow& input : kCircuitInputSchema) {
        if (const std::optional<double>& value = options.circuit.*input.member) {
            json.Key(input.key);
            json.ShortestNumber(*value);
        }
    }
    // The model key appears only when --model was given; Circuit() then chooses between "circuit"
    // and "original".
    if (options.model) {
        json.Key(kModelKey);
        json.String(options.Circuit() ? "circuit" : "original");
    }
    json.Key(kSKey);
    // S goes out raw as the option's own text, taken from kSOptions at the index options.S()
    // returns, not as a formatted double.
    json.RawNumber(kSOptions[options.S()].text);
    // The units are always written, English or metric, so the numbers above carry their units with
    // them.
    json.Key(kUnitsKey);
    json.String(options.Units() == UnitSystem::English ? "english" : "metric");
    json.EndObject();
}

// Each row of a field table as a key and the record's number for it.
template <typename Fields, typename Key, typename Record>
void WriteNumbers(JsonWriter& json, const Fields& fields, Key key, const Record& record) {
    // Fields is a table whose rows hold a member pointer into Record, and key points to the row's
    // key text, so one template writes any such table, as WriteBox does with kBoxFigureFields.
    for (const auto& field : fields) {
        json.Key(field.*key);
        json.Number(record.*field.value);
    }
}

void WriteResults(JsonWriter& json, const BoxDesign& design) {
    json.BeginObject();
    for (const ResultRow& result : kResultSchema) {
        json.Key(result.name);
        json.Number(design.*result.member);
    }
    json.EndObject();
}

void WriteBox(JsonWriter& json, const BoxCalculation& box) {
    json.BeginObject();
    WriteNumbers(json, kBoxFigureFields, &BoxFigureField::jsonKey, box);
    json.EndObject();
}

void WritePair(JsonWriter& json, std::string_view key, const std::array<double, 2>& values) {
    json.Key(key);
    json.BeginArray();
    for (const double value : values) json.Number(value);
    json.EndArray();
}

void WriteImpedanceFigures(JsonWriter& json, const ImpedanceFigures& impedance) {
    WritePair(json, "impedance_peaks_hz", impedance.peaks_Hz);
    json.Key("impedance_min_hz");
    json.Number(impedance.min_Hz);
    WritePair(json, "impedance_peaks_ohm", impedance.peaks_ohm);
}

void WriteFigures(JsonWriter& json, const DesignFigures& figures, const PortFit& portFit,
                  const std::optional<ImpedanceFigures>& impedance) {
    json.BeginObject();
    for (const FigureRow& figure : kFigureTable) {
        json.Key(figure.key);
        json.Number(figures.*figure.value);
        // Only rows with an at member get a second key, the row's atKey, holding that member's
        // value.
        if (figure.at) {
            json.Key(figure.atKey);
            json.Number(figures.*figure.at);
        }
    }
    json.Key(kExcursionLimitedKey);
    json.BeginArray();
    for (const FrequencyRange& range : figures.excursionLimited) {
        json.BeginArray();
        // The range ends go out as the raw text of std::to_string, not through Number.
        json.RawNumber(std::to_string(range.from_Hz));
        json.RawNumber(std::to_string(range.to_Hz));
        json.EndArray();
    }
    json.EndArray();
    json.Key("port_fits");
    json.Bool(portFit.Fits());
    // The impedance figures are added only when the run has them.
    if (impedance) WriteImpedanceFigures(json, *impedance);
    json.EndObject();
}

void WriteMessages(JsonWriter& json, const DesignerRun& run) {
    json.BeginArray();
    for (const std::string& message : run.messages) {
        json.String(message);
    }
    json.EndArray();
}

void WriteCurves(JsonWriter& json, const DesignerRun& run) {
    json.BeginObject();
    json.Key(kFrequencyColumn);
    json.BeginArray();
    // The frequency column holds kCurveSamples values from CurveFrequency_Hz; each column from
    // CurveColumnsOf(run) then follows with the samples its function yields for this run.
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        json.Number(CurveFrequency_Hz(i));
    }
    json.EndArray();
    for (const CurveColumn& column : CurveColumnsOf(run)) {
        json.Key(column.name);
        json.BeginArray();
        for (const double sample : column.samples(run)) {
            json.Number(sample);
        }
        json.EndArray();
    }
    json.EndObject();
}

void WriteSearch(JsonWriter& json, const SearchFigures& search) {
    json.BeginObject();
    json.Key("rank");
    json.RawNumber(std::to_string(search.rank));
    json.Key("loudness_db");
    json.Number(search.loudness_dB);
    json.EndObject();
}

}  // namespace

void WriteJsonReport(std::ostream& out, const DesignerOptions& options, const DesignerRun& run, std::string_view name,
                     const SearchFigures* search) {
    JsonWriter json(out);
    json.BeginObject();
    // An empty name leaves the key out.
    if (!name.empty()) {
        json.Key("name");
        json.String(name);
    }
    json.Key("inputs");
    WriteInputs(json, options, run);
    json.Key("results");
    WriteResults(json, run.design);
    json.Key("figures");
    WriteFigures(json, run.figures, run.portFit, run.impedanceFigures);
    if (run.box) {
        json.Key("box");
        WriteBox(json, *run.box);
    }
    if (run.build) {
        json.Key("build");
        WriteJsonBuild(json, *run.build);
    }
    // search is null outside a search, and then no search key is written.
    if (search) {
        json.Key("search");
        WriteSearch(json, *search);
    }
    json.Key("port_warning");
    json.Bool(run.PortWarning());
    json.Key("messages");
    WriteMessages(json, run);
    if (options.curves) {
        json.Key("curves");
        WriteCurves(json, run);
    }
    json.EndObject();
    // The newline after the object ends the line, giving one object per line.
    out << '\n';
}

}  // namespace resonara
