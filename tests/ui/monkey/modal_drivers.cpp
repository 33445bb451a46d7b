// How the monkey drives the modal windows it opens and types into fields:
// the Box Calculator gets random texts, some "Calculate" presses and then
// Cancel, Esc or a close request; the About window ends by OK, Enter, Esc or
// a close request.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <span>

#include "tests/ui/monkey/accessible_action.h"
#include "tests/ui/monkey/monkey.h"
#include "tests/ui/monkey/monkey_texts.h"
#include "tests/ui/monkey/record_invariants.h"
#include "tests/ui/monkey/window_invariants.h"
#include "ui/about_dlg.h"
#include "ui/box_calc_dlg.h"
#include "ui/enclosure_dlg.h"

namespace resonara::monkey {
namespace {

// The most actions in one opening of the Box Calculator before it is closed.
constexpr int kMostBoxActions = 8;

// The twelve edit controls the monkey may type into; each field action picks one at random, so
// every field has the same chance.
constexpr int kBoxFields[] = {kBoxVfEdit,     kBoxVrEdit,      kBoxPortVolumeEdit, kBoxAddlVfEdit,
                              kBoxAddlVrEdit, kBoxTotalVfEdit, kBoxTotalVrEdit,    kBoxTotalVolumeEdit,
                              kBoxLengthEdit, kBoxWidthEdit,   kBoxFrontDepthEdit, kBoxRearDepthEdit};

// Printable ASCII is typed key by key; anything else ("µ", "½", tabs, line
// breaks) arrives by pasting, as it would from a user.
constexpr char16_t kFirstPrintable = 0x20;
// Both ends are inclusive, so a space is typed by keys while a tab or any non-ASCII character is
// not.
constexpr char16_t kLastPrintable = 0x7E;

// Also true for an empty text, since all_of over no characters holds; such a text may be "typed",
// which sends no keys.
bool TypeableByKeys(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= kFirstPrintable && c.unicode() <= kLastPrintable; });
}

// The id must name a button in the dialog, because the cast is not checked.
void Click(const CDialog& dialog, int id) { static_cast<QAbstractButton*>(dialog.GetDlgItem(id))->click(); }

// A key goes to the focused widget or, when nothing inside has focus, to the dialog window itself,
// so it always has a target.
QWidget* FocusOf(const CDialog& dialog) {
    QWidget* focus = dialog.Window()->focusWidget();
    return focus != nullptr ? focus : dialog.Window();
}

}  // namespace

// A click in the field, usually Ctrl+A so the text replaces what is there,
// then the text typed or pasted. Read-only fields take neither.
void Monkey::TypeInto(QLineEdit& edit) {
    const std::string text = RandomFieldText(dice_);
    const QString typed = QString::fromStdString(text);
    // The click gives the field focus before any key arrives.
    QTest::mouseClick(&edit, Qt::LeftButton);
    // In 80 of 100 cases Ctrl+A selects everything, so the text replaces it; otherwise the text is
    // added to what is there.
    const bool replace = dice_.Chance(80);
    if (replace) QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    // Only an all-printable text can go by keys, and then only half the time; every other text is
    // pasted.
    const bool byKeys = TypeableByKeys(typed) && dice_.Chance(50);
    Note(std::string(byKeys ? "types" : "pastes") + (replace ? " over it " : " ") + "\"" + text + "\"");
    if (byKeys) {
        QTest::keyClicks(&edit, typed);
    } else {
        // Pasting replaces whatever the clipboard held.
        QGuiApplication::clipboard()->setText(typed);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    }
}

// Each modal run from RandomServices::RunModal arrives here. A dialog that is not the active modal
// widget is reported but still driven.
void Monkey::DriveModal(CDialog& dialog) {
    if (QApplication::activeModalWidget() != dialog.Window()) {
        findings_.Add("\"" + std::string(dialog.Template().caption) + "\" opened without blocking the main window");
    }
    // Templates are told apart by address, so only the kBoxCalcTemplate and kAboutTemplate objects
    // themselves match.
    if (&dialog.Template() == &kBoxCalcTemplate) {
        DriveBoxCalculator(dialog);
    } else if (&dialog.Template() == &kAboutTemplate) {
        DriveAbout(dialog);
    } else {
        findings_.Add("unexpected modal window \"" + std::string(dialog.Template().caption) + "\"");
        // Any other modal window is ended with IDCANCEL so that RunModal does not also report it
        // as left open.
        dialog.EndDialog(IDCANCEL);
    }
}

// Opening and every "Calculate" end with a data exchange out, after which
// every field reads back and the labels are those of the main window's units.
void Monkey::DriveBoxCalculator(CDialog& box) {
    // The fields compared at the end are read from the main window's own Box Calculator, so
    // another instance would go unchecked.
    if (&box != &main_->BoxCalculator()) findings_.Add("a Box Calculator other than the main window's opened");
    const bool english = main_->Design().english;
    CheckBoxCalculatorLabels(box, english, findings_);
    CheckBoxFieldsReadBack(box, findings_);
    // kept holds the fields as of the last exchange out; whatever is typed after it, closing must
    // leave the fields equal to kept.
    BoxCalcFields kept = main_->BoxCalculator().Fields();
    // From 0 to kMostBoxActions (8) actions, inclusive, ending early if an action closes the
    // window.
    const int actions = dice_.Below(kMostBoxActions + 1);
    for (int i = 0; i < actions && !box.IsEnded(); ++i) {
        // Typing into a field has weight 2 in 4, a Calculate of some kind 1 in 4 and Tab 1 in 4.
        switch (dice_.Below(4)) {
            case 0:
            case 1: {
                const int id = dice_.Pick(std::span<const int>(kBoxFields));
                Note("box field " + std::to_string(id));
                TypeInto(*static_cast<QLineEdit*>(box.GetDlgItem(id)));
                break;
            }
            case 2:
                switch (dice_.Below(3)) {
                    case 0:
                        Note("box Calculate");
                        Click(box, kBoxCalculateButton);
                        break;
                    case 1:
                        Note("box accessible Press on Calculate");
                        if (!DoAccessibleAction(box.GetDlgItem(kBoxCalculateButton), kPress)) {
                            findings_.Add("the Box Calculator's \"Calculate\" offers no Press");
                        }
                        break;
                    default:
                        Note("box Enter at control " + std::to_string(box.GetFocusId()));
                        QTest::keyClick(FocusOf(box), Qt::Key_Return);
                        break;
                }
                // If the action ended the dialog, its fields are not checked again here; the end
                // code is still judged after the loop.
                if (box.IsEnded()) break;
                CheckBoxCalculatorLabels(box, english, findings_);
                CheckBoxFieldsReadBack(box, findings_);
                // A successful exchange out sets the new baseline that closing must keep.
                kept = main_->BoxCalculator().Fields();
                break;
            default:
                Note("box Tab");
                QTest::keyClick(FocusOf(box), Qt::Key_Tab);
                break;
        }
    }
    if (!box.IsEnded()) EndBoxCalculator(box);
    // The Box Calculator must end with IDCANCEL even when an action inside the loop ended it.
    if (box.EndCode() != IDCANCEL) findings_.Add("the Box Calculator ended with " + std::to_string(box.EndCode()));
    CheckBoxFieldsUnchanged(kept, main_->BoxCalculator().Fields(), findings_);
}

void Monkey::EndBoxCalculator(CDialog& box) {
    // Five ways to leave, each with a chance of 1 in 5; a way that does not end the window leaves
    // it open, and RunModal reports it and ends it.
    switch (dice_.Below(5)) {
        case 0:
            Note("box Cancel");
            Click(box, IDCANCEL);
            break;
        case 1:
            Note("box Esc");
            QTest::keyClick(FocusOf(box), Qt::Key_Escape);
            break;
        case 2:
            Note("box close box");
            box.Window()->close();
            break;
        case 3:
            Note("box close request");
            box.RequestClose();
            break;
        default:
            Note("box accessible Press on Cancel");
            if (!DoAccessibleAction(box.GetDlgItem(IDCANCEL), kPress)) {
                findings_.Add("the Box Calculator's \"Cancel\" offers no Press");
            }
            break;
    }
}

void Monkey::DriveAbout(CDialog& about) {
    // Six ways to close, each with a chance of 1 in 6; either IDOK or IDCANCEL is accepted, and
    // RunModal handles a window left open.
    switch (dice_.Below(6)) {
        case 0:
            Note("About OK");
            Click(about, IDOK);
            break;
        case 1:
            Note("About Enter");
            QTest::keyClick(FocusOf(about), Qt::Key_Return);
            break;
        case 2:
            Note("About Esc");
            QTest::keyClick(FocusOf(about), Qt::Key_Escape);
            break;
        case 3:
            Note("About close box");
            about.Window()->close();
            break;
        case 4:
            Note("About close request");
            about.RequestClose();
            break;
        default:
            Note("About accessible Press on OK");
            if (!DoAccessibleAction(about.GetDlgItem(IDOK), kPress)) findings_.Add("the About OK offers no Press");
            break;
    }
    if (about.IsEnded() && about.EndCode() != IDOK && about.EndCode() != IDCANCEL) {
        findings_.Add("the About window ended with " + std::to_string(about.EndCode()));
    }
}

}  // namespace resonara::monkey
