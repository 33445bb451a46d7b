// The parts of a design search: its ranges, the loudness of a design, the
// Pareto front and the ranking by a goal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

#include "engine/design_ranking.h"
#include "engine/pareto_front.h"
#include "engine/passband_loudness.h"
#include "engine/search_range.h"

namespace resonara {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RangeCase {
    const char* name;
    SearchRange range;
    std::vector<double> values;  // all of them, or the first few when `count` says more
    std::size_t count;
};

TEST(SearchRange, GivesTheStepsUpToMaxAsAFieldShowsThem) {
    const RangeCase cases[] = {
        {"default gains", {0, 12, 0.5}, {0, 0.5, 1}, 25},
        {"default metric ports", {5, 30, 0.5}, {5, 5.5, 6}, 51},
        {"default English ports", {2, 12, 0.25}, {2, 2.25, 2.5}, 41},
        {"tenths are the texts' tenths", {0, 0.5, 0.1}, {0, 0.1, 0.2, 0.3, 0.4, 0.5}, 6},
        {"MAX between steps is not reached", {0, 1, 0.3}, {0, 0.3, 0.6, 0.9}, 4},
        {"a single value", {3, 3, 1}, {3}, 1},
        {"negative values", {-2, 0, 1}, {-2, -1, 0}, 3},
        {"MAX below MIN", {1, 0, 1}, {}, 0},
        {"zero step", {0, 1, 0}, {}, 0},
        {"negative step", {0, 1, -1}, {}, 0},
        {"NaN", {0, kNaN, 1}, {}, 0},
        {"infinite MAX", {0, std::numeric_limits<double>::infinity(), 1}, {}, 0},
        {"too many values", {0, 1e9, 1e-9}, {}, kMaxRangeValues + 1},
        {"one too many", {1, 1001, 1}, {}, kMaxRangeValues + 1},
        {"just enough", {1, 1000, 1}, {1, 2}, kMaxRangeValues},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RangeCount(c.range), c.count);
        if (c.count > kMaxRangeValues) continue;
        const std::vector<double> values = RangeValues(c.range);
        ASSERT_EQ(values.size(), c.count);
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(values[i], c.values[i]) << i;
    }
}

// Curve B at 120 dB and curve C at 110 dB, with dips of B where a test puts them.
BoxDesign FlatDesign(float Fl, float Fh) {
    BoxDesign design;
    design.curveB.fill(120);
    design.curveC.fill(110);
    design.Fl = Fl;
    design.Fh = Fh;
    return design;
}

double& At(ResponseCurve& curve, int f_Hz) { return curve[static_cast<std::size_t>(f_Hz - kFirstFrequency_Hz)]; }

TEST(PassbandLoudness, IsTheLowestLowerLimitAtTheWholeHertzFromFlToFh) {
    BoxDesign design = FlatDesign(29.5F, 80.2F);
    EXPECT_EQ(PassbandLoudness_dB(design), 110);
    // 29 and 81 Hz lie outside; 30 and 80 Hz are the first and last inside.
    At(design.curveB, 29) = 90;
    At(design.curveB, 81) = 91;
    EXPECT_EQ(PassbandLoudness_dB(design), 110);
    At(design.curveB, 80) = 105;
    EXPECT_EQ(PassbandLoudness_dB(design), 105);
    At(design.curveC, 30) = 104;
    EXPECT_EQ(PassbandLoudness_dB(design), 104);
    // Edges on whole hertz are inside.
    BoxDesign whole = FlatDesign(29, 81);
    At(whole.curveB, 29) = 90;
    EXPECT_EQ(PassbandLoudness_dB(whole), 90);
}

TEST(PassbandLoudness, IsNaNWithoutASampleOrWithANaNInside) {
    BoxDesign design = FlatDesign(40, 60);
    At(design.curveC, 50) = kNaN;
    EXPECT_TRUE(std::isnan(PassbandLoudness_dB(design)));
    EXPECT_TRUE(std::isnan(PassbandLoudness_dB(FlatDesign(40.2F, 40.8F))));
    EXPECT_TRUE(std::isnan(PassbandLoudness_dB(FlatDesign(1000, 2000))));
    EXPECT_TRUE(std::isnan(PassbandLoudness_dB(FlatDesign(std::nanf(""), 60))));
    // Above the grid only its last sample counts.
    EXPECT_EQ(PassbandLoudness_dB(FlatDesign(990, 5000)), 110);
}

struct RankCase {
    const char* name;
    SearchGoal goal;
    DesignObjectives first;
    DesignObjectives second;
};

TEST(RanksBefore, TheGoalFirstThenDeepestLoudestSmallest) {
    const RankCase cases[] = {
        {"deepest: lower Fl", SearchGoal::Deepest, {30, 100, 100}, {31, 50, 120}},
        {"deepest, equal Fl: louder", SearchGoal::Deepest, {30, 100, 110}, {30, 50, 100}},
        {"deepest, equal Fl and loudness: smaller", SearchGoal::Deepest, {30, 50, 110}, {30, 60, 110}},
        {"loudest: louder", SearchGoal::Loudest, {50, 100, 111}, {30, 50, 110}},
        {"loudest, equal loudness: deeper", SearchGoal::Loudest, {30, 100, 110}, {31, 50, 110}},
        {"loudest, equal loudness and Fl: smaller", SearchGoal::Loudest, {30, 50, 110}, {30, 60, 110}},
        {"smallest: smaller", SearchGoal::Smallest, {50, 40, 100}, {30, 50, 120}},
        {"smallest, equal volume: deeper", SearchGoal::Smallest, {30, 50, 100}, {31, 50, 120}},
        {"smallest, equal volume and Fl: louder", SearchGoal::Smallest, {30, 50, 120}, {30, 50, 110}},
    };
    for (const RankCase& c : cases) {
        EXPECT_TRUE(RanksBefore(c.first, c.second, c.goal)) << c.name;
        EXPECT_FALSE(RanksBefore(c.second, c.first, c.goal)) << c.name;
    }
    for (const SearchGoal goal : {SearchGoal::Deepest, SearchGoal::Loudest, SearchGoal::Smallest}) {
        EXPECT_FALSE(RanksBefore({30, 50, 110}, {30, 50, 110}, goal));
    }
}

TEST(ParetoFront, KeepsTheFirstOfEqualDesignsAndDropsTheBeaten) {
    const std::vector<DesignObjectives> designs = {
        {30, 100, 110},  // 0: on the front
        {30, 100, 110},  // 1: equal to 0, which comes first
        {31, 100, 110},  // 2: 0 beats it on Fl alone
        {40, 50, 105},   // 3: smaller
        {40, 50, 104},   // 4: 3 beats it on loudness alone
        {50, 80, 120},   // 5: louder
    };
    EXPECT_EQ(ParetoFront(designs), (std::vector<std::size_t>{0, 3, 5}));
    EXPECT_TRUE(ParetoFront({}).empty());
}

// Many designs on a coarse lattice, so that ties are common: no design of the
// front is matched by another one, and every other design is.
TEST(ParetoFront, HoldsNoDesignAnotherMatchesAndMissesNone) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> level(0, 6);
    for (int round = 0; round < 50; ++round) {
        std::vector<DesignObjectives> designs(40);
        for (DesignObjectives& d : designs)
            d = {30.0 + level(random), 50.0 + 10 * level(random), 100.0 + level(random)};
        const std::vector<std::size_t> front = ParetoFront(designs);
        std::vector<bool> onFront(designs.size(), false);
        for (const std::size_t i : front) onFront[i] = true;
        for (std::size_t i = 0; i < designs.size(); ++i) {
            bool matchedByAnother = false;
            bool matchedByFront = false;
            for (std::size_t j = 0; j < designs.size(); ++j) {
                if (j == i || !MatchesOrBeats(designs[j], designs[i])) continue;
                matchedByAnother = true;
                matchedByFront = matchedByFront || onFront[j];
            }
            if (onFront[i]) {
                // Only a later design equal on all three may match it.
                for (std::size_t j = 0; j < designs.size(); ++j) {
                    if (j == i || !MatchesOrBeats(designs[j], designs[i])) continue;
                    EXPECT_TRUE(j > i && MatchesOrBeats(designs[i], designs[j])) << i << " matched by " << j;
                }
            } else {
                EXPECT_TRUE(matchedByAnother && matchedByFront) << "design " << i << " missing from the front";
            }
        }
    }
}

}  // namespace
}  // namespace resonara
