#pragma once

class QAction;

namespace resonara {

// Gives a menu item an accessible interface whose Press action chooses it on
// the next turn of the event loop, as a button's Press clicks it: a client
// waiting on the action's answer is not held up by the window or box that
// the command opens. Like a choice with the mouse, the press closes the menu
// it stands in, and does nothing while the item is disabled or its window is
// behind a modal one.
void MakeAccessiblePressQueued(QAction& item);

}  // namespace resonara
