/*
 * Gives marked widgets an accessible interface that Qt's own factories would not make: either one
 * with a set role, or a container whose child list skips hidden children. Both marking functions
 * install the same factory once, store a dynamic property, and drop a cached interface of another
 * class. MarkedWidgetInterface reads these properties whenever Qt next asks.
 */
#include "ui/platform/accessible_roles.h"

#include <QAccessibleWidget>
#include <QList>
#include <QVariant>
#include <QWidget>

namespace resonara {
namespace {

// Dynamic properties that mark the widgets whose interface is made here.
constexpr char kRoleProperty[] = "resonaraAccessibleRole";
constexpr char kLeavesHiddenOut[] = "resonaraLeavesHiddenOut";

// This class adds nothing but its type, which lets DropCachedInterfaceUnless tell it apart from
// Qt's interface.
class AccessibleWithRole final : public QAccessibleWidget {
public:
    AccessibleWithRole(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

class AccessibleContainer final : public QAccessibleWidget {
public:
    explicit AccessibleContainer(QWidget* container) : QAccessibleWidget(container, QAccessible::Client) {}

    // The list is rebuilt on every call, so showing or hiding a child changes the count at once.
    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        // An index outside the list gives null instead of failing.
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        // A child that is not listed, such as a hidden one, gets -1.
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // Child widgets in creation order, as Qt lists them, less the hidden ones.
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Child windows are skipped. isHidden, unlike isVisible, stays false for a child that
            // is unseen only because its container is, so such a child stays listed.
            if (child != nullptr && !child->isWindow() && !child->isHidden()) children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* MarkedWidgetInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    // The container mark is checked first, so a widget with both marks gets the container and its
    // Client role, not the set role.
    if (widget->property(kLeavesHiddenOut).toBool()) return new AccessibleContainer(widget);
    const QVariant role = widget->property(kRoleProperty);
    // The role is stored as an int property and cast back to the enum here.
    if (role.isValid()) return new AccessibleWithRole(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

// Qt asks the factories installed last first, so this one must follow the
// widgets' own, which QApplication installs.
void InstallFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(MarkedWidgetInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    InstallFactoryOnce();
    widget.setProperty(kRoleProperty, static_cast<int>(role));
    DropCachedInterfaceUnless<AccessibleWithRole>(widget);
}

void LeaveHiddenChildrenOut(QWidget& container) {
    InstallFactoryOnce();
    container.setProperty(kLeavesHiddenOut, true);
    DropCachedInterfaceUnless<AccessibleContainer>(container);
}

}  // namespace resonara
