/*
 * Supports the level-select screen with four small behaviours that share no state and work through
 * the references set on them. The level text and the star act once per call, reading the player's
 * progress or starting a tween. The two scroll followers copy movement from another widget each
 * time it reports a change. A missing reference makes the affected step do nothing.
 */
#include "game/menus/LevelSelectWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/content/PlanetLibraryExtensions.h"
#include "game/flow/GameManager.h"

namespace Orvo::UI {

using namespace Libraries::PlanetLibraryExtensions;

void LevelDetailsText::OnEnable() {
    if (!textAsset) textAsset = GetComponent<engine::Text>();
    Game::GameManager* game = Game::GameManager::Instance();
    Libraries::PlanetLibrary* planets = game ? game->PlanetLibrary() : nullptr;
    engine::Text* text = textAsset.Get();
    if (!planets || !text) return;
    int progress = game->LevelProgress();
    Libraries::PlanetData* planet = GetPlanetFromAllLevelsIndex(*planets, progress);
    if (!planet) return;
    // Counts from 1 and adds one for each level of the planet that lies before the player's
    // progress. With cumulative indices 5, 6 and 7 and progress 6, only 5 is smaller, so n is 2
    // and prints as 02.
    int n = 1;
    for (std::size_t i = 0; i < planet->LevelData().size(); ++i)
        if (GetCumalativeLevelIndex(*planets, planet, static_cast<int>(i)) < progress) ++n;
    text->SetText(engine::Format(textFormat, planet->Name(), engine::Format("{0:00}", n)));
}

// Puts the star back to hidden at zero scale, which is the size StarObtained grows it from.
void Star::Load() {
    if (engine::GameObject* container = starContainer.Get()) {
        container->SetActive(false);
        container->transform().SetLocalScale({0, 0, 0});
    }
    if (engine::GameObject* fx = starFx.Get()) fx->SetActive(false);
}

void Star::StarObtained() {
    engine::GameObject* container = starContainer.Get();
    if (!container) return;
    container->SetActive(true);
    // Ends a growth still running, so that two tweens never drive the same scale.
    engine::tween::Kill(container->transform());
    // The callback holds its own reference instead of the star, and checks it because the effect
    // may be gone when the tween ends.
    engine::Ref<engine::GameObject> fx(starFx);
    engine::tween::Scale(container->transform(), engine::Vector3{1, 1, 1}, growSpeed)
        .OnComplete([fx] {
            if (engine::GameObject* effect = fx.Get()) effect->SetActive(true);
        });
}

void ScrollUVOffsetter::OnEnable() {
    // Scrolling adds to the image's present offset, so the texture does not jump when the
    // behaviour is enabled.
    if (image) uvRect = image->uvRect;
    engine::ScrollRect* view = scrollView.Get();
    if (!view) return;
    scrolled = view->onValueChanged.AddListener([this](engine::Vector2 p) { OnScroll(p); });
    lastNormalizedPosition = view->normalizedPosition();
}

void ScrollUVOffsetter::OnDisable() {
    scrolled.Reset();
}

// Works on the change since the last event, not the absolute position: with scrollFactor 0.5, a
// move in y from 1.0 to 0.8 shifts uvRect.y by -0.1.
void ScrollUVOffsetter::OnScroll(engine::Vector2 position) {
    uvRect.x += scrollFactor * (position.x - lastNormalizedPosition.x);
    uvRect.y += scrollFactor * (position.y - lastNormalizedPosition.y);
    if (image) image->uvRect = uvRect;
    lastNormalizedPosition = position;
}

void MatchScrollbar::OnReferenceUpdate() {
    engine::Scrollbar* follower = scrollbar.Get();
    engine::Scrollbar* leader = scrollbarReference.Get();
    if (!follower || !leader) return;
    follower->SetSize(leader->size());
    follower->SetValue(leader->value());
}

}  // namespace Orvo::UI
