#pragma once

#include <QAccessibleActionInterface>
#include <QString>

class QObject;

namespace resonara::monkey {

// As the accessibility bridge does it: the named action (Press, Toggle) of
// the object's interface, then the event loop's turn, in which a button's
// click lands. False when the object offers no such action.
bool DoAccessibleAction(QObject* object, const QString& action);

inline const QString kPress = QAccessibleActionInterface::pressAction();
inline const QString kToggle = QAccessibleActionInterface::toggleAction();

}  // namespace resonara::monkey
