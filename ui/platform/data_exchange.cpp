/*
 * Moves values between a CDialog's controls and the program's fields in one direction per object.
 * With saveAndValidate false it formats numbers, sets check boxes, text and unit labels for
 * englishUnits. With it true it reads the controls back, parsing numbers. ExchangeMember
 * dispatches on the pointer type held in a FieldRef and skips ids the dialog lacks. A number that
 * does not parse leaves its field unchanged, sets failed_, shows a message box and focuses the
 * field.
 */
#include "ui/platform/data_exchange.h"

#include "engine/number_text.h"
#include "ui/platform/application.h"
#include "ui/platform/dialog.h"
#include "ui/platform/platform_services.h"

namespace resonara {
namespace {

// Check states a flag can show; anything outside is shown unchecked, and the
// indeterminate state shows checked on these two-state boxes.
constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kIndeterminate = 2;

// A value of 2 shows checked, while -1 or 3 show unchecked. A later save pass reads a 2 back as 1,
// since reading yields only 0 or 1.
bool ShowsChecked(int value) { return value == kChecked || value == kIndeterminate; }

}  // namespace

DataExchange::DataExchange(CDialog& dialog, bool saveAndValidate, bool englishUnits)
    : dialog_(dialog), saveAndValidate_(saveAndValidate), englishUnits_(englishUnits) {}

// Both double and float use this template; ExchangeMember passes the matching format and parse
// functions.
template <class Number>
void DataExchange::ExchangeNumber(int controlId, Number& value, std::string (*format)(Number),
                                  std::optional<Number> (*parse)(std::string_view)) {
    if (!saveAndValidate_) {
        dialog_.SetDlgItemText(controlId, format(value));
    } else if (const std::optional<Number> parsed = parse(dialog_.GetDlgItemText(controlId))) {
        value = *parsed;
    } else {
        Fail(controlId);
    }
}

void DataExchange::ExchangeMember(int controlId, FieldRef field) {
    // A missing control leaves its field untouched in both directions.
    if (dialog_.GetDlgItem(controlId) == nullptr) return;
    std::visit(
        [this, controlId](auto* value) {
            using Value = std::remove_pointer_t<decltype(value)>;
            // Each branch is compiled only for its own type; a pointer type that none of them
            // names does nothing.
            if constexpr (std::is_same_v<Value, int>) ExchangeCheck(controlId, *value);
            if constexpr (std::is_same_v<Value, double>) ExchangeNumber(controlId, *value, FormatDouble, ParseDouble);
            if constexpr (std::is_same_v<Value, float>) ExchangeNumber(controlId, *value, FormatFloat, ParseFloat);
            if constexpr (std::is_same_v<Value, std::string>) ExchangeText(controlId, *value);
        },
        field);
}

void DataExchange::ExchangeCheck(int controlId, int& value) {
    if (saveAndValidate_) {
        value = dialog_.IsDlgButtonChecked(controlId) ? kChecked : kUnchecked;
    } else {
        dialog_.CheckDlgButton(controlId, ShowsChecked(value));
    }
}

void DataExchange::ExchangeText(int controlId, std::string& value) {
    if (saveAndValidate_) {
        value = dialog_.GetDlgItemText(controlId);
    } else {
        dialog_.SetDlgItemText(controlId, value);
    }
}

void DataExchange::ExchangeUnitText(int controlId, UnitSystemTexts texts) {
    // Unit labels are only ever written, so a save pass and missing labels are skipped.
    if (saveAndValidate_ || dialog_.GetDlgItem(controlId) == nullptr) return;
    dialog_.SetDlgItemText(controlId, englishUnits_ ? texts.english : texts.metric);
}

// The box comes first; once it is closed the focus goes to the bad field.
void DataExchange::Fail(int controlId) {
    failed_ = true;
    // The caption is ApplicationName(), with a single OK button and an exclamation icon.
    Services().MessageBox(&dialog_, kEnterNumberMessage, ApplicationName(), MB_OK | MB_ICONEXCLAMATION);
    dialog_.GotoDlgCtrl(controlId);
}

}  // namespace resonara
