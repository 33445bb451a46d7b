// What a screen reader learns without moving the focus: the outcome of a
// calculation as the main window's description, and the chart and the box
// drawing as images described in words. Qt tells a running bridge of each
// change; scripts/check-accessibility-bus.sh shows what a listener hears.
#include <QAccessible>
#include <string>

#include "tests/ui/window_test_helpers.h"
#include "ui/box_calc_dlg.h"

namespace resonara::testing {
namespace {

std::string DescriptionOf(QAccessibleInterface* iface) {
    return iface != nullptr ? iface->text(QAccessible::Description).toStdString() : "(no accessible interface)";
}

std::string WindowDescription(const CDialog& dialog) {
    return DescriptionOf(QAccessible::queryAccessibleInterface(dialog.Window()));
}

// The picture's own object, found as an outside client finds it: the one image in the window.
QAccessibleInterface* FindImage(QAccessibleInterface* iface) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr) continue;
        if (child->role() == QAccessible::Graphic) return child;
        if (QAccessibleInterface* found = FindImage(child)) return found;
    }
    return nullptr;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using ScreenReaderTest = MainWindowTest;

// The start-up design's results, as the engine's worked examples give them:
// Vf 42.6771 liters, Vr 55.3708 liters, Fb 50.1253 Hz, Fl 30.857 Hz,
// Fh 81.4254 Hz, Lp 44.5419 cm; in English Vf 2604.31 in3, Vr 3378.93 in3, Lp 17.5362 in.
TEST_F(ScreenReaderTest, AfterACalculationTheWindowTellsTheResultsTheRefusalOrTheWarning) {
    EXPECT_EQ(WindowDescription(window_), "");
    Calculate();
    EXPECT_EQ(WindowDescription(window_),
              "Vf 42.6771 liters, Vr 55.3708 liters, Fb 50.1253 Hz, Fl 30.857 Hz, Fh 81.4254 Hz, Lp 44.5419 cm.");

    services_.ExpectMessageBox();
    Type(kQtsEdit, "0");
    Calculate();
    EXPECT_EQ(WindowDescription(window_), "Calculation Stopped: Qts can't equal 0");

    // A 15.9 cm port is below the minimum of 15.911 cm; the results stand, then the warning.
    services_.ExpectMessageBox();
    Type(kDpEdit, "15.9");
    Calculate();
    const std::string warned = WindowDescription(window_);
    EXPECT_EQ(warned.rfind("Vf 42.6771 liters, ", 0), 0U) << warned;
    EXPECT_TRUE(Contains(warned, " cm. Port diameter too small. Try using a larger diameter. Note: ")) << warned;

    Type(kDpEdit, "16");
    ChooseMenu(window_, kUnitsEnglishCommand);
    Calculate();
    EXPECT_EQ(WindowDescription(window_),
              "Vf 2604.31 in3, Vr 3378.93 in3, Fb 50.1253 Hz, Fl 30.857 Hz, Fh 81.4254 Hz, Lp 17.5362 in.");
    // An S option and a graph mode run the calculation too.
    Click(window_, kS05Check);
    EXPECT_TRUE(Contains(WindowDescription(window_), "Fb 70.1754 Hz, Fl 38.5473 Hz, Fh 127.754 Hz"));
}

// The figures of the start-up design in the chart's words: the passband of the
// worked example, the thermal limit 117.46 dB and the excursion-limited
// ranges 10-43 Hz and 64-90 Hz of the command line's figures.
TEST_F(ScreenReaderTest, ChartIsAnImageDescribedAfterEveryRunAndModeChange) {
    QAccessibleInterface* chart = FindImage(QAccessible::queryAccessibleInterface(window_.Window()));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name).toStdString(), "Frequency Response: Output vs. Frequency");
    EXPECT_TRUE(Contains(DescriptionOf(chart), "no curve before the first Calculate"));
    EXPECT_FALSE(chart->state().focusable);
    // It lies over the plot, 70..740 by 240..490 in client pixels.
    const QRect plot(window_.ClientArea()->mapToGlobal(QPoint(70, 240)), QSize(671, 251));
    EXPECT_TRUE(chart->rect().contains(plot));

    Click(window_, kPowerResponseCheck);
    EXPECT_EQ(chart->text(QAccessible::Name).toStdString(), "Power Response: Power vs. Frequency");
    EXPECT_TRUE(Contains(DescriptionOf(chart), "Power response"));

    Calculate();
    EXPECT_TRUE(Contains(DescriptionOf(chart), "reaches 117.5 dB in the passband")) << DescriptionOf(chart);
    EXPECT_TRUE(Contains(DescriptionOf(chart), "limits the output at 10 to 43 Hz and 64 to 90 Hz"));

    Click(window_, kOutputResponseCheck);
    EXPECT_EQ(chart->text(QAccessible::Name).toStdString(), "Frequency Response: Output vs. Frequency");
    EXPECT_TRUE(Contains(DescriptionOf(chart), "from Fl 30.857 Hz to Fh 81.4254 Hz")) << DescriptionOf(chart);
}

// The Box Calculator's worked example: Vf 10, Vr 20, Dp 10, Lp 10, one port
// open with Length 31.3411 cm and Width 50.7727 cm; Length 40 and Width 30
// typed and calculated give the depths 8.98783 and 16.6667 cm.
TEST_F(ScreenReaderTest, BoxDrawingIsAnImageThatNamesTheDimensionsShown) {
    CBoxCalcDlg box(&window_);
    box.CopyDesign(BoxCalculatorWorkedDesign());
    ASSERT_TRUE(box.Create());
    box.ShowWindow();
    QAccessibleInterface* drawing = FindImage(QAccessible::queryAccessibleInterface(box.Window()));
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(Contains(DescriptionOf(drawing), "Length L 31.3411 cm by Width W 50.7727 cm"));
    TypeInto(box, kBoxLengthEdit, "40");
    TypeInto(box, kBoxWidthEdit, "30");
    Click(box, kBoxCalculateButton);
    EXPECT_TRUE(Contains(DescriptionOf(drawing), "Length L 40 cm by Width W 30 cm"));
    EXPECT_TRUE(Contains(DescriptionOf(drawing), "Df 8.98783 cm and the rear chamber's Dr 16.6667 cm"));
}

}  // namespace
}  // namespace resonara::testing
