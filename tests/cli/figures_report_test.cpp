// The design's figures in each report: JSON, the curves, plain lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/designer.h"
#include "tests/cli/designer_fixture.h"

namespace resonara {
namespace {

using namespace test;

double Number(const Json& number) { return number.get<double>(); }

Json FiguresOf(const Outcome& outcome) { return JsonReport(outcome.out).at("figures"); }

TEST(FiguresReport, JsonCarriesTheStartupFigures) {
    const Outcome outcome = Design({"--json"});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const Json report = JsonReport(outcome.out);
    // The figures follow the results, the minimum port diameter first.
    EXPECT_EQ(KeyBefore(report, "figures"), "results");
    const Json& figures = report.at("figures");
    EXPECT_EQ(Keys(figures).at(0), "min_port_diameter");
    EXPECT_NEAR(Number(figures.at("min_port_diameter")), 15.9107, 1e-4);
    // 345 / (2 (0.445418816 + 0.732 * 0.16)) Hz.
    EXPECT_NEAR(Number(figures.at("port_resonance_hz")), 306.64551, 1e-3);
    EXPECT_NEAR(Number(figures.at("peak_port_velocity_m_s")), 22.9154, 1e-4);
    EXPECT_EQ(figures.at("peak_port_velocity_hz"), 36);
    // At the power the box can take: 20.42 m/s at 44 Hz, as the working from the curves at Pmax gives.
    EXPECT_NEAR(Number(figures.at("usable_peak_port_velocity_m_s")), 20.4187, 1e-4);
    EXPECT_EQ(figures.at("usable_peak_port_velocity_hz"), 44);
    EXPECT_EQ(figures.at("excursion_limited_hz"), Json::parse("[[10,43],[64,90]]"));
}

TEST(FiguresReport, EnglishDiameterIsInInchesAndRangesCanBeNone) {
    const Outcome english = Design({"--json", "--units", "english"});
    EXPECT_NEAR(Number(FiguresOf(english).at("min_port_diameter")), 15.9107 / 2.54, 1e-4);
    // Without ports no port carries the air: the velocity is infinite, written as the report writes it.
    const Outcome noPorts = Design({"--json", "--ports", "0"});
    ASSERT_EQ(noPorts.status, kExitSuccess) << noPorts.err;
    EXPECT_EQ(FiguresOf(noPorts).at("peak_port_velocity_m_s"), "inf");
    EXPECT_EQ(FiguresOf(noPorts).at("usable_peak_port_velocity_m_s"), "inf");
    EXPECT_NE(Design({"--ports", "0"})
                  .out.find("\nPeak port velocity at Pmax: inf m/s\nUsable peak port velocity: inf m/s\n"),
              std::string::npos);
    // At 1 W the heat limits everywhere: the thermal limit lies 27 dB lower than at 500 W.
    const Outcome cool = Design({"--json", "--pmax", "1"});
    EXPECT_EQ(FiguresOf(cool).at("excursion_limited_hz"), Json::array());
    EXPECT_NE(Design({"--pmax", "1"}).out.find("Excursion limits the output nowhere\n"), std::string::npos);
}

TEST(FiguresReport, CurvesCarryGroupDelayAndTheLowerLimit) {
    const Outcome outcome = Design({"--json", "--curves"});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const Json curves = JsonReport(outcome.out).at("curves");
    const Json& delay = curves.at("group_delay_ms");
    const Json& maximum = curves.at("max_output_db");
    const Json& excursion = curves.at("excursion_limit_db");
    const Json& thermal = curves.at("thermal_limit_db");
    ASSERT_EQ(delay.size(), 990u);
    ASSERT_EQ(maximum.size(), 990u);
    // The start-up design's group delay at 10, 30, 50 and 100 Hz (samples 0, 20, 40, 90).
    EXPECT_NEAR(Number(delay[0]), 5.23, 0.005);
    EXPECT_NEAR(Number(delay[20]), 15.92, 0.005);
    EXPECT_NEAR(Number(delay[40]), 8.91, 0.005);
    EXPECT_NEAR(Number(delay[90]), 3.05, 0.005);
    for (std::size_t i = 0; i < maximum.size(); ++i) {
        ASSERT_EQ(Number(maximum[i]), std::min(Number(excursion[i]), Number(thermal[i]))) << i;
    }
}

}  // namespace
}  // namespace resonara
