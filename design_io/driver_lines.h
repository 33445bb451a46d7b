#pragma once

#include <istream>
#include <memory>

#include "design_io/driver_source.h"

namespace resonara {

// JSON Lines of design objects, each a driver with a "name": read one line at
// a time, so that a file of any length takes the memory of one line. Blank
// lines are passed over; a line that is no design object, has no name or
// lacks a driver value is an entry skipped with the reason.
class DriverLines : public DriverSource {
public:
    explicit DriverLines(std::unique_ptr<std::istream> in) : in_(std::move(in)) {}
    std::optional<DriverEntry> Next() override;
    std::string Error() const override;

private:
    std::unique_ptr<std::istream> in_;
    std::size_t lineNumber_ = 0;
};

}  // namespace resonara
