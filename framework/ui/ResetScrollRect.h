#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Brightforge::UI::Utils {

// Scrolls its scroll view back to the top (or the bottom) and the left whenever it is enabled.
class ResetScrollRect : public engine::Behaviour {
public:
    bool resetToTop = true;

    void OnEnable() override { ResetScroll(); }
    void ResetScroll();

private:
    engine::Ref<engine::ScrollRect> scrollRect;
};

}  // namespace Brightforge::UI::Utils
