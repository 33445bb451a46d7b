/*
 * Builds the text lines written on a build drawing from a BuildPlan: the hole positions under the
 * cut list and the notes under the views. Lengths go through DrawnLength, which fixes the decimals
 * by the plan's unit, while counts and advised diameters go through DrawnNumber, which writes the
 * shortest text that reads back. NoteLines joins the ports line, the fit lines, the optional
 * advice and two optional warnings, in that order. HoleLines lists the driver's hole on the inner
 * baffle first, then at most eight port holes on the board the placement names.
 */
#include "chart/plan_texts.h"

#include <charconv>
#include <cmath>

namespace resonara {
namespace {

// One decimal in cm and two in inches: 3.14159 is drawn "3.1" cm or "3.14" in.
constexpr int kMetricDecimals = 1;
constexpr int kEnglishDecimals = 2;
// More port holes than this are summed up in one line.
constexpr std::size_t kListedHoles = 8;

// Copied into an owned string so that callers can join it with +.
std::string BoardWord(const BuildPlan& plan, BoardName board) { return std::string(BoardOf(plan.boards, board).name); }

// "left 21.3, bottom 34.5"
std::string Place(const BuildPlan& plan, const Board& board, const std::array<double, 2>& at) {
    // at[0] is measured from the start edge along the board's A direction and at[1] from the one
    // along B, each in the plan's unit.
    return std::string(StartEdge(board.alongA)) + " " + DrawnLength(plan, at[0]) + ", " +
           std::string(StartEdge(board.alongB)) + " " + DrawnLength(plan, at[1]);
}

std::string PortsLine(const BuildPlan& plan) {
    // The same board that HoleLines places the port holes on.
    const std::string board = BoardWord(plan, plan.placement.board);
    return "Ports: " + DrawnNumber(plan.ports) + " of " + DrawnLength(plan, plan.Dp) + " inside, " +
           DrawnLength(plan, plan.Lp) + " long, flush with the " + board + "'s outer face";
}

void FitLines(const BuildPlan& plan, std::vector<std::string>& lines) {
    const PortFit& fit = plan.fit;
    // A fitting port gives one line only; otherwise each rule that fails adds its own line, so two
    // failing rules give two lines.
    if (fit.Fits()) {
        lines.emplace_back("The ports fit the front chamber.");
        return;
    }
    // The messages below take a as the chamber's longest side, b as its middle one and c as its
    // shortest.
    const auto [a, b, c] = fit.chamber;
    if (!fit.LengthFits()) {
        lines.push_back("Does not fit: Lp and one Dp of room are " + DrawnLength(plan, fit.lengthExcess) +
                        " longer than the chamber's longest side, " + DrawnLength(plan, a));
    }
    if (!fit.DiameterFits()) {
        lines.push_back("Does not fit: Dp is " + DrawnLength(plan, fit.diameterExcess) +
                        " more than the chamber's shortest side, " + DrawnLength(plan, c));
    }
    if (!fit.RowFits()) {
        lines.push_back("Does not fit: the row of tubes is " + DrawnLength(plan, fit.rowExcess) +
                        " wider than the chamber's middle side, " + DrawnLength(plan, b));
    }
}

// An advised diameter is a whole step of a tenth of a cm or a sixteenth of an
// inch, written as it is ("5.125"), not cut to the drawing's precision.
std::string AdviceLine(const BuildPlan& plan, const PortAdvice& advice) {
    // PortChange::None, and any value not listed, falls through to the line after the switch.
    switch (advice.change) {
        case PortChange::MorePorts:
            return "Advice: " + DrawnNumber(advice.ports) + " ports of Dp " + DrawnNumber(advice.Dp) + ", each Lp " +
                   DrawnLength(plan, advice.Lp);
        case PortChange::SmallerDp:
            return "Advice: Dp " + DrawnNumber(advice.Dp) + ", Lp " + DrawnLength(plan, advice.Lp);
        case PortChange::Slot:
            return "Advice: a slot port " + DrawnLength(plan, advice.slotWidth) + " x " +
                   DrawnLength(plan, advice.slotHeight) + ", " + DrawnLength(plan, advice.slotLength) +
                   " long, along the " + BoardWord(plan, advice.slotAgainst) + ", its mouth in the " +
                   BoardWord(plan, advice.slotThrough);
        case PortChange::None: break;
    }
    return "Advice: no change of the port fits this box";
}

}  // namespace

// Without a format, to_chars writes the shortest form that reads back as the same double, so 2
// gives "2", not "2.0".
std::string DrawnNumber(double value) {
    char text[32];
    auto* const end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string_view DrawnUnit(const BuildPlan& plan) { return plan.english ? "in" : "cm"; }

std::string DrawnLength(const BuildPlan& plan, double length) {
    // Non-finite lengths are written as the words "nan", "inf" or "-inf" instead of being
    // formatted.
    if (!std::isfinite(length)) return std::isnan(length) ? "nan" : (length > 0 ? "inf" : "-inf");
    char text[64];
    const int decimals = plan.english ? kEnglishDecimals : kMetricDecimals;
    auto* const end = std::to_chars(text, text + sizeof text, length, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

// The driver's hole is listed in every case; the port-hole block appears only when the placement
// has holes.
std::vector<std::string> HoleLines(const BuildPlan& plan) {
    std::vector<std::string> lines{"Holes, centres from the edges:"};
    const Board& baffle = BoardOf(plan.boards, BoardName::InnerBaffle);
    lines.push_back(BoardWord(plan, BoardName::InnerBaffle) + ", dia. " + DrawnLength(plan, plan.driverHole.diameter) +
                    ":");
    // The centre is measured along the inner baffle's own edges, not the port board's.
    lines.push_back("  " + Place(plan, baffle, plan.driverHole.centre));
    const std::vector<std::array<double, 2>>& holes = plan.placement.holes;
    if (holes.empty()) return lines;
    const Board& wall = BoardOf(plan.boards, plan.placement.board);
    lines.push_back(BoardWord(plan, plan.placement.board) + ", for tubes " + DrawnLength(plan, plan.Dp) + " inside:");
    for (std::size_t i = 0; i < holes.size() && i < kListedHoles; ++i) {
        lines.push_back("  " + std::to_string(i + 1) + ": " + Place(plan, wall, holes[i]));
    }
    if (holes.size() > kListedHoles) lines.push_back("  and " + std::to_string(holes.size() - kListedHoles) + " more");
    return lines;
}

std::vector<std::string> NoteLines(const BuildPlan& plan) {
    std::vector<std::string> lines{PortsLine(plan)};
    FitLines(plan, lines);
    // Only a plan that carries advice gets an advice line.
    if (plan.advice) lines.push_back(AdviceLine(plan, *plan.advice));
    if (plan.driverHole.fromCone) {
        lines.emplace_back("The driver's hole is the cone's diameter: the data sheet's cut-out should replace it.");
    }
    // An absent fitsSpace adds nothing; only an explicit false adds the warning.
    if (plan.fitsSpace && !*plan.fitsSpace) lines.emplace_back("The box does not fit its space.");
    return lines;
}

}  // namespace resonara
