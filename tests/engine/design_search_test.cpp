/*
 * Tests the design search by rebuilding each ranked design from its grid coordinates, re-running
 * it, and checking that it reproduces the objectives the search recorded and meets the volume or
 * space, port velocity, port resonance and port fit limits. Grid builds a search grid over the
 * record's three S flags. RunOf and BoxOf turn a found design back into a calculated record and
 * box, so each check compares against a fresh calculation. Further tests cover the grid's size and
 * the ruled-out counts when no design passes.
 */
#include "engine/design_search.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/box_calculator.h"
#include "engine/design_figures.h"
#include "engine/passband_loudness.h"
#include "engine/port_fit.h"
#include "tests/engine/design_fixture.h"

namespace resonara {
namespace {

using testing::AfterRun;
using testing::EnglishStartupDesign;
using testing::StartupDesign;

// The alignments are pointers to the record's S flags in the order 0.5, 0.6, 0.7; a found design's
// alignment index selects one of them.
SearchGrid Grid(std::vector<double> gains, std::vector<double> diameters, int maxPorts) {
    return {{&BoxDesign::s05, &BoxDesign::s06, &BoxDesign::s07}, std::move(gains), std::move(diameters), maxPorts};
}

// The design as a run on its own inputs leaves it.
BoxDesign RunOf(const BoxDesign& driver, const SearchGrid& grid, const GridDesign& at) {
    BoxDesign design = driver;
    // All three flags are cleared before one is set, so the driver's own S choice cannot stay
    // selected next to the grid's.
    design.s05 = design.s06 = design.s07 = 0;
    design.*grid.alignments[at.alignment] = 1;
    design.Gain = at.gain_dB;
    design.Dp = at.Dp;
    design.Ports = at.ports;
    return AfterRun(design);
}

// Copies the run into a box calculation and works out its dimensions, which give the volume and
// sizes the limits are checked against.
BoxCalculation BoxOf(const BoxDesign& run) {
    BoxCalculation box;
    CopyDesignInto(box, run);
    ComputeBoxOnOpening(box);
    return box;
}

struct IdentityCase {
    const char* name;
    BoxDesign driver;
    SearchGrid grid;
    SearchLimits limits;
};

// Each returned design, run on its own inputs, gives the very objectives the
// search weighed it by, and meets every limit; in both unit systems.
TEST(DesignSearch, EveryReturnedDesignIsWhatARunOnItsInputsGives) {
    SearchLimits inVolume;
    inVolume.maxVolume = 100;
    SearchLimits inSpace;
    inSpace.space = Space{18.2, 22, 20};
    inSpace.wall = 0.75;
    inSpace.maxPortVelocity_m_s = 22;
    inSpace.minPortResonance_Fh = 1.5;
    const IdentityCase cases[] = {
        {"start-up driver in 100 liters", StartupDesign(), Grid({0, 1.5, 3, 4.5, 6}, {10, 12, 14, 16}, 3), inVolume},
        {"start-up driver in English units in a space", EnglishStartupDesign(), Grid({0, 2, 4, 6}, {3, 4, 5, 6}, 3),
         inSpace},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SearchOutcome outcome = SearchDesigns(c.driver, c.grid, c.limits, SearchGoal::Deepest);
        ASSERT_FALSE(outcome.ranked.empty());
        for (const FoundDesign& found : outcome.ranked) {
            const BoxDesign run = RunOf(c.driver, c.grid, found.at);
            const BoxCalculation box = BoxOf(run);
            const DesignFigures figures = ComputeDesignFigures(run);
            // Exact equality: the search's objectives must match a fresh run bit for bit, not
            // merely come close.
            EXPECT_EQ(found.objectives.Fl_Hz, run.Fl);
            EXPECT_EQ(found.objectives.totalVolume, box.totalVolume);
            EXPECT_EQ(found.objectives.loudness_dB, PassbandLoudness_dB(run));
            EXPECT_LE(figures.usablePeakPortVelocity_m_s, c.limits.maxPortVelocity_m_s);
            EXPECT_GE(figures.portResonance_Hz, c.limits.minPortResonance_Fh * run.Fh);
            EXPECT_GT(run.Lp, 0);
            // With a volume limit, the ports must fit the box's own front chamber; with a space
            // instead, the box is first shaped into the space, and the ports must fit the shaped
            // front chamber.
            if (c.limits.maxVolume) {
                EXPECT_LE(box.totalVolume, *c.limits.maxVolume);
                EXPECT_TRUE(
                    CheckPortFit({box.length, box.width, box.frontDepth}, box.Dp, box.Lp, found.at.ports).Fits());
            } else {
                const BoxInSpace shape = ShapeInSpace(*c.limits.space, c.limits.wall, box);
                EXPECT_TRUE(FitsSpace(shape, *c.limits.space));
                EXPECT_TRUE(CheckPortFit(shape.FrontChamber(), box.Dp, box.Lp, found.at.ports).Fits());
            }
        }
    }
}

TEST(DesignSearch, TheDefaultGridHas15300Designs) {
    std::vector<double> gains;
    for (int i = 0; i <= 24; ++i) gains.push_back(i * 0.5);
    std::vector<double> diameters;
    for (int i = 0; i <= 50; ++i) diameters.push_back(5 + i * 0.5);
    // 3 alignments × 25 gains (0 to 12 dB in 0.5 dB steps) × 51 diameters (5 to 30) × 4 port
    // counts = 15300.
    EXPECT_EQ(Grid(gains, diameters, 4).Designs(), 15300u);
}

// In 5 liters no box fits, and no port fits a box that does not: both rule out every design.
TEST(DesignSearch, AnImpossibleBoxRulesOutEveryDesignAndSaysSo) {
    SearchLimits limits;
    limits.maxVolume = 5;
    const SearchGrid grid = Grid({0, 3, 6}, {10, 12, 14}, 2);
    const SearchOutcome outcome = SearchDesigns(StartupDesign(), grid, limits, SearchGoal::Deepest);
    EXPECT_TRUE(outcome.ranked.empty());
    EXPECT_EQ(outcome.ruledOut[static_cast<std::size_t>(SearchLimit::BoxSize)], grid.Designs());
    EXPECT_EQ(outcome.ruledOut[static_cast<std::size_t>(SearchLimit::PortFit)], grid.Designs());
    // BoxSize and PortFit each rule out every design, and BoxSize is the limit expected to be
    // reported.
    EXPECT_EQ(MostRuledOut(outcome.ruledOut), SearchLimit::BoxSize);
    // A requirement on Fl no design meets counts for every design of the grid too.
    limits.maxVolume = 1000;
    limits.maxFl_Hz = 10;
    const SearchOutcome tooDeep = SearchDesigns(StartupDesign(), grid, limits, SearchGoal::Deepest);
    EXPECT_TRUE(tooDeep.ranked.empty());
    EXPECT_EQ(tooDeep.ruledOut[static_cast<std::size_t>(SearchLimit::LowestFrequency)], grid.Designs());
}

}  // namespace
}  // namespace resonara
