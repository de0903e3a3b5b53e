#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Brightforge::UI::Utils {

// Places a rect of a canvas over a scene object, through the main camera's viewport.
class UIWorldSpaceAnchor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> anchoredObject;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Canvas> baseUICanvas;  // empty: the nearest canvas above it
    bool calculateOnUpdate = false;

    void Awake() override;
    void Update() override;

    void UpdateAnchorAndResetPos(engine::GameObject* newAnchor);

private:
    void Align();
};

}  // namespace Brightforge::UI::Utils
