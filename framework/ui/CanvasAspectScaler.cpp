/*
 * Fits UI to the display's shape in two independent ways: one component resizes its rect to the
 * main camera's aspect on each enable, the other sets a canvas scaler's match axis once at start.
 */
#include "framework/ui/CanvasAspectScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Brightforge::UI::Utils {

void CanvasAspectScaler::ScaleRect() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogWarning("[CanvasAspectScaler]::No main camera found!");
        return;
    }
    bool useDesign = designSize != engine::Vector2::zero();
    // Only the height of the base shapes the result: 1920 x 1080 under a camera aspect of 2
    // becomes 2160 x 1080.
    engine::Vector2 base = useDesign ? designSize : rect->rect().size();
    // base.x / (designAspect / camera aspect), without dividing by a zero width.
    rect->SetSizeDelta({base.y * camera->aspect(), base.y});
}

void CanvasScalerUtility::Start() {
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    engine::Vector2 reference = scaler->referenceResolution();
    float screenAspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // For a 1920 x 1080 reference (about 1.78), a 4:3 screen matches the width and a 2:1 screen
    // the height.
    scaler->SetMatchWidthOrHeight(screenAspect < reference.x / reference.y ? 0.0f : 1.0f);
}

}  // namespace Brightforge::UI::Utils
