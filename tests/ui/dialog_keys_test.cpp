/*
 * Drives the dialogs' ending logic by clicking buttons, sending commands, pressing keys in
 * controls and asking the window to close. Each test then checks IsEnded, EndCode, the record and
 * which control has the focus. Every test calls Start, which puts 1.5 in the record, creates the
 * window and shows it. Before any step expected to show a message box, a box is queued on the fake
 * services.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/test_dialog.h"
#include "tests/ui/ui_test_fixture.h"

namespace resonara::testing {
namespace {

// OK and Cancel processing, and Enter, Esc and the close request with OK and
// Cancel enabled (open) or hidden and disabled (locked).
class DialogKeysTest : public UiTest {
protected:
    // Showing the window makes the visibility checks meaningful and lets key clicks reach a live
    // window.
    void Start(TestDialog& dialog) {
        dialog.record.value = 1.5;
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow();
    }

    // Sends a key press and release to the control's widget, as when a user types in that control.
    void Press(TestDialog& dialog, int control, Qt::Key key) { QTest::keyClick(dialog.GetDlgItem(control), key); }

    TestDialog open_{kOpenTemplate};
    TestDialog locked_{kLockedTemplate};
};

TEST_F(DialogKeysTest, OkButtonTakesTheFieldsAndEndsWithOk) {
    Start(open_);
    open_.SetDlgItemText(kValueId, "2.25");
    qobject_cast<QPushButton*>(open_.GetDlgItem(IDOK))->click();
    // A successful OK reads the fields into the record, ends with IDOK and hides the window.
    EXPECT_TRUE(open_.IsEnded());
    EXPECT_EQ(open_.EndCode(), IDOK);
    EXPECT_EQ(open_.record.value, 2.25);
    EXPECT_FALSE(open_.Window()->isVisible());
}

TEST_F(DialogKeysTest, OkWithABadFieldStaysOpen) {
    Start(open_);
    open_.SetDlgItemText(kValueId, "x");
    // The field that does not parse raises one message box, queued here before the command.
    services_.ExpectMessageBox();
    open_.SendCommand(IDOK);
    EXPECT_FALSE(open_.IsEnded());
    // The focus goes back to the field that did not parse.
    EXPECT_EQ(open_.GetFocusId(), kValueId);
}

TEST_F(DialogKeysTest, CancelButtonEndsWithCancelAndTakesNothing) {
    Start(open_);
    open_.SetDlgItemText(kValueId, "x");
    qobject_cast<QPushButton*>(open_.GetDlgItem(IDCANCEL))->click();
    EXPECT_TRUE(open_.IsEnded());
    EXPECT_EQ(open_.EndCode(), IDCANCEL);
    // Cancel leaves the record at the value Start put in, though the field held text that does not
    // parse.
    EXPECT_EQ(open_.record.value, 1.5);
}

TEST_F(DialogKeysTest, EnterInAnEditRunsTheDefaultButton) {
    Start(open_);
    open_.SetDlgItemText(kValueId, "3");
    // Return in an edit goes to the default button, OK, which reads the 3 that was typed.
    Press(open_, kValueId, Qt::Key_Return);
    EXPECT_EQ(open_.EndCode(), IDOK);
    EXPECT_EQ(open_.record.value, 3.0);
}

TEST_F(DialogKeysTest, EnterOnAFocusedPushButtonRunsThatButton) {
    Start(open_);
    open_.GotoDlgCtrl(kActionId);
    Press(open_, kActionId, Qt::Key_Enter);
    // Enter on a focused button that is not the default runs that button's command, recorded in
    // commands, and does not end the dialog.
    EXPECT_EQ(open_.commands, std::vector<std::string>{"action"});
    EXPECT_FALSE(open_.IsEnded());
}

TEST_F(DialogKeysTest, EscapeCancels) {
    Start(open_);
    // Escape works from a control other than the value field too.
    Press(open_, kLaterId, Qt::Key_Escape);
    EXPECT_EQ(open_.EndCode(), IDCANCEL);
}

TEST_F(DialogKeysTest, CloseRequestCancels) {
    Start(open_);
    // Closing the window counts as Cancel.
    open_.Window()->close();
    EXPECT_TRUE(open_.IsEnded());
    EXPECT_EQ(open_.EndCode(), IDCANCEL);
}

TEST_F(DialogKeysTest, DisabledOkAndCancelIgnoreEnterEscapeAndClose) {
    // On the locked template OK and Cancel are hidden and disabled, so Return, Escape and close
    // all do nothing, not even record a command.
    Start(locked_);
    Press(locked_, kValueId, Qt::Key_Return);
    Press(locked_, kValueId, Qt::Key_Escape);
    locked_.Window()->close();
    EXPECT_FALSE(locked_.IsEnded());
    EXPECT_TRUE(locked_.Window()->isVisible());
    EXPECT_TRUE(locked_.commands.empty());
}

TEST_F(DialogKeysTest, CloseRequestRunningOkProcessingEndsWhenFieldsParse) {
    // closeRunsOk is set before Start so that the close request goes through OK processing and not
    // Cancel.
    locked_.closeRunsOk = true;
    Start(locked_);
    locked_.SetDlgItemText(kValueId, "8");
    locked_.RequestClose();
    EXPECT_EQ(locked_.EndCode(), IDOK);
    EXPECT_EQ(locked_.record.value, 8.0);
}

TEST_F(DialogKeysTest, CloseRequestRunningOkProcessingStaysOpenOnABadField) {
    locked_.closeRunsOk = true;
    Start(locked_);
    // Here the field that fails is kLaterId, and the focus returns to it.
    locked_.SetDlgItemText(kLaterId, "eight");
    services_.ExpectMessageBox();
    locked_.RequestClose();
    EXPECT_FALSE(locked_.IsEnded());
    EXPECT_EQ(locked_.GetFocusId(), kLaterId);
}

TEST_F(DialogKeysTest, OtherKeysReachTheControls) {
    Start(open_);
    open_.GotoDlgCtrl(kValueId);
    QTest::keyClicks(open_.GetDlgItem(kValueId), "42");
    EXPECT_EQ(open_.GetDlgItemText(kValueId), "42");
    // The read-only result field ignores typing and keeps its text.
    QTest::keyClicks(open_.GetDlgItem(kResultId), "42");
    EXPECT_EQ(open_.GetDlgItemText(kResultId), "0");
    EXPECT_FALSE(open_.IsEnded());
}

}  // namespace
}  // namespace resonara::testing
