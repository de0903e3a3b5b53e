#pragma once

#include "engine/core/Component.h"

namespace Brightforge::UI {

// What the reward particles need of an animated number label: the shown value, a set (with
// or without counting) and an instant add with punch. The tally counter widget implements it.
class ITallyCounter : public engine::Behaviour {
public:
    virtual float CurrentValue() const = 0;
    virtual void SetTally(float value, bool withAnimation) = 0;
    virtual void AddToTally(int amount) = 0;
};

}  // namespace Brightforge::UI
