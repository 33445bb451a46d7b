/*
 * Turns the text of a qspeakers database into driver entries. ReadQspeakersDatabase parses the XML
 * and checks its root. EntryOf then reads each speaker's attributes through Known and derives Qes
 * and the cone diameter where needed. Put files each value into the input slot of the matching
 * BoxDesign member. An entry whose name or values fall short is kept, marked with the reason it is
 * skipped, so the entries keep the file's numbering.
 */
#include "design_io/qspeakers_database.h"

#include <cmath>
#include <optional>
#include <pugixml.hpp>

#include "design_io/escaped_text.h"
#include "engine/number_text.h"
#include "engine/physical_constants.h"

namespace resonara {
namespace {

constexpr const char* kRootElement = "speakers";
constexpr const char* kDriverElement = "speaker";
constexpr double kMetresToCentimetres_cm = 100;
// How far Qts may lie from Qes Qms / (Qes + Qms) before the entry is named in a warning.
constexpr double kQTolerance = 0.05;

// An attribute's number, or nothing when it is absent, 0 ("unknown") or no number.
std::optional<double> Known(const pugi::xml_node& speaker, const char* name) {
    const pugi::xml_attribute attribute = speaker.attribute(name);
    if (!attribute) return std::nullopt;
    const std::optional<double> value = ParseDouble(attribute.value());
    // Negative values pass here; only sd is checked for its sign, in ConeDiameter_cm.
    if (!value || *value == 0 || std::isnan(*value)) return std::nullopt;
    return value;
}

std::string NameOf(const pugi::xml_node& speaker) {
    std::string name = speaker.attribute("vendor").value();
    const std::string model = speaker.attribute("model").value();
    // The space goes in only between two parts; a vendor alone or a model alone is used as is.
    if (!name.empty() && !model.empty()) name += ' ';
    return name + model;
}

std::optional<double> ConeDiameter_cm(std::optional<double> sd_m2) {
    if (!sd_m2 || *sd_m2 < 0) return std::nullopt;
    // The diameter of a circle of area sd: an sd of 0.0314 m^2 gives 2 sqrt(0.01) m, about 20 cm.
    return 2 * std::sqrt(*sd_m2 / kPi) * kMetresToCentimetres_cm;
}

// Qts = Qes Qms / (Qes + Qms), solved for Qes; only a positive Qes makes sense.
std::optional<double> DerivedQes(std::optional<double> Qts, std::optional<double> Qms) {
    // Qms must exceed Qts, or the result would be negative or infinite. With Qts 0.4 and Qms 4 it
    // is 1.6 / 3.6, about 0.444.
    if (!Qts || !Qms || !(*Qms > *Qts)) return std::nullopt;
    return *Qts * *Qms / (*Qms - *Qts);
}

std::string QWarning(double Qts, double Qes, double Qms) {
    const double combined = Qes * Qms / (Qes + Qms);
    // The negated comparison makes a NaN give no warning. With Qes 0.5 and Qms 5, combined is 2.5
    // / 5.5, about 0.455. A Qts of 0.4 lies 0.055 off, above the 0.023 allowed, and is named.
    if (!(std::abs(Qts - combined) > kQTolerance * std::abs(combined))) return {};
    return "Qts " + FormatDouble(Qts) +
           " disagrees with Qes Qms / (Qes + Qms) = " + FormatFloat(static_cast<float>(combined)) + " by more than 5%";
}

void Put(DriverEntry& entry, double BoxDesign::*field, std::optional<double> value) {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        // The schema is searched by member pointer, so the value goes to each input slot that
        // holds that member.
        if (kInputSchema[i].member == field) entry.design.inputs[i] = value;
    }
}

DriverEntry EntryOf(const pugi::xml_node& speaker, std::size_t number) {
    DriverEntry entry;
    entry.where = "speaker " + std::to_string(number);
    const std::optional<double> Qts = Known(speaker, "qts");
    const std::optional<double> Qms = Known(speaker, "qms");
    std::optional<double> Qes = Known(speaker, "qes");
    // The check runs only when all three values are given, before Qes may be derived, since a
    // derived Qes agrees with Qts by construction.
    if (Qes && Qts && Qms) entry.warning = QWarning(*Qts, *Qes, *Qms);
    if (!Qes) Qes = DerivedQes(Qts, Qms);
    Put(entry, &BoxDesign::Qts, Qts);
    Put(entry, &BoxDesign::Qes, Qes);
    Put(entry, &BoxDesign::Fs, Known(speaker, "fs"));
    Put(entry, &BoxDesign::Vas, Known(speaker, "vas"));
    Put(entry, &BoxDesign::Pmax, Known(speaker, "pe"));
    Put(entry, &BoxDesign::Diameter, ConeDiameter_cm(Known(speaker, "sd")));
    Put(entry, &BoxDesign::Xmax, Known(speaker, "xmax"));
    entry.design.units = UnitSystem::Metric;
    entry.design.name = NameOf(speaker);
    // An empty name is reported ahead of any lacking value.
    entry.skipped = entry.design.name->empty() ? kNoNameReason : LackingDriverValues(entry.design);
    return entry;
}

}  // namespace

DriverDatabase ReadQspeakersDatabase(std::string_view xml) {
    DriverDatabase database;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        database.error = "offset " + std::to_string(parsed.offset) + ": " + parsed.description();
        return database;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != kRootElement) {
        database.error =
            "not a qspeakers database: its root element is " + Quoted(root.name()) + ", not <" + kRootElement + ">";
        return database;
    }
    std::size_t number = 0;
    for (const pugi::xml_node& speaker : root.children(kDriverElement)) {
        // Numbering starts at 1 and counts every speaker, skipped ones included.
        database.entries.push_back(EntryOf(speaker, ++number));
    }
    return database;
}

}  // namespace resonara
