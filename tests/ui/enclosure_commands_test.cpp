// The main window's check boxes and help commands, clicked and chosen as a
// user does: graph modes, S options, online help, website and books page.
#include <vector>

#include "tests/ui/window_test_helpers.h"

namespace resonara::testing {
namespace {

class EnclosureCommandsTest : public MainWindowTest {
protected:
    // The counter is attached to the client area only after the base fixture has built the window,
    // then reset so start-up paints do not count.
    void SetUp() override {
        MainWindowTest::SetUp();
        repaints_.emplace(window_.ClientArea());
        repaints_->Reset();
    }

    // Held in an optional because it can only be constructed in SetUp, once the client area
    // exists.
    std::optional<WholeRepaintCounter> repaints_;
};

// Before any run the graph mode check box only changes the mode: the results stay 0, nothing is
// calculated and nothing is repainted.
TEST_F(EnclosureCommandsTest, PowerResponseBeforeACalculationSwitchesModeOnly) {
    Click(window_, kPowerResponseCheck);
    EXPECT_TRUE(Checked(kPowerResponseCheck));
    EXPECT_FALSE(Checked(kOutputResponseCheck));
    EXPECT_EQ(Text(kVfEdit), "0");
    EXPECT_EQ(window_.Design().calculated, 0);
    EXPECT_EQ(repaints_->Count(), 0);
}

// The box toggles itself off when clicked; the command sets it again.
TEST_F(EnclosureCommandsTest, ClickingTheCheckedGraphModeLeavesItChecked) {
    // Output response ends up checked and the two modes stay exclusive.
    Click(window_, kOutputResponseCheck);
    EXPECT_TRUE(Checked(kOutputResponseCheck));
    EXPECT_FALSE(Checked(kPowerResponseCheck));
    Click(window_, kPowerResponseCheck);
    Click(window_, kPowerResponseCheck);
    EXPECT_TRUE(Checked(kPowerResponseCheck));
    EXPECT_FALSE(Checked(kOutputResponseCheck));
}

// Once a run has happened, switching graph mode reads the fields and runs again, so the typed Gain
// changes Fb and Vr while Vf stays the same.
TEST_F(EnclosureCommandsTest, GraphModeAfterACalculationRecalculatesAndRepaints) {
    Calculate();
    repaints_->Reset();
    Type(kGainEdit, "3");
    Click(window_, kPowerResponseCheck);
    // Gain 3 dB: Qbp 0.8489302 and the start-up Vf.
    EXPECT_EQ(Text(kFbEdit), "59.574");
    EXPECT_EQ(Text(kVrEdit), "36.0665");
    EXPECT_EQ(Text(kVfEdit), "42.6771");
    EXPECT_GE(repaints_->Count(), 1);
}

// Expected result texts for one S option check box; Lp is not compared.
struct SOption {
    const char* name;
    int control;
    const char* vf;
    const char* vr;
    const char* fb;
    const char* fl;
    const char* fh;
};

// The start-up driver with S 0.5 (Qbp exactly 1, Fb = Fs / Qts) and S 0.6 (Qbp 5/6).
constexpr SOption kSOptions[] = {
    {"S 0.5", kS05Check, "21.774", "24.6581", "70.1754", "38.5473", "127.754"},
    {"S 0.6", kS06Check, "31.3546", "37.7052", "58.4795", "33.8731", "100.961"},
};

// Every option is clicked on the same window; the counter is reset for each option, so each click
// must repaint on its own.
TEST_F(EnclosureCommandsTest, SOptionBeforeAnyCalculationRunsAFullCalculation) {
    for (const SOption& option : kSOptions) {
        SCOPED_TRACE(option.name);
        repaints_->Reset();
        Click(window_, option.control);
        // The three S boxes act as one choice: only the clicked one is checked.
        for (int control : {kS05Check, kS06Check, kS07Check}) {
            EXPECT_EQ(Checked(control), control == option.control) << control;
        }
        EXPECT_EQ(Text(kVfEdit), option.vf);
        EXPECT_EQ(Text(kVrEdit), option.vr);
        EXPECT_EQ(Text(kFbEdit), option.fb);
        EXPECT_EQ(Text(kFlEdit), option.fl);
        EXPECT_EQ(Text(kFhEdit), option.fh);
        EXPECT_GE(repaints_->Count(), 1);
    }
}

// S 0.7 is the start-up choice, so clicking it keeps it checked and the run gives the start-up Vf.
TEST_F(EnclosureCommandsTest, ClickingTheCheckedSOptionKeepsItAndRecalculates) {
    Click(window_, kS07Check);
    EXPECT_TRUE(Checked(kS07Check));
    EXPECT_EQ(Text(kVfEdit), "42.6771");
}

// The option's own exchange in put the typed values into the record before
// the run took its snapshot, so the refusal puts them back as typed.
TEST_F(EnclosureCommandsTest, SOptionWhoseRunFindsZeroQtsKeepsTheOptionAndTheTypedValues) {
    Type(kQtsEdit, "0");
    Type(kFsEdit, "30");
    services_.ExpectMessageBox();

    Click(window_, kS06Check);

    ASSERT_EQ(services_.MessageBoxes().size(), 1u);
    EXPECT_EQ(services_.MessageBoxes()[0].text, kQtsZeroMessage);
    // The option stays chosen even though its run was refused.
    EXPECT_TRUE(Checked(kS06Check));
    EXPECT_FALSE(Checked(kS07Check));
    EXPECT_EQ(Text(kQtsEdit), "0");
    EXPECT_EQ(Text(kFsEdit), "30");
    EXPECT_EQ(Text(kVfEdit), "0");
    EXPECT_EQ(repaints_->Count(), 0);
}

// After a run, a Gain that does not parse makes the field show the record's Gain, 0, and Fb keeps
// its start-up value.
TEST_F(EnclosureCommandsTest, GraphModeWithABadFieldAfterACalculationShowsTheRecordsValue) {
    Calculate();
    Type(kGainEdit, "loud");
    services_.ExpectMessageBox();

    Click(window_, kPowerResponseCheck);

    ASSERT_EQ(services_.MessageBoxes().size(), 1u);
    EXPECT_EQ(services_.MessageBoxes()[0].text, "Please enter a number.");
    EXPECT_EQ(Text(kGainEdit), "0");
    EXPECT_TRUE(Checked(kPowerResponseCheck));
    EXPECT_EQ(Text(kFbEdit), "50.1253");
}

// Before any run no calculation follows, but the Dp text that does not parse is still replaced by
// the record's 16.
TEST_F(EnclosureCommandsTest, GraphModeWithABadFieldBeforeACalculationStillReplacesTheText) {
    Type(kDpEdit, "wide");
    services_.ExpectMessageBox();
    Click(window_, kPowerResponseCheck);
    EXPECT_EQ(Text(kDpEdit), "16");
    EXPECT_EQ(Text(kVfEdit), "0");
}

// ---- Help pages -------------------------------------------------------------

constexpr const char* kHomePageText = "http://www.resonara.example/";
constexpr const char* kSpeakerPageAddress = "http://www.resonara.example/speaker/index.php";
constexpr const char* kBooksPageAddress = "http://www.resonara.example/speaker/books.php";

// Both expected box texts end with the home page written out for the user.
const std::string kOnlineHelpText =
    std::string("Click OK to go to Online help.  If you cannot access online help from this box goto:\n ") +
    kHomePageText;
const std::string kWebsiteText =
    std::string("Click OK to go to www.resonara.example.  If you cannot access from this box goto:\n ") + kHomePageText;
constexpr const char* kWebsiteCaption = "Website: www.resonara.example";

// answer is the reply the fake services give to the box; opened lists the addresses the command
// must open and is empty when the user cancels.
struct HelpCase {
    const char* name;
    void (*start)(CEnclosureDlg&);
    int answer;
    const char* caption;
    const std::string* text;
    std::vector<std::string> opened;
};

void ChooseOnlineHelp(CEnclosureDlg& window) { ChooseMenu(window, kOnlineHelpCommand); }
void ClickWebsite(CEnclosureDlg& window) { Click(window, kWebsiteButton); }
// The button is hidden, so no user reaches it; its command still works.
void SendAudioBooks(CEnclosureDlg& window) { window.SendCommand(kAudioBooksButton); }

// Website and the hidden audio books button share caption and text and differ only in the page
// they open.
const HelpCase kHelpCases[] = {
    {"online help, OK", ChooseOnlineHelp, IDOK, "Online Help", &kOnlineHelpText, {kSpeakerPageAddress}},
    {"online help, Cancel", ChooseOnlineHelp, IDCANCEL, "Online Help", &kOnlineHelpText, {}},
    {"website, OK", ClickWebsite, IDOK, kWebsiteCaption, &kWebsiteText, {kSpeakerPageAddress}},
    {"website, Cancel", ClickWebsite, IDCANCEL, kWebsiteCaption, &kWebsiteText, {}},
    {"audio books, OK", SendAudioBooks, IDOK, kWebsiteCaption, &kWebsiteText, {kBooksPageAddress}},
    {"audio books, Cancel", SendAudioBooks, IDCANCEL, kWebsiteCaption, &kWebsiteText, {}},
};

// Each case installs its own FakeServices and restores the previous one right after the command,
// so boxes and opened addresses are counted per case and the fixture's services are left as they
// were.
TEST_F(EnclosureCommandsTest, HelpBoxesOpenTheirPageOnlyOnOk) {
    for (const HelpCase& help : kHelpCases) {
        SCOPED_TRACE(help.name);
        FakeServices services;
        PlatformServices* previous = SetServices(&services);
        services.ExpectMessageBox(help.answer);

        help.start(window_);

        SetServices(previous);
        ASSERT_EQ(services.MessageBoxes().size(), 1u);
        const ShownMessageBox& box = services.MessageBoxes()[0];
        EXPECT_EQ(box.caption, help.caption);
        EXPECT_EQ(box.text, *help.text);
        EXPECT_EQ(box.flags, 0x41u);
        EXPECT_EQ(box.owner, &window_);
        EXPECT_EQ(services.OpenedAddresses(), help.opened);
        // Fails if the queued answer was not taken.
        services.VerifyAllUsed();
    }
    // None of the help commands ends the main window.
    EXPECT_FALSE(window_.IsEnded());
}

}  // namespace
}  // namespace resonara::testing
