#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Brightforge::UI {

// Places its rect against the nearer side edge of its parent (right at x 0 and above), and
// against the top or bottom edge when it reaches past the root rect's half height.
class SnapToNearestParentRectEdge : public engine::Behaviour {
public:
    bool onAwake = true;

    void Awake() override;
    void SnapToEdge();

private:
    void Initialise();

    engine::RectTransform* rectTransform = nullptr;
    engine::Ref<engine::RectTransform> parentRect;  // the hierarchy's root, when it is a rect
};

}  // namespace Brightforge::UI
