#pragma once

#include <memory>
#include <optional>
#include <string>

#include "design_io/driver_entry.h"

namespace resonara {

// The drivers of a driver file, one entry at a time.
class DriverSource {
public:
    virtual ~DriverSource() = default;
    // The next entry, or nothing at the end of the file or when reading failed.
    virtual std::optional<DriverEntry> Next() = 0;
    // Why reading stopped before the end, or empty.
    virtual std::string Error() const { return {}; }
};

// Opens a driver file: the qspeakers XML database when its first character
// other than a blank is '<', otherwise JSON Lines of design objects with a
// "name". Nothing, with the reason in `error` (naming the file), when the
// file cannot be opened or, for XML, read.
std::unique_ptr<DriverSource> OpenDriverFile(const std::string& path, std::string& error);

}  // namespace resonara
