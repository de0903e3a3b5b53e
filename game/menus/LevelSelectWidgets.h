#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace Orvo::UI {

// The current planet and the level number within it, written when enabled. With no planet
// at the player's progress the text keeps what it showed.
class LevelDetailsText : public engine::Behaviour {
public:
    void OnEnable() override;

    engine::Ref<engine::Text> textAsset;
    std::string textFormat = "{0}<br><size=80%>level {1}";
};

// A star that grows in when obtained and then shows its effect.
class Star : public engine::Behaviour {
public:
    void Load();
    void StarObtained();

    engine::Ref<engine::GameObject> starContainer;
    float growSpeed = 0.2f;
    engine::Ref<engine::GameObject> starFx;
};

// A background whose texture scrolls with a scroll view, `scrollFactor` times its movement.
class ScrollUVOffsetter : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::ScrollRect> scrollView;
    float scrollFactor = 0;

private:
    void OnScroll(engine::Vector2 position);

    engine::Rect uvRect;
    engine::Vector2 lastNormalizedPosition{0, 0};
    engine::Subscription scrolled;
};

// A scrollbar that takes the size and value of another.
class MatchScrollbar : public engine::Behaviour {
public:
    void Start() override { OnReferenceUpdate(); }
    // Bound to the leading scrollbar's value change.
    void OnReferenceUpdate();

    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::Scrollbar> scrollbarReference;
};

}  // namespace Orvo::UI
