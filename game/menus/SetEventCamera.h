#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace Orvo::UI {

// Each time it is enabled the canvas's event and render camera becomes the main camera.
class SetEventCamera : public engine::Behaviour {
public:
    void OnEnable() override;

    engine::Ref<engine::Canvas> canvas;
};

}  // namespace Orvo::UI
