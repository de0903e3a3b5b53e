#include "framework/ui/ProgressBarRectFixer.h"

#include "engine/ui/RectTransform.h"

namespace Orvo::Utils {

void ProgressBarRectFixer::Start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) return;
    rect->SetOffsetMin(engine::Vector2::zero());
    rect->SetOffsetMax(engine::Vector2::zero());
}

}  // namespace Orvo::Utils
