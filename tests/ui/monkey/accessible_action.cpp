/*
 * Runs a named accessibility action on a Qt object the way an assistive tool would. It returns
 * false, having done nothing, when there is no accessible interface, no action interface, or no
 * action of that name.
 */
#include "tests/ui/monkey/accessible_action.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>

namespace resonara::monkey {

bool DoAccessibleAction(QObject* object, const QString& action) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    QAccessibleActionInterface* actions = iface != nullptr ? iface->actionInterface() : nullptr;
    if (actions == nullptr || !actions->actionNames().contains(action)) return false;
    actions->doAction(action);
    // A click queued by the action lands during this turn of the event loop, before the caller
    // checks its effect.
    QCoreApplication::processEvents();
    return true;
}

}  // namespace resonara::monkey
