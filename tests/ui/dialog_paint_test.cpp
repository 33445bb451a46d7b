/*
 * Checks painting on a dialog that SetUp creates from the locked template. It covers the image of
 * the client area, where a paint hook draws red over the erased background, the repaint that
 * Invalidate schedules, and the window icon set through SetIcon.
 */
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "tests/ui/test_dialog.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/platform/program_icon.h"

namespace resonara::testing {
namespace {

class DialogPaintTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dialog_.Create());
    }

    TestDialog dialog_{kLockedTemplate};
};

TEST_F(DialogPaintTest, PaintHookDrawsInClientCoordinatesOnTheErasedBackground) {
    // The image is the size of the client area. On row 10, x 29 is red and x 30 is background, so
    // the red area ends exactly at x 29; both corners stay background.
    const QImage image = dialog_.PaintClientToImage();
    ASSERT_EQ(image.size(), QSize(768, 554));
    const QColor background = dialog_.ClientArea()->palette().color(QPalette::Window);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(29, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(30, 10), background);
    EXPECT_EQ(image.pixelColor(0, 0), background);
    EXPECT_EQ(image.pixelColor(767, 553), background);
}

TEST_F(DialogPaintTest, InvalidateRepaintsTheClientArea) {
    dialog_.ShowWindow();
    // Pending paints from showing are delivered first, so the count taken next is a stable
    // baseline.
    QApplication::processEvents();
    const int before = dialog_.paints;
    dialog_.Invalidate();
    QApplication::processEvents();
    EXPECT_GT(dialog_.paints, before);
}

TEST_F(DialogPaintTest, SetIconBecomesTheWindowIcon) {
    dialog_.SetIcon(LoadIcon(kProgramIconId), true);
    EXPECT_TRUE(dialog_.Window()->windowIcon().availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(dialog_.Window()->windowIcon().availableSizes().contains(QSize(16, 16)));
}

}  // namespace
}  // namespace resonara::testing
