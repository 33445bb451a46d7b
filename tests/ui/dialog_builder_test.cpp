/*
 * Checks how a dialog built from a template looks once Create has run: each control's widget type,
 * id, text, styles and alignment, label buddies, pixel geometry from dialog units, client area and
 * menu bar, caption and fixed size, tab order, stacking, icon, and the state initialisation
 * leaves. SetUp creates two dialogs afresh for each test, one from the open template and one from
 * the locked template. Tests that need a different record or flag build their own TestDialog and
 * call Create themselves. Controls are reached through GetDlgItem by id, and labels, which have no
 * id the tests use, by their exact text.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRect>

#include "tests/ui/test_dialog.h"
#include "tests/ui/ui_test_fixture.h"

namespace resonara::testing {
namespace {

class DialogBuilderTest : public UiTest {
protected:
    // ASSERT in SetUp stops the test before its body runs if either dialog fails to build, so test
    // bodies use both windows without checking.
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(open_.Create());
        ASSERT_TRUE(locked_.Create());
    }

    // Returns the first label in the client area whose stored text matches exactly, mnemonic
    // ampersands included, or nullptr when none does.
    QLabel* LabelWithText(CDialog& dialog, const QString& text) {
        for (QLabel* label : dialog.ClientArea()->findChildren<QLabel*>()) {
            if (label->text() == text) return label;
        }
        return nullptr;
    }

    // Built from the template constant only; the widgets exist only after Create in SetUp.
    TestDialog open_{kOpenTemplate};
    TestDialog locked_{kLockedTemplate};
};

TEST_F(DialogBuilderTest, ControlsHaveTheirTemplateKindIdAndText) {
    auto* ok = qobject_cast<QPushButton*>(open_.GetDlgItem(IDOK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    // Only OK is marked as the default push button.
    EXPECT_TRUE(ok->isDefault());
    auto* cancel = qobject_cast<QPushButton*>(open_.GetDlgItem(IDCANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isDefault());

    auto* value = qobject_cast<QLineEdit*>(open_.GetDlgItem(kValueId));
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(value->isReadOnly());
    auto* result = qobject_cast<QLineEdit*>(open_.GetDlgItem(kResultId));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isReadOnly());

    auto* flag = qobject_cast<QCheckBox*>(open_.GetDlgItem(kFlagId));
    ASSERT_NE(flag, nullptr);
    // The text keeps the ampersand as the template writes it.
    EXPECT_EQ(flag->text(), "&Flag");
    EXPECT_NE(qobject_cast<QLabel*>(open_.GetDlgItem(kUnitId)), nullptr);
    EXPECT_EQ(open_.GetDlgItemText(kActionId), "&Action");
    // An id that no control in the template has gives nullptr and empty text rather than failing.
    EXPECT_EQ(open_.GetDlgItem(4711), nullptr);
    EXPECT_EQ(open_.GetDlgItemText(4711), "");
}

TEST_F(DialogBuilderTest, RightAlignedLabelIsAlignedRight) {
    QLabel* label = LabelWithText(open_, "&Value: ");
    ASSERT_NE(label, nullptr);
    // Alignment is tested as a flag, so any vertical alignment bits set with it do not matter.
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    EXPECT_TRUE(LabelWithText(open_, "Fish && Chips")->alignment() & Qt::AlignLeft);
}

// A label stands for the control the template pairs it with, and for nothing
// else: "Lp: " is followed by controls that take the focus but names none.
TEST_F(DialogBuilderTest, LabelLendsItsMnemonicToTheControlItIsPairedWith) {
    EXPECT_EQ(LabelWithText(open_, "&Value: ")->buddy(), open_.GetDlgItem(kValueId));
    EXPECT_EQ(LabelWithText(open_, "Fish && Chips")->buddy(), nullptr);
    EXPECT_EQ(LabelWithText(open_, "Lp: ")->buddy(), nullptr);
}

TEST_F(DialogBuilderTest, HiddenAndDisabledStylesHold) {
    // Hidden and disabled are independent: the hidden control stays enabled and the disabled one
    // stays visible.
    EXPECT_TRUE(open_.GetDlgItem(kHiddenId)->isHidden());
    EXPECT_TRUE(open_.GetDlgItem(kHiddenId)->isEnabled());
    EXPECT_FALSE(open_.GetDlgItem(kDisabledId)->isHidden());
    EXPECT_FALSE(open_.GetDlgItem(kDisabledId)->isEnabled());
    EXPECT_FALSE(open_.GetDlgItem(IDOK)->isHidden());
    for (int id : {IDOK, IDCANCEL}) {
        // On the locked template OK and Cancel are both hidden and disabled at once.
        EXPECT_TRUE(locked_.GetDlgItem(id)->isHidden()) << id;
        EXPECT_FALSE(locked_.GetDlgItem(id)->isEnabled()) << id;
    }
}

// Dialog units: x * 6 / 4 and y * 13 / 8, each rounded to the nearest pixel,
// halves up; worked by hand.
TEST_F(DialogBuilderTest, GeometryIsDialogUnitsInPixels) {
    struct Case {
        const char* name;
        int id;
        QRect pixels;
    };
    const Case cases[] = {
        {"edit 40,25 40x14", kValueId, QRect(60, 41, 60, 23)},        // 40.625 -> 41, 22.75 -> 23
        {"read-only 40,45 40x12", kResultId, QRect(60, 73, 60, 20)},  // 73.125 -> 73, 19.5 -> 20
        {"check 10,64 40x10", kFlagId, QRect(15, 104, 60, 16)},       // 16.25 -> 16
        {"label 81,45 25x8", kUnitId, QRect(122, 73, 38, 13)},        // 121.5 -> 122, 37.5 -> 38
    };
    // Streaming c.name labels any failing row.
    for (const Case& c : cases) EXPECT_EQ(open_.GetDlgItem(c.id)->geometry(), c.pixels) << c.name;
    // 415,100 13x8: 622.5 -> 623, 162.5 -> 163, 19.5 -> 20.
    EXPECT_EQ(LabelWithText(locked_, "Lp: ")->geometry(), QRect(623, 163, 20, 13));
}

TEST_F(DialogBuilderTest, ClientAreaIsTheTemplateSizeBelowTheMenuBar) {
    // Both sizes are the template sizes converted by the rounding rule above; the menu bar is not
    // part of them.
    EXPECT_EQ(locked_.ClientArea()->size(), QSize(768, 554));
    EXPECT_EQ(open_.ClientArea()->size(), QSize(300, 195));

    const auto* bar = locked_.Window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // adjustSize lays the window out so the menu bar has its real height before positions are
    // compared.
    locked_.Window()->adjustSize();
    EXPECT_GT(bar->height(), 0);
    // The client area's origin sits directly under the bar, at the bar's height.
    EXPECT_EQ(locked_.ClientArea()->mapTo(locked_.Window(), QPoint(0, 0)), QPoint(0, bar->height()));
    // A template without a menu gets no menu bar at all.
    EXPECT_EQ(open_.Window()->findChild<QMenuBar*>(), nullptr);
}

TEST_F(DialogBuilderTest, WindowHasTheTemplateCaptionAndAFixedSize) {
    EXPECT_EQ(open_.Window()->windowTitle(), "Open Test");
    open_.Window()->adjustSize();
    // Minimum equal to maximum after layout means the window cannot be resized.
    EXPECT_EQ(open_.Window()->minimumSize(), open_.Window()->maximumSize());
}

TEST_F(DialogBuilderTest, MenuBarHoldsTheTemplatePopupsAndItems) {
    const auto* bar = locked_.Window()->findChild<QMenuBar*>();
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    // Items of the only popup in template order: a command, a separator, then the item
    // FindMenuItem returns for its command id.
    const QList<QAction*> items = bar->actions()[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "&Do");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(locked_.FindMenuItem(kMenuOtherCommand), items[2]);
    EXPECT_EQ(locked_.FindMenuItem(4711), nullptr);
}

TEST_F(DialogBuilderTest, TabOrderIsTemplateOrder) {
    // The expected focus order is the template's control order; labels, the group box and the icon
    // are not listed and are skipped below.
    const int expected[] = {IDOK, IDCANCEL, kValueId, kResultId, kFlagId, kLaterId, kActionId, kHiddenId, kDisabledId};
    std::vector<int> order;
    QWidget* first = open_.GetDlgItem(IDOK);
    QWidget* widget = first;
    // Walks the whole focus chain once, starting and ending at OK, and records only ids from
    // expected.
    do {
        for (int id : expected) {
            // The hidden and disabled controls are expected here too, since the focus chain holds
            // widgets that cannot take the focus at the moment.
            if (open_.GetDlgItem(id) == widget) order.push_back(id);
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(order, std::vector<int>(std::begin(expected), std::end(expected)));
}

// A group box later in the template than the controls it frames must not
// catch their clicks.
TEST_F(DialogBuilderTest, GroupBoxStaysBehindTheControlsItFrames) {
    const QRect edit = open_.GetDlgItem(kValueId)->geometry();
    // childAt at the edit's centre finds the edit, not the group box around it, so the box is
    // stacked below it.
    EXPECT_EQ(open_.ClientArea()->childAt(edit.center()), open_.GetDlgItem(kValueId));
    // The box itself must never take the focus.
    EXPECT_EQ(open_.ClientArea()->findChild<QGroupBox*>()->focusPolicy(), Qt::NoFocus);
}

TEST_F(DialogBuilderTest, IconControlShowsTheIconAtIconSize) {
    QLabel* icon = nullptr;
    for (QLabel* label : open_.ClientArea()->findChildren<QLabel*>()) {
        // The icon control is the label carrying a non-null pixmap; if several did, the last one
        // found would be kept.
        if (!label->pixmap().isNull()) icon = label;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->geometry(), QRect(225, 81, 32, 32));  // 150,50 -> 225, 81.25
    // The pixmap itself is 32 by 32, the same as the widget.
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
}

TEST_F(DialogBuilderTest, InitialisationShowsTheRecordAndFocusesTheFirstTabStop) {
    TestDialog dialog(kLockedTemplate);
    // The record is filled before Create so initialisation writes it into the value field.
    dialog.record.value = 0.342;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetDlgItemText(kValueId), "0.342");
    // OK and Cancel are hidden, so the first tab stop is the value field, whole text selected.
    EXPECT_EQ(dialog.GetFocusId(), kValueId);
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.GetDlgItem(kValueId))->selectedText(), "0.342");
    // On the open template OK is visible and enabled, so it is the first tab stop and takes the
    // focus.
    EXPECT_EQ(open_.GetFocusId(), IDOK);
}

TEST_F(DialogBuilderTest, InitialisationReportingFalseLeavesTheFocusAlone) {
    TestDialog dialog(kLockedTemplate);
    // With initFocus false, initialisation reports false and no control ends up with the focus.
    dialog.initFocus = false;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetFocusId(), kNoControlId);
}

TEST_F(DialogBuilderTest, EachCreateStartsFromTheTemplate) {
    // Text changed on the live window must not survive its destruction.
    open_.SetDlgItemText(kActionId, "Changed");
    open_.DestroyWindow();
    EXPECT_FALSE(open_.HasWindow());
    ASSERT_TRUE(open_.Create());
    EXPECT_EQ(open_.GetDlgItemText(kActionId), "&Action");
    // Create on a dialog that already has a window fails.
    EXPECT_FALSE(open_.Create());
}

}  // namespace
}  // namespace resonara::testing
