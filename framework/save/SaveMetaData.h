#pragma once

#include "engine/core/DateTime.h"
#include "framework/save/SaveableBehaviour.h"

// Sits beside the save manager. Its one date-time is public and therefore not saved: its
// record is always the empty object.
class SaveMetaData : public SaveableBehaviour {
public:
    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override {
        return std::make_unique<SaveMetaData>();
    }

    engine::DateTime saveTime;
};
