#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Brightforge::Utils {

// Shows a smoothed frame time and the frame rate it gives, as "16.7 ms (60 fps)". It measures
// unscaled time, so a paused or slowed game still shows the real rate.
class FPSDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> UIElement;

    void Update() override;

private:
    float deltaTime_ = 0;
};

}  // namespace Brightforge::Utils
