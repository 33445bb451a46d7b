#pragma once

#include <array>
#include <string_view>

#include "engine/box_design.h"
#include "engine/input_schema.h"

namespace resonara {

// What a calculation did with the record.
struct CalculationOutcome {
    enum class Kind {
        Done,     // the results and curves are new
        Warned,   // the same, and the port may make noise: `message` says so
        Refused,  // a driver value is zero: `message` names it, and nothing was computed
    };
    Kind kind = Kind::Done;
    std::string_view message;           // the text of the box the window shows; empty when done
    const InputRow* refused = nullptr;  // the value refused

    bool Refused() const { return kind == Kind::Refused; }
    bool Warned() const { return kind == Kind::Warned; }
};

// The calculation behind "Calculate", on the record as the window's values
// were read into it: the driver values are checked in their order, and the
// first that is zero or NaN refuses the run and leaves the record as it is.
// Otherwise the record is marked calculated and computed in metric, then
// given back in its own units.
CalculationOutcome Calculate(BoxDesign& design);

// The driver values and graph flags as they were before the window's values
// were read in: a refused run puts them back, so that the fields show them again.
class CalculationSnapshot {
public:
    explicit CalculationSnapshot(const BoxDesign& design);
    void PutBack(BoxDesign& design) const;

private:
    std::array<double, kInputCount> inputs_{};
    int outputResponse_ = 0;
    int powerResponse_ = 0;
};

}  // namespace resonara
