// The About window, opened from the Help menu: dialog 100 with its caption,
// label, icon and OK button; OK, Enter, Esc and the close box end it.
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "tests/ui/window_test_helpers.h"

namespace resonara::testing {
namespace {

using AboutWindowTest = MainWindowTest;

// The checks go to ExpectModal before the menu command is chosen, and the dialog is examined
// inside that callback.
TEST_F(AboutWindowTest, HelpAboutOpensDialog100WithLabelIconAndOk) {
    services_.ExpectModal([this](CDialog& about) {
        EXPECT_EQ(about.Template().id, 100);
        EXPECT_EQ(about.Owner(), &window_);
        EXPECT_TRUE(about.Window()->isVisible());
        EXPECT_EQ(about.Window()->windowTitle().toStdString(), "About Resonara 2.0");

        bool hasVersionLabel = false;
        bool hasIcon = false;
        // The version text and the icon may sit on any label of the client area, so every label is
        // scanned; the icon is a label whose pixmap is not null.
        for (const QLabel* label : about.ClientArea()->findChildren<QLabel*>()) {
            hasVersionLabel = hasVersionLabel || label->text() == "Resonara Version 2.0";
            hasIcon = hasIcon || !label->pixmap().isNull();
        }
        EXPECT_TRUE(hasVersionLabel);
        EXPECT_TRUE(hasIcon);

        auto* ok = qobject_cast<QPushButton*>(about.GetDlgItem(IDOK));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text().toStdString(), "OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(about.Window()->windowModality(), Qt::ApplicationModal);
        // Clicking OK inside the callback ends the dialog, so EndCode must then be IDOK.
        Click(about, IDOK);
        EXPECT_TRUE(about.IsEnded());
        EXPECT_EQ(about.EndCode(), IDOK);
    });
    ChooseMenu(window_, kAboutCommand);
    // Ending the dialog must leave the main window open.
    EXPECT_FALSE(window_.IsEnded());
}

struct EndingWay {
    const char* name;
    std::function<void(CDialog&)> end;
    int code;
};

// Enter gives IDOK because OK is the default button; Esc and the close box both give IDCANCEL.
const EndingWay kEndingWays[] = {
    {"Enter", [](CDialog& about) { PressKey(about.Window(), Qt::Key_Return); }, IDOK},
    {"Esc", [](CDialog& about) { PressKey(about.Window(), Qt::Key_Escape); }, IDCANCEL},
    {"close box", [](CDialog& about) { about.Window()->close(); }, IDCANCEL},
};

// Each opening makes a new window, so one opening per way.
TEST_F(AboutWindowTest, EnterEscAndTheCloseBoxEndIt) {
    for (const EndingWay& way : kEndingWays) {
        SCOPED_TRACE(way.name);
        int code = 0;
        // code is captured by reference, so the end code read inside the callback is still there
        // after ChooseMenu returns.
        services_.ExpectModal([&](CDialog& about) {
            way.end(about);
            code = about.EndCode();
        });
        ChooseMenu(window_, kAboutCommand);
        EXPECT_EQ(code, way.code);
    }
    // None of the three ways of ending the dialog may end the main window.
    EXPECT_FALSE(window_.IsEnded());
}

}  // namespace
}  // namespace resonara::testing
