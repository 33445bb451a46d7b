/*
 * Builds a window's system menu as a QMenu owned by that window. The usual items come first. Each
 * item carries its command id in its action's data, and choosing any item passes that id to the
 * callback given at construction. More items and separators can be appended, and FindItem looks an
 * item up by its id.
 */
#include "ui/platform/system_menu.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QVariant>
#include <QWidget>
#include <utility>

#include "chart_qt/qt_text.h"
#include "ui/platform/accessible_menu_items.h"

namespace resonara {
namespace {

struct UsualItem {
    const char* text;
    unsigned id;
    bool needsMinimizeBox;
};

constexpr UsualItem kUsualItems[] = {
    {"Mi&nimize", SC_MINIMIZE, true},
    {"&Close\tAlt+F4", SC_CLOSE, false},
};

}  // namespace

SystemMenu::SystemMenu(QWidget& window, bool minimizeBox, std::function<void(unsigned)> onSystemCommand)
    : menu_(new QMenu(&window)) {
    for (const UsualItem& item : kUsualItems) {
        // Minimize appears only on windows with a minimize box; Close always appears.
        if (!item.needsMinimizeBox || minimizeBox) AppendItem(item.id, item.text);
    }
    // The menu is the connection's context, so the connection ends when the menu is destroyed; the
    // lambda holds its own moved copy of the handler.
    QObject::connect(menu_, &QMenu::triggered, menu_,
                     [handler = std::move(onSystemCommand)](QAction* action) { handler(action->data().toUInt()); });
}

void SystemMenu::AppendSeparator() { menu_->addSeparator(); }

void SystemMenu::AppendItem(unsigned id, std::string_view text) {
    QAction* action = menu_->addAction(ToQString(text));
    action->setData(id);
    // Each appended item, the usual ones included, gets the queued accessible press.
    MakeAccessiblePressQueued(*action);
}

void SystemMenu::Popup(const QPoint& globalPosition) { menu_->popup(globalPosition); }

bool SystemMenu::IsOpen() const { return menu_->isVisible(); }

// Separators are skipped, because their empty data would read as id 0. Returns the first match, or
// null when no item has the id.
QAction* SystemMenu::FindItem(unsigned id) const {
    for (QAction* action : menu_->actions()) {
        if (!action->isSeparator() && action->data().toUInt() == id) return action;
    }
    return nullptr;
}

}  // namespace resonara
