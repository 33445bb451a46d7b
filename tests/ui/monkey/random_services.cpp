/*
 * Plays the desktop for a monkey run. Message boxes are matched by text against a fixed list and
 * each checked input's refusal, their caption, flags and owner are checked, and they are answered
 * at random. pageOwed_ ties MessageBox to ShellOpen: OK in a box that offers OK and Cancel leaves
 * a page owed, which the next ShellOpen clears. File dialogs are cancelled and modal windows go to
 * the driver callback.
 */
#include "tests/ui/monkey/random_services.h"

#include <optional>
#include <string_view>

#include "engine/input_schema.h"
#include "engine/messages.h"
#include "ui/platform/application.h"
#include "ui/platform/dialog.h"

namespace resonara::monkey {
namespace {

// The only address ShellOpen accepts; any other is a finding.
constexpr std::string_view kSpeakerPage = "http://www.resonara.example/speaker/index.php";

constexpr unsigned kWarningFlags = MB_OK | MB_ICONERROR;
constexpr unsigned kHelpFlags = MB_OKCANCEL | MB_ICONINFORMATION;
constexpr unsigned kEnterNumberFlags = MB_OK | MB_ICONEXCLAMATION;

struct ExpectedBox {
    std::string_view text;
    std::string_view caption;  // empty: the application's name, as the platform's own box has it
    unsigned flags;
};

// Every box the main window and the Box Calculator can show, besides the
// refusal of each checked input (its row's message, as a warning).
constexpr ExpectedBox kExpectedBoxes[] = {
    {kEnterNumberMessage, "", kEnterNumberFlags},
    {kPortWarningMessage, kWarningCaption, kWarningFlags},
    {"Click OK to go to Online help.  If you cannot access online help from this box goto:\n"
     " http://www.resonara.example/",
     "Online Help", kHelpFlags},
    {"Click OK to go to www.resonara.example.  If you cannot access from this box goto:\n"
     " http://www.resonara.example/",
     "Website: www.resonara.example", kHelpFlags},
};

// The fixed list is searched first, then the refusal of each checked input row, which gets the
// warning caption and flags; nullopt when neither matches.
std::optional<ExpectedBox> FindExpected(std::string_view text) {
    for (const ExpectedBox& box : kExpectedBoxes) {
        if (box.text == text) return box;
    }
    for (const InputRow& row : kInputSchema) {
        if (row.Checked() && row.refusal == text) return ExpectedBox{row.refusal, kWarningCaption, kWarningFlags};
    }
    return std::nullopt;
}

// The text up to the first line break, or all of it when there is none, because find returns npos
// and substr stops at the end.
std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

}  // namespace

RandomServices::RandomServices(Dice& dice, Findings& findings, std::function<void(CDialog&)> driveModal)
    : dice_(dice), findings_(findings), driveModal_(std::move(driveModal)) {}

int RandomServices::MessageBox(const CDialog* owner, std::string_view text, std::string_view caption, unsigned flags) {
    ++boxesShown_[FirstLine(text)];
    const std::optional<ExpectedBox> expected = FindExpected(text);
    if (!expected) {
        findings_.Add("unexpected message box \"" + std::string(text) + "\"");
    } else {
        // An empty caption in the table stands for the application's name.
        const std::string expectedCaption =
            expected->caption.empty() ? ApplicationName() : std::string(expected->caption);
        if (caption != expectedCaption || flags != expected->flags) {
            findings_.Add("message box \"" + FirstLine(text) + "\" with caption \"" + std::string(caption) +
                          "\" and flags " + std::to_string(flags));
        }
    }
    // The box is answered even without an owner, so the event goes on after the finding.
    if (owner == nullptr || owner->Window() == nullptr) {
        findings_.Add("message box \"" + FirstLine(text) + "\" without an owning window");
    }
    // Only a box whose buttons are exactly OK and Cancel is answered with Cancel, half the time;
    // every other box gets IDOK. Each box sets pageOwed_ again, so a later box clears a debt that
    // an earlier OK left.
    const bool offersCancel = (flags & kMessageBoxButtonsMask) == MB_OKCANCEL;
    const int answer = offersCancel && dice_.Chance(50) ? IDCANCEL : IDOK;
    pageOwed_ = offersCancel && answer == IDOK;
    return answer;
}

std::optional<std::string> RandomServices::AskFileName(const CDialog* owner, FileDialogKind, std::string_view) {
    if (owner == nullptr || owner->Window() == nullptr) findings_.Add("file dialog without an owning window");
    return std::nullopt;
}

// Every call is counted, even one that breaks a rule, and each one clears the debt, so one OK
// allows one page.
void RandomServices::ShellOpen(std::string_view address) {
    ++pagesOpened_;
    if (!pageOwed_) findings_.Add("page " + std::string(address) + " opened without OK in a help box");
    if (address != kSpeakerPage) findings_.Add("page " + std::string(address) + " opened instead of the speaker page");
    pageOwed_ = false;
}

// The driver must end the dialog; one left open is reported and ended with IDCANCEL so that the
// modal run can return.
void RandomServices::RunModal(CDialog& dialog) {
    driveModal_(dialog);
    if (!dialog.IsEnded()) {
        findings_.Add("modal window \"" + std::string(dialog.Template().caption) + "\" left open");
        dialog.EndDialog(IDCANCEL);
    }
}

}  // namespace resonara::monkey
