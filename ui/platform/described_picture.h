#pragma once

#include <QPointer>
#include <QWidget>
#include <string_view>

class QRect;

namespace resonara {

// A picture that a window paints on its client area, as assistive technology
// sees it: an image over the picture's rectangle, with a name and a
// description in words. It draws nothing, lets the mouse through and takes no
// focus, so the window looks and works as it does without it.
class DescribedPicture {
public:
    // The image belongs to `client` and goes with it; this object may outlive both.
    DescribedPicture(QWidget& client, const QRect& area);

    // Sets what is new; a screen reader hears of a change only when there is one.
    void Describe(std::string_view name, std::string_view description);

    // Null once the client area is gone.
    QWidget* Widget() const { return image_; }

private:
    QPointer<QWidget> image_;
};

}  // namespace resonara
