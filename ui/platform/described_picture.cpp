/*
 * Lays an empty child widget with the graphic role over a picture the window paints, letting the
 * mouse through and refusing focus. Describe() then sets its spoken name and description, touching
 * each only when it differs.
 */
#include "ui/platform/described_picture.h"

#include <QRect>
#include <QWidget>

#include "chart_qt/qt_text.h"
#include "ui/platform/accessible_roles.h"

namespace resonara {

DescribedPicture::DescribedPicture(QWidget& client, const QRect& area) : image_(new QWidget(&client)) {
    image_->setGeometry(area);
    image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image_->setFocusPolicy(Qt::NoFocus);
    SetAccessibleRole(*image_, QAccessible::Graphic);
    image_->show();
}

void DescribedPicture::Describe(std::string_view name, std::string_view description) {
    // The pointer is null once the client area has deleted the image, and describing then does
    // nothing.
    if (image_ == nullptr) return;
    const QString spokenName = ToQString(name);
    const QString spokenDescription = ToQString(description);
    if (image_->accessibleName() != spokenName) image_->setAccessibleName(spokenName);
    if (image_->accessibleDescription() != spokenDescription) image_->setAccessibleDescription(spokenDescription);
}

}  // namespace resonara
