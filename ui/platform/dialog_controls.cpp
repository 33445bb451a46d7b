/*
 * Gives a dialog's controls their by-id calls: each call looks the widget up among the built
 * controls, in template order, and then works on it as whichever Qt class it turns out to be. Text
 * is read and written for line edits, labels, buttons and group boxes; any other control reads as
 * empty and ignores new text. Menu items are found by the integer kept in each action's data.
 * While HasWindow() is false, GetDlgItem and FindMenuItem return null, so every call built on them
 * does nothing.
 */
#include "ui/platform/dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "chart_qt/qt_text.h"
#include "ui/platform/dialog_window.h"

namespace resonara {
namespace {

// isHidden rather than isVisible, so a control counts as a tab stop even before the window itself
// is shown.
bool IsTabStop(const QWidget& widget) {
    return !widget.isHidden() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus) != 0;
}

QString ControlText(const QWidget& control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
    return {};
}

void FocusControl(QWidget& control) {
    control.setFocus(Qt::OtherFocusReason);
    // Selecting all of an edit's text on focus lets typing replace the old value.
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) edit->selectAll();
}

// A field given a new text shows it from its first character, like a field
// the user has not scrolled: a long number shows its leading digits.
void SetControlText(QWidget& control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    }
    if (auto* label = qobject_cast<QLabel*>(&control)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) button->setText(text);
    if (auto* group = qobject_cast<QGroupBox*>(&control)) group->setTitle(text);
}

}  // namespace

QWidget* CDialog::GetDlgItem(int id) const {
    if (!HasWindow()) return nullptr;
    // The first match in template order wins if two controls share an id.
    for (const BuiltControl& control : parts_->controls) {
        if (control.id == id) return control.widget;
    }
    return nullptr;
}

std::string CDialog::GetDlgItemText(int id) const {
    const QWidget* control = GetDlgItem(id);
    // A missing control reads the same as an empty field.
    return control != nullptr ? ToStdString(ControlText(*control)) : std::string();
}

void CDialog::SetDlgItemText(int id, std::string_view text) {
    if (QWidget* control = GetDlgItem(id)) SetControlText(*control, ToQString(text));
}

bool CDialog::IsDlgButtonChecked(int id) const {
    // qobject_cast of null gives null, so a missing id or a control that is not a button reads as
    // unchecked.
    const auto* button = qobject_cast<const QAbstractButton*>(GetDlgItem(id));
    return button != nullptr && button->isChecked();
}

void CDialog::CheckDlgButton(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id))) button->setChecked(checked);
}

void CDialog::GotoDlgCtrl(int id) {
    if (QWidget* control = GetDlgItem(id)) FocusControl(*control);
}

int CDialog::GetFocusId() const {
    const QWidget* window = Window();
    const QWidget* focus = window != nullptr ? window->focusWidget() : nullptr;
    if (focus == nullptr) return kNoControlId;
    for (const BuiltControl& control : parts_->controls) {
        // A focused widget outside the built controls, such as the menu bar, also gives
        // kNoControlId.
        if (control.widget == focus) return control.id;
    }
    return kNoControlId;
}

QAction* CDialog::FindMenuItem(int command) const {
    if (!HasWindow() || parts_->menuBar == nullptr) return nullptr;
    // Searches one level only: the popup of each menu-bar action, not submenus.
    for (const QAction* popup : parts_->menuBar->actions()) {
        if (popup->menu() == nullptr) continue;
        for (QAction* item : popup->menu()->actions()) {
            // A separator's data is unset and converts to 0, so skipping separators keeps command
            // 0 from matching them.
            if (!item->isSeparator() && item->data().toInt() == command) return item;
        }
    }
    return nullptr;
}

SystemMenu* CDialog::GetSystemMenu() const { return HasWindow() ? parts_->systemMenu.get() : nullptr; }

void CDialog::FocusFirstTabStop() {
    // Template order is the tab order, so this is the control Tab reaches first; if none
    // qualifies, the focus stays where it was.
    for (const BuiltControl& control : parts_->controls) {
        if (!IsTabStop(*control.widget)) continue;
        FocusControl(*control.widget);
        return;
    }
}

}  // namespace resonara
