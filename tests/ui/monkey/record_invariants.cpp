/*
 * Compares two records member by member and names each member that differs, so that events, and
 * closing the Box Calculator, can be shown to leave data alone. Each record type has a Members
 * table of name and member-pointer pairs, split by value type; the BoxDesign double, float and
 * unit-label tables are built at compile time from the input and result schemas. Differences walks
 * the tables, bit for bit for numbers and by value for texts. The two Check functions add the
 * members the tables leave out and report every change in one finding.
 */
#include "tests/ui/monkey/record_invariants.h"

#include <array>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "engine/box_design.h"
#include "engine/input_schema.h"
#include "ui/box_calc_dlg.h"

namespace resonara::monkey {
namespace {

// The record's values by name, to compare two records bit for bit.
template <class Record>
struct Members {
    // Spans over constexpr arrays, so the tables they view must outlive each Members value.
    std::span<const std::pair<const char*, int Record::*>> ints;
    std::span<const std::pair<const char*, double Record::*>> doubles;
    std::span<const std::pair<const char*, float Record::*>> floats;
    std::span<const std::pair<const char*, std::string Record::*>> texts;
};

using D = BoxDesign;
constexpr std::pair<const char*, int D::*> kDesignInts[] = {
    {"Output Response", &D::outputResponse},
    {"Power Response", &D::powerResponse},
    {"S 0.5", &D::s05},
    {"S 0.6", &D::s06},
    {"S 0.7", &D::s07},
    {"calculated", &D::calculated},
};
// The inputs and results from their schema rows, so that a new one is watched too.
constexpr auto kDesignDoubles = [] {
    // One pair per input schema row, in schema order, named by the row's key.
    std::array<std::pair<const char*, double D::*>, std::size(kInputSchema)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {kInputSchema[i].key.data(), kInputSchema[i].member};
    return rows;
}();
constexpr auto kDesignFloats = [] {
    std::array<std::pair<const char*, float D::*>, std::size(kResultSchema)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {kResultSchema[i].name.data(), kResultSchema[i].member};
    return rows;
}();
// Each unit label under the name of its value.
constexpr std::size_t kUnitLabels = [] {
    std::size_t count = 0;
    for (const InputRow& row : kInputSchema) count += row.unitLabel != nullptr ? 1 : 0;
    for (const ResultRow& row : kResultSchema) count += row.unitLabel != nullptr ? 1 : 0;
    return count;
}();
constexpr auto kDesignTexts = [] {
    std::array<std::pair<const char*, std::string D::*>, kUnitLabels> rows{};
    // Filled in the same order as the count, inputs before results, so next ends at kUnitLabels
    // and every slot is filled.
    std::size_t next = 0;
    for (const InputRow& row : kInputSchema) {
        if (row.unitLabel != nullptr) rows[next++] = {row.key.data(), row.unitLabel};
    }
    for (const ResultRow& row : kResultSchema) {
        if (row.unitLabel != nullptr) rows[next++] = {row.name.data(), row.unitLabel};
    }
    return rows;
}();
constexpr Members<D> kDesignMembers{kDesignInts, kDesignDoubles, kDesignFloats, kDesignTexts};

using B = BoxCalcFields;
constexpr std::pair<const char*, int B::*> kBoxInts[] = {
    {"Constrain 1", &B::constrain1},
    {"Constrain 2", &B::constrain2},
    {"Constrain 3", &B::constrain3},
};
constexpr std::pair<const char*, double B::*> kBoxDoubles[] = {
    {"Dp", &B::Dp},
    {"Lp", &B::Lp},
    {"Ports", &B::Ports},
};
constexpr std::pair<const char*, float B::*> kBoxFloats[] = {
    {"Vf", &B::Vf},
    {"Vr", &B::Vr},
    {"port volume", &B::portVolume},
    {"Total Volume", &B::totalVolume},
    {"Length", &B::length},
    {"Width", &B::width},
    {"Front Depth", &B::frontDepth},
    {"Rear Depth", &B::rearDepth},
    {"Addl. Vf", &B::addlVf},
    {"Addl. Vr", &B::addlVr},
    {"Total Vf", &B::totalVf},
    {"Total Vr", &B::totalVr},
};
// BoxCalcFields has no text members, so its text span is empty.
constexpr Members<B> kBoxMembers{kBoxInts, kBoxDoubles, kBoxFloats, {}};

// Bit for bit, so that a NaN equals itself and 0 differs from -0.
template <class Value>
bool SameBits(Value a, Value b) {
    // Example: two NaNs with the same bits count as equal, while 0.0 and -0.0 differ in the sign
    // bit and are reported.
    return std::memcmp(&a, &b, sizeof a) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

// Joins names with ", ": "Vf" and then "Width" give "Vf, Width".
void AddName(std::string& names, const char* name) { names += std::string(names.empty() ? "" : ", ") + name; }

// The name of every member that differs.
template <class Record>
std::string Differences(const Members<Record>& members, const Record& a, const Record& b) {
    std::string names;
    // A generic lambda, so one loop serves the int, double and float tables.
    auto compare = [&](auto table) {
        for (const auto& [name, member] : table) {
            if (!SameBits(a.*member, b.*member)) AddName(names, name);
        }
    };
    compare(members.ints);
    compare(members.doubles);
    compare(members.floats);
    // Strings are compared by value rather than by bytes; the name gets " label" added, so a key K
    // is reported as "K label".
    for (const auto& [name, member] : members.texts) {
        if (a.*member != b.*member) AddName(names, (std::string(name) + " label").c_str());
    }
    return names;
}

bool SameCurve(const ResponseCurve& a, const ResponseCurve& b) {
    // Compares the curves' bytes over sizeof(ResponseCurve), with the same NaN and signed-zero
    // rules as SameBits.
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

}  // namespace

void CheckRecordUnchanged(const BoxDesign& before, const BoxDesign& after, Findings& findings) {
    std::string changed = Differences(kDesignMembers, before, after);
    // The unit flags and the three curves are not in the tables and are checked here, all into the
    // same list of names.
    if (before.english != after.english || before.metric != after.metric) AddName(changed, "unit flags");
    if (!SameCurve(before.curveA, after.curveA)) AddName(changed, "curve A");
    if (!SameCurve(before.curveB, after.curveB)) AddName(changed, "curve B");
    if (!SameCurve(before.curveC, after.curveC)) AddName(changed, "curve C");
    if (!changed.empty()) findings.Add("the record changed: " + changed);
}

void CheckBoxFieldsUnchanged(const BoxCalcFields& before, const BoxCalcFields& after, Findings& findings) {
    std::string changed = Differences(kBoxMembers, before, after);
    // The English flag is the only member checked beyond the tables.
    if (before.english != after.english) AddName(changed, "English flag");
    if (!changed.empty()) findings.Add("closing the Box Calculator changed its " + changed);
}

}  // namespace resonara::monkey
