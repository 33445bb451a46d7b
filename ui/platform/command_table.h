#pragma once

#include <algorithm>
#include <span>
#include <type_traits>

namespace resonara {

// One row of a window's command table: a control or menu id and the member
// function of that window class it runs. Defining the table as a static
// member of the window keeps private handlers private:
//     const CommandRow<CMyDlg> CMyDlg::kCommands[] = {{1012, &CMyDlg::OnCalculate}, ...};
template <class Window>
struct CommandRow {
    int id;
    void (Window::*handler)();
};

// Runs on `window` the handler of the row for `id`; false when the table has
// none. The table's window class is the one of `window`: a table of another
// class does not compile.
template <class Window>
bool RunCommand(Window& window, std::span<const CommandRow<std::type_identity_t<Window>>> table, int id) {
    const auto row = std::ranges::find(table, id, &CommandRow<Window>::id);
    if (row == table.end()) return false;
    (window.*row->handler)();
    return true;
}

}  // namespace resonara
