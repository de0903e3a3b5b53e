/*
 * Keeps a UISaber showing the saber equipped in the player record. UpdateData reads the record
 * afresh on every call; it runs once at the end of the enabling frame and then on each data
 * change, which is followed only once the game is initialised.
 */
#include "game/menus/EquippedSaberDisplay.h"

#include "game/flow/GameManager.h"

namespace Orvo::UI {

using Game::GameManager;

// Enabled after the game's start-up, it follows the record at once.
void EquippedSaberDisplay::OnEnable() {
    StartRoutine(CR_UpdateAtEndOfFrame());
    GameManager* game = GameManager::Instance();
    if (game && game->IsGameInitialised()) {
        FollowRecord();
        return;
    }
    gameInitialised = GameManager::OnGameInitialised.Subscribe([this] {
        gameInitialised.Reset();
        FollowRecord();
        UpdateData();
    });
}

void EquippedSaberDisplay::FollowRecord() {
    dataChanged = Data::UserData::OnDataChanged.Subscribe([this] { UpdateData(); });
}

void EquippedSaberDisplay::OnDisable() {
    gameInitialised.Reset();
    dataChanged.Reset();
}

engine::Routine EquippedSaberDisplay::CR_UpdateAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    UpdateData();
}

void EquippedSaberDisplay::UpdateData() {
    UISaber* saber = uiSaber.Get();
    if (!saber) return;
    GameManager* game = GameManager::Instance();
    Data::UserData* record = game ? game->UserData() : nullptr;
    // Show is also called, with null, when there is no manager, no record or no equipped saber.
    saber->Show(record ? record->EquippedSaber().get() : nullptr);
}

}  // namespace Orvo::UI
