/*
 * Drives the armoury's buttons, equipped saber and tutorial hand from the player record and the
 * active tab. OnEnable refreshes the buttons at once and starts a routine that runs the full
 * update at the end of the frame; while the screen is enabled, every OnDataChanged runs that
 * update again. Battle and build presses share the isLoadingLevel flag, which OnEnable clears.
 */
#include "game/menus/ArmouryScreen.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlanetLevelDataExtensions.h"
#include "game/menus/SaberUIExtensions.h"
#include "game/menus/UIManager.h"
#include "game/progression/UserData.h"

namespace Orvo::UI {

using Game::GameManager;

namespace {

void SetButton(engine::Button* button, engine::CanvasGroup* group, bool on) {
    if (button) button->SetInteractable(on);
    if (group) group->SetAlpha(on ? 1.0f : 0.4f);
}

void RaiseByState(bool on, const engine::EventList<>& active, const engine::EventList<>& inactive) {
    (on ? active : inactive).Invoke();
}

// No current level (past the last one) has nothing pending.
bool CurrentLevelHasPending() {
    GameManager* game = GameManager::Instance();
    Libraries::PlanetLevelData* level = game ? game->CurrentLevel() : nullptr;
    if (!level) return false;
    Libraries::CustomerRequestData* order = nullptr;
    Libraries::AbstractGiftBase* gift = nullptr;
    return Libraries::PlanetLevelDataExtensions::TryGetPendingOrder(*level, order) ||
           Libraries::PlanetLevelDataExtensions::TryGetPendingGift(*level, gift);
}

}  // namespace

void ArmouryScreen::Awake() {
    UIScreen<>::Awake();
    // These subscriptions are made once in Awake and survive disabling, unlike dataChanged, which
    // lasts from OnEnable to OnDisable. The close button is locked from OnShowing until OnShow, so
    // it cannot be pressed while the screen is still opening.
    viewEvents.push_back(OnShowing.Subscribe([this] {
        Enable3DUI();
        if (closeButton) closeButton->SetInteractable(false);
    }));
    viewEvents.push_back(OnShow.Subscribe([this] {
        if (closeButton) closeButton->SetInteractable(true);
    }));
    viewEvents.push_back(OnHide.Subscribe([this] { Disable3DUI(); }));
}

void ArmouryScreen::OnEnable() {
    UpdateGUI();
    // Undoes the lock left by an earlier button press, both the flag and the canvas group; without
    // this a reopened screen would not answer.
    isLoadingLevel = false;
    if (canvasGroup) canvasGroup->SetInteractable(true);
    dataChanged = Data::UserData::OnDataChanged.Subscribe([this] { UpdateData(); });
    UIScreen<>::OnEnable();
    StartRoutine(CR_UpdateData());
}

void ArmouryScreen::OnDisable() {
    dataChanged.Reset();
}

void ArmouryScreen::Load(bool openOnTop) {
    UIScreen<>::Load(openOnTop);
    SaberUIExtensions::TryFadeInOnShow(*this, fadeOnShow);
}

void ArmouryScreen::Enable3DUI() {
    Utils::UI3DExtensions::Toggle3DUI(*this, true);
}

void ArmouryScreen::Disable3DUI() {
    Utils::UI3DExtensions::Toggle3DUI(*this, false);
}

// Caches the record on first success and asks again while it is null, so a call made before the
// game manager has a record does no lasting harm.
Data::UserData* ArmouryScreen::UserData() {
    if (!_userData)
        if (GameManager* game = GameManager::Instance()) _userData = game->UserData();
    return _userData.Get();
}

engine::Routine ArmouryScreen::CR_UpdateData() {
    co_await engine::WaitForEndOfFrame{};
    UpdateData();
}

void ArmouryScreen::UpdateData() {
    UpdateGUI();
    Data::UserData* record = UserData();
    // The display is passed null when there is no record or no equipped saber, so a saber shown
    // earlier is not simply left in place by skipping the call.
    if (UISaber* saber = equippedSaber.Get())
        saber->Show(record ? record->EquippedSaber().get() : nullptr);
}

void ArmouryScreen::UpdateGUI() {
    Data::UserData* record = UserData();
    bool onSaberTab =
        equipmentTabController && saberTab && equipmentTabController->ActiveTab() == saberTab.Get();
    // Both conditions count: one empty slot on the saber tab turns build on, while two empty slots
    // with the ability tab active leave it off.
    ToggleBuildButton(onSaberTab && record && record->EmptySaberInventoryCount() > 0);
    ToggleBattleButton(record && record->EquippedSaber() != nullptr);
    LoadTutorial();
}

void ArmouryScreen::ToggleBuildButton(bool on) {
    SetButton(buildButton.Get(), buildButtonCanvasGroup.Get(), on);
    // The state is read back from the button, so a missing button raises the inactive event even
    // when `on` is true. The events fire on every refresh, not just on a change, and listeners
    // must cope with repeats.
    RaiseByState(buildButton && buildButton->interactable(), onBuildButtonActive,
                 onBuildButtonInactive);
}

void ArmouryScreen::ToggleBattleButton(bool on) {
    if (battleButton)
        battleButton->gameObject().SetActive(OverLevelSelect() && !CurrentLevelHasPending());
    SetButton(battleButton.Get(), battleButtonCanvasGroup.Get(), on);
    RaiseByState(battleButton && battleButton->interactable(), onBattleButtonActive,
                 onBattleButtonInactive);
}

bool ArmouryScreen::OverLevelSelect() const {
    UIManager* ui = UIManager::Instance();
    UIView* levelSelect = ui ? ui->LevelSelectScreen() : nullptr;
    // Covered counts as well as active, because the armoury may itself be lying on top of level
    // select.
    return levelSelect && levelSelect->IsActiveOrCovered();
}

void ArmouryScreen::LoadTutorial() {
    // Away from the map the hand and tutorialTarget are left as they were.
    if (!OverLevelSelect()) return;
    UIManager* ui = UIManager::Instance();
    Tutorials::TutorialHand* hand = ui ? ui->TutorialHand() : nullptr;
    Data::UserData* record = UserData();
    if (!hand || !record) return;
    // Recorded slice progress ends the tutorial here. Until then each refresh picks the target
    // anew, so the hand moves on as the player equips a saber or changes tab.
    if (record->HasTutorialProgress(Data::TutorialProgress::SliceGameplay)) {
        hand->Toggle(false);
        tutorialTarget = nullptr;
        return;
    }
    tutorialTarget = TutorialTargetNow();
    hand->AttachToUI(this, tutorialTarget.Get(), false);
    hand->LoopAnimation();
}

// Picks the next step in order: open the saber tab, press battle if a saber is equipped, tap the
// first slot that holds a saber, or build one. With two sabers stored and none equipped the hand
// goes to the first filled slot; with none stored it goes to build. The record must not be null,
// which LoadTutorial checks before calling.
engine::Transform* ArmouryScreen::TutorialTargetNow() {
    Data::UserData* record = UserData();
    if (saberTab && equipmentTabController && equipmentTabController->ActiveTab() != saberTab.Get())
        return &saberTab->transform();
    if (record->EquippedSaber() && battleButton) return &battleButton->transform();
    if (record->SaberInventoryCount() > 0 && inventoryController)
        for (const auto& slot : inventoryController->InventoryButtons())
            if (slot && slot->SaberSaveData()) return &slot->transform();
    return buildButton ? &buildButton->transform() : nullptr;
}

void ArmouryScreen::OnBattlePressed() {
    if (isLoadingLevel) return;
    if (canvasGroup) canvasGroup->SetInteractable(false);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // The inventory-slots step is reported before the level loads, and only while the record still
    // has it incomplete.
    if (Data::UserData* record = UserData(); record && record->IncompleteInventorySlotsTutorial())
        game->OnTutorialStepComplete(Data::TutorialProgress::InventorySlots);
    game->LoadCurrentLevel();
    isLoadingLevel = true;
}

// Sets the same flag as battle, so after a build press a battle press does nothing until the
// screen is enabled again.
void ArmouryScreen::OnBuildPressed() {
    if (canvasGroup) canvasGroup->SetInteractable(false);
    if (isLoadingLevel) return;
    if (GameManager* game = GameManager::Instance()) game->ArmouryScreen_OnBuildButtonPressed();
    isLoadingLevel = true;
}

// Back loads level select before closing this screen, whereas the close button only closes it.
void ArmouryScreen::OnBackButtonPressed() {
    if (canvasGroup) canvasGroup->SetInteractable(false);
    UIManager* ui = UIManager::Instance();
    if (UIScreen<>* levelSelect = ui ? ui->LevelSelectScreen() : nullptr) levelSelect->Load(false);
    CloseSelf();
}

void ArmouryScreen::OnCloseButtonPressed() {
    if (canvasGroup) canvasGroup->SetInteractable(false);
    CloseSelf();
}

}  // namespace Orvo::UI
