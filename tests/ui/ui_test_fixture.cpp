/*
 * Puts scripted fakes in place of the platform services for each test, and guards against modal
 * windows left open. Each FakeServices request records what was asked, then pops one queued
 * answer, driver or file name. When the queue is empty, it fails the running test by name and
 * returns a cancel-like result so nothing blocks. UiTest::SetUp installs the fakes and starts a
 * watchdog timer. TearDown stops the timer, restores the previous services, then checks that no
 * scripted entry went unused.
 */
#include "tests/ui/ui_test_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "ui/platform/dialog.h"

namespace resonara::testing {
namespace {

// How long a modal window may stay open in a real event loop.
constexpr int kWatchdogInterval_ms = 2000;

// Closes whatever modal window is open, however it was made.
void CloseModalWindow(QWidget& window) {
    // CDialog windows end through EndDialog, so the dialog's own ending runs. Plain QDialogs are
    // rejected, and any other widget is only hidden.
    if (CDialog* dialog = CDialog::FromWindow(&window)) {
        dialog->EndDialog(IDCANCEL);
    } else if (auto* box = qobject_cast<QDialog*>(&window)) {
        box->done(QDialog::Rejected);
    } else {
        window.hide();
    }
}

void FailOpenModalWindows() {
    // Loops on the currently active modal widget, so several windows stacked up are each reported
    // and closed in turn.
    while (QWidget* window = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "modal window \"" << window->windowTitle().toStdString() << "\" left open in "
                      << CurrentTestName();
        CloseModalWindow(*window);
    }
}

}  // namespace

std::string CurrentTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // "(no test)" covers calls made while no test is running.
    return test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "(no test)";
}

void FakeServices::VerifyAllUsed() const {
    // Only the script queues are checked; the recorded boxes, file dialogs and addresses are left
    // for tests to assert.
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " expected message box(es) never shown";
    EXPECT_TRUE(drivers_.empty()) << drivers_.size() << " expected modal run(s) never started";
    EXPECT_TRUE(fileNames_.empty()) << fileNames_.size() << " expected file dialog(s) never shown";
}

std::optional<std::string> FakeServices::AskFileName(const CDialog* owner, FileDialogKind kind,
                                                     std::string_view suggested) {
    // The request is recorded before the script is consulted, so an unexpected dialog still shows
    // up in FileDialogs().
    fileDialogs_.push_back({owner, kind, std::string(suggested)});
    if (fileNames_.empty()) {
        ADD_FAILURE() << "unexpected file dialog in " << CurrentTestName();
        return std::nullopt;
    }
    // The popped entry may itself be empty; that scripted answer means Cancel.
    std::optional<std::string> answer = std::move(fileNames_.front());
    fileNames_.pop_front();
    return answer;
}

int FakeServices::MessageBox(const CDialog* owner, std::string_view text, std::string_view caption, unsigned flags) {
    boxes_.push_back({owner, std::string(text), std::string(caption), flags});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected message box \"" << text << "\" in " << CurrentTestName();
        // Only an OK/Cancel button set is answered IDCANCEL; any other set under the mask gets
        // IDOK. For example, MB_OKCANCEL combined with an icon flag still yields IDCANCEL, since
        // the mask keeps only the button bits.
        return (flags & kMessageBoxButtonsMask) == MB_OKCANCEL ? IDCANCEL : IDOK;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void FakeServices::RunModal(CDialog& dialog) {
    // The caption is copied before the driver runs, so the failure messages below can still use
    // it.
    const std::string caption(dialog.Template().caption);
    if (drivers_.empty()) {
        ADD_FAILURE() << "unexpected modal dialog \"" << caption << "\" in " << CurrentTestName();
        // Ending the dialog here keeps the caller from waiting on a run that no script will drive.
        dialog.EndDialog(IDCANCEL);
        return;
    }
    const std::function<void(CDialog&)> driver = std::move(drivers_.front());
    drivers_.pop_front();
    driver(dialog);
    // A driver must end the dialog itself; otherwise it is cancelled here after the failure is
    // logged.
    if (!dialog.IsEnded()) {
        ADD_FAILURE() << "modal dialog \"" << caption << "\" left open by its driver in " << CurrentTestName();
        dialog.EndDialog(IDCANCEL);
    }
}

void UiTest::SetUp() {
    // The services in force before the test are kept so TearDown can put them back.
    previous_ = SetServices(&services_);
    watchdog_.setInterval(kWatchdogInterval_ms);
    // The timer is the connection's context, so the connection goes away with the fixture. A
    // QTimer repeats unless made single-shot, so the check runs every interval for the whole test.
    QObject::connect(&watchdog_, &QTimer::timeout, &watchdog_, FailOpenModalWindows);
    watchdog_.start();
}

void UiTest::TearDown() {
    // The watchdog is stopped first and the services restored before verifying, so a failing check
    // never runs with the fakes still installed.
    watchdog_.stop();
    SetServices(previous_);
    services_.VerifyAllUsed();
}

}  // namespace resonara::testing
