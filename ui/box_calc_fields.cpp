// The Box Calculator's fields, dialog 130: one row per figure, with the label
// that names it, and the rows of its buttons and hidden flags. Each control is
// {template entry, what it shows}; the template (tab) order and the exchange
// order follow the rows, as lists of the rows' controls by key. The labels' template texts are never shown: every
// opening shows the unit system's labels. Help speaks of the unit system the design was in when the window opened;
// {unit} stands for its unit.
#include "engine/box_calculator_labels.h"
#include "engine/unit_kinds.h"
#include "ui/box_calc_dlg.h"
#include "ui/platform/field_table.h"
#include "ui/platform/label_buddies.h"

namespace resonara {
namespace {

using K = ControlKind;
using F = BoxCalcFields;

// Shared by the eight volume rows (Vf, Vr, Port Volume, Addl. Vf, Addl. Vr, Total Volume, Total
// Vf, Total Vr); the four dimension rows use kLengthUnits instead. Both take the .name texts of
// their unit kind, which fill the {unit} slot of the help.
constexpr UnitSystemTexts kVolumeUnits = TextsOf(UnitKind::BoxVolume).name;
constexpr UnitSystemTexts kLengthUnits = TextsOf(UnitKind::Length).name;

// Builds each label's metric and English pair from the figure's own labels at compile time. The
// label row's template text, such as "Vf:", still gives the control an entry but is never the text
// displayed.
constexpr UnitSystemTexts Shown(BoxFigure figure) { return {LabelsOf(figure).metric, LabelsOf(figure).english}; }

// Each key must match, letter for letter, the strings in kTemplateOrder and kExchangeOrder, since
// those lists pick rows by key. Rows without a member pointer (Calculate and Cancel) are never
// exchanged, and neither appears in kExchangeOrder. Rows without .label (the buttons and Constrain
// flags) have no buddy label. Front Depth and Rear Depth are read-only edits, so only exchange
// writes them. The Constrain rows carry no help text.
constexpr FieldRow<F> kFields[] = {
    // Chambers and what adds to them.
    {.key = "Vf",
     .label = {{K::RightAlignedLabel, kBoxVfLabel, "Vf:", {40, 10, 42, 8}}, Shown(BoxFigure::Vf)},
     .control = {{K::Edit, kBoxVfEdit, "", {84, 10, 40, 14}}, &F::Vf},
     .help = {"Vf: the front chamber volume of the design, in {unit}; change it to try another.\n"
              "Calculate adds it into Total Vf and Total Volume.",
              kVolumeUnits}},
    {.key = "Vr",
     .label = {{K::RightAlignedLabel, kBoxVrLabel, "Vr:", {40, 31, 42, 8}}, Shown(BoxFigure::Vr)},
     .control = {{K::Edit, kBoxVrEdit, "", {84, 31, 40, 14}}, &F::Vr},
     .help = {"Vr: the rear chamber volume of the design, in {unit}; change it to try another.\n"
              "Calculate adds it into Total Vr and Total Volume.",
              kVolumeUnits}},
    {.key = "Port Volume",
     .label = {{K::RightAlignedLabel, kBoxPortVolumeLabel, "Port Volume:", {10, 50, 72, 8}},
               Shown(BoxFigure::PortVolume)},
     .control = {{K::Edit, kBoxPortVolumeEdit, "", {84, 50, 40, 14}}, &F::portVolume},
     .help = {"Port Volume: the air the ports take up inside the front chamber "
              "(# Ports of diameter Dp and length Lp), in {unit}.\n"
              "It belongs to the front chamber: Calculate adds it into Total Vf.",
              kVolumeUnits}},
    {.key = "Addl. Vf",
     .label = {{K::RightAlignedLabel, kBoxAddlVfLabel, "Addl. Vf:", {20, 70, 60, 8}}, Shown(BoxFigure::AddlVf)},
     .control = {{K::Edit, kBoxAddlVfEdit, "", {85, 70, 40, 14}}, &F::addlVf},
     .help = {"Addl. Vf: any further volume the front chamber must hold, "
              "such as the driver's frame or bracing, in {unit}.\n"
              "Calculate adds it into Total Vf; it is kept for the next opening.",
              kVolumeUnits}},
    {.key = "Addl. Vr",
     .label = {{K::RightAlignedLabel, kBoxAddlVrLabel, "Addl. Vr:", {15, 90, 67, 8}}, Shown(BoxFigure::AddlVr)},
     .control = {{K::Edit, kBoxAddlVrEdit, "", {85, 90, 40, 14}}, &F::addlVr},
     .help = {"Addl. Vr: any further volume the rear chamber must hold, "
              "such as the driver's magnet or bracing, in {unit}.\n"
              "Calculate adds it into Total Vr; it is kept for the next opening.",
              kVolumeUnits}},
    // Totals.
    {.key = "Total Volume",
     .label = {{K::RightAlignedLabel, kBoxTotalVolumeLabel, "Total Volume:", {10, 110, 72, 8}},
               Shown(BoxFigure::TotalVolume)},
     .control = {{K::Edit, kBoxTotalVolumeEdit, "", {84, 110, 40, 14}}, &F::totalVolume},
     .help = {"Total Volume: both chambers with the ports and the additional volumes, in {unit}; a result.\n"
              "Length and Width come from it when the window opens.",
              kVolumeUnits}},
    {.key = "Total Vf",
     .label = {{K::RightAlignedLabel, kBoxTotalVfLabel, "Total Vf:", {10, 130, 72, 8}}, Shown(BoxFigure::TotalVf)},
     .control = {{K::Edit, kBoxTotalVfEdit, "", {84, 130, 40, 14}}, &F::totalVf},
     .help = {"Total Vf: the inner volume the front chamber needs: Vf, Port Volume and Addl. Vf, "
              "in {unit}; a result.",
              kVolumeUnits}},
    {.key = "Total Vr",
     .label = {{K::RightAlignedLabel, kBoxTotalVrLabel, "Total Vr:", {10, 150, 72, 8}}, Shown(BoxFigure::TotalVr)},
     .control = {{K::Edit, kBoxTotalVrEdit, "", {84, 150, 40, 14}}, &F::totalVr},
     .help = {"Total Vr: the inner volume the rear chamber needs: Vr and Addl. Vr, in {unit}; a result.",
              kVolumeUnits}},
    // The box.
    {.key = "Length",
     .label = {{K::RightAlignedLabel, kBoxLengthLabel, "Length:", {39, 170, 43, 8}}, Shown(BoxFigure::Length)},
     .control = {{K::Edit, kBoxLengthEdit, "", {84, 170, 40, 14}}, &F::length},
     .help = {"Length: the inner length of the box, in {unit}: "
              "the edge of a cube of Total Volume when the window opens.\n"
              "Type another length and Calculate to get the depths for it.",
              kLengthUnits}},
    {.key = "Width",
     .label = {{K::RightAlignedLabel, kBoxWidthLabel, "Width:", {42, 190, 40, 8}}, Shown(BoxFigure::Width)},
     .control = {{K::Edit, kBoxWidthEdit, "", {84, 190, 40, 14}}, &F::width},
     .help = {"Width: the inner width of the box, in {unit}: 1.62 times Length when the window opens.\n"
              "Type another width and Calculate to get the depths for it.",
              kLengthUnits}},
    {.key = "Front Depth",
     .label = {{K::RightAlignedLabel, kBoxFrontDepthLabel, "Front Depth:", {15, 210, 65, 8}},
               Shown(BoxFigure::FrontDepth)},
     .control = {{K::ReadOnlyEdit, kBoxFrontDepthEdit, "", {84, 210, 40, 14}}, &F::frontDepth},
     .help = {"Front Depth: the inner depth of the front chamber, in {unit}: "
              "Total Vf over Length times Width; a result.",
              kLengthUnits}},
    {.key = "Rear Depth",
     .label = {{K::RightAlignedLabel, kBoxRearDepthLabel, "Rear Depth:", {0, 230, 80, 8}}, Shown(BoxFigure::RearDepth)},
     .control = {{K::ReadOnlyEdit, kBoxRearDepthEdit, "", {84, 230, 40, 14}}, &F::rearDepth},
     .help = {"Rear Depth: the inner depth of the rear chamber, in {unit}: "
              "Total Vr over Length times Width; a result.",
              kLengthUnits}},
    // Buttons.
    {.key = "Calculate",
     .control = {{K::DefaultButton, kBoxCalculateButton, "Calculate", {210, 220, 50, 14}}},
     .help = {"Calculate: recomputes the totals and the two depths from the fields as they stand; "
              "Length and Width stay as typed."}},
    {.key = "Cancel",
     .control = {{K::Button, IDCANCEL, "Cancel", {210, 241, 50, 14}}},
     .help = {"Cancel: closes the Box Calculator; the additional volumes that Calculate took are kept."}},
    // Flags that nothing reads, never shown.
    {.key = "Constrain 1",
     .control = {{K::CheckBox, kBoxConstrain1Check, "Constrain", {320, 220, 45, 10}, kHidden | kDisabled},
                 &F::constrain1}},
    {.key = "Constrain 2",
     .control = {{K::CheckBox, kBoxConstrain2Check, "Constrain", {320, 235, 45, 10}, kHidden | kDisabled},
                 &F::constrain2}},
    {.key = "Constrain 3",
     .control = {{K::CheckBox, kBoxConstrain3Check, "Constrain", {320, 255, 45, 10}, kHidden | kDisabled},
                 &F::constrain3}},
};

// The template (tab) order.
constexpr PartRef kTemplateOrder[] = {
    {"Calculate"},
    {"Cancel"},
    {"Length"},
    {"Width"},
    {"Front Depth"},
    {"Length", Part::Label},
    {"Width", Part::Label},
    {"Front Depth", Part::Label},
    {"Vf"},
    {"Vf", Part::Label},
    {"Constrain 2"},
    {"Constrain 3"},
    {"Constrain 1"},
    {"Port Volume"},
    {"Port Volume", Part::Label},
    {"Total Volume"},
    {"Total Volume", Part::Label},
    {"Vr", Part::Label},
    {"Vr"},
    {"Rear Depth", Part::Label},
    {"Rear Depth"},
    {"Addl. Vf"},
    {"Addl. Vr"},
    {"Addl. Vf", Part::Label},
    {"Addl. Vr", Part::Label},
    {"Total Vf"},
    {"Total Vf", Part::Label},
    {"Total Vr"},
    {"Total Vr", Part::Label},
};

// The exchange order: a field that does not parse stops the exchange there.
constexpr PartRef kExchangeOrder[] = {
    {"Constrain 1"},
    {"Constrain 2"},
    {"Constrain 3"},
    {"Vf"},
    {"Vr"},
    {"Port Volume"},
    {"Total Volume"},
    {"Length"},
    {"Width"},
    {"Front Depth"},
    {"Rear Depth"},
    {"Front Depth", Part::Label},
    {"Length", Part::Label},
    {"Port Volume", Part::Label},
    {"Rear Depth", Part::Label},
    {"Total Volume", Part::Label},
    {"Vf", Part::Label},
    {"Vr", Part::Label},
    {"Width", Part::Label},
    {"Addl. Vf", Part::Label},
    {"Addl. Vr", Part::Label},
    {"Addl. Vf"},
    {"Addl. Vr"},
    {"Total Vf", Part::Label},
    {"Total Vr", Part::Label},
    {"Total Vf"},
    {"Total Vr"},
};

using Tables = FieldTables<kFields, kTemplateOrder, kExchangeOrder>;
using Buddies = LabelBuddies<kFields, kTemplateOrder>;

}  // namespace

// Dialog 130, 377 by 271 units, with a system menu and no menu bar. The controls, accessible names
// and help come from the FieldTables built over the three lists above, and the label buddies from
// kFields with the template order. The hidden Constrain boxes at x 320 still lie inside the
// 377-unit width.
const DialogTemplate kBoxCalcTemplate{
    130,          "Box Calculator", 377, 271, kSystemMenu, Tables::controls, nullptr, Tables::accessibleNames,
    Tables::help, Buddies::pairs,
};

// Rows follow kExchangeOrder, so the Constrain flags go first and Addl. Vf, Addl. Vr and the
// totals come last. Because a field that fails to parse stops the exchange, a bad entry in Length
// leaves Width, the depths, the labels, both additional volumes and the totals unread on that
// pass.
const std::span<const ExchangeRow<BoxCalcFields>> kBoxCalcExchange = Tables::exchange;

}  // namespace resonara
