#pragma once

#include <array>
#include <cstddef>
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
// control carries its index in both.
//
// A new field is one row: its controls' ids in the window's id enum, and
// indices after the last ones taken (at the end of the tab order and of the
// exchange), or the later indices moved up one. The compiler checks that each
// index is taken once.

// The index of a control that is not in the template, or not exchanged.
inline constexpr int kNotPlaced = -1;

// One control of a row: the template entry, its index in template order,
// what it shows and its index in exchange order.
template <class Record>
struct FieldPart {
    ControlTemplate control = {};
    int at = kNotPlaced;
    ExchangeField<Record> shows = {};
    int exchangedAt = kNotPlaced;

    constexpr bool Placed() const { return at != kNotPlaced; }
    constexpr bool Exchanged() const { return exchangedAt != kNotPlaced; }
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

    FieldPart<Record> label = {};  // names the field on screen
    FieldPart<Record> control = {};
    FieldPart<Record> unit = {};  // shows the field's unit after it
    FieldHelp help = {};
};

namespace field_table {

// Calls `visit` with every control of every row, placed or not.
template <class Record, class Visit>
constexpr void ForEachPart(std::span<const FieldRow<Record>> rows, Visit visit) {
    for (const FieldRow<Record>& row : rows) {
        visit(row.label);
        visit(row.control);
        visit(row.unit);
    }
}

// How many controls have an index of this kind (`&FieldPart::at` or `&FieldPart::exchangedAt`).
template <class Record>
constexpr std::size_t CountIndexed(std::span<const FieldRow<Record>> rows, int FieldPart<Record>::*index) {
    std::size_t count = 0;
    ForEachPart(rows, [&](const FieldPart<Record>& part) { count += part.*index != kNotPlaced ? 1 : 0; });
    return count;
}

// The indices of this kind run from 0 without a gap and each is taken once.
template <class Record>
constexpr bool EachIndexOnce(std::span<const FieldRow<Record>> rows, int FieldPart<Record>::*index) {
    const int count = static_cast<int>(CountIndexed(rows, index));
    for (int i = 0; i < count; ++i) {
        int taken = 0;
        ForEachPart(rows, [&](const FieldPart<Record>& part) { taken += part.*index == i ? 1 : 0; });
        if (taken != 1) return false;
    }
    return true;
}

// Every exchanged control is in the template and has an id to be found by.
template <class Record>
constexpr bool ExchangedControlsHaveIds(std::span<const FieldRow<Record>> rows) {
    bool haveIds = true;
    ForEachPart(rows, [&](const FieldPart<Record>& part) {
        if (part.Exchanged() && (!part.Placed() || part.control.id == kNoControlId)) haveIds = false;
    });
    return haveIds;
}

// Each control that has an index of this kind, made into the entry at that index.
template <class Result, std::size_t Count, class Record, class Make>
constexpr std::array<Result, Count> ByIndex(std::span<const FieldRow<Record>> rows, int FieldPart<Record>::*index,
                                            Make make) {
    std::array<Result, Count> made{};
    ForEachPart(rows, [&](const FieldPart<Record>& part) {
        if (part.*index != kNotPlaced) made[static_cast<std::size_t>(part.*index)] = make(part);
    });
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
//     using Tables = FieldTables<kFields>;
//     const DialogTemplate kMyTemplate{..., Tables::controls, nullptr, Tables::accessibleNames, Tables::help};
//     dx.Exchange(record_, std::span(Tables::exchange));
template <const auto& kRows>
struct FieldTables {
    using Record = typename std::remove_cvref_t<decltype(kRows[0])>::RecordType;
    static constexpr std::span<const FieldRow<Record>> rows{kRows};

    static_assert(field_table::EachIndexOnce(rows, &FieldPart<Record>::at),
                  "template indices run from 0 and each is taken once");
    static_assert(field_table::EachIndexOnce(rows, &FieldPart<Record>::exchangedAt),
                  "exchange indices run from 0 and each is taken once");
    static_assert(field_table::ExchangedControlsHaveIds(rows), "an exchanged control is placed and has an id");

    static constexpr auto controls =
        field_table::ByIndex<ControlTemplate, field_table::CountIndexed(rows, &FieldPart<Record>::at)>(
            rows, &FieldPart<Record>::at, field_table::TemplateEntry<Record>);
    static constexpr auto exchange =
        field_table::ByIndex<ExchangeRow<Record>, field_table::CountIndexed(rows, &FieldPart<Record>::exchangedAt)>(
            rows, &FieldPart<Record>::exchangedAt, field_table::ExchangeEntry<Record>);
    static constexpr auto accessibleNames =
        field_table::MakeRows<AccessibleNameTemplate, field_table::CountRows(rows, field_table::kIsNamed)>(
            rows, field_table::kIsNamed, field_table::NameRow<Record>);
    static constexpr auto help =
        field_table::MakeRows<ControlHelpTemplate, field_table::CountRows(rows, field_table::kIsExplained)>(
            rows, field_table::kIsExplained, field_table::HelpRow<Record>);
};

}  // namespace resonara
