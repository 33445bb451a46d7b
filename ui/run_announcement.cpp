/*
 * Builds what the screen reader is told after a run, from the design and the messages the run
 * showed. A first message other than the port warning means the run stopped, and that message is
 * spoken alone. Otherwise the six results are read from a table of member pointers, each formatted
 * by FormatFloat with its unit, and every message is appended with its line breaks turned into
 * blanks.
 */
#include "ui/run_announcement.h"

#include <algorithm>
#include <string_view>

#include "engine/messages.h"
#include "engine/number_text.h"

namespace resonara {
namespace {

struct ResultWords {
    std::string_view name;
    float BoxDesign::*value;
    const std::string BoxDesign::*unitLabel;  // null: always Hz
};

// In the order of the "Box Results" fields.
constexpr ResultWords kResults[] = {
    {"Vf", &BoxDesign::Vf, &BoxDesign::VfLabel},
    {"Vr", &BoxDesign::Vr, &BoxDesign::VrLabel},
    {"Fb", &BoxDesign::Fb, nullptr},
    {"Fl", &BoxDesign::Fl, nullptr},
    {"Fh", &BoxDesign::Fh, nullptr},
    {"Lp", &BoxDesign::Lp, &BoxDesign::LpLabel},
};

constexpr std::string_view kHertz = " Hz";

// "Vf 42.6771 liters, Vr 55.3708 liters, ..., Lp 44.5419 cm."; the unit labels begin with their blank.
std::string Results(const BoxDesign& design) {
    std::string text;
    for (const ResultWords& result : kResults) {
        if (!text.empty()) text += ", ";
        text += std::string(result.name) + " " + FormatFloat(design.*result.value);
        // Fb, Fl and Fh always read in hertz; the other three take their unit text from the design
        // itself.
        text += result.unitLabel != nullptr ? std::string_view(design.*result.unitLabel) : kHertz;
    }
    return text + ".";
}

bool Stopped(std::span<const std::string> messages) {
    // An empty list, or one led by the port warning, counts as a completed run.
    return !messages.empty() && messages.front() != kPortWarningMessage;
}

}  // namespace

std::string RunAnnouncement(const BoxDesign& design, std::span<const std::string> messages) {
    if (Stopped(messages)) return messages.front();
    std::string text = Results(design);
    // Each message is taken by copy so its line breaks can be replaced, which lets a message split
    // over lines be spoken as one sentence.
    for (std::string warning : messages) {
        std::replace(warning.begin(), warning.end(), '\n', ' ');
        text += " " + warning;
    }
    return text;
}

}  // namespace resonara
