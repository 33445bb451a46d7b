#pragma once

#include <variant>
#include <vector>

#include "ui/enclosure_dlg.h"

namespace resonara {

// The main window's fields whose exchange shows a record member of this type,
// in exchange order: every input (double) and every result (float), as the
// exchange table has them, so that a test's own list of fields can be held to
// name each, and a new field is typed into and checked too.
template <class Value>
std::vector<int> MainWindowFieldsShowing() {
    std::vector<int> ids;
    for (const ExchangeRow<BoxDesign>& row : kEnclosureExchange) {
        if (std::holds_alternative<Value BoxDesign::*>(row.field)) ids.push_back(row.controlId);
    }
    return ids;
}

// Every input field, then every result field.
inline std::vector<int> MainWindowNumberFields() {
    std::vector<int> ids = MainWindowFieldsShowing<double>();
    const std::vector<int> results = MainWindowFieldsShowing<float>();
    ids.insert(ids.end(), results.begin(), results.end());
    return ids;
}

// Whether `table` has a row for each of those fields (by the `id` of its rows).
template <class Rows>
bool NamesEveryNumberField(const Rows& table) {
    for (const int id : MainWindowNumberFields()) {
        bool found = false;
        for (const auto& row : table) found = found || row.id == id;
        if (!found) return false;
    }
    return true;
}

}  // namespace resonara
