/*
 * Builds two dialog templates from one control list that differ only in how OK and Cancel are
 * styled, plus a TestDialog whose handlers log what reaches them into public fields that tests
 * read. The controls, buddy pairs, menu and exchange rows are constexpr tables handed to the
 * CDialog base. The command table routes control and menu ids to private handlers through
 * RunCommand. The overridden hooks call the base where the code shows it and record their calls,
 * counts or check states.
 */
#include "tests/ui/test_dialog.h"

#include "chart_qt/qt_surface.h"

namespace resonara::testing {
namespace {

// Both flags together, so in the locked template OK and Cancel can be neither seen nor clicked.
constexpr unsigned kLockedStyle = kHidden | kDisabled;

// The same controls for both templates but for the OK and Cancel style.
constexpr std::array<ControlTemplate, 15> TestControls(unsigned okCancelStyle) {
    // Positions in this array matter: kBuddies pairs entries by index, so entry 2 ("&Value: ")
    // goes with entry 3 (the kValueId edit). Inserting a control before them changes which pair is
    // linked.
    return {{
        {ControlKind::DefaultButton, IDOK, "OK", {140, 7, 50, 14}, okCancelStyle},
        {ControlKind::Button, IDCANCEL, "Cancel", {140, 24, 50, 14}, okCancelStyle},
        {ControlKind::RightAlignedLabel, kNoControlId, "&Value: ", {0, 25, 40, 8}},
        {ControlKind::Edit, kValueId, "", {40, 25, 40, 14}},
        {ControlKind::ReadOnlyEdit, kResultId, "", {40, 45, 40, 12}},
        {ControlKind::CheckBox, kFlagId, "&Flag", {10, 64, 40, 10}},
        {ControlKind::Label, kUnitId, "", {81, 45, 25, 8}},
        {ControlKind::Edit, kLaterId, "", {40, 80, 40, 14}},
        {ControlKind::Button, kActionId, "&Action", {90, 80, 40, 14}},
        {ControlKind::Button, kHiddenId, "Hidden", {90, 100, 40, 14}, kHidden},
        {ControlKind::Button, kDisabledId, "Disabled", {135, 100, 40, 14}, kDisabled},
        {ControlKind::GroupBox, kNoControlId, "Group", {4, 20, 110, 80}},
        {ControlKind::Icon, kNoControlId, "", {150, 50, 20, 20}, kNoStyle, 128},
        {ControlKind::Label, kNoControlId, "Fish && Chips", {150, 80, 40, 8}, kNoMnemonic},
        {ControlKind::RightAlignedLabel, kNoControlId, "Lp: ", {415, 100, 13, 8}},
    }};
}

// kNoStyle leaves OK and Cancel shown and enabled.
constexpr auto kOpenControls = TestControls(kNoStyle);
// "&Value: " stands for the edit after it; "Lp: " for nothing.
constexpr LabelBuddy kBuddies[] = {{2, 3}};
// Same fifteen controls as kOpenControls, but OK and Cancel carry kLockedStyle.
constexpr auto kLockedControls = TestControls(kLockedStyle);

constexpr MenuItemTemplate kFileItems[] = {{"&Do", kMenuDoCommand}, {"", 0}, {"&Other", kMenuOtherCommand}};
// The single File popup; only kLockedTemplate points at the menu.
constexpr PopupTemplate kPopups[] = {{"&File", kFileItems}};
constexpr MenuTemplate kMenu{900, kPopups};

// One row per TestRecord member, each tied to the control whose id it names, so one Exchange call
// moves all five fields.
constexpr ExchangeRow<TestRecord> kExchange[] = {
    {kFlagId, &TestRecord::flag}, {kValueId, &TestRecord::value}, {kResultId, &TestRecord::result},
    {kUnitId, &TestRecord::unit}, {kLaterId, &TestRecord::later},
};

}  // namespace

// The open template passes nullptr for its menu and shares kBuddies with the locked one.
const DialogTemplate kOpenTemplate{901, "Open Test", 200, 120, kSystemMenu, kOpenControls, nullptr, {}, {}, kBuddies};
const DialogTemplate kLockedTemplate{
    902, "Locked Test", 512, 341, kSystemMenu | kMinimizeBox | kMaximizeBox, kLockedControls, &kMenu, {}, {}, kBuddies};

// The size 3 must match the declaration in the header. kMenuOtherCommand has no row here, so no
// handler of this class runs for it.
const CommandRow<TestDialog> TestDialog::kCommands[3] = {
    {kActionId, &TestDialog::OnAction},
    {kFlagId, &TestDialog::OnFlag},
    {kMenuDoCommand, &TestDialog::OnMenuDo},
};

// The base runs first, then the tests' choice in initFocus is returned in place of the base's
// value.
bool TestDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    return initFocus;
}

// The same call serves both directions; DataExchange decides whether controls are read into record
// or written from it.
void TestDialog::DoDataExchange(DataExchange& dx) { dx.Exchange(record, kExchange); }

bool TestDialog::OnCommand(int id) { return RunCommand(*this, kCommands, id); }

void TestDialog::OnClose() {
    // With closeRunsOk set, OK processing runs before the base close handling, in that order.
    if (closeRunsOk) OnOK();
    CDialog::OnClose();
}

void TestDialog::OnSysCommand(unsigned id) {
    // Every id is logged before filtering, including the ones held back below.
    sysCommands.push_back(id);
    // The id is masked before comparing, so any id whose masked value equals kTestAboutCommand
    // stops here and never reaches the base.
    if ((id & kSystemCommandMask) != kTestAboutCommand) CDialog::OnSysCommand(id);
}

void TestDialog::OnPaint(QtSurface& surface) {
    ++paints;
    // Static, so the pen's address stays valid after OnPaint returns, because SelectPen receives a
    // pointer.
    static constexpr Pen kRedPen{1, {255, 0, 0}};
    surface.SelectPen(&kRedPen);
    surface.MoveTo(10, 10);
    surface.LineTo(30, 10);
}

void TestDialog::OnFlag() {
    commands.emplace_back("flag");
    // The check state is read inside the handler, so a test sees the state the box had when the
    // command arrived.
    flagCheckedInHandler = IsDlgButtonChecked(kFlagId);
}

}  // namespace resonara::testing
