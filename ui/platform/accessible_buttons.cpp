#include "ui/platform/accessible_buttons.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QWindow>

#include "chart_qt/qt_text.h"
#include "ui/platform/accessible_names.h"

namespace resonara {
namespace {

// The dynamic property that marks a button whose actions click it.
constexpr char kClickedByActions[] = "resonaraClickedByActions";

bool BlockedByModalWindow(const QWidget& widget) {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal != nullptr && widget.window()->windowHandle() != modal;
}

// What a mouse click needs of the button at the moment it lands.
bool TakesClicks(const QAbstractButton& button) {
    return button.isVisible() && button.isEnabled() && !BlockedByModalWindow(button);
}

void ClickFromEventLoop(QAbstractButton& button) {
    QMetaObject::invokeMethod(
        &button,
        [&button] {
            if (TakesClicks(button)) button.click();
        },
        Qt::QueuedConnection);
}

class AccessibleCommandButton final : public QAccessibleWidget {
public:
    explicit AccessibleCommandButton(QAbstractButton* button)
        : QAccessibleWidget(button, button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return ToQString(WithoutMnemonic(ToStdString(Button().text())));
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button().isDown();
        if (Button().isCheckable()) {
            state.checkable = true;
            state.checked = Button().isChecked();
        }
        if (const auto* push = qobject_cast<const QPushButton*>(&Button())) state.defaultButton = push->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << ClickAction();
        names << QAccessibleWidget::actionNames();
        return names;
    }

    void doAction(const QString& action) override {
        if (action == ClickAction()) {
            ClickFromEventLoop(Button());
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }
    QString ClickAction() const { return Button().isCheckable() ? toggleAction() : pressAction(); }
};

QAccessibleInterface* CommandButtonInterface(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button == nullptr || !button->property(kClickedByActions).toBool()) return nullptr;
    return new AccessibleCommandButton(button);
}

// Qt asks the factories installed last first, so this one must follow the
// widgets' own, which QApplication installs.
void InstallFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(CommandButtonInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace

// Qt caches an object's interface the first time anybody asks, and a button
// already asks while it takes its text; that interface is replaced.
void MakeAccessibleActionsClick(QAbstractButton& button) {
    InstallFactoryOnce();
    button.setProperty(kClickedByActions, true);
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&button);
    if (cached != nullptr && dynamic_cast<AccessibleCommandButton*>(cached) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
}

}  // namespace resonara
