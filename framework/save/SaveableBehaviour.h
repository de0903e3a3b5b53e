#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/save/SaveMembers.h"

// A component whose saved members the save manager keeps. It registers with the save manager
// when it wakes, if the save manager exists by then; the save manager must wake first.
class SaveableBehaviour : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // The record's key in the save document: the class name without namespace.
    const std::string& UUID();

    // Declares the saved members (see SaveMembers). The base has none.
    virtual void DescribeSaved(SaveMembers&) {}
    // A new instance of the same class holding its construction values, never woken.
    virtual std::unique_ptr<SaveableBehaviour> NewOfSameClass() const = 0;

    virtual void OnSaveComplete() {}
    virtual void OnLoadComplete() {}
    virtual void OnFirstLoad() {}

private:
    std::string uuid;
};
