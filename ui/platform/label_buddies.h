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
//     using Buddies = LabelBuddies<kFields, kTemplateOrder>;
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

// Each pair by the places of the label and the control in template order.
template <class Record, class Visit>
constexpr void ForEachPair(std::span<const FieldRow<Record>> rows, std::span<const PartRef> order, Visit visit) {
    for (const FieldRow<Record>& row : rows) {
        for (const Part label : {Part::Label, Part::Unit}) {
            if (Lends(row[label], row.control)) {
                visit(LabelBuddy{field_table::IndexIn(order, row, label),
                                 field_table::IndexIn(order, row, Part::Control)});
            }
        }
    }
}

template <class Record>
constexpr std::size_t CountPairs(std::span<const FieldRow<Record>> rows, std::span<const PartRef> order) {
    std::size_t count = 0;
    ForEachPair(rows, order, [&](LabelBuddy) { ++count; });
    return count;
}

template <std::size_t Count, class Record>
constexpr std::array<LabelBuddy, Count> Pairs(std::span<const FieldRow<Record>> rows, std::span<const PartRef> order) {
    std::array<LabelBuddy, Count> pairs{};
    std::size_t next = 0;
    ForEachPair(rows, order, [&](LabelBuddy pair) { pairs[next++] = pair; });
    return pairs;
}

}  // namespace label_buddies

template <const auto& kRows, const auto& kTemplateOrder>
struct LabelBuddies {
    using Record = typename std::remove_cvref_t<decltype(kRows[0])>::RecordType;
    static constexpr std::span<const FieldRow<Record>> rows{kRows};
    static constexpr std::span<const PartRef> order{kTemplateOrder};
    static constexpr auto pairs = label_buddies::Pairs<label_buddies::CountPairs(rows, order)>(rows, order);
};

}  // namespace resonara
