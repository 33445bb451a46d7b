#pragma once

// The widgets behind a CDialog; only dialog.cpp uses them.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/platform/dialog_builder.h"
#include "ui/platform/system_menu.h"

class QMenuBar;

namespace resonara {

class CDialog;

// A Qt object that hands what happens to it on to its dialog.
template <class QtBase>
class DialogBound : public QtBase {
protected:
    template <class... QtArgs>
    explicit DialogBound(CDialog& dialog, QtArgs... qtArgs) : QtBase(qtArgs...), dialog_(dialog) {}

    CDialog& dialog_;
};

// The top-level widget: its close box is the dialog's close request, and
// files dropped on it, when it takes them, go to the dialog.
class DialogWindow final : public DialogBound<QWidget> {
public:
    DialogWindow(CDialog& dialog, QWidget* parent, Qt::WindowFlags flags) : DialogBound(dialog, parent, flags) {}
    CDialog& Dialog() const { return dialog_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The client area below the menu bar: the window's paint goes here, under
// the controls, and a right click on its background opens the system menu.
// Labels let the mouse through to it, so it shows their tooltips.
class ClientWidget final : public DialogBound<QWidget> {
public:
    ClientWidget(CDialog& dialog, QWidget* parent) : DialogBound(dialog, parent) {}

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// Watches the keys of the window and all its controls before they do.
class DialogKeys final : public DialogBound<QObject> {
public:
    DialogKeys(CDialog& dialog, QObject* parent) : DialogBound(dialog, parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct DialogParts {
    QPointer<DialogWindow> window;  // may go first when an owner's window is destroyed
    ClientWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    std::vector<BuiltControl> controls;
    std::unique_ptr<SystemMenu> systemMenu;

    ~DialogParts();
};

}  // namespace resonara
