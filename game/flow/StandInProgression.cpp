/*
 * Carries the progression steps the game flow asks for when there is little or nothing on screen
 * to present them. Order calls go to CustomerRequestManager when it has an instance, and otherwise
 * work on the local activeRequest pointer. Rank, part-unlock and box steps that have no screen
 * finish at once through their callback, so a flow waiting on that callback goes on.
 */
#include "engine/core/Log.h"
#include "game/flow/FlowProgression.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlanetLevelDataExtensions.h"
#include "game/menus/UIManager.h"
#include "game/progression/CustomerRequestManager.h"

namespace Orvo::Game {

// Returns false on both paths, as no screen opens here. A pending gift is first written to the
// player record as rejected, under the level's id.
bool StandInProgression::TryShowGiftScreen() {
    GameManager* game = GameManager::Instance();
    Libraries::PlanetLevelData* level = game ? game->CurrentLevel() : nullptr;
    Data::UserData* record = game ? game->UserData() : nullptr;
    Libraries::AbstractGiftBase* gift = nullptr;
    if (!level || !record || !Libraries::PlanetLevelDataExtensions::TryGetPendingGift(*level, gift))
        return false;
    engine::Debug::LogWarning("GameManager: no gift screen to present the gift of level '" +
                              level->Id() + "'; it is declined");
    record->SetGiftAsRejected(level->Id());
    return false;
}

bool StandInProgression::HasRequest() {
    return ActiveRequest() != nullptr;
}

Libraries::CustomerRequestData* StandInProgression::ActiveRequest() {
    if (auto* orders = CustomerRequestManager::Instance()) return orders->ActiveRequest();
    return activeRequest;
}

void StandInProgression::OnOrderAccept(Libraries::CustomerRequestData& order) {
    if (auto* orders = CustomerRequestManager::Instance()) return orders->OnOrderAccept(order);
    // Only the address is kept, so the order must stay alive until the request is cleared or
    // replaced.
    activeRequest = &order;
}

void StandInProgression::ClearRequest() {
    if (auto* orders = CustomerRequestManager::Instance()) return orders->ClearRequest();
    activeRequest = nullptr;
}

void StandInProgression::OnOrderReject(Libraries::CustomerRequestData& order) {
    if (auto* orders = CustomerRequestManager::Instance()) return orders->OnOrderReject(order);
    GameManager* game = GameManager::Instance();
    // The rejection is recorded only when there is a player record, but the local request is
    // cleared either way, whichever order was passed in.
    if (Data::UserData* record = game ? game->UserData() : nullptr) record->RejectOrder(order.Id());
    ClearRequest();
}

void StandInProgression::OpenRankScreen(std::function<void()> onFinished) {
    if (onFinished) onFinished();
}

void StandInProgression::ShowPartUnlockScreen(
    std::function<void(bool, const Libraries::PartData*)> onComplete) {
    // Reports false with a null part, so a callback must check the flag before it uses the
    // pointer.
    if (onComplete) onComplete(false, nullptr);
}

void StandInProgression::InitiateBoxOpening(const std::string& boxPrefab,
                                            std::function<void()> onBoxOpened, bool animateOpen) {
    UI::UIManager* ui = UI::UIManager::Instance();
    // The callback has one owner: it moves into the screen's data when the slicing screen exists,
    // and the return then keeps the fallback below from using it again.
    if (auto* screen = ui ? ui->SliceBoxScreen() : nullptr) {
        screen->Load(UI::BoxScreenData(boxPrefab, std::move(onBoxOpened), animateOpen), false);
        return;
    }
    engine::Debug::LogWarning("GameManager: no box-slicing screen; the box '" + boxPrefab +
                              "' opens at once");
    if (onBoxOpened) onBoxOpened();
}

}  // namespace Orvo::Game
