#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <type_traits>

#include "ui/platform/data_exchange.h"
#include "ui/platform/dialog_template.h"

namespace resonara {

// A window's fields as one table of rows, next to the window: everything
// about a field stands in its row, and the window's template, exchange table,
// accessible names and help rows are derived from the rows (FieldTables).
// Buttons, frames and lone labels are rows too, with a control and nothing else.
//
// A row has up to three controls: the label that names the field, the
// field's own control, and a label after it that shows its unit. Template
// order (the tab order, the order label mnemonics look ahead in, and the
// order controls are stacked in) and exchange order (a field that does not
// parse stops the exchange there) are each window's own and differ, so each
// is a list of the rows' controls, by the row's key and the part.
//
// A new field is one row, and its controls in the two lists where they go.
// The compiler checks that every control of the rows is in the template order
// once, and that every name in the lists is a control of a row.

// Which control of a row.
enum class Part { Label, Control, Unit };

// A control of a row in one of the orders: {"Vas", Part::Unit}.
struct PartRef {
    std::string_view row;
    Part part = Part::Control;
};

// One control of a row: the template entry and what it shows. A part with no
// rectangle is no control.
template <class Record>
struct FieldPart {
    ControlTemplate control = {};
    ExchangeField<Record> shows = {};

    constexpr bool Placed() const { return control.rect.width > 0 && control.rect.height > 0; }
};

// The tooltip and accessible description of a row's control and of the label
// that names it; a unit that differs between the unit systems stands in the
// text as kUnitMark. Empty: the row explains nothing.
struct FieldHelp {
    std::string_view text = {};
    UnitSystemTexts units = {};
};

// The accessible name comes from the labels: the naming label's text less
// blanks and colon ("Vas:  " -> "Vas"), with the unit label's in brackets
// ("Vas (liters)"). A label with an id is read as it stands when the names are
// applied, so a unit label's change shows in the name ("Vas (ft3)"); a naming
// label with an id gives the whole name ("Length (cm):" -> "Length (cm)").
template <class Record>
struct FieldRow {
    using RecordType = Record;

    std::string_view key;          // the row's name in the orders; an input's schema key
    FieldPart<Record> label = {};  // names the field on screen
    FieldPart<Record> control = {};
    FieldPart<Record> unit = {};  // shows the field's unit after it
    FieldHelp help = {};

    constexpr const FieldPart<Record>& operator[](Part part) const {
        return part == Part::Label ? label : part == Part::Unit ? unit : control;
    }
};

namespace field_table {

// The row named `key`, or null.
template <class Record>
constexpr const FieldRow<Record>* FindRow(std::span<const FieldRow<Record>> rows, std::string_view key) {
    for (const FieldRow<Record>& row : rows) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

// Every name of the list is a placed control of a row, and none stands twice.
template <class Record>
constexpr bool NamesControlsOnce(std::span<const FieldRow<Record>> rows, std::span<const PartRef> order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FieldRow<Record>* row = FindRow(rows, order[i].row);
        if (row == nullptr || !(*row)[order[i].part].Placed()) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (order[j].row == order[i].row && order[j].part == order[i].part) return false;
        }
    }
    return true;
}

// The place of a row's control in the list, or -1.
template <class Record>
constexpr int IndexIn(std::span<const PartRef> order, const FieldRow<Record>& row, Part part) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].row == row.key && order[i].part == part) return static_cast<int>(i);
    }
    return -1;
}

// Every placed control of every row is in the list.
template <class Record>
constexpr bool ListsEveryControl(std::span<const FieldRow<Record>> rows, std::span<const PartRef> order) {
    for (const FieldRow<Record>& row : rows) {
        for (const Part part : {Part::Label, Part::Control, Part::Unit}) {
            if (row[part].Placed() && IndexIn(order, row, part) < 0) return false;
        }
    }
    return true;
}

// Every row has a key of its own.
template <class Record>
constexpr bool KeysOnce(std::span<const FieldRow<Record>> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[i].key == rows[j].key) return false;
        }
    }
    return true;
}

// Every exchanged control has an id to be found by.
template <class Record>
constexpr bool ExchangedControlsHaveIds(std::span<const FieldRow<Record>> rows, std::span<const PartRef> exchange) {
    return std::ranges::all_of(exchange, [&](const PartRef& ref) {
        const FieldRow<Record>* row = FindRow(rows, ref.row);
        return row != nullptr && (*row)[ref.part].control.id != kNoControlId;
    });
}

// Each control of the list, made into the entry at its place.
template <class Result, std::size_t Count, class Record, class Make>
constexpr std::array<Result, Count> InOrder(std::span<const FieldRow<Record>> rows, std::span<const PartRef> order,
                                            Make make) {
    std::array<Result, Count> made{};
    for (std::size_t i = 0; i < Count; ++i) made[i] = make((*FindRow(rows, order[i].row))[order[i].part]);
    return made;
}

template <class Record>
constexpr ControlTemplate TemplateEntry(const FieldPart<Record>& part) {
    return part.control;
}

template <class Record>
constexpr ExchangeRow<Record> ExchangeEntry(const FieldPart<Record>& part) {
    return {part.control.id, part.shows};
}

constexpr std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A label's text as part of a name: "Vas:  " -> "Vas", " liters" -> "liters".
constexpr std::string_view Phrase(std::string_view text) {
    text = WithoutBlanks(text);
    if (text.ends_with(':')) text.remove_suffix(1);
    return WithoutBlanks(text);
}

template <class Record>
constexpr AccessibleNameTemplate NameRow(const FieldRow<Record>& row) {
    const int id = row.control.control.id;
    if (row.label.control.id != kNoControlId) return {id, {}, {}, row.label.control.id};
    const std::string_view name = Phrase(row.label.control.text);
    if (!row.unit.Placed()) return {id, name};
    if (row.unit.control.id != kNoControlId) return {id, name, {}, row.unit.control.id};
    return {id, name, Phrase(row.unit.control.text)};
}

// The rows that `keep` takes, each made into a row of another table.
template <class Record, class Keep>
constexpr std::size_t CountRows(std::span<const FieldRow<Record>> rows, Keep keep) {
    std::size_t count = 0;
    for (const FieldRow<Record>& row : rows) count += keep(row) ? 1 : 0;
    return count;
}

template <class Result, std::size_t Count, class Record, class Keep, class Make>
constexpr std::array<Result, Count> MakeRows(std::span<const FieldRow<Record>> rows, Keep keep, Make make) {
    std::array<Result, Count> made{};
    std::size_t next = 0;
    for (const FieldRow<Record>& row : rows) {
        if (keep(row)) made[next++] = make(row);
    }
    return made;
}

// A row with a naming label gets an accessible name; one with help, a help row.
inline constexpr auto kIsNamed = [](const auto& row) { return row.label.Placed(); };
inline constexpr auto kIsExplained = [](const auto& row) { return !row.help.text.empty(); };

constexpr bool IsLabel(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::RightAlignedLabel;
}

// The help shows on the label that names the control, or on a lone label itself.
template <class Record>
constexpr ControlHelpTemplate HelpRow(const FieldRow<Record>& row) {
    const ControlTemplate& control = row.control.control;
    const std::string_view label = row.label.Placed()      ? row.label.control.text
                                   : IsLabel(control.kind) ? control.text
                                                           : std::string_view();
    return {control.id, label, row.help.text, row.help.units};
}

}  // namespace field_table

// The tables a window's rows stand for, worked out at compile time:
//     constexpr FieldRow<MyRecord> kFields[] = {...};
//     constexpr PartRef kTemplateOrder[] = {...};
//     constexpr PartRef kExchangeOrder[] = {...};
//     using Tables = FieldTables<kFields, kTemplateOrder, kExchangeOrder>;
//     const DialogTemplate kMyTemplate{..., Tables::controls, nullptr, Tables::accessibleNames, Tables::help};
//     dx.Exchange(record_, std::span(Tables::exchange));
template <const auto& kRows, const auto& kTemplateOrder, const auto& kExchangeOrder>
struct FieldTables {
    using Record = typename std::remove_cvref_t<decltype(kRows[0])>::RecordType;
    static constexpr std::span<const FieldRow<Record>> rows{kRows};
    static constexpr std::span<const PartRef> templateOrder{kTemplateOrder};
    static constexpr std::span<const PartRef> exchangeOrder{kExchangeOrder};

    static_assert(field_table::KeysOnce(rows), "each row has a key of its own");
    static_assert(field_table::NamesControlsOnce(rows, templateOrder),
                  "the template order names controls of the rows, each once");
    static_assert(field_table::ListsEveryControl(rows, templateOrder), "every control is in the template order");
    static_assert(field_table::NamesControlsOnce(rows, exchangeOrder),
                  "the exchange order names controls of the rows, each once");
    static_assert(field_table::ExchangedControlsHaveIds(rows, exchangeOrder), "an exchanged control has an id");

    static constexpr auto controls = field_table::InOrder<ControlTemplate, std::size(kTemplateOrder)>(
        rows, templateOrder, field_table::TemplateEntry<Record>);
    static constexpr auto exchange = field_table::InOrder<ExchangeRow<Record>, std::size(kExchangeOrder)>(
        rows, exchangeOrder, field_table::ExchangeEntry<Record>);
    static constexpr auto accessibleNames =
        field_table::MakeRows<AccessibleNameTemplate, field_table::CountRows(rows, field_table::kIsNamed)>(
            rows, field_table::kIsNamed, field_table::NameRow<Record>);
    static constexpr auto help =
        field_table::MakeRows<ControlHelpTemplate, field_table::CountRows(rows, field_table::kIsExplained)>(
            rows, field_table::kIsExplained, field_table::HelpRow<Record>);
};

}  // namespace resonara
