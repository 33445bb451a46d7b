// What assistive technology does through the accessibility bridge: the
// Press and Toggle actions of buttons and check boxes and the Press action of
// menu items, each with the same outcome as a click; and read-only results
// that say so.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenuBar>
#include <vector>

#include "tests/ui/window_test_helpers.h"
#include "ui/box_calc_dlg.h"

namespace resonara::testing {
namespace {

QAccessibleInterface* InterfaceOf(const CDialog& dialog, int id) {
    return QAccessible::queryAccessibleInterface(dialog.GetDlgItem(id));
}

// The one action a button or check box offers for its click, as a bridge
// lists it; empty when none.
QString ClickActionOf(QAccessibleInterface* iface) {
    QAccessibleActionInterface* actions = iface != nullptr ? iface->actionInterface() : nullptr;
    if (actions == nullptr) return {};
    for (const QString& name : actions->actionNames()) {
        if (name == QAccessibleActionInterface::pressAction() || name == QAccessibleActionInterface::toggleAction()) {
            return name;
        }
    }
    return {};
}

// Runs the control's click action and lets the event loop deliver the click.
void DoClickAction(const CDialog& dialog, int id) {
    QAccessibleInterface* iface = InterfaceOf(dialog, id);
    const QString action = ClickActionOf(iface);
    ASSERT_FALSE(action.isEmpty()) << "control " << id << " offers no Press or Toggle";
    iface->actionInterface()->doAction(action);
    QApplication::processEvents();
}

constexpr int kCheckBoxes[] = {kOutputResponseCheck, kPowerResponseCheck, kS05Check, kS06Check, kS07Check};

// Two windows, one clicked with the mouse and one driven by actions.
class AccessibleActionsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(clicked_.Create());
        clicked_.ShowWindow();
    }

    void Both(int id) {
        DoClickAction(window_, id);
        Click(clicked_, id);
    }

    void ExpectSameOutcome(const char* step) {
        const BoxDesign& acted = window_.Design();
        const BoxDesign& clicked = clicked_.Design();
        EXPECT_EQ(acted.outputResponse, clicked.outputResponse) << step;
        EXPECT_EQ(acted.powerResponse, clicked.powerResponse) << step;
        EXPECT_EQ(acted.s05, clicked.s05) << step;
        EXPECT_EQ(acted.s06, clicked.s06) << step;
        EXPECT_EQ(acted.s07, clicked.s07) << step;
        EXPECT_EQ(acted.calculated, clicked.calculated) << step;
        for (const int id : {kVfEdit, kVrEdit, kFbEdit, kFlEdit, kFhEdit, kLpEdit}) {
            EXPECT_EQ(window_.GetDlgItemText(id), clicked_.GetDlgItemText(id)) << step << ": field " << id;
        }
        for (const int id : kCheckBoxes) {
            EXPECT_EQ(window_.IsDlgButtonChecked(id), clicked_.IsDlgButtonChecked(id)) << step << ": box " << id;
        }
        EXPECT_TRUE(window_.PaintClientToImage() == clicked_.PaintClientToImage()) << step << ": the chart differs";
    }

    CEnclosureDlg clicked_;
};

TEST_F(AccessibleActionsTest, CheckBoxesToggleAndButtonsPress) {
    EXPECT_EQ(ClickActionOf(InterfaceOf(window_, kCalculateButton)), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ClickActionOf(InterfaceOf(window_, kWebsiteButton)), QAccessibleActionInterface::pressAction());
    for (const int id : kCheckBoxes) {
        EXPECT_EQ(ClickActionOf(InterfaceOf(window_, id)), QAccessibleActionInterface::toggleAction()) << id;
        EXPECT_TRUE(InterfaceOf(window_, id)->state().checkable) << id;
    }
    // OK and Cancel are disabled: nothing to press.
    EXPECT_TRUE(ClickActionOf(InterfaceOf(window_, IDOK)).isEmpty());
}

TEST_F(AccessibleActionsTest, ToggleOnSixTenthsRecalculatesAsAClickDoes) {
    Both(kS06Check);
    ExpectSameOutcome("0.6");
    // S 0.6 with the start-up driver: Vf = (2 * 0.6 * 0.342)^2 * 186.16 liters.
    EXPECT_EQ(Text(kVfEdit), "31.3546");
    EXPECT_EQ(Text(kFbEdit), "58.4795");
    EXPECT_FALSE(Checked(kS05Check));
    EXPECT_TRUE(Checked(kS06Check));
    EXPECT_FALSE(Checked(kS07Check));
}

// Each step as a click would take it, the checked box of a pair toggled
// again included: one box of each group stays checked throughout.
TEST_F(AccessibleActionsTest, EveryButtonAndCheckBoxMatchesTheClickStepByStep) {
    constexpr struct {
        int id;
        const char* step;
    } kSteps[] = {
        {kPowerResponseCheck, "Power Response before a calculation"},
        {kOutputResponseCheck, "Output Response from the power mode"},
        {kOutputResponseCheck, "Output Response again"},
        {kCalculateButton, "Calculate"},
        {kPowerResponseCheck, "Power Response after a calculation"},
        {kS05Check, "0.5"},
        {kS05Check, "0.5 again"},
        {kS07Check, "0.7"},
        {kOutputResponseCheck, "Output Response after a calculation"},
        {kS06Check, "0.6"},
    };
    for (const auto& step : kSteps) {
        Both(step.id);
        ExpectSameOutcome(step.step);
        EXPECT_EQ(window_.Design().outputResponse + window_.Design().powerResponse, 1) << step.step;
        EXPECT_EQ(window_.Design().s05 + window_.Design().s06 + window_.Design().s07, 1) << step.step;
    }
}

TEST_F(AccessibleActionsTest, PressOnTheWebsiteButtonAsksAsAClickDoes) {
    services_.ExpectMessageBox(IDCANCEL);
    DoClickAction(window_, kWebsiteButton);
    ASSERT_EQ(services_.MessageBoxes().size(), 1U);
    EXPECT_EQ(services_.MessageBoxes()[0].caption, "Website: www.resonara.example");
    EXPECT_TRUE(services_.OpenedAddresses().empty());
}

// No user action reaches the hidden "Audio Books" button; no action does either.
TEST_F(AccessibleActionsTest, HiddenButtonIgnoresItsAction) {
    QAccessibleInterface* books = InterfaceOf(window_, kAudioBooksButton);
    ASSERT_NE(books->actionInterface(), nullptr);
    books->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_TRUE(services_.MessageBoxes().empty());
}

// A mouse click cannot reach the main window while the Box Calculator is
// open over it; neither can an action.
TEST_F(AccessibleActionsTest, ActionsBehindAModalWindowDoNothing) {
    services_.ExpectModal([this](CDialog& box) {
        DoClickAction(window_, kS06Check);
        EXPECT_FALSE(Checked(kS06Check));
        EXPECT_EQ(Text(kVfEdit), "0");
        box.EndDialog(IDCANCEL);
    });
    ChooseMenu(window_, kBoxCalculatorCommand);
    QApplication::processEvents();
    EXPECT_TRUE(Checked(kS07Check));
    EXPECT_EQ(window_.Design().calculated, 0);
}

QAccessibleInterface* FindByName(QAccessibleInterface* iface, const QString& name, QAccessible::Role role) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr) continue;
        if (child->role() == role && child->text(QAccessible::Name) == name) return child;
        if (QAccessibleInterface* found = FindByName(child, name, role)) return found;
    }
    return nullptr;
}

// A menu item pressed through the bridge is a menu choice.
TEST_F(AccessibleActionsTest, PressOnAMenuItemChoosesIt) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window_.Window()->findChild<QMenuBar*>());
    ASSERT_NE(bar, nullptr);
    QAccessibleInterface* english = FindByName(bar, "English", QAccessible::MenuItem);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(english->actionInterface(), nullptr);
    english->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_TRUE(window_.Design().english);
    EXPECT_EQ(window_.GetDlgItemText(kVasUnit), " ft3");
    // 186.16 liters / 28.3168466 liters per cubic foot.
    EXPECT_EQ(Text(kVasEdit), "6.574178352872");
}

// An item of one of the menu bar's menus (not a menu's title on the bar, which may read the same).
QAccessibleInterface* MenuItemNamed(const CDialog& dialog, const char* name) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(dialog.Window()->findChild<QMenuBar*>());
    for (int i = 0; bar != nullptr && i < bar->childCount(); ++i) {
        QAccessibleInterface* menu = bar->child(i)->child(0);
        for (int j = 0; menu != nullptr && j < menu->childCount(); ++j) {
            if (menu->child(j)->text(QAccessible::Name) == name) return menu->child(j);
        }
    }
    return nullptr;
}

// A client that presses a menu item gets its answer before the window or box
// the command opens is up, as for a button: the command runs on the next turn
// of the event loop.
TEST_F(AccessibleActionsTest, PressOnAMenuItemReturnsBeforeItsWindowOpens) {
    bool opened = false;
    const auto endAtOnce = [&opened](CDialog& dialog) {
        opened = true;
        dialog.EndDialog(IDCANCEL);
    };
    for (const char* item : {"About", "Box Calculator"}) {
        SCOPED_TRACE(item);
        opened = false;
        services_.ExpectModal(endAtOnce);
        QAccessibleInterface* iface = MenuItemNamed(window_, item);
        ASSERT_NE(iface, nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_FALSE(opened) << "the window opened inside the action";
        QApplication::processEvents();
        EXPECT_TRUE(opened);
    }
    services_.ExpectMessageBox(IDCANCEL);
    MenuItemNamed(window_, "Online Help")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(services_.MessageBoxes().empty());
    QApplication::processEvents();
    ASSERT_EQ(services_.MessageBoxes().size(), 1U);
    EXPECT_EQ(services_.MessageBoxes()[0].caption, "Online Help");
}

// As a mouse cannot reach the main window's menu behind the Box Calculator.
TEST_F(AccessibleActionsTest, MenuPressBehindAModalWindowDoesNothing) {
    services_.ExpectModal([this](CDialog& box) {
        MenuItemNamed(window_, "English")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
        EXPECT_FALSE(window_.Design().english);
        box.EndDialog(IDCANCEL);
    });
    ChooseMenu(window_, kBoxCalculatorCommand);
    EXPECT_FALSE(window_.Design().english);
}

TEST_F(AccessibleActionsTest, ResultFieldsReportReadOnlyAndInputsEditable) {
    for (const int id : {kVfEdit, kVrEdit, kFbEdit, kFlEdit, kFhEdit, kLpEdit}) {
        EXPECT_TRUE(InterfaceOf(window_, id)->state().readOnly) << id;
    }
    for (const int id : {kQtsEdit, kVasEdit, kGainEdit, kDpEdit}) {
        EXPECT_FALSE(InterfaceOf(window_, id)->state().readOnly) << id;
        EXPECT_TRUE(InterfaceOf(window_, id)->state().editable) << id;
    }
    CBoxCalcDlg box(&window_);
    box.CopyDesign(window_.Design());
    ASSERT_TRUE(box.Create());
    EXPECT_TRUE(InterfaceOf(box, kBoxFrontDepthEdit)->state().readOnly);
    EXPECT_TRUE(InterfaceOf(box, kBoxRearDepthEdit)->state().readOnly);
    EXPECT_FALSE(InterfaceOf(box, kBoxLengthEdit)->state().readOnly);
}

// The Box Calculator's own default button, pressed through the bridge.
TEST_F(AccessibleActionsTest, BoxCalculatorCalculatePressedRecomputes) {
    CBoxCalcDlg box(&window_);
    box.CopyDesign(BoxCalculatorWorkedDesign());
    ASSERT_TRUE(box.Create());
    box.ShowWindow();
    TypeInto(box, kBoxLengthEdit, "40");
    TypeInto(box, kBoxWidthEdit, "30");
    DoClickAction(box, kBoxCalculateButton);
    // 10.7854 liters * 1000 / (40 cm * 30 cm) and 20 * 1000 / 40 / 30.
    EXPECT_EQ(box.GetDlgItemText(kBoxFrontDepthEdit), "8.98783");
    EXPECT_EQ(box.GetDlgItemText(kBoxRearDepthEdit), "16.6667");
}

}  // namespace
}  // namespace resonara::testing
