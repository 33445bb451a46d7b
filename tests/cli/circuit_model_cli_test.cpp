// The circuit model and the impedance on the command line: the options and
// design-file keys, the reports, the search, and the original model untouched.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "cli/designer.h"
#include "engine/box_design.h"
#include "tests/cli/designer_fixture.h"

namespace resonara {
namespace {

using namespace test;

const std::vector<std::string> kLossesAndCoil = {"--ql", "7", "--qp", "20", "--re", "5.5", "--le", "1.5"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

double At(const Json& curves, const char* column, int f_Hz) {
    return curves.at(column).at(static_cast<std::size_t>(f_Hz - kFirstFrequency_Hz)).get<double>();
}

// The numbers are tests/engine/circuit_model_working.py's for the start-up
// design with Ql 7, Qp 20, Re 5.5 ohm and Le 1.5 mH, a working of the circuit
// from its definition alone.
TEST(CircuitModelCli, StartupDesignWithLossesAndCoilReadsAsTheWorking) {
    const Outcome outcome = Design(With({"--json", "--curves", "--model", "circuit"}, kLossesAndCoil));
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const Json report = JsonReport(outcome.out);
    const Json& curves = report.at("curves");
    EXPECT_NEAR(At(curves, "output_db", 50), -2.16590, 1e-4);
    EXPECT_NEAR(At(curves, "thermal_limit_db", 50), 115.29202, 1e-4);
    EXPECT_NEAR(At(curves, "excursion_limit_db", 50), 123.39723, 1e-4);
    EXPECT_NEAR(At(curves, "cone_excursion_mm", 50), 2.359884, 1e-5);
    EXPECT_NEAR(At(curves, "port_velocity_m_s", 50), 13.866426, 1e-5);
    EXPECT_NEAR(At(curves, "group_delay_ms", 50), 8.706011, 1e-5);
    EXPECT_NEAR(At(curves, "output_db", 81), -4.08635, 1e-4);
    EXPECT_NEAR(At(curves, "impedance_ohm", 50), 6.913268, 1e-5);
    EXPECT_NEAR(At(curves, "impedance_phase_deg", 50), 3.73981, 1e-4);
    EXPECT_NEAR(At(curves, "impedance_ohm", 31), 18.439216, 1e-5);

    const Json& figures = report.at("figures");
    EXPECT_NEAR(figures.at("peak_port_velocity_m_s").get<double>(), 16.32161, 1e-4);
    EXPECT_EQ(figures.at("peak_port_velocity_hz"), 38);
    EXPECT_EQ(figures.at("excursion_limited_hz"), Json::parse("[[10, 41], [75, 84]]"));
    EXPECT_EQ(figures.at("impedance_peaks_hz"), Json::parse("[31, 81]"));
    EXPECT_EQ(figures.at("impedance_min_hz"), 50);
    EXPECT_NEAR(figures.at("impedance_peaks_ohm").at(0).get<double>(), 18.43922, 1e-4);
    EXPECT_NEAR(figures.at("impedance_peaks_ohm").at(1).get<double>(), 35.84314, 1e-4);
    // The alignment is the design's, whatever the model.
    EXPECT_EQ(report.at("results"), JsonReport(Design({"--json"}).out).at("results"));
}

// The usable peak port velocity is the velocity at Pmax scaled by the power
// the box takes: below the excursion limit's crossing it is Pmax's own.
TEST(CircuitModelCli, UsablePortVelocityNeverExceedsThePeakAtPmax) {
    const Json figures = JsonReport(Design(With({"--json", "--model", "circuit"}, kLossesAndCoil)).out).at("figures");
    EXPECT_LE(figures.at("usable_peak_port_velocity_m_s").get<double>(),
              figures.at("peak_port_velocity_m_s").get<double>());
    EXPECT_GT(figures.at("usable_peak_port_velocity_m_s").get<double>(), 0);
}

TEST(CircuitModelCli, PlainReportNamesTheImpedancePeaksAndTheTuning) {
    const Outcome outcome = Design({"--re", "5.5"});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const std::vector<std::string> lines = SplitLines(outcome.out);
    // The original model's impedance, from the same working: 176.081 and 174.977 ohm.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Impedance peaks: 176.081 ohm at 31 Hz and 174.977 ohm at 81 Hz"),
              lines.end())
        << outcome.out;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Impedance minimum between the peaks at 50 Hz"), lines.end());
}

// The report of a run with the inputs a --json line names only when given left out.
std::string WithoutCircuitInputs(const std::vector<std::string>& args, const std::string& out) {
    if (args.empty() || args[0] != "--json") return out;
    Json report = JsonReport(out);
    for (const char* key : {"Ql", "Qp", "Le", "model"}) report.at("inputs").erase(key);
    return report.dump();
}

// Without --model circuit the curves are the original formulas', and without
// --re there is no impedance: every other output is as without the options.
TEST(CircuitModelCli, OriginalModelOutputsStayAsTheyWere) {
    const std::vector<std::string> kCases[] = {
        {"--json", "--box", "--curves"}, {}, {"--json", "--units", "english", "--curves"}};
    for (const std::vector<std::string>& args : kCases) {
        const std::string plain = WithoutCircuitInputs(args, Design(args).out);
        for (const std::vector<std::string>& more :
             {std::vector<std::string>{"--model", "original"}, {"--ql", "7", "--qp", "20", "--le", "1.5"}}) {
            const Outcome outcome = Design(With(args, more));
            EXPECT_EQ(outcome.status, kExitSuccess);
            EXPECT_TRUE(WithoutCircuitInputs(args, outcome.out) == plain) << more.front();
        }
    }
}

// A --json line with the new inputs opens as the same design.
TEST(CircuitModelCli, JsonLineReadsBackAsTheSameDesign) {
    const Outcome first = Design(With({"--json", "--model", "circuit"}, kLossesAndCoil));
    const std::string path = WriteTestFile("circuit_line.json", first.out);
    EXPECT_EQ(Design({"--json", "--design", path}).out, first.out);
}

TEST(CircuitModelCli, RefusesLossesAndCoilNotAboveZero) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } kCases[] = {
        {{"--ql", "0"}, "--ql: \"0\" is not a number above 0"},
        {{"--qp", "-20"}, "--qp: \"-20\" is not a number above 0"},
        {{"--re", "nan"}, "--re: \"nan\" is not a number above 0"},
        {{"--le", "inf"}, "--le: \"inf\" is not a number above 0"},
        {{"--model", "lossy"}, "--model: \"lossy\" is not original or circuit"},
    };
    for (const auto& c : kCases) {
        const Outcome outcome = Design(c.args);
        EXPECT_EQ(outcome.status, kExitFailure);
        EXPECT_NE(outcome.err.find(c.error), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
    const struct {
        const char* text;
        const char* error;
    } kFiles[] = {
        {R"({"Ql": 0})", R"("Ql": expected a number above 0)"},
        {R"({"Re": -5.5})", R"("Re": expected a number above 0)"},
        {R"({"Le": "1.5"})", R"("Le": expected a number above 0)"},
        {R"({"model": "lossy"})", R"("model": expected "original" or "circuit")"},
    };
    for (const auto& f : kFiles) {
        const Outcome outcome = Design({"--design", WriteTestFile("refused_circuit.json", f.text)});
        EXPECT_EQ(outcome.status, kExitFailure);
        EXPECT_NE(outcome.err.find(f.error), std::string::npos) << outcome.err;
    }
}

// A design file's model and losses stand where the command line gives none.
TEST(CircuitModelCli, DesignFileCarriesTheModel) {
    const std::string path =
        WriteTestFile("circuit_design.json", R"({"Ql": 7, "Qp": 20, "Re": 5.5, "Le": 1.5, "model": "circuit"})");
    const Json curves = JsonReport(Design({"--json", "--curves", "--design", path}).out).at("curves");
    EXPECT_NEAR(At(curves, "output_db", 50), -2.16590, 1e-4);
    const Json original =
        JsonReport(Design({"--json", "--curves", "--design", path, "--model", "original"}).out).at("curves");
    EXPECT_EQ(original.at("output_db"), JsonReport(Design({"--json", "--curves"}).out).at("curves").at("output_db"));
}

// A batch line takes the model and the losses as a design file does; the
// options are every line's defaults, and a refused value fails its line alone.
TEST(CircuitModelCli, BatchLinesTakeTheModel) {
    std::istringstream in("{\"Ql\": 7, \"Qp\": 20, \"Le\": 1.5}\n{\"Qp\": 0}\n");
    std::ostringstream out;
    std::ostringstream err;
    RunDesigner({"--batch", "--curves", "--model", "circuit", "--re", "5.5"}, in, out, err);
    const std::vector<Json> lines = JsonLines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(At(lines[0].at("curves"), "output_db", 50), -2.16590, 1e-4);
    EXPECT_EQ(lines[1].at("error"), R"("Qp": expected a number above 0)");
}

// The search ranks and rules by the circuit model: each design's loudness and
// usable port velocity are the circuit run's, under the limits, the loudest first.
TEST(CircuitModelCli, SearchRanksByTheCircuitModel) {
    const std::vector<std::string> search = {"--search", "--max-volume", "150",   "--json",     "--goal",
                                             "loudest",  "--gain-range", "0:6:1", "--dp-range", "8:20:2"};
    const Outcome circuit = Design(With(search, {"--model", "circuit", "--ql", "7", "--qp", "7"}));
    ASSERT_EQ(circuit.status, kExitSuccess) << circuit.err;
    const std::vector<Json> lines = JsonLines(circuit.out);
    ASSERT_FALSE(lines.empty());
    const std::vector<Json> original = JsonLines(Design(search).out);
    EXPECT_NE(lines.front().at("search").at("loudness_db"), original.front().at("search").at("loudness_db"));
    double previous = lines.front().at("search").at("loudness_db").get<double>();
    for (const Json& line : lines) {
        const double loudness = line.at("search").at("loudness_db").get<double>();
        EXPECT_LE(loudness, previous);
        previous = loudness;
        EXPECT_LE(line.at("figures").at("usable_peak_port_velocity_m_s").get<double>(), 17);
        // The line opens as the same circuit-model design and reads as it.
        const Outcome again = Design({"--json", "--box", "--design", WriteTestFile("found.json", line.dump())});
        EXPECT_EQ(JsonReport(again.out).at("figures"), line.at("figures"));
    }
}

}  // namespace
}  // namespace resonara
