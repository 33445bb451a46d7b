#include "ui/platform/control_help.h"

#include <QWidget>
#include <string>

#include "chart_qt/qt_text.h"

namespace resonara {
namespace {

QWidget* ControlById(std::span<const BuiltControl> controls, int id) {
    for (const BuiltControl& control : controls) {
        if (control.id == id) return control.widget;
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

// The row's text with every unit mark read in the unit system in force.
QString HelpText(const ControlHelpTemplate& row, bool englishUnits) {
    const std::string_view unit = englishUnits ? row.units.english : row.units.metric;
    std::string text(row.text);
    for (std::size_t at = text.find(kUnitMark); at != std::string::npos; at = text.find(kUnitMark, at + unit.size())) {
        text.replace(at, kUnitMark.size(), unit);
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
        const QString help = HelpText(row, englishUnits);
        QWidget* control = row.controlId != kNoControlId ? ControlById(controls, row.controlId) : nullptr;
        if (control != nullptr) SetHelp(*control, help);
        if (row.label.empty()) continue;
        if (QWidget* label = LabelByText(dialogTemplate, controls, row.label)) SetHelp(*label, help);
    }
}

}  // namespace resonara
