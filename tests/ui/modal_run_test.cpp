/*
 * Tests the modal-run harness. DoModal shows the dialog and hands it to the next driver queued
 * with services_.ExpectModal. The driver reads and sets fields, then ends the run, and DoModal
 * returns the end code with the window gone. Drivers are used one per run, in the order they were
 * queued. A modal dialog or message box with no driver fails the test, naming the caption or text
 * and the test. So does a driver that leaves its dialog open.
 */
#include <gtest/gtest-spi.h>

#include <QPushButton>

#include "tests/ui/test_dialog.h"
#include "tests/ui/ui_test_fixture.h"

namespace resonara::testing {
namespace {

using ModalRunTest = UiTest;

TEST_F(ModalRunTest, DoModalHandsTheShownDialogToTheRunAndReturnsItsEndCode) {
    TestDialog dialog(kOpenTemplate);
    dialog.record.value = 4.0;
    bool sawItUp = false;
    services_.ExpectModal([&](CDialog& running) {
        EXPECT_EQ(&running, &dialog);
        // The state is captured inside the driver because once DoModal returns, the window no
        // longer exists.
        sawItUp = running.Window()->isVisible() && running.GetDlgItemText(kValueId) == "4";
        running.SetDlgItemText(kValueId, "5");
        // Clicking OK goes through the button's own handler, so the typed "5" reaches record.value
        // before the run ends.
        qobject_cast<QPushButton*>(running.GetDlgItem(IDOK))->click();
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(sawItUp);
    EXPECT_EQ(dialog.record.value, 5.0);
    EXPECT_FALSE(dialog.HasWindow());
}

TEST_F(ModalRunTest, EndDialogCodeIsReturned) {
    TestDialog dialog(kOpenTemplate);
    // Any integer end code comes back from DoModal, not only IDOK or IDCANCEL.
    services_.ExpectModal([](CDialog& running) { running.EndDialog(7); });
    EXPECT_EQ(dialog.DoModal(), 7);
}

TEST_F(ModalRunTest, SubDialogBelongsToItsOwnersWindowAndBlocksTheRest) {
    TestDialog owner(kLockedTemplate);
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow();
    TestDialog sub(kOpenTemplate, &owner);
    services_.ExpectModal([&](CDialog& running) {
        EXPECT_EQ(running.Window()->parentWidget(), owner.Window());
        // Application modality means the sub-dialog blocks every window, its owner included.
        EXPECT_EQ(running.Window()->windowModality(), Qt::ApplicationModal);
        running.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(sub.DoModal(), IDCANCEL);
    // The owner's window outlives the sub-dialog's run.
    EXPECT_TRUE(owner.HasWindow());
}

TEST_F(ModalRunTest, ObjectKeepsItsDataBetweenRuns) {
    TestDialog dialog(kOpenTemplate);
    services_.ExpectModal([](CDialog& running) {
        running.SetDlgItemText(kValueId, "1.25");
        running.SendCommand(IDOK);
    });
    std::string shownAtSecondRun;
    // The second driver serves the second DoModal, so it sees the "1.25" that OK stored into the
    // record during the first run.
    services_.ExpectModal([&](CDialog& running) {
        shownAtSecondRun = running.GetDlgItemText(kValueId);
        running.SendCommand(IDCANCEL);
    });
    dialog.DoModal();
    dialog.DoModal();
    EXPECT_EQ(shownAtSecondRun, "1.25");
}

TEST_F(ModalRunTest, UnexpectedModalDialogFailsTheTestByName) {
    TestDialog dialog(kOpenTemplate);
    // The failure message must contain the dialog's caption in quotes and the full test name. With
    // no driver, the run still returns IDCANCEL.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(dialog.DoModal(), IDCANCEL),
        "unexpected modal dialog \"Open Test\" in ModalRunTest.UnexpectedModalDialogFailsTheTestByName");
}

TEST_F(ModalRunTest, DriverLeavingTheDialogOpenFailsTheTest) {
    TestDialog dialog(kOpenTemplate);
    services_.ExpectModal([](CDialog&) {});
    EXPECT_NONFATAL_FAILURE(dialog.DoModal(), "left open by its driver");
}

TEST_F(ModalRunTest, UnexpectedMessageBoxFailsTheTestByName) {
    EXPECT_NONFATAL_FAILURE(
        Services().MessageBox(nullptr, "Surprise", "Caption", MB_OK),
        "unexpected message box \"Surprise\" in ModalRunTest.UnexpectedMessageBoxFailsTheTestByName");
}

TEST_F(ModalRunTest, ShellOpenIsRecorded) {
    Services().ShellOpen("https://example.org/speaker/index.php");
    EXPECT_EQ(services_.OpenedAddresses(), std::vector<std::string>{"https://example.org/speaker/index.php"});
}

}  // namespace
}  // namespace resonara::testing
