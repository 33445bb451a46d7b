// Every field, option and result explains itself where it stands: a
// tooltip that screen readers speak as the description, naming the unit in
// force, for the control and for the label that names it.
#include <QAccessible>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QToolTip>

#include "tests/ui/main_window_field_ids.h"
#include "tests/ui/window_test_helpers.h"
#include "ui/box_calc_dlg.h"
#include "ui/platform/dialog_builder.h"

namespace resonara::testing {
namespace {

QString DescriptionOf(const QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    return iface != nullptr ? iface->text(QAccessible::Description) : QString();
}

const QLabel* LabelShowing(const CDialog& dialog, const QString& text) {
    for (const QLabel* label : dialog.ClientArea()->findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

struct HelpCase {
    int id;
    const char* label;    // the label that names the control on screen; empty for a check box
    const char* metric;   // the unit the help names in metric; empty: no unit
    const char* english;  // the unit the help names in English units
};

// The units of the metric and English systems as the help spells them.
constexpr HelpCase kMainWindowHelp[] = {
    {kQtsEdit, "Qts: ", "", ""},
    {kVasEdit, "Vas:  ", "in liters", "in cubic feet (ft3)"},
    {kFsEdit, "Fs: ", "in Hz", "in Hz"},
    {kQesEdit, "Qes: ", "", ""},
    {kPmaxEdit, "Pmax: ", "in watts", "in watts"},
    {kDiameterEdit, "Diameter: ", "in cm", "in inches (in)"},
    {kXmaxEdit, "Xmax: ", "in mm", "in inches (in)"},
    {kDpEdit, "Dp: ", "in cm", "in inches (in)"},
    {kPortsEdit, "# Ports: ", "", ""},
    {kGainEdit, "Gain:  ", "in dB", "in dB"},
    {kS05Check, "", "", ""},
    {kS06Check, "", "", ""},
    {kS07Check, "", "", ""},
    {kOutputResponseCheck, "", "", ""},
    {kPowerResponseCheck, "", "", ""},
    {kVfEdit, "Vf: ", "in liters", "in cubic inches (in3)"},
    {kVrEdit, "Vr: ", "in liters", "in cubic inches (in3)"},
    {kFbEdit, "Fb: ", "in Hz", "in Hz"},
    {kFlEdit, "Fl:  ", "in Hz", "in Hz"},
    {kFhEdit, "Fh:  ", "in Hz", "in Hz"},
    {kLpEdit, "Lp: ", "in cm", "in inches (in)"},
};

// The other system's unit, where the two differ, must not be named.
void ExpectHelp(const CDialog& dialog, const HelpCase& row, bool english) {
    const QWidget* control = dialog.GetDlgItem(row.id);
    const QString help = control->toolTip();
    const char* system = english ? "English" : "metric";
    EXPECT_FALSE(help.trimmed().isEmpty()) << row.id << " has no help in " << system;
    EXPECT_EQ(DescriptionOf(control), help) << row.id << ": the description is the tooltip";
    const QString unit = english ? row.english : row.metric;
    const QString otherUnit = english ? row.metric : row.english;
    EXPECT_TRUE(help.contains(unit)) << row.id << " does not name " << unit.toStdString() << " in " << system;
    if (unit != otherUnit) {
        EXPECT_FALSE(help.contains(otherUnit)) << row.id << " still names " << otherUnit.toStdString();
    }
    if (*row.label != '\0') {
        const QLabel* label = LabelShowing(dialog, row.label);
        ASSERT_NE(label, nullptr) << row.label;
        EXPECT_EQ(label->toolTip(), help) << row.label;
        EXPECT_EQ(DescriptionOf(label), help) << row.label;
    }
}

TEST_F(MainWindowTest, EveryFieldOptionAndResultIsExplainedInTheUnitInForce) {
    ASSERT_TRUE(NamesEveryNumberField(kMainWindowHelp)) << "a field of the window is missing from kMainWindowHelp";
    for (const HelpCase& row : kMainWindowHelp) ExpectHelp(window_, row, false);
    ChooseMenu(window_, kUnitsEnglishCommand);
    for (const HelpCase& row : kMainWindowHelp) ExpectHelp(window_, row, true);
    ChooseMenu(window_, kUnitsMetricCommand);
    for (const HelpCase& row : kMainWindowHelp) ExpectHelp(window_, row, false);
}

// What the help states of S and the power chart, in the words a user needs.
TEST_F(MainWindowTest, HelpOfTheOptionsSaysWhatTheyTrade) {
    const QString s06 = window_.GetDlgItem(kS06Check)->toolTip();
    EXPECT_TRUE(s06.contains("0.35 dB")) << s06.toStdString();
    EXPECT_TRUE(window_.GetDlgItem(kS05Check)->toolTip().contains("1.25 dB"));
    EXPECT_TRUE(window_.GetDlgItem(kS07Check)->toolTip().contains("flat"));
    const QString power = window_.GetDlgItem(kPowerResponseCheck)->toolTip();
    EXPECT_TRUE(power.contains("red") && power.contains("Pmax") && power.contains("green") && power.contains("Xmax"));
    EXPECT_FALSE(LabelShowing(window_, "S:")->toolTip().isEmpty());
}

// Help is something to ask for: what the window shows does not change, to
// the pixel, with every tooltip and description taken away.
TEST_F(MainWindowTest, HelpChangesNoTextPlaceOrPixel) {
    EXPECT_EQ(Text(kQtsEdit), "0.342");
    EXPECT_EQ(window_.GetDlgItem(kQtsEdit)->geometry(), DialogRectToPixels({40, 25, 40, 14}));
    const QImage withHelp = window_.Window()->grab().toImage();
    for (QWidget* child : window_.ClientArea()->findChildren<QWidget*>()) {
        child->setToolTip({});
        child->setAccessibleDescription({});
    }
    EXPECT_TRUE(window_.Window()->grab().toImage() == withHelp);
}

// Labels let the mouse through; resting on one still shows its help.
TEST_F(MainWindowTest, RestingOnALabelShowsItsHelp) {
    const QLabel* label = LabelShowing(window_, "Gain:  ");
    ASSERT_NE(label, nullptr);
    const QPoint at = label->geometry().center();
    QHelpEvent rest(QEvent::ToolTip, at, window_.ClientArea()->mapToGlobal(at));
    QApplication::sendEvent(window_.ClientArea(), &rest);
    EXPECT_EQ(QToolTip::text(), window_.GetDlgItem(kGainEdit)->toolTip());
    QToolTip::hideText();
}

struct BoxHelpCase {
    int id;
    const char* metric;
    const char* english;
};

constexpr BoxHelpCase kBoxHelp[] = {
    {kBoxVfEdit, "in liters", "in cubic inches (in3)"},
    {kBoxVrEdit, "in liters", "in cubic inches (in3)"},
    {kBoxPortVolumeEdit, "in liters", "in cubic inches (in3)"},
    {kBoxAddlVfEdit, "in liters", "in cubic inches (in3)"},
    {kBoxAddlVrEdit, "in liters", "in cubic inches (in3)"},
    {kBoxTotalVolumeEdit, "in liters", "in cubic inches (in3)"},
    {kBoxTotalVfEdit, "in liters", "in cubic inches (in3)"},
    {kBoxTotalVrEdit, "in liters", "in cubic inches (in3)"},
    {kBoxLengthEdit, "in cm", "in inches (in)"},
    {kBoxWidthEdit, "in cm", "in inches (in)"},
    {kBoxFrontDepthEdit, "in cm", "in inches (in)"},
    {kBoxRearDepthEdit, "in cm", "in inches (in)"},
};

TEST_F(MainWindowTest, BoxCalculatorFieldsAreExplainedInTheUnitInForce) {
    for (const bool english : {false, true}) {
        if (english) ChooseMenu(window_, kUnitsEnglishCommand);
        CBoxCalcDlg box(&window_);
        box.CopyDesign(window_.Design());
        ASSERT_TRUE(box.Create());
        for (const BoxHelpCase& row : kBoxHelp) {
            const QWidget* field = box.GetDlgItem(row.id);
            const QString help = field->toolTip();
            EXPECT_EQ(DescriptionOf(field), help) << row.id;
            EXPECT_TRUE(help.contains(english ? row.english : row.metric)) << row.id << " english " << english;
            EXPECT_FALSE(help.contains(english ? row.metric : row.english)) << row.id << " english " << english;
        }
        // Its labels show the unit too ("Length (cm):"), and the same help.
        EXPECT_EQ(box.GetDlgItem(kBoxLengthLabel)->toolTip(), box.GetDlgItem(kBoxLengthEdit)->toolTip());
    }
}

}  // namespace
}  // namespace resonara::testing
