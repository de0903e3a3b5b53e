#include "game/menus/EquippedSaberDisplay.h"

#include "game/flow/GameManager.h"

namespace Orvo::UI {

using Game::GameManager;

void EquippedSaberDisplay::OnEnable() {
    StartRoutine(CR_UpdateAtEndOfFrame());
    gameInitialised = GameManager::OnGameInitialised.Subscribe([this] {
        gameInitialised.Reset();
        dataChanged = Data::UserData::OnDataChanged.Subscribe([this] { UpdateData(); });
        UpdateData();
    });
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
    saber->Show(record ? record->EquippedSaber().get() : nullptr);
}

}  // namespace Orvo::UI
