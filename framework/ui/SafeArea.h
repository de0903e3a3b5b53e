#pragma once

#include "engine/core/Component.h"
#include "engine/math/Geometry.h"
#include "engine/ui/RectTransform.h"

namespace Brightforge::UI {

// Anchors its panel to the screen's safe area, checked every frame. An axis that does not
// conform spans the whole screen. Offsets are left as they are.
class SafeArea : public engine::Behaviour {
public:
    bool conformX = true;
    bool ConformY = true;

    void OnEnable() override;
    void Update() override { Refresh(); }

    // Applies when the safe area or the screen size changed since the last apply.
    void Refresh();

private:
    void ApplySafeArea(engine::Rect area, int screenWidth, int screenHeight);

    engine::RectTransform* panel = nullptr;
    engine::Rect lastSafeArea{0, 0, 0, 0};
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
};

}  // namespace Brightforge::UI
