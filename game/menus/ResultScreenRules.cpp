/*
 * Chooses when a result screen clears the overlay, waiting for OnShow only while the view is
 * opening, and decides whether retry is allowed.
 */
#include "game/menus/ResultScreenRules.h"

#include "game/flow/GameManager.h"
#include "game/menus/SaberUIExtensions.h"
#include "game/progression/UserData.h"

namespace Orvo::UI::ResultScreenRules {

void FadeInOnLoad(UIView& view, engine::Subscription& slot) {
    if (view.State() == UIView::AnimState::Opening)
        SaberUIExtensions::TryFadeInOnShow(view, slot);
    else
        SaberUIExtensions::FadeInIfFaded(view, {});
}

bool CanRetry() {
    Game::GameManager* game = Game::GameManager::Instance();
    Data::UserData* record = game ? game->UserData() : nullptr;
    // A missing game manager or record also gives false, before any saber is read.
    return record && record->HasSabers() && record->EquippedSaber() != nullptr;
}

}  // namespace Orvo::UI::ResultScreenRules
