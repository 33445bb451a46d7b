#pragma once

class QAbstractButton;

namespace resonara {

// Gives a command button or check box an accessible interface whose Press
// (push button) and Toggle (check box) actions click it, so assistive
// technology runs the control's command exactly as the mouse and Space do.
// Qt's own interface toggles a check box without a click, which leaves the
// command unrun. The click comes from the event loop, not from inside the
// action: an accessibility client waiting on the action's answer is not held
// up by a message box or window that the command opens. Like a mouse click,
// it does nothing while the control is hidden, disabled or behind a modal
// window.
void MakeAccessibleActionsClick(QAbstractButton& button);

}  // namespace resonara
