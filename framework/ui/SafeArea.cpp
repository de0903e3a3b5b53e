#include "framework/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace Brightforge::UI {

void SafeArea::OnEnable() {
    panel = dynamic_cast<engine::RectTransform*>(&transform());
    if (!panel) {
        engine::Debug::LogError("Cannot apply safe area - no RectTransform found on " +
                                gameObject().name);
        SetEnabled(false);
        return;
    }
    Refresh();
}

void SafeArea::Refresh() {
    if (!panel) return;
    engine::Rect area = engine::Screen::safeArea();
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    if (area != lastSafeArea || width != lastScreenWidth || height != lastScreenHeight)
        ApplySafeArea(area, width, height);
}

void SafeArea::ApplySafeArea(engine::Rect area, int screenWidth, int screenHeight) {
    lastSafeArea = area;
    lastScreenWidth = screenWidth;
    lastScreenHeight = screenHeight;
    auto w = static_cast<float>(screenWidth);
    auto h = static_cast<float>(screenHeight);
    if (!conformX) {
        area.x = 0;
        area.width = w;
    }
    if (!ConformY) {
        area.y = 0;
        area.height = h;
    }
    panel->SetAnchorMin({area.x / w, area.y / h});
    panel->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

}  // namespace Brightforge::UI
