#include "framework/ui/UILetterboxHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Mathf.h"

namespace Brightforge::UI::Utils {

namespace {

// Holds the shared UI root for the life of one engine.
struct LetterboxRoot : engine::Subsystem {
    engine::Ref<engine::RectTransform> rect;
};

engine::Ref<engine::RectTransform>& SharedRoot() {
    return engine::Engine::Current().GetSubsystem<LetterboxRoot>().rect;
}

float Ratio(engine::Vector2 limit) {
    return limit.x / limit.y;
}

}  // namespace

engine::RectTransform* UILetterboxHelper::ParentRectTransform() {
    return SharedRoot().Get();
}

void UILetterboxHelper::Start() {
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    engine::Ref<engine::RectTransform>& root = SharedRoot();
    if (!root) {
        if (engine::GameObject* tagged = engine::GameObject::FindWithTag("UIRoot"))
            root = dynamic_cast<engine::RectTransform*>(&tagged->transform());
    }
    if (!rectTransform || !root) return;

    rectTransform->SetAnchorMin({0, 0.5f});
    rectTransform->SetAnchorMax({1, 0.5f});
    screenWidth = root->sizeDelta().x;
    screenHeight = root->sizeDelta().y;
    if (screenWidth <= 0 || screenHeight <= 0) return;
    float screenAspect = screenWidth / screenHeight;

    bool landscape = screenAspect > 1;
    float minAspect = Ratio(landscape ? landscapeMinAspectRatio : portraitMinAspectRatio);
    float maxAspect = Ratio(landscape ? landscapeMaxAspectRatio : portraitMaxAspectRatio);
    camAspect = engine::Mathf::Clamp(screenAspect, minAspect, maxAspect);

    engine::Vector2 box{screenWidth, screenHeight};
    if (screenAspect > camAspect)
        box.x = camAspect / screenAspect * screenWidth;
    else
        box.y = screenAspect / camAspect * screenHeight;
    screenSizeRatio = {box.x / screenWidth, box.y / screenHeight};
    rectTransform->SetSizeDelta({rectTransform->sizeDelta().x, box.y});
}

}  // namespace Brightforge::UI::Utils
