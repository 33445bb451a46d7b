/*
 * Lays out search results as a plain text table. The constructor fixes the column list (rank, an
 * optional driver name, then every entry of kColumns) and creates the two heading lines. Each
 * AddRow rewrites the unit line from that row and appends one line of cell texts. Write measures
 * every column over all lines and only then pads and prints them. Columns are static descriptors
 * that hold function pointers for their unit and cell texts, so the table keeps only pointers to
 * them.
 */
#include "cli/search_table.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "design_io/escaped_text.h"
#include "engine/number_text.h"
#include "engine/passband_loudness.h"

namespace resonara {
namespace {

// Spaces placed between adjacent columns, never before the first one.
constexpr std::size_t kColumnGap = 2;

// Rounds to one decimal place, so 12.34 prints as "12.3".
std::string Fixed(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// What a row is made of while it is added.
struct SearchRow {
    std::size_t rank;
    // The members are references, so a SearchRow must not outlive the result and run given to
    // AddRow; AddRow builds one and drops it within the call.
    const SearchResult& result;
    const DesignerRun& run;
};

// Scans the schema for the slot whose member pointer equals `field` and returns the run's input in
// that slot, or 0 when no slot matches.
double Input(const SearchRow& row, double BoxDesign::*field) {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        if (kInputSchema[i].member == field) return row.run.inputs[i];
    }
    return 0;
}

// The unit beside a length or a volume, without its leading blank.
std::string UnitOf(const std::string& label) { return label.substr(label.find_first_not_of(' ')); }

}  // namespace

// Captureless lambdas convert to these function pointers, which lets the column tables below be
// plain constant arrays.
struct SearchTable::Column {
    const char* heading;
    std::string (*unit)(const SearchRow& row);
    std::string (*cell)(const SearchRow& row);
    bool left = false;  // text, aligned left; numbers align right
};

namespace {

using Column = SearchTable::Column;

// Leaves the unit line blank under columns that have no unit.
std::string NoUnit(const SearchRow&) { return {}; }

constexpr Column kRankColumn = {"#", NoUnit, [](const SearchRow& row) { return std::to_string(row.rank); }};
// The name is escaped so that control characters in a driver's name cannot break the row across
// lines.
constexpr Column kNameColumn = {"Driver", NoUnit, [](const SearchRow& row) { return Escaped(row.result.name); }, true};

// These columns follow rank and name in this order. Units read from the design's labels follow the
// design's unit system, and "S" turns the stored alignment index back into its text.
const Column kColumns[] = {
    {"S", NoUnit, [](const SearchRow& row) { return std::string(kSOptions[row.result.at.alignment].text); }},
    {"Gain", [](const SearchRow&) { return std::string("dB"); },
     [](const SearchRow& row) { return FormatDouble(Input(row, &BoxDesign::Gain)); }},
    {"Ports", NoUnit, [](const SearchRow& row) { return FormatDouble(Input(row, &BoxDesign::Ports)); }},
    {"Dp", [](const SearchRow& row) { return UnitOf(row.run.design.DpLabel); },
     [](const SearchRow& row) { return FormatDouble(Input(row, &BoxDesign::Dp)); }},
    {"Fl", [](const SearchRow&) { return std::string("Hz"); },
     [](const SearchRow& row) { return Fixed(row.run.design.Fl); }},
    {"Fh", [](const SearchRow&) { return std::string("Hz"); },
     [](const SearchRow& row) { return Fixed(row.run.design.Fh); }},
    {"Volume", [](const SearchRow& row) { return UnitOf(row.run.design.VfLabel); },
     [](const SearchRow& row) { return Fixed(row.run.box->totalVolume); }},
    {"Loudness", [](const SearchRow&) { return std::string("dB"); },
     [](const SearchRow& row) { return Fixed(PassbandLoudness_dB(row.run.design)); }},
    {"Port air", [](const SearchRow&) { return std::string("m/s"); },
     [](const SearchRow& row) { return Fixed(row.run.figures.usablePeakPortVelocity_m_s); }},
    {"Lp", [](const SearchRow& row) { return UnitOf(row.run.design.LpLabel); },
     [](const SearchRow& row) { return Fixed(row.run.design.Lp); }},
};

// Text columns get their padding after the cell and numbers get it before. The min keeps the
// subtraction from wrapping if a cell were ever wider than its width. Trailing blanks are cut: if
// nothing is left, npos + 1 wraps to 0 and an empty line is printed. Example: widths {1, 4} with
// cells "3" and "12.5" give "3  12.5".
void WriteLine(std::ostream& out, const std::vector<std::string>& line, const std::vector<const Column*>& columns,
               const std::vector<std::size_t>& widths) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) text.append(kColumnGap, ' ');
        const std::string padding(widths[i] - std::min(widths[i], line[i].size()), ' ');
        text += columns[i]->left ? line[i] + padding : padding + line[i];
    }
    out << text.substr(0, text.find_last_not_of(' ') + 1) << '\n';
}

}  // namespace

// lines_(2) creates the names line and the units line before any row exists, so each cell index
// lines up with columns_.
SearchTable::SearchTable(bool named) : columns_{&kRankColumn}, lines_(2) {
    // The name column goes directly after the rank so that the rank always stays first.
    if (named) columns_.push_back(&kNameColumn);
    for (const Column& column : kColumns) columns_.push_back(&column);
    for (const Column* column : columns_) {
        lines_[0].emplace_back(column->heading);
        // Units start empty, so a table with no rows prints an empty unit line.
        lines_[1].emplace_back();
    }
}

// The unit line is overwritten on every row, so the units shown are those of the last row added.
void SearchTable::AddRow(std::size_t rank, const SearchResult& result, const DesignerRun& run) {
    const SearchRow row{rank, result, run};
    // The units are those of the designs; every design of a search shares them.
    for (std::size_t i = 0; i < columns_.size(); ++i) lines_[1][i] = columns_[i]->unit(row);
    // The reference is taken only after the unit writes, because emplace_back may move lines_.
    Line& line = lines_.emplace_back();
    for (const Column* column : columns_) line.push_back(column->cell(row));
}

// Takes two passes: widths come from every line, headings included, before any line is printed, so
// all rows align.
void SearchTable::Write(std::ostream& out) const {
    std::vector<std::size_t> widths(columns_.size(), 0);
    for (const Line& line : lines_) {
        for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], line[i].size());
    }
    for (const Line& line : lines_) WriteLine(out, line, columns_, widths);
}

}  // namespace resonara
