#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LineGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ScrollToItem.h"
#include "framework/ui/UIScreen.h"
#include "game/menus/PlanetGUI.h"
#include "game/menus/UI3DController.h"

namespace Orvo::UI {

// The hub map: one entry per non-test planet in a vertical scroll view, lines between
// neighbours, the current planet scrolled to the centre and pointed at by the tutorial hand
// while the screen is the top view. Entries and lines are pooled and re-initialised on every
// Load.
class LevelSelectScreen : public UIScreen<>, public Utils::IUI3DController {
public:
    using UIScreen<>::Load;

    bool OpenOnTopDefault() const override { return false; }
    void Init() override;
    void Load(bool openOnTop) override;
    int UI3DLayer() const override { return uI3DLayer; }
    void Enable3DUI() override;
    void Disable3DUI() override;

    const std::vector<engine::Ref<PlanetGUI>>& PlanetGUIPool() const { return planetGUIPool; }
    const std::vector<engine::Ref<engine::LineGraphic>>& Lines() const { return lineRendererList; }
    // The screen point where the line from `start` towards `end` leaves `start`'s button.
    static engine::Vector2 GetLinePosition(const PlanetGUI& start, const PlanetGUI& end);

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<Brightforge::UI::ScrollToItem> scrollHelper;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> scrollRectContentGroup;
    std::string lineRendererPrefab;  // template of one path line
    engine::Ref<engine::Transform> planetPathContainer;
    std::string levelGUIPrefab;  // template of one planet entry
    int uI3DLayer = 0;
    float promptDelay = 3;

private:
    void GetLevels();
    void UpdateLevelPath();
    void DrawPath(engine::LineGraphic& lineRenderer, const PlanetGUI& start, const PlanetGUI& end);
    static engine::Vector2 GetPlanetScreenPosition(const PlanetGUI& planetGUI);
    engine::Routine CR_ScrollToCurrentPlanet();
    void StartPromptRoutine();
    void StopPromptRoutine();
    engine::Routine CR_PromptRoutine();
    float GetPromptDelay() const;
    void FormatOverlays();
    void FormatScrollViewContentGroup();
    engine::Transform* GetCurrentPlanetGUITransform() const;
    void AssignCallbacks();
    void DetachHand();

    std::vector<engine::Ref<PlanetGUI>> planetGUIPool;
    std::vector<engine::Ref<engine::LineGraphic>> lineRendererList;
    std::optional<engine::RoutineHandle> promptRoutine;
    std::vector<engine::Subscription> viewEvents;
    engine::Subscription fadeOnShow;
    bool screenInitialised = false;
};

}  // namespace Orvo::UI
