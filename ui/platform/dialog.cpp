/*
 * Builds, runs and tears down a dialog's window from its template. Create() makes the top-level
 * window with flags from the frame bits, the fixed-size client area, the controls and menu bar,
 * the system menu and one key filter over all of them, then runs OnInitDialog(). DoModal() chains
 * Create(), centring, showing and Services().RunModal(). EndDialog() records the code, hides the
 * window and quits RunModalLoop()'s loop if one is running. UpdateData() wraps DoDataExchange() in
 * one DataExchange.
 */
#include "ui/platform/dialog.h"

#include <QAccessible>
#include <QEventLoop>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

#include "chart_qt/qt_text.h"
#include "ui/platform/accessible_names.h"
#include "ui/platform/accessible_roles.h"
#include "ui/platform/application.h"
#include "ui/platform/control_help.h"
#include "ui/platform/dialog_window.h"

namespace resonara {
namespace {

struct FrameFlagRow {
    unsigned frame;
    Qt::WindowFlags flags;
};

// Each frame bit adds its title-bar buttons, and CustomizeWindowHint in WindowFlagsFor() keeps Qt
// from adding others. Example: kSystemMenu | kMinimizeBox gives the system menu, close and
// minimise buttons but no maximise button.
constexpr FrameFlagRow kFrameFlags[] = {
    {kSystemMenu, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
    {kMinimizeBox, Qt::WindowMinimizeButtonHint},
    {kMaximizeBox, Qt::WindowMaximizeButtonHint},
};

// A window with an owner is the owner's dialog and stays above it.
Qt::WindowFlags WindowFlagsFor(unsigned frame, bool owned) {
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    for (const FrameFlagRow& row : kFrameFlags) {
        if ((frame & row.frame) != 0) flags |= row.flags;
    }
    return flags;
}

}  // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, CDialog* owner) : template_(dialogTemplate), owner_(owner) {}

CDialog::~CDialog() { DestroyWindow(); }

int CDialog::DoModal() {
    if (!Create()) return -1;
    // Modality is set before the window is shown, because Qt applies it at show time.
    Window()->setWindowModality(Qt::ApplicationModal);
    CenterWindow();
    // OnInitDialog() may already have called EndDialog(); the window is then never shown and the
    // run is skipped.
    if (!ended_) {
        ShowWindow();
        Services().RunModal(*this);
    }
    const int code = ended_ ? endCode_ : -1;
    DestroyWindow();
    return code;
}

bool CDialog::Create() {
    if (HasWindow()) return false;
    // Each run starts unended with code 0, so an earlier run's EndDialog() does not end this one
    // at once.
    ended_ = false;
    endCode_ = 0;
    parts_ = std::make_unique<DialogParts>();
    QWidget* ownerWindow = owner_ != nullptr ? owner_->Window() : nullptr;
    auto* window = new DialogWindow(*this, ownerWindow, WindowFlagsFor(template_.frame, ownerWindow != nullptr));
    parts_->window = window;
    window->setWindowTitle(ToQString(template_.caption));
    window->setFont(DialogFont());

    // Screen readers hear a frame or a dialog by its caption as spoken, and
    // nothing of the controls the template keeps hidden.
    SetAccessibleRole(*window, ownerWindow != nullptr ? QAccessible::Dialog : QAccessible::Window);
    window->setAccessibleName(ToQString(SpokenCaption(template_.caption)));

    parts_->client = new ClientWidget(*this, window);
    LeaveHiddenChildrenOut(*parts_->client);
    // The client area takes the template's size in pixels. With SetFixedSize below, the window
    // fits it plus the menu bar and cannot be resized.
    parts_->client->setFixedSize(HorizontalUnitsToPixels(template_.width), VerticalUnitsToPixels(template_.height));
    BuiltDialog built = BuildDialog(template_, *window, *parts_->client, [this](int id) { SendCommand(id); });
    parts_->menuBar = built.menuBar;
    parts_->controls = std::move(built.controls);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (parts_->menuBar != nullptr) layout->setMenuBar(parts_->menuBar);
    layout->addWidget(parts_->client);

    if ((template_.frame & kSystemMenu) != 0) {
        parts_->systemMenu = std::make_unique<SystemMenu>(*window, (template_.frame & kMinimizeBox) != 0,
                                                          [this](unsigned id) { OnSysCommand(id); });
    }
    // The system menu and the menu bar keep their own keys.
    auto* keys = new DialogKeys(*this, window);
    // One DialogKeys filter watches the window, the client area and each control, so the dialog
    // sees keys whichever of them has focus.
    window->installEventFilter(keys);
    parts_->client->installEventFilter(keys);
    for (const BuiltControl& control : parts_->controls) control.widget->installEventFilter(keys);

    // OnInitDialog() runs on the complete window, so its exchange out finds every control;
    // returning false leaves focus placement to the override.
    if (OnInitDialog()) FocusFirstTabStop();
    return true;
}

void CDialog::ShowWindow() {
    if (QWidget* window = Window()) window->show();
}

void CDialog::RunModalLoop() {
    // Entering after the end would wait for a quit that never comes.
    if (ended_ || !HasWindow()) return;
    QEventLoop loop;
    // modalLoop_ points at this stack loop only while exec() runs, so EndDialog() can quit it and
    // nothing dangles afterwards.
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

void CDialog::DestroyWindow() { parts_.reset(); }

void CDialog::EndDialog(int code) {
    ended_ = true;
    endCode_ = code;
    if (QWidget* window = Window()) window->hide();
    if (modalLoop_ != nullptr) modalLoop_->quit();
}

bool CDialog::UpdateData(bool saveAndValidate) {
    if (!HasWindow()) return false;
    DataExchange exchange(*this, saveAndValidate, ShowsEnglishUnits());
    DoDataExchange(exchange);
    // Names and help that carry a unit follow the unit system the exchange just showed.
    if (!saveAndValidate) {
        ApplyAccessibleNames(template_, parts_->controls);
        ApplyControlHelp(template_, parts_->controls, ShowsEnglishUnits());
    }
    // This is false as soon as a field fails to parse, and OnOK() then keeps the dialog open.
    return !exchange.Failed();
}

void CDialog::LoadAccelerators(std::span<const Accelerator> table) {
    QWidget* window = Window();
    if (window == nullptr) return;
    for (const Accelerator& accelerator : table) {
        // Each shortcut is a child of the window and goes with it. Calling again adds more
        // shortcuts rather than replacing the old ones.
        auto* shortcut = new QShortcut(QKeySequence(ToQString(accelerator.keys)), window);
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [this, command = accelerator.command] { SendCommand(command); });
    }
}

void CDialog::DragAcceptFiles(bool accept) {
    if (QWidget* window = Window()) window->setAcceptDrops(accept);
}

void CDialog::OnDropFiles(const std::vector<std::string>&) {}

void CDialog::Announce(std::string_view text) {
    QWidget* window = Window();
    if (window == nullptr) return;
    const QString description = ToQString(text);
    // Qt reports a new description by itself. An unchanged one would be silent, so the change
    // event is sent by hand.
    if (window->accessibleDescription() != description) {
        window->setAccessibleDescription(description);
        return;
    }
    QAccessibleEvent unchanged(window, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&unchanged);
}

int CDialog::MessageBox(std::string_view text, std::string_view caption, unsigned flags) {
    return Services().MessageBox(this, text, caption, flags);
}

QWidget* CDialog::Window() const { return HasWindow() ? parts_->window.data() : nullptr; }

QWidget* CDialog::ClientArea() const { return HasWindow() && parts_->window != nullptr ? parts_->client : nullptr; }

CDialog* CDialog::FromWindow(const QWidget* window) {
    // Only a DialogWindow maps back; any other widget, or null, gives null.
    const auto* dialogWindow = dynamic_cast<const DialogWindow*>(window);
    return dialogWindow != nullptr ? &dialogWindow->Dialog() : nullptr;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(DataExchange&) {}

bool CDialog::ShowsEnglishUnits() const { return false; }

void CDialog::CenterWindow() {
    QWidget* window = Window();
    // adjustSize() first gives the frame its laid-out size. Example: a 400×300 frame over a
    // 1920×1080 available area moves its top-left to about (760, 390).
    window->adjustSize();
    const QWidget* ownerWindow = owner_ != nullptr ? owner_->Window() : nullptr;
    const QRect area = ownerWindow != nullptr ? ownerWindow->frameGeometry() : window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

}  // namespace resonara
