#pragma once

#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIScreen.h"
#include "game/menus/EquipmentTabs.h"
#include "game/menus/SaberInventory.h"
#include "game/menus/UI3DController.h"
#include "game/menus/UISaber.h"

namespace Orvo::Data {
class UserData;
}

namespace Orvo::UI {

// The loadout screen between the map and a level: the saber and ability tabs, the equipped
// saber, and the battle, build, back and close buttons. Battle shows only over the map and
// when the current level has nothing pending, and answers only with an equipped saber; build
// answers only on the saber tab with a free slot. Battle and build are taken once per
// enabling: the screen then stays non-interactable.
class ArmouryScreen : public UIScreen<>, public Utils::IUI3DController {
public:
    using UIScreen<>::Load;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(bool openOnTop) override;
    int UI3DLayer() const override { return uI3DLayer; }
    void Enable3DUI() override;
    void Disable3DUI() override;

    // The buttons and the tutorial hand, from the player record and the active tab.
    void UpdateGUI();
    void OnBattlePressed();
    void OnBuildPressed();
    void OnBackButtonPressed();
    void OnCloseButtonPressed();

    // What the tutorial hand was last attached to (null when hidden or never attached).
    engine::Transform* TutorialTarget() const { return tutorialTarget.Get(); }

    engine::Ref<InventoryController> inventoryController;
    engine::Ref<engine::Button> buildButton;
    engine::Ref<engine::CanvasGroup> buildButtonCanvasGroup;
    engine::Ref<engine::Button> battleButton;
    engine::Ref<engine::CanvasGroup> battleButtonCanvasGroup;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<Game::Saber::EquipmentTabController> equipmentTabController;
    engine::Ref<EquipmentTab> saberTab;
    engine::Ref<EquipmentTab> abilityTab;
    engine::Ref<UISaber> equippedSaber;
    int uI3DLayer = 0;
    engine::EventList<> onBuildButtonActive, onBuildButtonInactive;
    engine::EventList<> onBattleButtonActive, onBattleButtonInactive;

private:
    void UpdateData();
    void ToggleBuildButton(bool on);
    void ToggleBattleButton(bool on);
    void LoadTutorial();
    bool OverLevelSelect() const;
    engine::Transform* TutorialTargetNow();
    Data::UserData* UserData();
    engine::Routine CR_UpdateData();

    bool isLoadingLevel = false;
    engine::Ref<Data::UserData> _userData;
    engine::Ref<engine::Transform> tutorialTarget;
    std::vector<engine::Subscription> viewEvents;
    engine::Subscription dataChanged;
    engine::Subscription fadeOnShow;
};

}  // namespace Orvo::UI
