/*
 * Checks that the main window and the Box Calculator keep their rules between monkey events,
 * adding one text to a Findings for each broken rule instead of stopping at the first. Table rows
 * pair a control id with a member pointer into BoxDesign, so one loop compares the record the
 * window holds with what that control shows on screen. CheckMainWindow runs the existence check
 * first and skips the record checks when there is no window. The read-back checks parse each
 * field's shown text with the engine's number parsers, and CheckNoOtherWindowOpen looks only at
 * Qt's top-level widgets.
 */
#include "tests/ui/monkey/window_invariants.h"

#include <QApplication>
#include <QWidget>
#include <span>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "tests/ui/box_calculator_labels_shown.h"
#include "tests/ui/main_window_field_ids.h"
#include "ui/box_calc_dlg.h"
#include "ui/enclosure_dlg.h"

namespace resonara::monkey {
namespace {

// Pairs a check box's control id with the int flag in BoxDesign it shows; reading the flag through
// the member pointer lets one loop serve each group.
struct FlagRow {
    int control;
    int BoxDesign::*flag;
};

// The two graph modes; CheckOneOf needs exactly one of these flags at 1.
constexpr FlagRow kGraphModes[] = {
    {kOutputResponseCheck, &BoxDesign::outputResponse},
    {kPowerResponseCheck, &BoxDesign::powerResponse},
};

// The three S options, held to the same one-of rule as the graph modes.
constexpr FlagRow kSOptions[] = {
    {kS05Check, &BoxDesign::s05},
    {kS06Check, &BoxDesign::s06},
    {kS07Check, &BoxDesign::s07},
};

// A unit label: its control, the string in BoxDesign that holds it, and the text it must have
// under Metric and under English units.
struct UnitLabelRow {
    int control;
    std::string BoxDesign::*text;
    const char* metric;
    const char* english;
};

// The leading space in each text is part of the expected label, so both the held string and the
// shown text must carry it.
constexpr UnitLabelRow kUnitLabels[] = {
    {kVasUnit, &BoxDesign::VasLabel, " liters", " ft3"}, {kDiameterUnit, &BoxDesign::DiameterLabel, " cm", " in"},
    {kXmaxUnit, &BoxDesign::XmaxLabel, " mm", " in"},    {kDpUnit, &BoxDesign::DpLabel, " cm", " in"},
    {kVfUnit, &BoxDesign::VfLabel, " liters", " in3"},   {kVrUnit, &BoxDesign::VrLabel, " liters", " in3"},
    {kLpUnit, &BoxDesign::LpLabel, " cm", " in"},
};

// Built at start-up from the main window's field list by the type each field shows, so double
// fields are later parsed as double and float fields as float.
const std::vector<int> kMainDoubleFields = MainWindowFieldsShowing<double>();
const std::vector<int> kMainFloatFields = MainWindowFieldsShowing<float>();
constexpr int kBoxFloatFields[] = {kBoxVfEdit,     kBoxVrEdit,     kBoxPortVolumeEdit, kBoxTotalVolumeEdit,
                                   kBoxLengthEdit, kBoxWidthEdit,  kBoxFrontDepthEdit, kBoxRearDepthEdit,
                                   kBoxAddlVfEdit, kBoxAddlVrEdit, kBoxTotalVfEdit,    kBoxTotalVrEdit};

// Quotes make an empty or space-led value visible in a finding.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Exactly one flag of the group is 1, the others 0, and each box shows its flag.
void CheckOneOf(const CEnclosureDlg& window, std::span<const FlagRow> group, const char* what, Findings& findings) {
    // Counts the flags at 1 and gathers every flag's value as text; S option flags 0, 1, 0 give
    // "010".
    int set = 0;
    std::string flags;
    for (const FlagRow& row : group) {
        const int flag = window.Design().*row.flag;
        flags += std::to_string(flag);
        if (flag == 1) ++set;
        // A value other than 0 or 1 is reported on its own and is not counted as set, so the group
        // also fails the exactly-one rule unless another flag is 1.
        if (flag != 0 && flag != 1) findings.Add(std::string(what) + " flag " + std::to_string(flag));
        // The box must be checked exactly when its flag is 1; a flag of 2 with an unchecked box
        // passes here and is caught by the value check above.
        if (window.IsDlgButtonChecked(row.control) != (flag == 1)) {
            findings.Add("check box " + std::to_string(row.control) + " shows other than its flag " +
                         std::to_string(flag));
        }
    }
    // Graph mode flags 1 and 1 give "graph mode flags 11: not exactly one set".
    if (set != 1) findings.Add(std::string(what) + " flags " + flags + ": not exactly one set");
}

void CheckUnits(const CEnclosureDlg& window, Findings& findings) {
    const BoxDesign& design = window.Design();
    // English and Metric must be opposite; both 0 or both 1 make one finding.
    if (design.english == design.metric) {
        findings.Add("English flag " + std::to_string(design.english) + " and Metric flag " +
                     std::to_string(design.metric));
    }
    for (const UnitLabelRow& row : kUnitLabels) {
        // Any nonzero English flag picks the English text, so the expected labels follow that flag
        // alone even when the Metric flag disagrees.
        const std::string expected = design.english ? row.english : row.metric;
        const std::string& held = design.*row.text;
        const std::string shown = window.GetDlgItemText(row.control);
        // One finding per row covers both the record and the screen and shows both texts, so a
        // label right on screen but wrong in the record is still caught.
        if (held != expected || shown != expected) {
            findings.Add("unit label " + std::to_string(row.control) + " holds " + Quoted(held) + " and shows " +
                         Quoted(shown) + ", expected " + Quoted(expected));
        }
    }
}

void CheckControlsExist(const CDialog& window, Findings& findings) {
    // Without a visible window the control lookups mean nothing, so the check stops after one
    // finding.
    if (window.Window() == nullptr || !window.Window()->isVisible()) {
        findings.Add("the main window is gone or hidden");
        return;
    }
    for (const ControlTemplate& control : window.Template().controls) {
        // Template entries with kNoControlId have no id to look up and are skipped; every other
        // template control must still be found in the live window.
        if (control.id != kNoControlId && window.GetDlgItem(control.id) == nullptr) {
            findings.Add("control " + std::to_string(control.id) + " is gone");
        }
    }
}

// `parse` takes the shown text and returns whether it reads back; each failing field gives one
// finding naming the window and the text.
template <class Parse>
void CheckReadBack(const CDialog& dialog, const char* windowName, std::span<const int> fields, Parse parse,
                   Findings& findings) {
    for (int id : fields) {
        const std::string text = dialog.GetDlgItemText(id);
        if (!parse(text)) {
            findings.Add(std::string(windowName) + " field " + std::to_string(id) + " shows " + Quoted(text) +
                         ", which does not read back");
        }
    }
}

}  // namespace

void CheckMainWindow(const CEnclosureDlg& window, Findings& findings) {
    CheckControlsExist(window, findings);
    // Without a window only the finding from CheckControlsExist is left; the checks below read the
    // window's controls and record.
    if (!window.HasWindow()) return;
    CheckOneOf(window, kSOptions, "S option", findings);
    CheckOneOf(window, kGraphModes, "graph mode", findings);
    CheckUnits(window, findings);
}

void CheckMainFieldsReadBack(const CDialog& window, Findings& findings) {
    // Each list is parsed by the reader of its own type, since a text a double reads may lie
    // outside what a float reads.
    CheckReadBack(
        window, "main window", kMainDoubleFields, [](const std::string& text) { return ParseDouble(text).has_value(); },
        findings);
    CheckReadBack(
        window, "main window", kMainFloatFields, [](const std::string& text) { return ParseFloat(text).has_value(); },
        findings);
}

void CheckBoxFieldsReadBack(const CDialog& box, Findings& findings) {
    CheckReadBack(
        box, "Box Calculator", kBoxFloatFields, [](const std::string& text) { return ParseFloat(text).has_value(); },
        findings);
}

void CheckBoxCalculatorLabels(const CDialog& box, bool english, Findings& findings) {
    // The expected text depends on the unit system passed in, not on the main window's current
    // flags.
    for (const testing::BoxLabelShown& row : testing::kBoxLabelsShown) {
        const std::string expected = english ? row.english : row.metric;
        const std::string shown = box.GetDlgItemText(row.control);
        if (shown != expected) {
            findings.Add("Box Calculator label " + std::to_string(row.control) + " shows " + Quoted(shown) +
                         ", expected " + Quoted(expected));
        }
    }
}

void CheckNoOtherWindowOpen(const QWidget* mainWindow, Findings& findings) {
    // A modal dialog still active after an event is one finding; if it is also a visible top-level
    // window, the loop below reports it again.
    if (const QWidget* modal = QApplication::activeModalWidget()) {
        findings.Add("modal window \"" + modal->windowTitle().toStdString() + "\" left open");
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden top-level widgets are ignored, so dialogs that still exist but are closed do not
        // count.
        if (window != mainWindow && window->isVisible()) {
            findings.Add("window \"" + window->windowTitle().toStdString() + "\" (" +
                         window->metaObject()->className() + ") left open");
        }
    }
}

}  // namespace resonara::monkey
