#include "ui/design_opening.h"

#include "design_io/design_file.h"
#include "design_io/design_record.h"

namespace resonara {

std::string OpenDesignFile(BoxDesign& design, const std::string& path) {
    const DesignRead read = ReadDesignFile(path);
    if (!read.error.empty()) return "Cannot open the design file " + read.error;
    ApplyDesignInputs(design, read.design);
    return {};
}

}  // namespace resonara
