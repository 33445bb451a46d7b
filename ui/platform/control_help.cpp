#include "control_help.h"

#include <QWidget>

#include "qt_text.h"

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

void SetHelp(QWidget& control, const QString& help) {
    if (control.toolTip() != help) control.setToolTip(help);
    if (control.accessibleDescription() != help) control.setAccessibleDescription(help);
}

}  // namespace

void ApplyControlHelp(const DialogTemplate& dialogTemplate, std::span<const BuiltControl> controls,
                      bool englishUnits) {
    for (const ControlHelpTemplate& row : dialogTemplate.help) {
        const QString help = ToQString(englishUnits && !row.english.empty() ? row.english : row.metric);
        QWidget* control = row.controlId != kNoControlId ? ControlById(controls, row.controlId) : nullptr;
        if (control != nullptr) SetHelp(*control, help);
        if (row.label.empty()) continue;
        if (QWidget* label = LabelByText(dialogTemplate, controls, row.label)) SetHelp(*label, help);
    }
}

}  // namespace resonara
