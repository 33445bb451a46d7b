// The Box Calculator's fields, dialog 130: one row per figure, with the label
// that names it, and the rows of its buttons and hidden flags. Each control is
// {template entry, index in template order, what it shows, index in exchange
// order}. The labels' template texts are never shown: every opening shows the
// unit system's labels. Help speaks of the unit system the design was in when
// the window opened; {unit} stands for its unit.
#include "engine/box_calculator_labels.h"
#include "engine/unit_kinds.h"
#include "ui/box_calc_dlg.h"
#include "ui/platform/field_table.h"
#include "ui/platform/label_buddies.h"

namespace resonara {
namespace {

using K = ControlKind;
using F = BoxCalcFields;

constexpr UnitSystemTexts kVolumeUnits = TextsOf(UnitKind::BoxVolume).name;
constexpr UnitSystemTexts kLengthUnits = TextsOf(UnitKind::Length).name;

constexpr UnitSystemTexts Shown(BoxFigure figure) { return {LabelsOf(figure).metric, LabelsOf(figure).english}; }

constexpr FieldRow<F> kFields[] = {
    // Chambers and what adds to them.
    {.label = {{K::RightAlignedLabel, kBoxVfLabel, "Vf:", {40, 10, 42, 8}}, 9, Shown(BoxFigure::Vf), 16},
     .control = {{K::Edit, kBoxVfEdit, "", {84, 10, 40, 14}}, 8, &F::Vf, 3},
     .help = {"Vf: the front chamber volume of the design, in {unit}; change it to try another.\n"
              "Calculate adds it into Total Vf and Total Volume.",
              kVolumeUnits}},
    {.label = {{K::RightAlignedLabel, kBoxVrLabel, "Vr:", {40, 31, 42, 8}}, 17, Shown(BoxFigure::Vr), 17},
     .control = {{K::Edit, kBoxVrEdit, "", {84, 31, 40, 14}}, 18, &F::Vr, 4},
     .help = {"Vr: the rear chamber volume of the design, in {unit}; change it to try another.\n"
              "Calculate adds it into Total Vr and Total Volume.",
              kVolumeUnits}},
    {.label = {{K::RightAlignedLabel, kBoxPortVolumeLabel, "Port Volume:", {10, 50, 72, 8}},
               14,
               Shown(BoxFigure::PortVolume),
               13},
     .control = {{K::Edit, kBoxPortVolumeEdit, "", {84, 50, 40, 14}}, 13, &F::portVolume, 5},
     .help = {"Port Volume: the air the ports take up inside the front chamber "
              "(# Ports of diameter Dp and length Lp), in {unit}.\n"
              "It belongs to the front chamber: Calculate adds it into Total Vf.",
              kVolumeUnits}},
    {.label = {{K::RightAlignedLabel, kBoxAddlVfLabel, "Addl. Vf:", {20, 70, 60, 8}}, 23, Shown(BoxFigure::AddlVf), 19},
     .control = {{K::Edit, kBoxAddlVfEdit, "", {85, 70, 40, 14}}, 21, &F::addlVf, 21},
     .help = {"Addl. Vf: any further volume the front chamber must hold, "
              "such as the driver's frame or bracing, in {unit}.\n"
              "Calculate adds it into Total Vf; it is kept for the next opening.",
              kVolumeUnits}},
    {.label = {{K::RightAlignedLabel, kBoxAddlVrLabel, "Addl. Vr:", {15, 90, 67, 8}}, 24, Shown(BoxFigure::AddlVr), 20},
     .control = {{K::Edit, kBoxAddlVrEdit, "", {85, 90, 40, 14}}, 22, &F::addlVr, 22},
     .help = {"Addl. Vr: any further volume the rear chamber must hold, "
              "such as the driver's magnet or bracing, in {unit}.\n"
              "Calculate adds it into Total Vr; it is kept for the next opening.",
              kVolumeUnits}},
    // Totals.
    {.label = {{K::RightAlignedLabel, kBoxTotalVolumeLabel, "Total Volume:", {10, 110, 72, 8}},
               16,
               Shown(BoxFigure::TotalVolume),
               15},
     .control = {{K::Edit, kBoxTotalVolumeEdit, "", {84, 110, 40, 14}}, 15, &F::totalVolume, 6},
     .help = {"Total Volume: both chambers with the ports and the additional volumes, in {unit}; a result.\n"
              "Length and Width come from it when the window opens.",
              kVolumeUnits}},
    {.label =
         {{K::RightAlignedLabel, kBoxTotalVfLabel, "Total Vf:", {10, 130, 72, 8}}, 26, Shown(BoxFigure::TotalVf), 23},
     .control = {{K::Edit, kBoxTotalVfEdit, "", {84, 130, 40, 14}}, 25, &F::totalVf, 25},
     .help = {"Total Vf: the inner volume the front chamber needs: Vf, Port Volume and Addl. Vf, "
              "in {unit}; a result.",
              kVolumeUnits}},
    {.label =
         {{K::RightAlignedLabel, kBoxTotalVrLabel, "Total Vr:", {10, 150, 72, 8}}, 28, Shown(BoxFigure::TotalVr), 24},
     .control = {{K::Edit, kBoxTotalVrEdit, "", {84, 150, 40, 14}}, 27, &F::totalVr, 26},
     .help = {"Total Vr: the inner volume the rear chamber needs: Vr and Addl. Vr, in {unit}; a result.",
              kVolumeUnits}},
    // The box.
    {.label = {{K::RightAlignedLabel, kBoxLengthLabel, "Length:", {39, 170, 43, 8}}, 5, Shown(BoxFigure::Length), 12},
     .control = {{K::Edit, kBoxLengthEdit, "", {84, 170, 40, 14}}, 2, &F::length, 7},
     .help = {"Length: the inner length of the box, in {unit}: "
              "the edge of a cube of Total Volume when the window opens.\n"
              "Type another length and Calculate to get the depths for it.",
              kLengthUnits}},
    {.label = {{K::RightAlignedLabel, kBoxWidthLabel, "Width:", {42, 190, 40, 8}}, 6, Shown(BoxFigure::Width), 18},
     .control = {{K::Edit, kBoxWidthEdit, "", {84, 190, 40, 14}}, 3, &F::width, 8},
     .help = {"Width: the inner width of the box, in {unit}: 1.62 times Length when the window opens.\n"
              "Type another width and Calculate to get the depths for it.",
              kLengthUnits}},
    {.label = {{K::RightAlignedLabel, kBoxFrontDepthLabel, "Front Depth:", {15, 210, 65, 8}},
               7,
               Shown(BoxFigure::FrontDepth),
               11},
     .control = {{K::ReadOnlyEdit, kBoxFrontDepthEdit, "", {84, 210, 40, 14}}, 4, &F::frontDepth, 9},
     .help = {"Front Depth: the inner depth of the front chamber, in {unit}: "
              "Total Vf over Length times Width; a result.",
              kLengthUnits}},
    {.label = {{K::RightAlignedLabel, kBoxRearDepthLabel, "Rear Depth:", {0, 230, 80, 8}},
               19,
               Shown(BoxFigure::RearDepth),
               14},
     .control = {{K::ReadOnlyEdit, kBoxRearDepthEdit, "", {84, 230, 40, 14}}, 20, &F::rearDepth, 10},
     .help = {"Rear Depth: the inner depth of the rear chamber, in {unit}: "
              "Total Vr over Length times Width; a result.",
              kLengthUnits}},
    // Buttons.
    {.control = {{K::DefaultButton, kBoxCalculateButton, "Calculate", {210, 220, 50, 14}}, 0},
     .help = {"Calculate: recomputes the totals and the two depths from the fields as they stand; "
              "Length and Width stay as typed."}},
    {.control = {{K::Button, IDCANCEL, "Cancel", {210, 241, 50, 14}}, 1},
     .help = {"Cancel: closes the Box Calculator; the additional volumes that Calculate took are kept."}},
    // Flags that nothing reads, never shown.
    {.control = {{K::CheckBox, kBoxConstrain1Check, "Constrain", {320, 220, 45, 10}, kHidden | kDisabled},
                 12,
                 &F::constrain1,
                 0}},
    {.control = {{K::CheckBox, kBoxConstrain2Check, "Constrain", {320, 235, 45, 10}, kHidden | kDisabled},
                 10,
                 &F::constrain2,
                 1}},
    {.control = {{K::CheckBox, kBoxConstrain3Check, "Constrain", {320, 255, 45, 10}, kHidden | kDisabled},
                 11,
                 &F::constrain3,
                 2}},
};

using Tables = FieldTables<kFields>;
using Buddies = LabelBuddies<kFields>;

}  // namespace

const DialogTemplate kBoxCalcTemplate{
    130,          "Box Calculator", 377, 271, kSystemMenu, Tables::controls, nullptr, Tables::accessibleNames,
    Tables::help, Buddies::pairs,
};

const std::span<const ExchangeRow<BoxCalcFields>> kBoxCalcExchange = Tables::exchange;

}  // namespace resonara
