#pragma once

#include <variant>
#include <vector>

#include "ui/enclosure_dlg.h"

namespace resonara::monkey {

// The main window's fields whose exchange shows a record member of this type,
// in exchange order: every input (double) and every result (float), as the
// exchange table has them, so that a new field is typed into and checked too.
template <class Value>
std::vector<int> MainWindowFieldsShowing() {
    std::vector<int> ids;
    for (const ExchangeRow<BoxDesign>& row : kEnclosureExchange) {
        if (std::holds_alternative<Value BoxDesign::*>(row.field)) ids.push_back(row.controlId);
    }
    return ids;
}

}  // namespace resonara::monkey
