/*
 * Writes a build plan as lines for a person to read. WritePlainBuild makes a temporary PlainBuild
 * that holds references to the stream and the plan, and calls Write once. Write prints the wall
 * thickness, the inner and outer sizes and, when the plan knows it, whether the box fits the
 * space. It then prints the cut list, the driver hole, the ports, the port fit and any advice, in
 * that order. Each length passes through Shown and gets the unit from LengthUnit, so the whole
 * report follows the plan's english flag.
 */
#include <ostream>
#include <string>

#include "cli/build_report.h"
#include "cli/build_texts.h"
#include "engine/number_text.h"

namespace resonara {
namespace {

// Column widths of the cut list, in characters.
constexpr std::size_t kNameColumn = 14;
constexpr std::size_t kSizeColumn = 10;
constexpr std::size_t kCountColumn = 7;

// Narrows to float before formatting, so the report shows float precision; the command-line flags
// in Advice use FormatDouble on the double itself instead.
std::string Shown(double value) { return FormatFloat(static_cast<float>(value)); }

std::string Padded(std::string text, std::size_t width) {
    // Always leaves at least one trailing space: "board" in 14 becomes 5 letters and 9 spaces, but
    // a 14-letter name becomes 15 characters, so it still stays apart from the next column and
    // pushes the rest of that row right.
    text.resize(std::max(text.size() + 1, width), ' ');
    return text;
}

class PlainBuild {
public:
    PlainBuild(std::ostream& out, const BuildPlan& plan) : out_(out), plan_(plan) {}

    void Write() {
        out_ << "Build plan: boards " << Length(plan_.wall)
             << " thick; front and back overlap the sides, top and bottom sit between the sides\n";
        const InnerBox& inner = plan_.inner;
        out_ << "Inside: " << Sizes({inner.length, inner.width}) << " (length x width), front chamber "
             << Length(inner.frontDepth) << " deep, rear chamber " << Length(inner.rearDepth) << " deep\n";
        out_ << "Outside: " << Sizes({plan_.outer[0], plan_.outer[1], plan_.outer[2]}) << " (length x width x depth)\n";
        // fitsSpace is optional: with no answer about the space, no line is printed at all.
        if (plan_.fitsSpace) out_ << (*plan_.fitsSpace ? "It fits the space\n" : "It does not fit the space\n");
        CutList();
        DriverHole();
        Ports();
        Fit();
        // With no advice in the plan, the report ends with the port-fit lines.
        if (plan_.advice) Advice(*plan_.advice);
    }

private:
    std::string Length(double value) const { return Shown(value) + " " + std::string(LengthUnit(plan_)); }

    // Joins the values with " x " and adds the unit once at the end, so {length, width} reads "L x
    // W cm" and not "L cm x W cm".
    std::string Sizes(std::initializer_list<double> sizes) const {
        std::string text;
        for (const double size : sizes) text += (text.empty() ? "" : " x ") + Shown(size);
        return text + " " + std::string(LengthUnit(plan_));
    }

    // "21.3 cm from its left edge and 6.36 cm from its front edge"
    std::string Place(const Board& board, const std::array<double, 2>& at) const {
        // Each coordinate is measured from the edge that StartEdge names for the board's axis, so
        // the same numbers read differently on boards laid along other axes.
        return Length(at[0]) + " from its " + std::string(StartEdge(board.alongA)) + " edge and " + Length(at[1]) +
               " from its " + std::string(StartEdge(board.alongB)) + " edge";
    }

    void CutList() {
        // The table's cells hold bare numbers; the unit is given once here in the header.
        out_ << "Cut list (" << LengthUnit(plan_) << "):\n";
        out_ << "  " << Padded("board", kNameColumn) << Padded("a", kSizeColumn) << Padded("b", kSizeColumn)
             << Padded("count", kCountColumn) << "a x b along\n";
        for (const Board& board : plan_.boards) {
            // The last column tells which box axes the board's a and b sides run along.
            out_ << "  " << Padded(std::string(board.name), kNameColumn) << Padded(Shown(board.a), kSizeColumn)
                 << Padded(Shown(board.b), kSizeColumn) << Padded(std::to_string(board.count), kCountColumn)
                 << AxisName(board.alongA) << " x " << AxisName(board.alongB) << '\n';
        }
    }

    void DriverHole() {
        const resonara::DriverHole& hole = plan_.driverHole;
        out_ << "Driver hole in the inner baffle: " << Length(hole.diameter) << " across, its centre "
             << Place(BoardOf(plan_.boards, BoardName::InnerBaffle), hole.centre) << '\n';
        // The diameter was taken from the cone rather than a cut-out value, so the reader is told
        // how to give the right one.
        if (hole.fromCone) {
            out_ << "  That is the cone's diameter: give the data sheet's cut-out diameter with --cutout\n";
        }
    }

    void Ports() {
        const PortPlacement& placement = plan_.placement;
        const std::string board(BoardText(plan_, placement.board));
        // The port count is a double and passes through Shown, so any fraction in it is printed as
        // it is.
        out_ << "Ports: " << Shown(plan_.ports) << ", Dp " << Length(plan_.Dp) << " inside, Lp " << Length(plan_.Lp)
             << " long, through the " << board << " along the " << AxisName(placement.along)
             << ", flush with its outer face\n";
        const Board& wall = BoardOf(plan_.boards, placement.board);
        // Holes are numbered from 1 and placed on the axes of the board the ports pass through.
        for (std::size_t i = 0; i < placement.holes.size(); ++i) {
            out_ << "Port hole " << i + 1 << " in the " << board << ", as wide as the tube outside: its centre "
                 << Place(wall, placement.holes[i]) << '\n';
        }
    }

    void Fit() {
        const PortFit& fit = plan_.fit;
        out_ << "Ports fit the front chamber: " << (fit.Fits() ? "yes" : "no") << '\n';
        // The chamber sides are taken in order as longest, middle and shortest, as the lines below
        // name them.
        const auto [a, b, c] = fit.chamber;
        // Each failed check prints its own line with its excess, so one, two or all three lines
        // can follow the "no".
        if (!fit.LengthFits()) {
            out_ << "  Lp and one Dp of room at its end are " << Length(fit.lengthExcess)
                 << " longer than the chamber's longest side, " << Length(a) << '\n';
        }
        if (!fit.DiameterFits()) {
            out_ << "  Dp is " << Length(fit.diameterExcess) << " more than the chamber's shortest side, " << Length(c)
                 << '\n';
        }
        if (!fit.RowFits()) {
            out_ << "  The tubes side by side, one Dp apart, are " << Length(fit.rowExcess)
                 << " wider than the chamber's middle side, " << Length(b) << '\n';
        }
    }

    void Advice(const PortAdvice& advice) {
        // Each known change prints one line and returns; None breaks out of the switch to the
        // closing message below it.
        switch (advice.change) {
            case PortChange::MorePorts:
                // The flags repeat the values with FormatDouble, so a run can be repeated with
                // them without the float rounding of the shown figures.
                out_ << "Advice: " << Shown(advice.ports) << " ports of Dp " << Length(advice.Dp) << ", each Lp "
                     << Length(advice.Lp) << " long (--ports " << FormatDouble(advice.ports) << " --dp "
                     << FormatDouble(advice.Dp) << ")\n";
                return;
            case PortChange::SmallerDp:
                out_ << "Advice: Dp " << Length(advice.Dp) << ", Lp " << Length(advice.Lp) << " (--dp "
                     << FormatDouble(advice.Dp) << ")\n";
                return;
            case PortChange::Slot:
                out_ << "Advice: a slot port " << Sizes({advice.slotWidth, advice.slotHeight}) << " inside and "
                     << Length(advice.slotLength) << " long, along the " << BoardText(plan_, advice.slotAgainst)
                     << ", its mouth in the " << BoardText(plan_, advice.slotThrough) << "; the board closing it takes "
                     << Shown(advice.slotDividerVolume) << ' ' << VolumeUnit(plan_)
                     << " of the front chamber: add them with --addl-vf\n";
                return;
            case PortChange::None: break;
        }
        // Reached only through PortChange::None.
        out_ << "Advice: neither more ports, a smaller Dp nor a slot port fits this box; a space of another shape "
                "(--space) may take the port\n";
    }

    // Both are references, so the stream and the plan belong to the caller and must outlive the
    // object, which is true of the temporary in WritePlainBuild.
    std::ostream& out_;
    const BuildPlan& plan_;
};

}  // namespace

void WritePlainBuild(std::ostream& out, const BuildPlan& plan) { PlainBuild(out, plan).Write(); }

}  // namespace resonara
