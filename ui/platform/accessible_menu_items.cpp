/*
 * Gives each menu item marked through MakeAccessiblePressQueued an accessible interface of its
 * own. Marking installs MenuItemInterface once, sets a dynamic property, and drops any interface
 * Qt has already cached, so the next query builds an AccessibleMenuItem. That interface reads
 * name, place and state from the QAction and the QMenu it stands in. Its one action, Press, only
 * queues ChooseFromEventLoop. The queued call checks the menu, the enabled state and modal
 * blocking again when it runs, then closes the menu and triggers the item.
 */
#include "ui/platform/accessible_menu_items.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWindow>

#include "chart_qt/qt_text.h"
#include "ui/platform/accessible_names.h"
#include "ui/platform/accessible_roles.h"

namespace resonara {
namespace {

// The dynamic property that marks an item whose Press is queued.
constexpr char kPressQueued[] = "resonaraPressQueued";

// The menu an item stands in; a menu bar's popups and the system menu hold their items alone.
QMenu* MenuOf(const QAction& item) {
    // The first QMenu among the widgets holding the action wins. An action in no QMenu gives null,
    // which makes its interface invalid and its Press a no-op.
    for (QObject* object : item.associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(object)) return menu;
    }
    return nullptr;
}

// The window whose menu bar or system menu holds `menu`.
const QWidget* OwnerWindow(const QMenu& menu) {
    // A menu without a parent widget is a window of its own, so it counts as its own owner.
    return menu.parentWidget() != nullptr ? menu.parentWidget()->window() : &menu;
}

bool BlockedByModalWindow(const QMenu& menu) {
    const QWindow* modal = QGuiApplication::modalWindow();
    // With no modal window open nothing is blocked; with one open, only menus owned by that modal
    // window may act.
    return modal != nullptr && OwnerWindow(menu)->windowHandle() != modal;
}

void ChooseFromEventLoop(QAction& item) {
    QMetaObject::invokeMethod(
        &item,
        [&item] {
            // These checks run when the queued call lands, because the item, its menu or a modal
            // window may have changed since the client pressed.
            QMenu* menu = MenuOf(item);
            if (menu == nullptr || !item.isEnabled() || BlockedByModalWindow(*menu)) return;
            // The menu closes before the command runs, as a mouse choice closes it, so a window
            // the command opens does not sit under an open popup.
            menu->hide();
            item.trigger();
        },
        Qt::QueuedConnection);
}

class AccessibleMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit AccessibleMenuItem(QAction* item) : item_(item) {}

    // This turns false once the action is deleted or stands in no menu, and then text, role and
    // actions report nothing.
    bool isValid() const override { return !item_.isNull() && MenuOf(*item_) != nullptr; }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return Menu() != nullptr ? Menu()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Names come only from the action's text, so a client's attempt to set one is ignored.
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        switch (kind) {
            case QAccessible::Name: return ToQString(WithoutMnemonic(ToStdString(item_->text())));
            // For "&Open" the name is "Open" and the accelerator is the Alt+O key sequence.
            case QAccessible::Accelerator: return QKeySequence::mnemonic(item_->text()).toString();
            default: return {};
        }
    }

    QRect rect() const override {
        const QMenu* menu = Menu();
        // A hidden menu lays out no items, so the item reports an empty rectangle.
        if (menu == nullptr || !menu->isVisible()) return {};
        // actionGeometry is in the menu's own coordinates, and only its top-left corner needs
        // mapping to the screen.
        const QRect area = menu->actionGeometry(item_);
        return {menu->mapToGlobal(area.topLeft()), area.size()};
    }

    QAccessible::Role role() const override {
        return isValid() && item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const QMenu* menu = Menu();
        if (menu == nullptr) return state;
        state.invisible = !menu->isVisible() || !item_->isVisible();
        // Separators count as disabled, so they are never focusable.
        state.disabled = !item_->isEnabled() || item_->isSeparator();
        state.focusable = !state.disabled;
        // Focus follows the item the menu currently highlights.
        state.focused = menu->activeAction() == item_;
        state.checkable = item_->isCheckable();
        state.checked = item_->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the action interface is offered; every other kind of interface query gets null.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        // Press is listed only where it could act, so disabled items and separators list no
        // actions.
        return isValid() && item_->isEnabled() && !item_->isSeparator() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override {
        // Press returns at once; the choice happens on a later turn of the event loop.
        if (action == pressAction() && isValid()) ChooseFromEventLoop(*item_);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* Menu() const { return item_.isNull() ? nullptr : MenuOf(*item_); }

    // The QPointer turns null when the action is deleted, so the interface never dereferences a
    // dead item.
    QPointer<QAction> item_;
};

QAccessibleInterface* MenuItemInterface(const QString&, QObject* object) {
    auto* item = qobject_cast<QAction*>(object);
    // Null sends the query on to the other factories, so unmarked actions keep Qt's interface.
    if (item == nullptr || !item->property(kPressQueued).toBool()) return nullptr;
    return new AccessibleMenuItem(item);
}

// Qt asks the factories installed last first, so this one must follow the
// widgets' own, which QApplication installs.
void InstallFactoryOnce() {
    // A function-local static is initialised only once, so marking many items installs the factory
    // a single time.
    static const bool installed = [] {
        QAccessible::installFactory(MenuItemInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace

void MakeAccessiblePressQueued(QAction& item) {
    InstallFactoryOnce();
    item.setProperty(kPressQueued, true);
    DropCachedInterfaceUnless<AccessibleMenuItem>(item);
}

}  // namespace resonara
