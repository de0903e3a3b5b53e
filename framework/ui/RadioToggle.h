#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Toggle.h"

// A toggle that keeps exactly one toggle of its group on. Its group is the RadioToggles on
// the active direct children of its parent object, itself included (only itself when it has
// no parent); radio toggles further down form groups of their own. It reacts to its own value
// changes only; switching another toggle sends that toggle's value-changed event when its value
// changes, so the switching cascades through the group's own handlers until exactly one toggle is
// on.
class RadioToggle : public engine::Toggle {
public:
    // Switches itself on when no toggle of its group is on, then starts listening.
    void Start() override;

private:
    std::vector<RadioToggle*> Group();
    bool AnyOtherOn();
    void OnValueChanged(bool val);

    engine::Subscription valueChanged;
};
