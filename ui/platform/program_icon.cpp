/*
 * Draws the program's icon in code. Each picture in a small table is painted as a red bar running
 * the full height of a black square, with a black slot cut back into the bar. LoadIcon gathers
 * every picture into one QIcon, and does so only for the program icon id.
 */
#include "ui/platform/program_icon.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace resonara {
namespace {

constexpr IconPicture kProgramIconPictures[] = {
    {32, 7, 25, 2, 5, 9, 23},
    {16, 3, 12, 2, 3, 5, 10},
};

const QColor kIconBackground(0, 0, 0);
const QColor kIconBar(255, 0, 0);

// Both corners are inclusive. Span(7, 25, 0, 31) covers columns 7 through 25, a rect 19 pixels
// wide, because QRect's two-point form counts both ends.
QRect Span(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    return QRect(QPoint(firstColumn, firstRow), QPoint(lastColumn, lastRow));
}

}  // namespace

// Returns null for any size the table does not hold.
const IconPicture* FindProgramIconPicture(int size_px) {
    for (const IconPicture& picture : kProgramIconPictures) {
        if (picture.size_px == size_px) return &picture;
    }
    return nullptr;
}

QImage PaintIconPicture(const IconPicture& picture) {
    QImage image(picture.size_px, picture.size_px, QImage::Format_RGB32);
    image.fill(kIconBackground);
    QPainter painter(&image);
    // The slot is painted after the bar in the background color, so it shows only where it
    // overlaps the bar.
    painter.fillRect(Span(picture.barFirstColumn, picture.barLastColumn, 0, picture.size_px - 1), kIconBar);
    painter.fillRect(Span(picture.slotFirstColumn, picture.slotLastColumn, picture.slotFirstRow, picture.slotLastRow),
                     kIconBackground);
    painter.end();
    return image;
}

QIcon LoadIcon(int id) {
    QIcon icon;
    // Any other id gives an empty QIcon.
    if (id != kProgramIconId) return icon;
    for (const IconPicture& picture : kProgramIconPictures)
        icon.addPixmap(QPixmap::fromImage(PaintIconPicture(picture)));
    return icon;
}

}  // namespace resonara
