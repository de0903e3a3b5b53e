#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/StaticEvent.h"
#include "engine/ui/Image.h"
#include "game/menus/EquipmentTabs.h"
#include "game/menus/UI3DController.h"

class UIView;

namespace Orvo::UI {

// Buttons that open the armoury at an equipment tab, shown on a lost level's screens.
class ArmouryPreviewWidget : public engine::Behaviour {
public:
    static inline engine::StaticEvent<> OnShown;
    static inline engine::StaticEvent<> OnHidden;

    void OnEnable() override { OnShown.Raise(); }
    void OnDisable() override { OnHidden.Raise(); }

    bool IsShowing() const { return enabled(); }
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    void SetArrowsSprite(bool open);
    engine::Transform* GetSaberButtonTransform() const { return saberButtonTransform.Get(); }
    // Bound to the widget's buttons with their index.
    void RaiseOnButtonPressed(int index) { OnButtonPressed.Raise(index); }

    engine::Event<int> OnButtonPressed;
    engine::Ref<engine::Image> arrowImage;
    std::string arrowsUpSprite;
    std::string arrowsDownSprite;
    engine::Ref<engine::Transform> saberButtonTransform;
};

}  // namespace Orvo::UI

namespace Orvo::Game::Saber {

// Parks the preview widget under the level-select screen once the game is initialised, then
// moves it onto the level-failed screen while that is shown and hides it when it goes
// (unless a hub screen is on top). Handlers are attached on the game-initialised
// notification, or when enabled after it, and dropped when disabled.
class ArmouryPreviewWidgetController : public engine::Behaviour, public UI::Utils::IUI3DController {
public:
    void OnEnable() override;
    void OnDisable() override;

    int UI3DLayer() const override { return uI3DLayer; }
    void Enable3DUI() override;
    void Disable3DUI() override;
    void OpenArmouryAtTabIndex(int buttonIndex);

    engine::Ref<UI::ArmouryPreviewWidget> armouryPreviewWidget;
    engine::Ref<EquipmentTabController> equipmentTabController;
    std::vector<engine::Ref<TabItem>> equipmentTabByIndex;
    int uI3DLayer = 0;

private:
    void OnGameInitialised();
    void ShowOn(UIView& screen);
    void HideUnlessHubOnTop();

    engine::Subscription gameInitialised;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Game::Saber
