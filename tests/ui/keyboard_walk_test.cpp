// Tab and Shift+Tab as a keyboard user presses them: every shown, enabled
// control of each window, check boxes and read-only results included, in
// template order both ways round, and Space on a reached check box runs its
// command.
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "tests/ui/window_test_helpers.h"
#include "ui/about_dlg.h"
#include "ui/box_calc_dlg.h"

namespace resonara::testing {
namespace {

// Presses the key on whatever has the focus, as often as the window has tab
// stops, and notes where the focus lands each time.
std::vector<int> WalkWithKey(CDialog& dialog, Qt::KeyboardModifiers modifiers, std::size_t presses) {
    std::vector<int> landed;
    for (std::size_t i = 0; i < presses; ++i) {
        QWidget* focus = dialog.Window()->focusWidget();
        if (focus == nullptr) break;
        QTest::keyClick(focus, Qt::Key_Tab, modifiers);
        landed.push_back(dialog.GetFocusId());
    }
    return landed;
}

// From the first stop, Tab visits the others and comes back round; Shift+Tab
// visits them backwards.
void ExpectTabOrder(CDialog& dialog, const std::vector<int>& stops) {
    ASSERT_EQ(dialog.GetFocusId(), stops.front()) << "the first control has the focus after opening";
    std::vector<int> forward(stops.begin() + 1, stops.end());
    forward.push_back(stops.front());
    EXPECT_EQ(WalkWithKey(dialog, Qt::NoModifier, stops.size()), forward) << dialog.Template().caption;

    std::vector<int> backward(stops.rbegin(), stops.rend());
    EXPECT_EQ(WalkWithKey(dialog, Qt::ShiftModifier, stops.size()), backward) << dialog.Template().caption;
}

void ShowActive(CDialog& dialog) {
    dialog.ShowWindow();
    QApplication::setActiveWindow(dialog.Window());
    QApplication::processEvents();
}

// The window's template order less the labels, group boxes and the hidden,
// disabled OK, Cancel and "Audio Books".
const std::vector<int> kMainWindowStops = {
    kQtsEdit,
    kVasEdit,
    kFsEdit,
    kVfEdit,
    kFbEdit,
    kFlEdit,
    kQesEdit,
    kPmaxEdit,
    kDiameterEdit,
    kXmaxEdit,
    kCalculateButton,
    kOutputResponseCheck,
    kPowerResponseCheck,
    kDpEdit,
    kPortsEdit,
    kLpEdit,
    kS05Check,
    kS06Check,
    kS07Check,
    kVrEdit,
    kFhEdit,
    kGainEdit,
    kWebsiteButton,
};

TEST_F(MainWindowTest, TabAndShiftTabVisitEveryControlInTemplateOrder) {
    QApplication::setActiveWindow(window_.Window());
    ExpectTabOrder(window_, kMainWindowStops);
    // Unit labels and group boxes never take the focus, in either unit system.
    ChooseMenu(window_, kUnitsEnglishCommand);
    window_.GotoDlgCtrl(kQtsEdit);
    ExpectTabOrder(window_, kMainWindowStops);
}

// Checking a box does not take the others of its pair or triple out of the chain.
TEST_F(MainWindowTest, TabStillReachesEveryCheckBoxAfterOneIsChosen) {
    QApplication::setActiveWindow(window_.Window());
    Click(window_, kS06Check);
    Click(window_, kPowerResponseCheck);
    window_.GotoDlgCtrl(kQtsEdit);
    ExpectTabOrder(window_, kMainWindowStops);
}

// The keyboard-only way to S 0.6 and the power chart: Tab to each, Space.
TEST_F(MainWindowTest, SpaceOnACheckBoxReachedByTabRunsItsCommand) {
    QApplication::setActiveWindow(window_.Window());
    while (window_.GetFocusId() != kS06Check) {
        QTest::keyClick(window_.Window()->focusWidget(), Qt::Key_Tab);
        ASSERT_NE(window_.GetFocusId(), kQtsEdit) << "Tab went round without reaching 0.6";
    }
    QTest::keyClick(window_.Window()->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Text(kVfEdit), "31.3546");  // S 0.6: (2 * 0.6 * 0.342)^2 * 186.16 liters
    EXPECT_TRUE(Checked(kS06Check));
    EXPECT_FALSE(Checked(kS07Check));

    while (window_.GetFocusId() != kPowerResponseCheck) {
        QTest::keyClick(window_.Window()->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    }
    QTest::keyClick(window_.Window()->focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(Checked(kPowerResponseCheck));
    EXPECT_FALSE(Checked(kOutputResponseCheck));
    EXPECT_EQ(window_.Design().powerResponse, 1);
}

QMenuBar* MenuBarOf(const CDialog& dialog) { return dialog.Window()->findChild<QMenuBar*>(); }

// Pressed on whatever has the focus, as a keyboard user presses it.
void PressOnFocus(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

// F10, as Alt, gives the menu bar the keyboard with "File" marked; the arrows
// and Enter then choose as in any menu: here Units, English.
TEST_F(MainWindowTest, F10TakesTheMenuBarAsAltDoes) {
    QApplication::setActiveWindow(window_.Window());
    window_.GotoDlgCtrl(kQtsEdit);
    PressOnFocus(Qt::Key_F10);
    ASSERT_NE(MenuBarOf(window_)->activeAction(), nullptr);
    EXPECT_EQ(MenuBarOf(window_)->activeAction()->text(), "&File");
    EXPECT_EQ(QApplication::focusWidget(), MenuBarOf(window_));

    // Esc gives the keyboard back to the field; Alt then does what F10 did.
    PressOnFocus(Qt::Key_Escape);
    EXPECT_EQ(window_.GetFocusId(), kQtsEdit);
    EXPECT_EQ(MenuBarOf(window_)->activeAction(), nullptr);
    PressOnFocus(Qt::Key_Alt);
    ASSERT_NE(MenuBarOf(window_)->activeAction(), nullptr);
    EXPECT_EQ(MenuBarOf(window_)->activeAction()->text(), "&File");
    PressOnFocus(Qt::Key_Escape);

    PressOnFocus(Qt::Key_F10);
    PressOnFocus(Qt::Key_Right);
    PressOnFocus(Qt::Key_Return);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "Enter opens the Units menu";
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_TRUE(window_.Design().english);
    EXPECT_EQ(Text(kVasUnit), " ft3");
}

TEST_F(MainWindowTest, BoxCalculatorTabOrderIsItsTemplateOrder) {
    CBoxCalcDlg box(&window_);
    box.CopyDesign(window_.Design());
    ASSERT_TRUE(box.Create());
    ShowActive(box);
    // The three hidden, disabled "Constrain" boxes and the labels are skipped.
    ExpectTabOrder(box, {kBoxCalculateButton, IDCANCEL, kBoxLengthEdit, kBoxWidthEdit, kBoxFrontDepthEdit, kBoxVfEdit,
                         kBoxPortVolumeEdit, kBoxTotalVolumeEdit, kBoxVrEdit, kBoxRearDepthEdit, kBoxAddlVfEdit,
                         kBoxAddlVrEdit, kBoxTotalVfEdit, kBoxTotalVrEdit});
}

TEST_F(MainWindowTest, AboutWindowTabStaysOnItsOnlyButton) {
    CAboutDlg about(&window_);
    ASSERT_TRUE(about.Create());
    ShowActive(about);
    ExpectTabOrder(about, {IDOK});
}

}  // namespace
}  // namespace resonara::testing
