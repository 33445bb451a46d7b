#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/unit_system_texts.h"

namespace resonara {

class CDialog;

// What a control shows. A record member's type decides how:
//   int              check box, 0 unchecked / 1 checked
//   double           edit, 15 significant digits ("%.15g")
//   float            edit, 6 significant digits ("%.6g"), read back rounded to float
//   std::string      the control's text as it stands (labels)
//   UnitSystemTexts  a label's text in the unit system the window shows; no
//                    member holds it, and it is never read back
template <class Record>
using ExchangeField =
    std::variant<int Record::*, double Record::*, float Record::*, std::string Record::*, UnitSystemTexts>;

// One row of an exchange table: a control and what it shows.
template <class Record>
struct ExchangeRow {
    int controlId;
    ExchangeField<Record> field;
};

// One data exchange of a dialog, in one direction. A window's DoDataExchange
// hands its tables to Exchange(); rows are walked in table order.
//
// In (save and validate): at the first number that does not parse, the box
// "Please enter a number." (OK, exclamation icon, the application's name as
// caption) is shown, the focus goes to that field with its whole text
// selected, and the exchange stops: later rows keep their record values, and
// every later Exchange() call of the same exchange does nothing.
class DataExchange {
public:
    // REQUIRES: the dialog has its window and outlives the exchange.
    // `englishUnits` picks the texts of UnitSystemTexts rows.
    DataExchange(CDialog& dialog, bool saveAndValidate, bool englishUnits = false);

    bool SaveAndValidate() const { return saveAndValidate_; }
    bool Failed() const { return failed_; }

    // REQUIRES: each row's control has the kind its member type names.
    // Rows whose control does not exist are skipped.
    template <class Record>
    void Exchange(Record& record, std::span<const ExchangeRow<std::type_identity_t<Record>>> table) {
        for (const auto& row : table) {
            if (failed_) return;
            std::visit([&](const auto& field) { ExchangeRowField(row.controlId, record, field); }, row.field);
        }
    }

private:
    using FieldRef = std::variant<int*, double*, float*, std::string*>;

    template <class Record, class Value>
    void ExchangeRowField(int controlId, Record& record, Value Record::*member) {
        ExchangeMember(controlId, &(record.*member));
    }
    template <class Record>
    void ExchangeRowField(int controlId, Record&, const UnitSystemTexts& texts) {
        ExchangeUnitText(controlId, texts);
    }
    void ExchangeMember(int controlId, FieldRef field);
    void ExchangeUnitText(int controlId, UnitSystemTexts texts);
    void ExchangeCheck(int controlId, int& value);
    template <class Number>
    void ExchangeNumber(int controlId, Number& value, std::string (*format)(Number),
                        std::optional<Number> (*parse)(std::string_view));
    void ExchangeText(int controlId, std::string& value);
    // Reports a field that does not parse and stops the exchange.
    void Fail(int controlId);

    CDialog& dialog_;
    bool saveAndValidate_;
    bool englishUnits_;
    bool failed_ = false;
};

// The text of the box shown for a number field that does not parse.
inline constexpr const char* kEnterNumberMessage = "Please enter a number.";

}  // namespace resonara
