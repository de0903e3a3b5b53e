/*
 * Moves a running frame time a tenth of the way toward each new frame's unscaled time, then shows
 * the result.
 */
#include "framework/utils/FPSDisplay.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace Brightforge::Utils {

void FPSDisplay::Update() {
    deltaTime_ += (engine::Time::unscaledDeltaTime() - deltaTime_) * 0.1f;
    if (UIElement)
        UIElement->SetText(
            engine::Format("{0:0.0} ms ({1:0.} fps)", deltaTime_ * 1000.0f, 1.0f / deltaTime_));
}

}  // namespace Brightforge::Utils
