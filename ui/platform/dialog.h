#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/platform/command_table.h"
#include "ui/platform/data_exchange.h"
#include "ui/platform/dialog_template.h"
#include "ui/platform/platform_services.h"
#include "ui/platform/system_menu.h"

class QAction;
class QEventLoop;
class QIcon;
class QImage;
class QKeyEvent;
class QWidget;

namespace resonara {

class QtSurface;
struct DialogParts;

// A key that sends a command to its window while the window is active.
struct Accelerator {
    std::string_view keys;  // as QKeySequence reads them: "Ctrl+S"
    int command = 0;
};

// A dialog built from a template: the base of every window.
//
// The object outlives its window: the window (top-level widget, optional menu
// bar, client area with the controls) is built by Create() or DoModal() and
// destroyed by DestroyWindow() or at the end of DoModal(), so each run starts
// from the template. Between runs the object keeps its own data.
//
// Routing: a click on a button or check box (or its accessible Press or
// Toggle action) and a menu choice send the control's or item's id to
// SendCommand(), which hands it to the window's OnCommand(); ids 1 and 2 the
// window does not take run OnOK() and OnCancel(). Enter sends the command
// of the focused push button, or else of the default button (1 without one);
// Esc and the close box (through OnClose()) send 2; none of them does
// anything while the control of that id exists and is disabled. System menu
// choices reach OnSysCommand().
//
// Everything runs on the user-interface thread.
class CDialog {
public:
    // REQUIRES: `dialogTemplate` is static data; `owner`, if any, outlives every run.
    explicit CDialog(const DialogTemplate& dialogTemplate, CDialog* owner = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Builds and initialises the window, shows it centred over the owner's
    // window (or the screen) with every other window blocked, runs it through
    // Services().RunModal() and destroys it. Returns the end code: IDOK,
    // IDCANCEL or what EndDialog() was given; -1 if the window already
    // exists or the run returned without the dialog ending.
    int DoModal();

    // The steps of DoModal() for callers that drive the window themselves
    // (tests, the modal loop). Create() builds the window and runs the
    // initialisation, unshown; false if the window already exists.
    bool Create();
    void ShowWindow();
    // The real modal loop: returns once the dialog ends. REQUIRES: shown.
    void RunModalLoop();
    void DestroyWindow();
    bool HasWindow() const { return parts_ != nullptr; }

    // Ends the run with `code` and hides the window; the window itself goes
    // when the run is over.
    void EndDialog(int code);
    bool IsEnded() const { return ended_; }
    int EndCode() const { return endCode_; }

    // Data exchange over DoDataExchange(): true moves the controls' texts into
    // the fields, false the fields into the controls. Returns false when a
    // field did not parse (see DataExchange).
    bool UpdateData(bool saveAndValidate = true);

    // As a click on the control or a choice of the menu item with this id.
    void SendCommand(int id);
    // As a choice in the system menu.
    void SendSysCommand(unsigned id);
    // As the close box or Alt+F4.
    void RequestClose();

    // Controls, by template id; null, empty or false without such a control.
    // The first control in template order wins when ids repeat.
    QWidget* GetDlgItem(int id) const;
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, std::string_view text);
    bool IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, bool checked);
    // Moves the focus to the control and selects an edit's whole text.
    void GotoDlgCtrl(int id);
    // The id of the control that has (or will have, while the window is not
    // active) the focus; kNoControlId if none.
    int GetFocusId() const;

    // The menu bar item with this command id, or null.
    QAction* FindMenuItem(int command) const;
    // Null without a window or when the frame has no system menu.
    SystemMenu* GetSystemMenu() const;

    // Repaints the whole client area, its background erased first.
    void Invalidate();
    bool IsIconic() const;
    void SetIcon(const QIcon& icon, bool big);
    // Fills the whole client area with the window's background colour, as is
    // done before every paint; a minimised window's paint uses it behind its icon.
    void EraseBackground(QtSurface& surface) const;
    // What the paint hook draws on a freshly erased client area, as an image.
    QImage PaintClientToImage();

    // A message box owned by this window, through Services().
    int MessageBox(std::string_view text, std::string_view caption, unsigned flags = MB_OK);

    // Each key of `table` sends its command through SendCommand() while the
    // window is active and not behind a modal one. REQUIRES: the window exists.
    void LoadAccelerators(std::span<const Accelerator> table);

    // Whether files dropped on the window reach OnDropFiles(); they do not
    // until this is called. REQUIRES: the window exists.
    void DragAcceptFiles(bool accept = true);

    // Makes `text` the window's accessible description and tells assistive
    // technology, also when it is the same as before: what a screen reader may
    // say after a command that leaves the focus where it was.
    void Announce(std::string_view text);

    // The top-level widget and the client area below the menu bar; null without a window.
    QWidget* Window() const;
    QWidget* ClientArea() const;
    CDialog* Owner() const { return owner_; }
    const DialogTemplate& Template() const { return template_; }
    // The dialog whose top-level widget `window` is, or null.
    static CDialog* FromWindow(const QWidget* window);

protected:
    // The base does one data exchange out. Return true to have the focus put
    // on the first control in template order that is shown, enabled and a tab stop.
    virtual bool OnInitDialog();
    // The base exchanges nothing.
    virtual void DoDataExchange(DataExchange& dx);
    // Which unit system's texts the exchange shows on labels and the help rows
    // give the controls after an exchange out; the base: metric.
    virtual bool ShowsEnglishUnits() const;
    // Data exchange in; ends with IDOK only when it succeeds.
    virtual void OnOK();
    // Ends with IDCANCEL; no exchange.
    virtual void OnCancel();
    // The close request: sends command 2 as Esc does.
    virtual void OnClose();
    // SC_CLOSE is the close request, SC_MINIMIZE and SC_RESTORE act on the window; others are ignored.
    virtual void OnSysCommand(unsigned id);
    // Paints the client area, already erased, under the controls. The base draws nothing.
    virtual void OnPaint(QtSurface& surface);
    // Files dropped on a window that accepts them, their paths as the file
    // system spells them; the base does nothing.
    virtual void OnDropFiles(const std::vector<std::string>& paths);
    // Runs the window's own handler of a command id, usually from its
    // CommandRow table through RunCommand(); false when it has none. The base has none.
    virtual bool OnCommand(int id);

private:
    friend class DialogWindow;
    friend class ClientWidget;
    friend class DialogKeys;

    // Alt+Space, Enter, Esc and F10; true when the key was the dialog's.
    bool HandleKey(const QKeyEvent& event);
    void SendUnlessDisabled(int id);
    int EnterCommand() const;
    int DefaultButtonId() const;
    void OpenSystemMenu(const QWidget& at, int x, int y);
    // As a press and release of Alt: the menu bar takes the keyboard, its first
    // menu marked; false without a menu bar.
    bool OpenMenuBar();
    void FocusFirstTabStop();
    void CenterWindow();

    const DialogTemplate& template_;
    CDialog* owner_;
    std::unique_ptr<DialogParts> parts_;
    bool ended_ = false;
    int endCode_ = 0;
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace resonara
