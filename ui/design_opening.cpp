/*
 * Design files are read into a BoxDesign and written from one. A fresh record takes a file
 * directly; a record already in use takes it through a scratch record that starts from the
 * start-up values. After its units are switched, the in-use record gets the file's inputs and S
 * flags copied in. Saving checks the target before an atomic write.
 */
#include "ui/design_opening.h"

#include "design_io/design_file.h"
#include "design_io/design_record.h"
#include "design_io/escaped_text.h"
#include "design_io/output_file.h"
#include "design_io/output_target.h"
#include "design_io/saved_design.h"

namespace resonara {
namespace {

// As the "&English" and "&Metric" commands switch a record that is already in use.
void SwitchUnits(BoxDesign& design, bool english) {
    // The flags are checked before they are rewritten, so a record already in the target system is
    // not converted a second time.
    if (english && !design.english) design.ConvertToEnglish();
    if (!english && !design.metric) design.ConvertToMetric();
    design.SetUnitLabels(english ? UnitSystem::English : UnitSystem::Metric);
    design.english = english;
    design.metric = !english;
}

}  // namespace

OpenedDesign OpenDesignFile(BoxDesign& design, const std::string& path) {
    const DesignRead read = ReadDesignFile(path);
    if (!read.error.empty()) return {"Cannot open the design file " + read.error, std::nullopt};
    // This runs only after the read succeeds, so on an error `design` is left untouched.
    ApplyDesignInputs(design, read.design);
    return {{}, read.design.name};
}

OpenedDesign ReopenDesignFile(BoxDesign& design, const std::string& path) {
    BoxDesign opened;
    opened.ApplyStartupValues();
    OpenedDesign result = OpenDesignFile(opened, path);
    if (!result.problem.empty()) return result;
    // The units are switched first so that the results are converted; the inputs copied next then
    // overwrite the converted inputs with the file's own values.
    SwitchUnits(design, opened.english);
    for (const InputRow& input : kInputSchema) design.*input.member = opened.*input.member;
    for (const SOption& s : kSOptions) design.*s.flag = opened.*s.flag;
    return result;
}

std::string SaveDesignFile(const BoxDesign& design, const std::string& path, const std::optional<std::string>& name) {
    // Standard stream targets are checked before anything is written.
    std::string problem = OutputTargetProblem(path, StandardStreamFiles());
    if (problem.empty()) problem = WriteFileAtomically(path, SavedDesignText(design, name));
    if (problem.empty()) return {};
    return "Cannot save the design file " + Escaped(path) + ": " + problem;
}

}  // namespace resonara
