/*
 * Routes a dialog's commands and keys. SendCommand() offers each id to the window's OnCommand()
 * and falls back to the base table for IDOK and IDCANCEL. HandleKey() maps Alt+Space, Enter, Esc
 * and F10 to the system menu, a command or the menu bar. Enter, Esc and the close request go
 * through SendUnlessDisabled(), so a disabled control of that id silences them.
 */
#include "ui/platform/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPoint>
#include <QWidget>

#include "ui/platform/dialog_window.h"

namespace resonara {
namespace {

bool IsPushButton(ControlKind kind) { return kind == ControlKind::DefaultButton || kind == ControlKind::Button; }

}  // namespace

// The window's own handlers first; OK and Cancel processing unless it has its own.
void CDialog::SendCommand(int id) {
    static constexpr CommandRow<CDialog> kBaseCommands[] = {
        {IDOK, &CDialog::OnOK},
        {IDCANCEL, &CDialog::OnCancel},
    };
    // An OnCommand() that takes IDOK or IDCANCEL replaces OnOK() or OnCancel() outright.
    if (!OnCommand(id)) RunCommand(*this, kBaseCommands, id);
}

void CDialog::SendSysCommand(unsigned id) { OnSysCommand(id); }

void CDialog::RequestClose() { OnClose(); }

void CDialog::OnOK() {
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { SendUnlessDisabled(IDCANCEL); }

void CDialog::OnSysCommand(unsigned id) {
    QWidget* window = Window();
    // Only the bits kSystemCommandMask keeps pick the case; unlisted ids do nothing.
    switch (id & kSystemCommandMask) {
        case SC_CLOSE: OnClose(); break;
        case SC_MINIMIZE:
            if (window != nullptr) window->showMinimized();
            break;
        case SC_RESTORE:
            if (window != nullptr) window->showNormal();
            break;
        default: break;
    }
}

bool CDialog::OnCommand(int) { return false; }

bool CDialog::HandleKey(const QKeyEvent& event) {
    // Masking KeypadModifier lets keypad Enter act as Return.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Space && modifiers == Qt::AltModifier && GetSystemMenu() != nullptr) {
        OpenSystemMenu(*ClientArea(), 0, 0);
        return true;
    }
    // Any other modifier, Shift+Enter for one, leaves the key to the control.
    if (modifiers != Qt::NoModifier) return false;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: SendUnlessDisabled(EnterCommand()); return true;
        case Qt::Key_Escape: SendUnlessDisabled(IDCANCEL); return true;
        case Qt::Key_F10: return OpenMenuBar();
        default: return false;
    }
}

void CDialog::SendUnlessDisabled(int id) {
    // An id with no control still sends, so Esc cancels even in a dialog without a Cancel button.
    if (const QWidget* control = GetDlgItem(id); control != nullptr && !control->isEnabled()) return;
    SendCommand(id);
}

// A push button with the focus stands in for the default button.
int CDialog::EnterCommand() const {
    // Example: with focus on a Button of id 7, Enter sends 7; with focus in an edit, Enter sends
    // the default button's id.
    const QWidget* focus = Window()->focusWidget();
    for (const BuiltControl& control : parts_->controls) {
        if (control.widget == focus && IsPushButton(control.kind)) return control.id;
    }
    return DefaultButtonId();
}

int CDialog::DefaultButtonId() const {
    for (const BuiltControl& control : parts_->controls) {
        if (control.kind == ControlKind::DefaultButton) return control.id;
    }
    return IDOK;
}

// Qt's menu bar takes the keyboard when Alt goes down and up alone, watching
// the window's keys; F10 hands it the same three events.
bool CDialog::OpenMenuBar() {
    QWidget* window = Window();
    // Returning false lets F10 go on to the focused control.
    if (window == nullptr || parts_->menuBar == nullptr || !parts_->menuBar->isVisible()) return false;
    QKeyEvent altOverride(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    // The event is ignored, as Qt sends it, so no shortcut claims Alt and the menu bar sees the
    // press and release.
    altOverride.ignore();
    QApplication::sendEvent(window, &altOverride);
    QKeyEvent altPress(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(window, &altPress);
    QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(window, &altRelease);
    return true;
}

void CDialog::OpenSystemMenu(const QWidget& at, int x, int y) {
    if (SystemMenu* menu = GetSystemMenu()) menu->Popup(at.mapToGlobal(QPoint(x, y)));
}

}  // namespace resonara
