#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/designer_run.h"
#include "cli/search_report.h"

namespace resonara {

// The plain table of a search's designs, as a person reads it: a heading of
// two lines (names and units), then a row per design, each column as wide as
// its widest cell, numbers aligned right. With `named`, a column after the
// rank names each design's driver.
class SearchTable {
public:
    explicit SearchTable(bool named);

    // The row of the design of rank `rank` (1 first), from its run.
    void AddRow(std::size_t rank, const SearchResult& result, const DesignerRun& run);
    void Write(std::ostream& out) const;

    struct Column;  // what one column shows, a row of the table's column list

private:
    using Line = std::vector<std::string>;

    std::vector<const Column*> columns_;
    std::vector<Line> lines_;  // the heading's two, then the rows
};

}  // namespace resonara
