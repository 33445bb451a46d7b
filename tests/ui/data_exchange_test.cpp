/*
 * Tests `UpdateData` on a test dialog: false writes `record` into the controls, true reads the
 * controls back into it. Output writes doubles with 15 significant digits and floats with 6, flags
 * as check state and texts unchanged, and puts the cursor at the start of each field. Input reads
 * the fields row by row. At the first field that does not parse, it shows one message box, focuses
 * and selects that field and stops. Rows before the bad field are already stored, and later rows
 * keep their old values. The fixture creates the `kOpenTemplate` dialog for each test without
 * showing it.
 */
#include <QCheckBox>
#include <QLineEdit>

#include "tests/ui/test_dialog.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/platform/data_exchange.h"

namespace resonara::testing {
namespace {

class DataExchangeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dialog_.Create());
    }

    QLineEdit& Edit(int id) { return *qobject_cast<QLineEdit*>(dialog_.GetDlgItem(id)); }

    TestDialog dialog_{kOpenTemplate};
};

TEST_F(DataExchangeTest, OutWritesFifteenDigitsForDoublesAndSixForFloats) {
    struct Case {
        const char* name;
        double value;
        float result;
        const char* valueText;
        const char* resultText;
    };
    // The "large" value has 18 significant digits; 15 give 123456789.123457, rounding the last.
    // 31.341099f at 6 digits becomes 31.3411. Values too small or too large for the digit count
    // appear with an exponent.
    const Case cases[] = {
        {"thirds", 1.0 / 3.0, 1.0f / 3.0f, "0.333333333333333", "0.333333"},
        {"start-up Qts", 0.342, 0.342f, "0.342", "0.342"},
        {"large", 123456789.123456789, 31.341099f, "123456789.123457", "31.3411"},
        {"zero", 0.0, 0.0f, "0", "0"},
        {"exponent", 1e-20, 1e20f, "1e-20", "1e+20"},
    };
    for (const Case& c : cases) {
        dialog_.record.value = c.value;
        dialog_.record.result = c.result;
        EXPECT_TRUE(dialog_.UpdateData(false)) << c.name;
        EXPECT_EQ(dialog_.GetDlgItemText(kValueId), c.valueText) << c.name;
        EXPECT_EQ(dialog_.GetDlgItemText(kResultId), c.resultText) << c.name;
    }
}

// A narrow field scrolled to the end of a long number would show only its
// last digits; a field written by the exchange starts at its first character.
TEST_F(DataExchangeTest, OutShowsALongNumberFromItsLeadingDigits) {
    dialog_.record.value = 11.960629921212;
    // `setText` leaves the cursor after the text; the exchange must move it back to 0.
    Edit(kValueId).setText("1");  // the cursor at the end, as after typing
    dialog_.UpdateData(false);
    EXPECT_EQ(Edit(kValueId).cursorPosition(), 0);
}

TEST_F(DataExchangeTest, OutShowsFlagsAsCheckStateAndTextsAsTheyStand) {
    dialog_.record.flag = 1;
    dialog_.record.unit = " liters";
    dialog_.UpdateData(false);
    EXPECT_TRUE(dialog_.IsDlgButtonChecked(kFlagId));
    EXPECT_EQ(dialog_.GetDlgItemText(kUnitId), " liters");

    dialog_.record.flag = 0;
    dialog_.record.unit = "";
    dialog_.UpdateData(false);
    EXPECT_FALSE(dialog_.IsDlgButtonChecked(kFlagId));
    EXPECT_EQ(dialog_.GetDlgItemText(kUnitId), "");
}

TEST_F(DataExchangeTest, InTakesEveryFieldWhenAllParse) {
    dialog_.CheckDlgButton(kFlagId, true);
    // The surrounding space and tab still parse, and "-3e2" gives -300; the unit text keeps its
    // leading space.
    dialog_.SetDlgItemText(kValueId, " 12.5\t");
    dialog_.SetDlgItemText(kResultId, "-3e2");
    dialog_.SetDlgItemText(kUnitId, " cm");
    dialog_.SetDlgItemText(kLaterId, "0");

    EXPECT_TRUE(dialog_.UpdateData(true));
    EXPECT_EQ(dialog_.record.flag, 1);
    EXPECT_EQ(dialog_.record.value, 12.5);
    EXPECT_EQ(dialog_.record.result, -300.0f);
    EXPECT_EQ(dialog_.record.unit, " cm");
    EXPECT_EQ(dialog_.record.later, 0.0);
    EXPECT_TRUE(services_.MessageBoxes().empty());
}

// What a field shows is what comes back: a float keeps 6 digits, a double 15.
TEST_F(DataExchangeTest, ReadingBackKeepsOnlyTheDigitsShown) {
    // 0.1 + 0.2 is slightly above 0.3 as a double, but 15 digits write "0.3", so reading back
    // gives exactly 0.3. 1/3f is written as "0.333333" and reads back as 0.333333f, not 1/3f.
    dialog_.record.value = 0.1 + 0.2;
    dialog_.record.result = 1.0f / 3.0f;
    dialog_.UpdateData(false);
    ASSERT_TRUE(dialog_.UpdateData(true));
    EXPECT_EQ(dialog_.record.value, 0.3);
    EXPECT_EQ(dialog_.record.result, 0.333333f);
}

TEST_F(DataExchangeTest, FailureShowsTheBoxAndSelectsTheBadField) {
    // The values are listed in row order: flag, value, result, unit, later.
    dialog_.record = {0, 1.0, 2.0f, "u", 3.0};
    dialog_.UpdateData(false);
    dialog_.CheckDlgButton(kFlagId, true);    // row 1, before the bad field
    dialog_.SetDlgItemText(kValueId, "7.5");  // row 2
    dialog_.SetDlgItemText(kResultId, "4x");  // row 3: does not parse
    dialog_.SetDlgItemText(kUnitId, "v");     // rows 4 and 5 after it
    dialog_.SetDlgItemText(kLaterId, "9");
    // The fake services must be told to expect a box before one is shown.
    services_.ExpectMessageBox();

    EXPECT_FALSE(dialog_.UpdateData(true));

    ASSERT_EQ(services_.MessageBoxes().size(), 1u);
    const ShownMessageBox& box = services_.MessageBoxes()[0];
    EXPECT_EQ(box.text, "Please enter a number.");
    EXPECT_EQ(box.caption, "ui_tests");
    EXPECT_EQ(box.flags, 0x30u);
    EXPECT_EQ(box.owner, &dialog_);
    EXPECT_EQ(dialog_.GetFocusId(), kResultId);
    EXPECT_EQ(Edit(kResultId).selectedText(), "4x");

    // Rows 1 and 2 are already stored, row 3 keeps 2.0f, and rows 4 and 5 keep their earlier
    // values.
    EXPECT_EQ(dialog_.record.flag, 1);
    EXPECT_EQ(dialog_.record.value, 7.5);
    EXPECT_EQ(dialog_.record.result, 2.0f);
    EXPECT_EQ(dialog_.record.unit, "u");
    EXPECT_EQ(dialog_.record.later, 3.0);
}

TEST_F(DataExchangeTest, EmptyFieldDoesNotParse) {
    // An empty field is not read as zero.
    dialog_.SetDlgItemText(kValueId, "");
    services_.ExpectMessageBox();
    EXPECT_FALSE(dialog_.UpdateData(true));
    EXPECT_EQ(dialog_.GetFocusId(), kValueId);
}

TEST_F(DataExchangeTest, OnlyTheFirstBadFieldIsReported) {
    dialog_.SetDlgItemText(kValueId, "a");
    dialog_.SetDlgItemText(kLaterId, "b");
    services_.ExpectMessageBox();
    EXPECT_FALSE(dialog_.UpdateData(true));
    EXPECT_EQ(services_.MessageBoxes().size(), 1u);
    // Value comes before later in row order, so the box and focus belong to value alone.
    EXPECT_EQ(dialog_.GetFocusId(), kValueId);
}

}  // namespace
}  // namespace resonara::testing
