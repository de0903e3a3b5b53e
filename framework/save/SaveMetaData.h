#pragma once

#include "engine/core/DateTime.h"
#include "framework/save/SaveableBehaviour.h"

// Sits beside the save manager. Its one date-time is public and therefore not saved: its
// record is always the empty object. It wakes after the other saved components, so its
// record comes last in the document.
class SaveMetaData : public SaveableBehaviour {
public:
    static constexpr int kExecutionOrder = 10000;
    int ExecutionOrder() const override { return kExecutionOrder; }

    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override {
        return std::make_unique<SaveMetaData>();
    }

    engine::DateTime saveTime;
};
