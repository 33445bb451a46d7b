/*
 * Covers the dialog's paint and window-level look: repaint requests, the minimized state and the
 * icon. PaintClientToImage runs the same background fill and OnPaint into an offscreen RGB32 image
 * at the client area's size, so the picture can be taken without the screen.
 */
#include "ui/platform/dialog.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "chart_qt/qt_surface.h"

namespace resonara {

void CDialog::Invalidate() {
    // update only schedules a repaint; painting happens later in the event loop.
    if (QWidget* client = ClientArea()) client->update();
}

bool CDialog::IsIconic() const {
    const QWidget* window = Window();
    return window != nullptr && window->isMinimized();
}

// One icon carries both sizes, so the big and the small icon are the same call.
void CDialog::SetIcon(const QIcon& icon, bool /*big*/) {
    if (QWidget* window = Window()) window->setWindowIcon(icon);
}

void CDialog::EraseBackground(QtSurface& surface) const {
    const QWidget* client = ClientArea();
    if (client == nullptr) return;
    // The palette's Window color fills the area; its alpha is dropped.
    const QColor background = client->palette().color(QPalette::Window);
    surface.FillRect(surface.ClientRect(),
                     {static_cast<std::uint8_t>(background.red()), static_cast<std::uint8_t>(background.green()),
                      static_cast<std::uint8_t>(background.blue())});
}

QImage CDialog::PaintClientToImage() {
    QWidget* client = ClientArea();
    if (client == nullptr) return {};
    QImage image(client->size(), QImage::Format_RGB32);
    {
        QtSurface surface(image);
        EraseBackground(surface);
        OnPaint(surface);
    }
    return image;
}

// By default nothing is drawn beyond the erased background.
void CDialog::OnPaint(QtSurface&) {}

}  // namespace resonara
