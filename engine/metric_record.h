#pragma once

#include <optional>

#include "engine/box_design.h"

namespace resonara {

// A record in metric units as the engine's steps need it: a metric record
// itself, an English one as a converted copy. Copies (the curves make a record
// some 24 KB) are made only for English records.
class MetricRecord {
public:
    explicit MetricRecord(const BoxDesign& design) : record_(&design) {
        if (design.metric) return;
        converted_.emplace(design);
        converted_->ConvertToMetric();
        record_ = &*converted_;
    }
    // Would leave record_ pointing into the other object's copy.
    MetricRecord(const MetricRecord&) = delete;
    MetricRecord& operator=(const MetricRecord&) = delete;

    const BoxDesign& operator*() const { return *record_; }
    const BoxDesign* operator->() const { return record_; }

private:
    std::optional<BoxDesign> converted_;
    const BoxDesign* record_;
};

}  // namespace resonara
