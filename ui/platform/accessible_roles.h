#pragma once

#include <QAccessible>

class QObject;
class QWidget;

namespace resonara {

// What assistive technology is told about widgets whose kind Qt cannot know.

// The widget reports `role` (a frame, a dialog, an image) where Qt gives a
// plain widget the role of a filler.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// The children of `container` that are hidden on their own (a control the
// template hides, which nobody ever sees or reaches) are left out of the
// children a screen reader walks. The container keeps Qt's filler role.
void LeaveHiddenChildrenOut(QWidget& container);

// Qt caches an object's interface the first time anybody asks, which may be
// before the object was marked for an interface of class Ours; such a cached
// one is dropped, so the next ask makes ours.
template <class Ours>
void DropCachedInterfaceUnless(QObject& object) {
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&object);
    if (cached != nullptr && dynamic_cast<Ours*>(cached) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
}

}  // namespace resonara
