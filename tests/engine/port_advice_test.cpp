#include "engine/port_advice.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/build_plan.h"
#include "engine/design_figures.h"
#include "tests/engine/design_fixture.h"

namespace resonara {
namespace {

using testing::AfterRun;
using testing::SelectS;
using testing::StartupDesign;

constexpr double kWall = 1.8;

// A hobbyist's driver from its data sheet; Sd 310 cm2 makes the Diameter 2 sqrt(310/pi).
BoxDesign DataSheetDriver(double S, double Dp, double ports = 1) {
    BoxDesign design = StartupDesign();
    SelectS(design, S);
    design.Qts = 0.34;
    design.Qes = 0.38;
    design.Fs = 22.3;
    design.Vas = 136.2;
    design.Pmax = 220;
    design.Diameter = 19.87;
    design.Xmax = 9;
    design.Dp = Dp;
    design.Ports = ports;
    return AfterRun(design);
}

BoxCalculation OpenBox(const BoxDesign& design) {
    BoxCalculation box;
    CopyDesignInto(box, design);
    ComputeBoxOnOpening(box);
    return box;
}

PortAdvice Advice(const BoxDesign& design, const std::optional<Space>& space) {
    return AdvisePort(design, OpenBox(design), space, kWall);
}

// The figures come from tests/engine/port_advice_figures.py, which works them
// out apart from the program from the port length, the minimum port diameter,
// the Box Calculator, the box in a space and the three fit rules.
struct RoundCase {
    const char* name;
    double S, Dp;
    std::optional<Space> space;
    PortChange change;
    double ports, advisedDp, Lp;
};

const RoundCase kRoundCases[] = {
    // Dp 13 is 0.28 cm wider than the 12.72 cm front chamber; one port narrower
    // than 12.96 cm is noisy, two ports of up to 9.8 cm fit and are quiet.
    {"Dp 13 in its own box", 0.7, 13, std::nullopt, PortChange::MorePorts, 2, 9.8, 59.64796829223633},
    {"S 0.5 and Dp 16 in its own box", 0.5, 16, std::nullopt, PortChange::MorePorts, 2, 8.6, 45.16381072998047},
    // Inside 22 x 80: two tubes side by side need 3 Dp of the 26 cm chamber
    // depth, so they must be narrower than the quiet 9.17 cm.
    {"Dp 16 in a narrow space", 0.7, 16, Space{25.6, 83.6, 100}, PortChange::SmallerDp, 1, 14.7, 64.41386413574219},
};

TEST(PortAdviceTest, MorePortsThenASmallerDp) {
    for (const RoundCase& c : kRoundCases) {
        SCOPED_TRACE(c.name);
        const PortAdvice advice = Advice(DataSheetDriver(c.S, c.Dp), c.space);
        EXPECT_EQ(advice.change, c.change);
        EXPECT_EQ(advice.ports, c.ports);
        EXPECT_DOUBLE_EQ(advice.Dp, c.advisedDp);
        EXPECT_DOUBLE_EQ(advice.Lp, c.Lp);
    }
}

// Taking the advice gives a port that fits, with no port-noise warning.
TEST(PortAdviceTest, TheAdviceTakenFitsAndIsQuiet) {
    for (const RoundCase& c : kRoundCases) {
        SCOPED_TRACE(c.name);
        const BoxDesign taken = DataSheetDriver(c.S, c.advisedDp, c.ports);
        EXPECT_FLOAT_EQ(taken.Lp, static_cast<float>(c.Lp));
        const BuildPlan plan = PlanBuild(taken, OpenBox(taken), {kWall, c.space, std::nullopt});
        EXPECT_TRUE(plan.fit.Fits());
        EXPECT_FALSE(plan.advice.has_value());
        DesignFigures figures;
        FillSingleFigures(taken, figures);
        EXPECT_LE(figures.minPortDiameter, c.advisedDp);
    }
}

// 100 x 100 cm of face leave a front chamber 4.02 cm deep: no quiet round port
// fits, but a slot of Dp 13's area across the whole 96.4 cm, 1.38 cm high and
// as long as the port, against the front and closed by a board of 1.8 cm.
TEST(PortAdviceTest, ASlotWhereNoRoundPortFits) {
    const PortAdvice advice = Advice(DataSheetDriver(0.7, 13), Space{100, 100, 40});
    EXPECT_EQ(advice.change, PortChange::Slot);
    EXPECT_DOUBLE_EQ(advice.slotWidth, 96.4);
    EXPECT_DOUBLE_EQ(advice.slotHeight, 1.3768898080912864);
    EXPECT_DOUBLE_EQ(advice.slotLength, 49.276405334472656);
    EXPECT_EQ(advice.slotThrough, BoardName::Top);
    EXPECT_EQ(advice.slotAgainst, BoardName::Front);
    EXPECT_DOUBLE_EQ(advice.slotDividerVolume, 8.550441853637697);
}

// A front chamber 53.7 cm long cannot take the 58.5 cm or so that the least
// quiet port area needs, whatever the number of ports or their shape.
TEST(PortAdviceTest, NothingFitsAChamberTooShortForAQuietPort) {
    EXPECT_EQ(Advice(DataSheetDriver(0.7, 13), Space{30, 30, 120}).change, PortChange::None);
}

TEST(PortAdviceTest, NoAdviceWithoutAPort) {
    EXPECT_EQ(Advice(DataSheetDriver(0.7, 13, 0), std::nullopt).change, PortChange::None);
    EXPECT_EQ(Advice(DataSheetDriver(0.7, -13), std::nullopt).change, PortChange::None);
}

}  // namespace
}  // namespace resonara
