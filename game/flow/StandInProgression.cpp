#include "engine/core/Log.h"
#include "game/flow/FlowProgression.h"
#include "game/flow/GameManager.h"
#include "game/menus/UIManager.h"

namespace Orvo::Game {

void StandInProgression::OnOrderReject(Libraries::CustomerRequestData& order) {
    GameManager* game = GameManager::Instance();
    if (Data::UserData* record = game ? game->UserData() : nullptr) record->RejectOrder(order.Id());
    ClearRequest();
}

void StandInProgression::OpenRankScreen(std::function<void()> onFinished) {
    if (onFinished) onFinished();
}

void StandInProgression::ShowPartUnlockScreen(
    std::function<void(bool, const Libraries::PartData*)> onComplete) {
    if (onComplete) onComplete(false, nullptr);
}

void StandInProgression::InitiateBoxOpening(const std::string& boxPrefab,
                                            std::function<void()> onBoxOpened, bool animateOpen) {
    UI::UIManager* ui = UI::UIManager::Instance();
    if (auto* screen = ui ? ui->SliceBoxScreen() : nullptr) {
        screen->Load(UI::BoxScreenData(boxPrefab, std::move(onBoxOpened), animateOpen), false);
        return;
    }
    engine::Debug::LogWarning("GameManager: no box-slicing screen; the box '" + boxPrefab +
                              "' opens at once");
    if (onBoxOpened) onBoxOpened();
}

}  // namespace Orvo::Game
