/*
 * Checks that commands from buttons, check boxes, menu items and the system menu reach the
 * handlers that record them in the dialog's `commands` and `sysCommands` lists, and that an id
 * with no handler changes nothing. Compile-time checks pin `RunCommand` to command tables of the
 * window's own class. The fixture creates and shows a `kLockedTemplate` dialog before each test
 * and hides its system menu afterwards. Right clicks arrive as context-menu events on the widget
 * under the point, so the tests can tell background, labels and edits apart.
 */
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <span>

#include "tests/ui/test_dialog.h"
#include "tests/ui/ui_test_fixture.h"

namespace resonara::testing {
namespace {

// A command table runs only on objects of its own window class.
template <class Window, class Row>
concept RunsTable = requires(Window& window, std::span<const Row> table) {
    // Only whether this call compiles is checked; index 0 is never run.
    RunCommand(window, table, 0);
};
static_assert(RunsTable<TestDialog, CommandRow<TestDialog>>);
static_assert(!RunsTable<CDialog, CommandRow<TestDialog>>, "a base class runs a window's table");
static_assert(!RunsTable<TestDialog, CommandRow<CDialog>>, "a window runs another class's table");

class CommandRoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dialog_.Create());
        dialog_.ShowWindow();
    }

    void TearDown() override {
        // The system menu can be null, so it is checked before hiding; hiding closes a menu a test
        // opened with Alt+Space or a right click.
        if (dialog_.GetSystemMenu() != nullptr) dialog_.GetSystemMenu()->Menu().hide();
        UiTest::TearDown();
    }

    // A right click as the desktop delivers it, on the client area at `at`.
    void RightClick(QPoint at) {
        // With no child under the point, the client area itself receives the event, as it does for
        // bare background.
        QWidget* target = dialog_.ClientArea()->childAt(at);
        if (target == nullptr) target = dialog_.ClientArea();
        // The event needs the position in the target's own coordinates; the global position is
        // derived from that same local point.
        const QPoint local = target->mapFrom(dialog_.ClientArea(), at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &event);
    }

    TestDialog dialog_{kLockedTemplate};
};

TEST_F(CommandRoutingTest, ButtonClickReachesItsHandler) {
    qobject_cast<QPushButton*>(dialog_.GetDlgItem(kActionId))->click();
    EXPECT_EQ(dialog_.commands, std::vector<std::string>{"action"});
}

TEST_F(CommandRoutingTest, CheckBoxTogglesBeforeItsHandlerRuns) {
    auto* flag = qobject_cast<QCheckBox*>(dialog_.GetDlgItem(kFlagId));
    flag->click();
    EXPECT_EQ(dialog_.commands, std::vector<std::string>{"flag"});
    EXPECT_TRUE(dialog_.flagCheckedInHandler);
    flag->click();
    EXPECT_FALSE(dialog_.flagCheckedInHandler);
}

TEST_F(CommandRoutingTest, MenuItemReachesItsHandler) {
    dialog_.FindMenuItem(kMenuDoCommand)->trigger();
    EXPECT_EQ(dialog_.commands, std::vector<std::string>{"menu do"});
}

TEST_F(CommandRoutingTest, CommandWithoutHandlerDoesNothing) {
    dialog_.FindMenuItem(kMenuOtherCommand)->trigger();
    // The id `4711` goes through `SendCommand` directly, so an id that neither a control nor a
    // menu item carries is covered too.
    dialog_.SendCommand(4711);
    EXPECT_TRUE(dialog_.commands.empty());
    EXPECT_FALSE(dialog_.IsEnded());
}

TEST_F(CommandRoutingTest, SystemMenuHasTheUsualItemsAndWhatTheWindowAppends) {
    SystemMenu* menu = dialog_.GetSystemMenu();
    ASSERT_NE(menu, nullptr);
    menu->AppendSeparator();
    menu->AppendItem(kTestAboutCommand, "&About Test...");

    const QList<QAction*> items = menu->Menu().actions();
    // Four items: Minimize and Close from the frame, then the separator and the item appended
    // above, in that order.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], menu->FindItem(SC_MINIMIZE));
    EXPECT_EQ(items[1], menu->FindItem(SC_CLOSE));
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text(), "&About Test...");

    items[3]->trigger();
    EXPECT_EQ(dialog_.sysCommands, std::vector<unsigned>{kTestAboutCommand});
}

TEST_F(CommandRoutingTest, FrameWithoutMinimizeBoxHasNoMinimizeItem) {
    TestDialog open(kOpenTemplate);
    ASSERT_TRUE(open.Create());
    // A `kOpenTemplate` frame has no minimize box, so only Close is expected.
    EXPECT_EQ(open.GetSystemMenu()->FindItem(SC_MINIMIZE), nullptr);
    EXPECT_NE(open.GetSystemMenu()->FindItem(SC_CLOSE), nullptr);
}

TEST_F(CommandRoutingTest, AltSpaceOpensTheSystemMenuWithoutTypingASpace) {
    QTest::keyClick(dialog_.GetDlgItem(kValueId), Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(dialog_.GetSystemMenu()->IsOpen());
    // The edit still shows "0", so the space went to the menu shortcut and was not typed into the
    // field.
    EXPECT_EQ(dialog_.GetDlgItemText(kValueId), "0");
}

TEST_F(CommandRoutingTest, RightClickOnTheBackgroundOpensTheSystemMenu) {
    RightClick(QPoint(700, 500));
    EXPECT_TRUE(dialog_.GetSystemMenu()->IsOpen());
}

TEST_F(CommandRoutingTest, RightClickOnALabelCountsAsBackground) {
    RightClick(QPoint(5, 43));  // inside the "&Value: " label
    EXPECT_TRUE(dialog_.GetSystemMenu()->IsOpen());
}

TEST_F(CommandRoutingTest, RightClickOnAnEditIsTheEditsOwn) {
    RightClick(dialog_.GetDlgItem(kValueId)->geometry().center());
    EXPECT_FALSE(dialog_.GetSystemMenu()->IsOpen());
    // The edit opens its own context menu as a child `QMenu`; it is closed here so it does not
    // outlive the test.
    for (QMenu* popup : dialog_.GetDlgItem(kValueId)->findChildren<QMenu*>()) popup->close();
}

TEST_F(CommandRoutingTest, SystemCloseIsTheCloseRequestWhateverItsLowBits) {
    TestDialog open(kOpenTemplate);
    ASSERT_TRUE(open.Create());
    // The extra low bits must not stop this being read as `SC_CLOSE`; a close ends the dialog with
    // `IDCANCEL`.
    open.SendSysCommand(SC_CLOSE | 0x2);
    EXPECT_EQ(open.EndCode(), IDCANCEL);
}

TEST_F(CommandRoutingTest, SystemMinimizeMinimizesTheWindow) {
    dialog_.GetSystemMenu()->FindItem(SC_MINIMIZE)->trigger();
    EXPECT_TRUE(dialog_.IsIconic());
}

}  // namespace
}  // namespace resonara::testing
