#include "ui/platform/control_help.h"

#include <QWidget>
#include <string>

#include "chart_qt/qt_text.h"

namespace resonara {
namespace {

const BuiltControl* ControlById(std::span<const BuiltControl> controls, int id) {
    for (const BuiltControl& control : controls) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

// Built controls stand in template order, so a template row and its widget share an index.
QWidget* LabelByText(const DialogTemplate& dialogTemplate, std::span<const BuiltControl> controls,
                     std::string_view text) {
    for (std::size_t i = 0; i < controls.size() && i < dialogTemplate.controls.size(); ++i) {
        const ControlKind kind = dialogTemplate.controls[i].kind;
        const bool isLabel = kind == ControlKind::Label || kind == ControlKind::RightAlignedLabel;
        if (isLabel && dialogTemplate.controls[i].text == text) return controls[i].widget;
    }
    return nullptr;
}

// The row's text with every unit mark read in the unit system in force, and
// what the template says after the help of a field that takes typing.
QString HelpText(const ControlHelpTemplate& row, const BuiltControl* control, std::string_view editHelp,
                 bool englishUnits) {
    const std::string_view unit = englishUnits ? row.units.english : row.units.metric;
    std::string text(row.text);
    for (std::size_t at = text.find(kUnitMark); at != std::string::npos; at = text.find(kUnitMark, at + unit.size())) {
        text.replace(at, kUnitMark.size(), unit);
    }
    if (control != nullptr && control->kind == ControlKind::Edit && !editHelp.empty()) {
        text += "\n";
        text += editHelp;
    }
    return ToQString(text);
}

void SetHelp(QWidget& control, const QString& help) {
    if (control.toolTip() != help) control.setToolTip(help);
    if (control.accessibleDescription() != help) control.setAccessibleDescription(help);
}

}  // namespace

void ApplyControlHelp(const DialogTemplate& dialogTemplate, std::span<const BuiltControl> controls, bool englishUnits) {
    for (const ControlHelpTemplate& row : dialogTemplate.help) {
        const BuiltControl* control = row.controlId != kNoControlId ? ControlById(controls, row.controlId) : nullptr;
        const QString help = HelpText(row, control, dialogTemplate.editHelp, englishUnits);
        if (control != nullptr) SetHelp(*control->widget, help);
        if (row.label.empty()) continue;
        if (QWidget* label = LabelByText(dialogTemplate, controls, row.label)) SetHelp(*label, help);
    }
}

}  // namespace resonara
