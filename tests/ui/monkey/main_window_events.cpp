// What the monkey does to the main window: types into its fields, clicks its
// buttons and check boxes, chooses its menu and system menu commands,
// presses keys, minimises, restores and repaints it, and does what assistive
// technology does: Press and Toggle actions of its buttons, check boxes and
// menu items.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <span>

#include "tests/ui/main_window_field_ids.h"
#include "tests/ui/monkey/accessible_action.h"
#include "tests/ui/monkey/monkey.h"
#include "ui/enclosure_dlg.h"
#include "ui/platform/system_menu.h"

namespace resonara::monkey {
namespace {

// Built from the exchange table when the program starts: every input field, then every result
// field. A new field is typed into without any change here.
const std::vector<int> kMainFields = MainWindowNumberFields();
// The two response-chart boxes and the three S boxes, each of them a candidate for a click or a
// Toggle.
constexpr int kCheckBoxes[] = {kOutputResponseCheck, kPowerResponseCheck, kS05Check, kS06Check, kS07Check};

struct KeyRow {
    Qt::Key key;
    const char* name;
};

// Key_Backtab stands for Shift+Tab, so one key press covers backward focus movement.
constexpr KeyRow kKeys[] = {
    {Qt::Key_Return, "Enter"}, {Qt::Key_Enter, "keypad Enter"}, {Qt::Key_Escape, "Esc"},
    {Qt::Key_Tab, "Tab"},      {Qt::Key_Backtab, "Shift+Tab"},  {Qt::Key_Space, "Space"},
};

void Click(const CDialog& dialog, int id) { static_cast<QAbstractButton*>(dialog.GetDlgItem(id))->click(); }

// Triggering the item's action runs its command the same way a menu choice does.
void Choose(const CDialog& dialog, int command) { dialog.FindMenuItem(command)->trigger(); }

// A menu item's interface, found under the menu bar by its spoken name.
QAccessibleInterface* MenuItemNamed(QAccessibleInterface* iface, const QString& name) {
    // The search goes depth first through every child and returns the first item whose role is
    // MenuItem and whose Name matches. It skips null children and returns null when nothing at any
    // depth matches.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr) continue;
        if (child->role() == QAccessible::MenuItem && child->text(QAccessible::Name) == name) return child;
        if (QAccessibleInterface* found = MenuItemNamed(child, name)) return found;
    }
    return nullptr;
}

// These are spoken names, so they carry no ampersand, unlike the menu texts "&English" and
// "&Metric".
constexpr const char* kUnitItems[] = {"English", "Metric"};

}  // namespace

// Each row's weight is its share of the total, 105 across the table. For example, "type" is chosen
// 30 times in 105, and "Exit" once in 105.
constexpr Monkey::MainEvent Monkey::kMainEvents[] = {
    {"type", 30, kKeepsRecord, &Monkey::TypeIntoMainField},
    {"Calculate", 8, kEndsWithExchangeOut, &Monkey::ClickCalculate},
    {"check box", 10, kEndsWithExchangeOut, &Monkey::ClickCheckBox},
    {"website", 3, kKeepsRecord, &Monkey::ClickWebsite},
    {"English", 5, kEndsWithExchangeOut, &Monkey::ChooseEnglish},
    {"Metric", 5, kEndsWithExchangeOut, &Monkey::ChooseMetric},
    {"Box Calculator", 6, kKeepsRecord, &Monkey::ChooseBoxCalculator},
    {"Online Help", 3, kKeepsRecord, &Monkey::ChooseOnlineHelp},
    {"About", 2, kKeepsRecord, &Monkey::ChooseAbout},
    {"system About", 1, kKeepsRecord, &Monkey::ChooseSystemAbout},
    {"Exit", 1, kMayEndWindow, &Monkey::ChooseExit},
    {"close", 1, kMayEndWindow, &Monkey::RequestClose},
    {"key", 8, kNoTrait, &Monkey::PressKey},
    {"minimise", 1, kKeepsRecord, &Monkey::Minimise},
    {"restore", 1, kKeepsRecord, &Monkey::Restore},
    {"paint", 3, kKeepsRecord, &Monkey::Paint},
    {"accessible Toggle", 8, kEndsWithExchangeOut, &Monkey::ToggleCheckBoxAccessibly},
    {"accessible Press Calculate", 4, kEndsWithExchangeOut, &Monkey::PressCalculateAccessibly},
    {"accessible Press website", 2, kKeepsRecord, &Monkey::PressWebsiteAccessibly},
    {"accessible Press units item", 3, kEndsWithExchangeOut, &Monkey::PressUnitsItemAccessibly},
};

// The roll falls in [0, total) and is walked down the table, subtracting each weight. For example,
// a roll of 35 passes "type" (35 - 30 = 5), and 5 is below the 8 of "Calculate", so "Calculate" is
// chosen.
const Monkey::MainEvent& Monkey::PickEvent() {
    int total = 0;
    for (const MainEvent& event : kMainEvents) total += event.weight;
    int roll = dice_.Below(total);
    for (const MainEvent& event : kMainEvents) {
        if (roll < event.weight) return event;
        roll -= event.weight;
    }
    // This line is reached only if the weights add up to less than the roll.
    return kMainEvents[0];
}

void Monkey::TypeIntoMainField() {
    // The field id is noted before typing, so the log shows where the text went.
    const int id = dice_.Pick(std::span<const int>(kMainFields));
    Note("field " + std::to_string(id));
    TypeInto(*static_cast<QLineEdit*>(main_->GetDlgItem(id)));
}

void Monkey::ClickCalculate() { Click(*main_, kCalculateButton); }

void Monkey::ClickCheckBox() {
    const int id = dice_.Pick(std::span<const int>(kCheckBoxes));
    // The check box's text is noted before the click changes anything.
    Note(main_->GetDlgItemText(id));
    Click(*main_, id);
}

void Monkey::ClickWebsite() { Click(*main_, kWebsiteButton); }

void Monkey::ChooseEnglish() { Choose(*main_, kUnitsEnglishCommand); }

void Monkey::ChooseMetric() { Choose(*main_, kUnitsMetricCommand); }

void Monkey::ChooseBoxCalculator() { Choose(*main_, kBoxCalculatorCommand); }

void Monkey::ChooseOnlineHelp() { Choose(*main_, kOnlineHelpCommand); }

void Monkey::ChooseAbout() { Choose(*main_, kAboutCommand); }

void Monkey::ChooseSystemAbout() { main_->GetSystemMenu()->FindItem(kSystemAboutCommand)->trigger(); }

void Monkey::ChooseExit() { Choose(*main_, kFileExitCommand); }

// The close box, Alt+F4 and the system menu's Close all come to the same request.
void Monkey::RequestClose() {
    // Below(3) makes each of the three ways equally likely.
    switch (dice_.Below(3)) {
        case 0:
            Note("close box");
            main_->Window()->close();
            break;
        case 1:
            Note("system menu Close");
            main_->SendSysCommand(SC_CLOSE);
            break;
        default:
            Note("close request");
            main_->RequestClose();
            break;
    }
}

// At the control with the focus, as a keyboard does.
void Monkey::PressKey() {
    const KeyRow& key = dice_.Pick(std::span<const KeyRow>(kKeys));
    QWidget* target = main_->Window()->focusWidget();
    // With no control holding the focus, the key goes to the window itself.
    if (target == nullptr) target = main_->Window();
    Note(std::string(key.name) + " at control " + std::to_string(main_->GetFocusId()));
    QTest::keyClick(target, key.key);
}

void Monkey::ToggleCheckBoxAccessibly() {
    const int id = dice_.Pick(std::span<const int>(kCheckBoxes));
    Note(main_->GetDlgItemText(id));
    // A missing Toggle action is recorded as a finding, and the run goes on.
    if (!DoAccessibleAction(main_->GetDlgItem(id), kToggle)) {
        findings_.Add("check box " + std::to_string(id) + " offers no Toggle");
    }
}

void Monkey::PressCalculateAccessibly() {
    if (!DoAccessibleAction(main_->GetDlgItem(kCalculateButton), kPress)) {
        findings_.Add("\"Calculate\" offers no Press");
    }
}

void Monkey::PressWebsiteAccessibly() {
    if (!DoAccessibleAction(main_->GetDlgItem(kWebsiteButton), kPress)) {
        findings_.Add("the website button offers no Press");
    }
}

void Monkey::PressUnitsItemAccessibly() {
    const char* name = dice_.Pick(std::span<const char* const>(kUnitItems));
    Note(name);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(main_->Window()->findChild<QMenuBar*>());
    QAccessibleInterface* item = bar != nullptr ? MenuItemNamed(bar, name) : nullptr;
    // A missing menu bar interface, item or action interface is recorded as a finding, and nothing
    // is pressed.
    if (item == nullptr || item->actionInterface() == nullptr) {
        findings_.Add(std::string("no accessible menu item ") + name);
        return;
    }
    item->actionInterface()->doAction(kPress);
    // The pressed command lands in this turn of the event loop, before the next monkey event,
    // matching what DoAccessibleAction does.
    QCoreApplication::processEvents();
}

// Minimising and restoring go through system commands, as the system menu sends them.
void Monkey::Minimise() { main_->SendSysCommand(SC_MINIMIZE); }

void Monkey::Restore() { main_->SendSysCommand(SC_RESTORE); }

void Monkey::Paint() {
    // A null image is taken to mean that the main window painted nothing.
    if (main_->PaintClientToImage().isNull()) findings_.Add("the main window painted nothing");
}

}  // namespace resonara::monkey
