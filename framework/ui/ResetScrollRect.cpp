#include "framework/ui/ResetScrollRect.h"

namespace Brightforge::UI::Utils {

void ResetScrollRect::ResetScroll() {
    if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    scroll->SetVerticalNormalizedPosition(resetToTop ? 1.0f : 0.0f);
    scroll->SetHorizontalNormalizedPosition(0);
}

}  // namespace Brightforge::UI::Utils
