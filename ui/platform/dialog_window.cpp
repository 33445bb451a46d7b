#include "ui/platform/dialog_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>
#include <string>
#include <vector>

#include "chart_qt/qt_surface.h"
#include "ui/platform/dialog.h"

namespace resonara {

// The window never closes by itself: it goes when the dialog's run is over.
void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    dialog_.OnClose();
}

namespace {

// The local files a drag carries, as the file system spells their paths.
std::vector<std::string> DroppedFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr) return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return paths;
}

}  // namespace

void DialogWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void DialogWindow::dropEvent(QDropEvent* event) {
    const std::vector<std::string> paths = DroppedFiles(event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    dialog_.OnDropFiles(paths);
}

namespace {

// The topmost shown child under `pos` that has a tooltip; group boxes sit
// at the back, so a label inside one wins.
const QWidget* ChildWithToolTipAt(const QWidget& client, QPoint pos) {
    const QObjectList& children = client.children();
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14's std::views do not take a QList.
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        const auto* widget = qobject_cast<const QWidget*>(*child);
        if (widget != nullptr && widget->isVisible() && !widget->toolTip().isEmpty() &&
            widget->geometry().contains(pos)) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace

bool ClientWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto& help = static_cast<const QHelpEvent&>(*event);
    if (const QWidget* child = ChildWithToolTipAt(*this, help.pos())) {
        QToolTip::showText(help.globalPos(), child->toolTip(), this, child->geometry());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void ClientWidget::paintEvent(QPaintEvent*) {
    QtSurface surface(*this);
    dialog_.OnPaint(surface);
}

// Controls that use the right button (edits) keep the event; static
// controls let it through, so it reaches here.
void ClientWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) return;
    dialog_.OpenSystemMenu(*this, event->pos().x(), event->pos().y());
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && dialog_.HandleKey(static_cast<const QKeyEvent&>(*event))) return true;
    return QObject::eventFilter(watched, event);
}

DialogParts::~DialogParts() {
    systemMenu.reset();
    delete window.data();
}

}  // namespace resonara
