#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

#include "ui/platform/dialog_template.h"
#include "ui/platform/field_table.h"

namespace resonara {

// The labels of a window's field rows and the controls they stand for: the
// label that names a field and the label that shows its unit both belong to
// the field's own control, whatever stands between them in template order.
// A row without such a control (a lone label such as "S:", a button) lends
// nothing.
//     using Buddies = LabelBuddies<kFields>;
//     const DialogTemplate kMyTemplate{..., Buddies::pairs};
namespace label_buddies {

constexpr bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ReadOnlyEdit || kind == ControlKind::CheckBox ||
           kind == ControlKind::Button || kind == ControlKind::DefaultButton;
}

template <class Record>
constexpr bool Lends(const FieldPart<Record>& label, const FieldPart<Record>& control) {
    return label.Placed() && field_table::IsLabel(label.control.kind) && control.Placed() &&
           TakesFocus(control.control.kind);
}

template <class Record, class Visit>
constexpr void ForEachPair(std::span<const FieldRow<Record>> rows, Visit visit) {
    for (const FieldRow<Record>& row : rows) {
        for (const FieldPart<Record>* label : {&row.label, &row.unit}) {
            if (Lends(*label, row.control)) visit(LabelBuddy{label->at, row.control.at});
        }
    }
}

template <class Record>
constexpr std::size_t CountPairs(std::span<const FieldRow<Record>> rows) {
    std::size_t count = 0;
    ForEachPair(rows, [&](LabelBuddy) { ++count; });
    return count;
}

template <std::size_t Count, class Record>
constexpr std::array<LabelBuddy, Count> Pairs(std::span<const FieldRow<Record>> rows) {
    std::array<LabelBuddy, Count> pairs{};
    std::size_t next = 0;
    ForEachPair(rows, [&](LabelBuddy pair) { pairs[next++] = pair; });
    return pairs;
}

}  // namespace label_buddies

template <const auto& kRows>
struct LabelBuddies {
    using Record = typename std::remove_cvref_t<decltype(kRows[0])>::RecordType;
    static constexpr std::span<const FieldRow<Record>> rows{kRows};
    static constexpr auto pairs = label_buddies::Pairs<label_buddies::CountPairs(rows)>(rows);
};

}  // namespace resonara
