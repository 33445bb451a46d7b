// The main window's fields, dialog 102, and its menu 129. One row per field
// with the label that names it and the label of its unit, then the rows of
// the buttons and frames. Each control is {template entry, what it shows};
// the template (tab) order and the exchange order follow the rows, as lists of
// the rows' controls by key. Help says what each control
// is for: the quantity, where a user finds it, its unit in either unit
// system ({unit}), and what a change does.
#include "engine/input_schema.h"
#include "ui/enclosure_dlg.h"
#include "ui/platform/field_table.h"
#include "ui/platform/label_buddies.h"
#include "ui/web_addresses.h"

namespace resonara {
namespace {

using K = ControlKind;
using D = BoxDesign;

// What a field shows of an input, from the input's schema row; a key that
// names no row does not compile.
constexpr double D::*Input(std::string_view key) { return FindInputByKey(key)->member; }
// Returns the pointer to the BoxDesign string member that holds a field's unit caption, taken from
// the schema row in the same way Input takes the number. Only the Vas, Diameter, Xmax and Dp rows
// use it. The Fs, Pmax and Gain unit labels carry neither a member nor a control id, so their
// caption stays as built. The result rows Vf, Vr and Lp name their caption members directly.
constexpr std::string D::*UnitLabelOf(std::string_view key) { return FindInputByKey(key)->unitLabel; }
// A unit label is created with the metric text of its input's unit kind, so the window opens
// showing metric captions. The four unit labels that have both an id and a member (through
// UnitLabelOf) are also listed in kExchangeOrder, so their text passes through the design's
// caption member as well.
constexpr std::string_view UnitText(std::string_view key) { return TextsOf(FindInputByKey(key)->unit).label.metric; }
// Gives the unit names, one per unit system, that a help row puts in place of {unit}. A row
// carries them exactly when its text contains {unit}: Vas, Diameter, Xmax and Dp. Qts, Fs, Qes,
// Pmax, Ports and Gain state their unit, or that they have none, in plain words and pass none.
constexpr UnitSystemTexts HelpUnits(std::string_view key) { return TextsOf(FindInputByKey(key)->unit).name; }

// Vf and Vr take their members directly rather than through Input, so their help units are chosen
// here by unit kind; both chambers share the box-volume names.
constexpr UnitSystemTexts kBoxVolumeUnits = TextsOf(UnitKind::BoxVolume).name;
// Fills {unit} in the Lp help, the only result row measured as a length; the other results are
// volumes or Hz.
constexpr UnitSystemTexts kLengthUnits = TextsOf(UnitKind::Length).name;

// One row per field, keyed by the name that kTemplateOrder and kExchangeOrder refer to, so
// renaming a key means changing it in both lists. A row may have a label, a control, a unit label
// and help; check boxes, buttons and frames have the control alone. Rectangles read x, y, width,
// height, and a field's parts sit end to end. For example, the Qts label starts at x 10 and is 30
// wide, so it ends at 40, where the edit starts; the 40-wide edit ends at 80, the x of a unit
// label. Results are read-only edits bound straight to the design's result members.
constexpr FieldRow<D> kFields[] = {
    // Driver values.
    {.key = "Qts",
     .label = {{K::RightAlignedLabel, kNoControlId, "Qts: ", {10, 25, 30, 8}}},
     .control = {{K::Edit, kQtsEdit, "", {40, 25, 40, 14}}, Input("Qts")},
     .help = {"Qts: the driver's total Q at its resonance Fs, from its data sheet; a ratio without unit.\n"
              "A higher Qts makes both chambers larger and moves the passband (Fb, Fl, Fh) down."}},
    {.key = "Vas",
     .label = {{K::RightAlignedLabel, kNoControlId, "Vas:  ", {0, 86, 40, 8}}},
     .control = {{K::Edit, kVasEdit, "", {40, 86, 40, 14}}, Input("Vas")},
     .unit = {{K::Label, kVasUnit, UnitText("Vas"), {80, 86, 25, 8}}, UnitLabelOf("Vas")},
     .help = {"Vas: the driver's equivalent compliance volume, the volume of air as stiff as its suspension, "
              "from its data sheet, in {unit}.\n"
              "Both chambers, Vf and Vr, grow in proportion to it; the passband does not move.",
              HelpUnits("Vas")}},
    {.key = "Fs",
     .label = {{K::RightAlignedLabel, kNoControlId, "Fs: ", {10, 65, 30, 8}}},
     .control = {{K::Edit, kFsEdit, "", {40, 65, 40, 14}}, Input("Fs")},
     .unit = {{K::Label, kNoControlId, UnitText("Fs"), {80, 65, 30, 8}}},
     .help = {"Fs: the driver's free-air resonance frequency, from its data sheet, in Hz.\n"
              "The tuning Fb and the passband edges Fl and Fh move in proportion to it; the chamber volumes stay."}},
    {.key = "Qes",
     .label = {{K::RightAlignedLabel, kNoControlId, "Qes: ", {10, 46, 30, 8}}},
     .control = {{K::Edit, kQesEdit, "", {40, 46, 40, 14}}, Input("Qes")},
     .help = {"Qes: the driver's electrical Q at its resonance Fs, from its data sheet; a ratio without unit.\n"
              "With Fs and Vas it sets the driver's efficiency, and so the levels of the power chart; the box "
              "itself does not depend on it."}},
    {.key = "Pmax",
     .label = {{K::RightAlignedLabel, kNoControlId, "Pmax: ", {0, 105, 40, 8}}},
     .control = {{K::Edit, kPmaxEdit, "", {40, 105, 40, 14}}, Input("Pmax")},
     .unit = {{K::Label, kNoControlId, UnitText("Pmax"), {80, 105, 25, 8}}},
     .help = {"Pmax: the driver's rated (thermal) power, from its data sheet, in watts.\n"
              "It sets the red thermal-limit curve of the power chart; the box itself does not depend on it."}},
    {.key = "Diameter",
     .label = {{K::RightAlignedLabel, kNoControlId, "Diameter: ", {110, 25, 40, 8}}},
     .control = {{K::Edit, kDiameterEdit, "", {150, 25, 40, 14}}, Input("Diameter")},
     .unit = {{K::Label, kDiameterUnit, UnitText("Diameter"), {190, 25, 25, 8}}, UnitLabelOf("Diameter")},
     .help = {"Diameter: the effective diameter of the driver's cone, from its data sheet (or measured across the "
              "middle of the surround), in {unit}.\n"
              "With Xmax it gives the air volume the cone moves: the green excursion-limit curve of the power "
              "chart and the smallest port diameter that does not bring a warning.",
              HelpUnits("Diameter")}},
    {.key = "Xmax",
     .label = {{K::RightAlignedLabel, kNoControlId, "Xmax: ", {110, 44, 40, 8}}},
     .control = {{K::Edit, kXmaxEdit, "", {150, 44, 40, 14}}, Input("Xmax")},
     .unit = {{K::Label, kXmaxUnit, UnitText("Xmax"), {190, 44, 25, 8}}, UnitLabelOf("Xmax")},
     .help = {"Xmax: the driver's peak linear excursion, one way, from its data sheet, in {unit}.\n"
              "It sets the green excursion-limit curve of the power chart and, with Diameter, the smallest port "
              "diameter that does not bring a warning.",
              HelpUnits("Xmax")}},
    // Box values.
    {.key = "Dp",
     .label = {{K::RightAlignedLabel, kNoControlId, "Dp: ", {110, 64, 40, 8}}},
     .control = {{K::Edit, kDpEdit, "", {150, 64, 40, 14}}, Input("Dp")},
     .unit = {{K::Label, kDpUnit, UnitText("Dp"), {190, 64, 25, 8}}, UnitLabelOf("Dp")},
     .help = {"Dp: the inside diameter of each port of the front chamber, your choice, in {unit}.\n"
              "A wider port must be longer (Lp) for the same tuning; one narrower than the cone's air volume needs "
              "brings a warning, as air rushing through a narrow port is heard as noise.",
              HelpUnits("Dp")}},
    {.key = "Ports",
     .label = {{K::RightAlignedLabel, kNoControlId, "# Ports: ", {110, 84, 40, 8}}},
     .control = {{K::Edit, kPortsEdit, "", {150, 84, 40, 14}}, Input("Ports")},
     .help = {"# Ports: how many ports of diameter Dp the front chamber has, your choice; a count without unit.\n"
              "More ports must each be longer (Lp) for the same tuning, "
              "and each may be narrower before the port warning comes."}},
    {.key = "Gain",
     .label = {{K::RightAlignedLabel, kNoControlId, "Gain:  ", {110, 105, 40, 8}}},
     .control = {{K::Edit, kGainEdit, "", {150, 105, 40, 14}}, Input("Gain")},
     .unit = {{K::Label, kNoControlId, UnitText("Gain"), {190, 105, 25, 8}}},
     .help = {"Gain: the passband gain of the box, your choice, in dB.\n"
              "More gain narrows the passband, shrinks Vr and shortens the port; Vf stays."}},
    // Options.
    {.key = "S",
     .control = {{K::Label, kNoControlId, "S:", {235, 35, 50, 8}}},
     .help = {"S: the alignment option, which trades flatness for width of the passband: 0.7 gives a flat "
              "passband, 0.6 about 0.35 dB of ripple, 0.5 about 1.25 dB, each wider than the last. "
              "Choosing a box recalculates."}},
    {.key = "S 0.5",
     .control = {{K::CheckBox, kS05Check, "0.5", {235, 50, 26, 10}}, &D::s05},
     .help = {"S 0.5: the widest passband, with about 1.25 dB of ripple in it.\n"
              "S trades flatness for width: 0.7 gives a flat passband, 0.6 about 0.35 dB of ripple, 0.5 about 1.25 "
              "dB, each wider than the last. Choosing a box recalculates."}},
    {.key = "S 0.6",
     .control = {{K::CheckBox, kS06Check, "0.6", {235, 70, 26, 10}}, &D::s06},
     .help = {"S 0.6: a wider passband than 0.7, with about 0.35 dB of ripple in it.\n"
              "S trades flatness for width: 0.7 gives a flat passband, 0.6 about 0.35 dB of ripple, 0.5 about 1.25 "
              "dB, each wider than the last. Choosing a box recalculates."}},
    {.key = "S 0.7",
     .control = {{K::CheckBox, kS07Check, "0.7", {235, 90, 26, 10}}, &D::s07},
     .help = {"S 0.7: a flat passband, the narrowest of the three.\n"
              "S trades flatness for width: 0.7 gives a flat passband, 0.6 about 0.35 dB of ripple, 0.5 about 1.25 "
              "dB, each wider than the last. Choosing a box recalculates."}},
    {.key = "Output Response",
     .control = {{K::CheckBox, kOutputResponseCheck, "Output Response", {310, 90, 71, 10}}, &D::outputResponse},
     .help = {"Output Response: the chart shows the box's frequency response in dB from 10 Hz to 999 Hz; the "
              "passband lies at Gain and falls 3 dB at Fl and Fh."}},
    {.key = "Power Response",
     .control = {{K::CheckBox, kPowerResponseCheck, "Power Response", {310, 105, 70, 10}}, &D::powerResponse},
     .help = {"Power Response: the chart shows the highest level the box can play at each frequency, in dB.\n"
              "The red curve is the thermal limit at Pmax, the green one the excursion limit at Xmax; the lower of "
              "the two is what the box can play."}},
    // Results.
    {.key = "Vf",
     .label = {{K::RightAlignedLabel, kNoControlId, "Vf: ", {400, 25, 30, 8}}},
     .control = {{K::ReadOnlyEdit, kVfEdit, "", {430, 25, 40, 12}}, &D::Vf},
     .unit = {{K::Label, kVfUnit, " liters", {470, 25, 20, 8}}, &D::VfLabel},
     .help = {"Vf: the volume of the front chamber, the ported one in front of the cone, in {unit}; a result.\n"
              "It follows S, Qts and Vas; Gain does not change it.",
              kBoxVolumeUnits}},
    {.key = "Vr",
     .label = {{K::RightAlignedLabel, kNoControlId, "Vr: ", {400, 40, 30, 8}}},
     .control = {{K::ReadOnlyEdit, kVrEdit, "", {430, 40, 40, 12}}, &D::Vr},
     .unit = {{K::Label, kVrUnit, " liters", {470, 40, 20, 8}}, &D::VrLabel},
     .help = {"Vr: the volume of the rear chamber, the sealed one behind the driver, in {unit}; a result.\n"
              "More Gain shrinks it.",
              kBoxVolumeUnits}},
    {.key = "Fb",
     .label = {{K::RightAlignedLabel, kNoControlId, "Fb: ", {400, 55, 30, 8}}},
     .control = {{K::ReadOnlyEdit, kFbEdit, "", {430, 55, 40, 12}}, &D::Fb},
     .unit = {{K::Label, kNoControlId, " Hz", {470, 55, 20, 8}}},
     .help = {"Fb: the tuning frequency of the front chamber and its ports, in Hz; a result.\n"
              "It lies in the geometric middle of the passband: Fl times Fh equals Fb squared."}},
    {.key = "Fl",
     .label = {{K::RightAlignedLabel, kNoControlId, "Fl:  ", {400, 70, 30, 8}}},
     .control = {{K::ReadOnlyEdit, kFlEdit, "", {430, 70, 40, 12}}, &D::Fl},
     .unit = {{K::Label, kNoControlId, " Hz", {470, 70, 20, 8}}},
     .help = {"Fl: the lower edge of the passband, where the response is 3 dB below Gain, in Hz; a result."}},
    {.key = "Fh",
     .label = {{K::RightAlignedLabel, kNoControlId, "Fh:  ", {400, 85, 30, 8}}},
     .control = {{K::ReadOnlyEdit, kFhEdit, "", {430, 85, 40, 12}}, &D::Fh},
     .unit = {{K::Label, kNoControlId, " Hz", {470, 85, 20, 8}}},
     .help = {"Fh: the upper edge of the passband, where the response is 3 dB below Gain, in Hz; a result."}},
    {.key = "Lp",
     .label = {{K::RightAlignedLabel, kNoControlId, "Lp: ", {415, 100, 13, 8}}},
     .control = {{K::ReadOnlyEdit, kLpEdit, "", {430, 100, 40, 12}}, &D::Lp},
     .unit = {{K::Label, kLpUnit, " cm", {470, 100, 25, 8}}, &D::LpLabel},
     .help = {"Lp: the length of each port that tunes the front chamber to Fb, in {unit}; a result.\n"
              "Cut each of the # Ports ports of diameter Dp to this length.",
              kLengthUnits}},
    // Buttons and frames. OK and Cancel stay hidden and disabled: Exit and the close box end the window
    // through OK processing.
    {.key = "Calculate",
     .control = {{K::Button, kCalculateButton, "Calculate", {305, 15, 75, 20}}},
     .help = {"Calculate: designs the box for the values typed and draws the chart; "
              "a driver value of zero stops it with a warning."}},
    {.key = "Website",
     .control = {{K::Button, kWebsiteButton, kMakerAddress, {305, 40, 75, 20}}},
     .help = {"The maker's web site: asks, then opens its loudspeaker page in your web browser."}},
    {.key = "Audio Books", .control = {{K::Button, kAudioBooksButton, "Audio Books", {305, 65, 75, 20}, kHidden}}},
    {.key = "Speaker Parameters", .control = {{K::GroupBox, kNoControlId, "Speaker Parameters", {10, 10, 285, 115}}}},
    {.key = "Box Results", .control = {{K::GroupBox, kNoControlId, "Box Results", {390, 10, 110, 115}}}},
    {.key = "OK", .control = {{K::DefaultButton, IDOK, "OK", {345, 270, 50, 14}, kHidden | kDisabled}}},
    {.key = "Cancel", .control = {{K::Button, IDCANCEL, "Cancel", {345, 286, 50, 14}, kHidden | kDisabled}}},
};

// The template (tab) order.
constexpr PartRef kTemplateOrder[] = {
    {"OK"},
    {"Cancel"},
    {"Qts", Part::Label},
    {"Vas", Part::Label},
    {"Fs", Part::Label},
    {"Qts"},
    {"Vas"},
    {"Fs"},
    {"Vas", Part::Unit},
    {"Fs", Part::Unit},
    {"Fb", Part::Label},
    {"Fl", Part::Label},
    {"Vf", Part::Label},
    {"Vf"},
    {"Fb"},
    {"Fl"},
    {"Vf", Part::Unit},
    {"Fb", Part::Unit},
    {"Fl", Part::Unit},
    {"Qes", Part::Label},
    {"Qes"},
    {"Pmax", Part::Label},
    {"Pmax"},
    {"Diameter", Part::Label},
    {"Diameter"},
    {"Xmax", Part::Label},
    {"Xmax"},
    {"Pmax", Part::Unit},
    {"Diameter", Part::Unit},
    {"Xmax", Part::Unit},
    {"Calculate"},
    {"Speaker Parameters"},
    {"Box Results"},
    {"Output Response"},
    {"Power Response"},
    {"Dp"},
    {"Dp", Part::Label},
    {"Ports"},
    {"Ports", Part::Label},
    {"Lp", Part::Label},
    {"Lp"},
    {"Dp", Part::Unit},
    {"Lp", Part::Unit},
    {"S 0.5"},
    {"S 0.6"},
    {"S 0.7"},
    {"S"},
    {"Vr", Part::Label},
    {"Vr"},
    {"Vr", Part::Unit},
    {"Fh", Part::Label},
    {"Fh"},
    {"Fh", Part::Unit},
    {"Gain"},
    {"Gain", Part::Label},
    {"Gain", Part::Unit},
    {"Website"},
    {"Audio Books"},
};

// The exchange order: a field that does not parse stops the exchange there.
constexpr PartRef kExchangeOrder[] = {
    {"Output Response"},
    {"Power Response"},
    {"S 0.5"},
    {"S 0.6"},
    {"S 0.7"},
    {"Diameter"},
    {"Dp"},
    {"Fs"},
    {"Gain"},
    {"Ports"},
    {"Pmax"},
    {"Qes"},
    {"Qts"},
    {"Vas"},
    {"Xmax"},
    {"Vr"},
    {"Vf"},
    {"Fb"},
    {"Fl"},
    {"Fh"},
    {"Lp"},
    {"Dp", Part::Unit},
    {"Lp", Part::Unit},
    {"Vas", Part::Unit},
    {"Vf", Part::Unit},
    {"Vr", Part::Unit},
    {"Xmax", Part::Unit},
    {"Diameter", Part::Unit},
};

using Tables = FieldTables<kFields, kTemplateOrder, kExchangeOrder>;
using Buddies = LabelBuddies<kFields, kTemplateOrder>;

// The S options as a screen reader names them; their captions stay the bare numbers.
constexpr AccessibleNameTemplate kSpokenNames[] = {{kS05Check, "S 0.5"}, {kS06Check, "S 0.6"}, {kS07Check, "S 0.7"}};

// Help text kept apart from the per-control rows and passed as the last entry of the dialog
// template; it names the shortcuts and the file drop used to keep and open a design.
constexpr std::string_view kEditHelp =
    "Ctrl+S keeps the design in a file; Ctrl+O, or a design file dropped on the window, opens one.";

// Each item pairs its caption with the command id it stands for, and the letter after & is its
// access key; File holds Exit alone.
constexpr MenuItemTemplate kFileMenu[] = {{"&Exit", kFileExitCommand}};
// One item for each of the two unit systems whose names the help rows carry, English first.
constexpr MenuItemTemplate kUnitsMenu[] = {{"&English", kUnitsEnglishCommand}, {"&Metric", kUnitsMetricCommand}};
// A single item whose caption is the same as its popup's.
constexpr MenuItemTemplate kBoxCalculatorMenu[] = {{"&Box Calculator", kBoxCalculatorCommand}};
// The Help popup's two items; the ampersands give them the access keys O and A.
constexpr MenuItemTemplate kHelpMenu[] = {{"&Online Help", kOnlineHelpCommand}, {"&About", kAboutCommand}};

// Popups appear on the menu bar from left to right in this order, each showing the item array it
// names.
constexpr PopupTemplate kPopups[] = {
    {"&File", kFileMenu},
    {"&Units", kUnitsMenu},
    {"&Box Calculator", kBoxCalculatorMenu},
    {"&Help", kHelpMenu},
};

// Menu 129, built from the four popups. The dialog template holds its address, which stays valid
// because the menu is a namespace-scope constant that lives for the whole program.
constexpr MenuTemplate kMenu{129, kPopups};

// "Resonara 2.0", 33 blanks, then the maker's address.
constexpr const char kCaption[] = "Resonara 2.0                                 www.resonara.example";
// Characters 12 to 44 must all be blanks. "Resonara 2.0" takes exactly 12 characters, and 12 plus
// 33 blanks puts the address at index 45. Adding or dropping a blank, or changing the length of
// the name and version, fails the build here.
static_assert(std::string_view(kCaption).substr(12, 33).find_first_not_of(' ') == std::string_view::npos);
// From index 45 to the end, the caption must equal kMakerAddress, the text the Website button
// shows, so the title and the button cannot drift apart.
static_assert(std::string_view(kCaption).substr(45) == kMakerAddress);

}  // namespace

// Dialog 102 with its caption, size and frame style (system menu, minimize and maximize boxes).
// Its controls, accessible names and help come from Tables, built from kFields and the two order
// lists, and the menu from kMenu. The label-and-field pairs come from Buddies, and the spoken
// names of the S check boxes and the shortcut help follow last.
const DialogTemplate kEnclosureTemplate{
    102,
    kCaption,
    512,
    341,
    kSystemMenu | kMinimizeBox | kMaximizeBox,
    Tables::controls,
    &kMenu,
    Tables::accessibleNames,
    Tables::help,
    Buddies::pairs,
    kSpokenNames,
    kEditHelp,
};

// The exchange rows in kExchangeOrder's order. Because a field that does not parse stops the
// exchange there, the order decides what still moves. If Gain does not parse, the five check boxes
// and Diameter, Dp and Fs have already been exchanged. Ports onward, the six results and the seven
// unit captions have not.
const std::span<const ExchangeRow<BoxDesign>> kEnclosureExchange = Tables::exchange;

}  // namespace resonara
