#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PlanetData.h"
#include "game/menus/Planet.h"
#include "game/menus/ProgressPips.h"

namespace Orvo::UI {

// A planet entry's name, state image and modifier icons.
class PlanetDetails : public engine::Behaviour {
public:
    static constexpr const char* Level_Details_Format = "{0}";
    static constexpr const char* Glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";

    void Initialise(const Libraries::PlanetData& planetData);
    // The active modifier icons, in order.
    std::vector<engine::Image*> ModifierIcons() const;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> levelDetails;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::LayoutGroup> levelModifierLayout;
    float disabledAlpha = 0.5f;
    std::string currentLevelImage;
    std::string completeLevelImage;
    std::string lockedLevelImage;
    std::string levelModifierPrefab;  // template of one icon

private:
    void ShowModifiers(const Libraries::PlanetData& planetData);

    std::vector<engine::Ref<engine::Image>> planetModifiers;
};

// One planet entry of the level-select screen. Its button answers only for the current
// planet, and only while the level-select screen is shown and focused.
class PlanetGUI : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The first call also offsets the entry, creates the planet model, the pip ring and the
    // tint; every call refreshes the button, details, model and ring.
    void Initialise(Libraries::PlanetData* planetData, int index);
    bool IsCurrentPlanet() const;
    engine::RectTransform* ButtonRect() const { return buttonRect.Get(); }
    Behaviours::Planet* Planet() const { return planet.Get(); }
    Libraries::PlanetData* PlanetData() const { return planetData; }

    // Bound to the button's click.
    void OnLevelSelect();
    void EnableInteractivity();
    void DisableInteractivity();

    engine::Ref<engine::RectTransform> buttonRect;
    engine::Ref<engine::Button> button;
    engine::Ref<PlanetDetails> levelDetails;
    engine::Ref<UI::ProgressPipController> ProgressPipController;
    std::vector<engine::Ref<engine::Graphic>> planetGraphics;
    float uIScale = 60;
    float initialOffset = 64;

private:
    void OffsetPosition(int index);
    void CreatePlanet();

    Libraries::PlanetData* planetData = nullptr;
    bool initialised = false;
    engine::Ref<Behaviours::Planet> planet;
    std::vector<engine::Subscription> screenEvents;
};

}  // namespace Orvo::UI
