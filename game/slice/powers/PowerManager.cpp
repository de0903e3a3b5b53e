/*
 * Runs a cast from the equipped power's saved id through TryCast to a channel routine, and equips
 * powers as they are unlocked. The unlock subscriptions need the power library, so they wait for
 * the game's initialised event on the first enable and are rebuilt directly on later ones. The
 * channeling flag set here is what BasePower::TryCast reads to refuse a second cast.
 */
#include "game/slice/powers/PowerManager.h"

#include "framework/controllers/InputController.h"
#include "framework/controllers/InputManager.h"
#include "game/content/BasePower.h"
#include "game/content/ContentManager.h"
#include "game/content/PowerLibrary.h"
#include "game/flow/GameManager.h"
#include "game/progression/UserData.h"

namespace Orvo::Powers {

using Libraries::BasePower;

void PowerManager::OnEnable() {
    gameInitialised = Game::GameManager::OnGameInitialised.Subscribe([this] { Initialise(); });
    // OnDisable dropped the unlock subscriptions, and Initialise does nothing a second time, so a
    // re-enabled manager has to restore them here.
    if (initialised) SubscribeToUnlocks();
}

void PowerManager::OnDisable() {
    StopAllRoutines();
    gameInitialised.Reset();
    unlocks.clear();
    // A stopped ChannelPower does not reach its own closing call, so the flag and the borrowed
    // input are given back here.
    SetIsChanneling(false);
}

BasePower* PowerManager::GetEquippedPower() const {
    Game::GameManager* game = Game::GameManager::Instance();
    Data::UserData* record = game ? game->UserData() : nullptr;
    if (!record || record->EquippedPowerID().empty()) return nullptr;
    Libraries::PowerLibrary* library = Library();
    return library ? library->FindItemById(record->EquippedPowerID()) : nullptr;
}

void PowerManager::SetEquippedPower(BasePower* power) {
    Game::GameManager* game = Game::GameManager::Instance();
    if (Data::UserData* record = game ? game->UserData() : nullptr)
        record->SetEquippedPowerID(power ? power->Id() : std::string());
    // Raised even when there is no user record to store the id in.
    OnEquippedPowerChanged.Raise(power);
}

void PowerManager::CastPower() {
    CastPower(EquippedPower());
}

void PowerManager::CastPower(BasePower* powerData) {
    if (!AllowCasting || !powerData) return;
    // CR_Channel is called only after TryCast has succeeded and spent the charge.
    if (powerData->TryCast()) StartRoutine(ChannelPower(powerData->CR_Channel()));
}

void PowerManager::Initialise() {
    if (initialised) return;
    SubscribeToUnlocks();
    initialised = true;
}

void PowerManager::SetIsChanneling(bool value) {
    isChanneling = value;
    if (value) {
        BasePower* equipped = GetEquippedPower();
        Input::InputManager* input = Input::InputManager::Instance();
        auto* controller =
            input ? dynamic_cast<Input::InputController*>(input->Controller()) : nullptr;
        if (equipped && equipped->DisruptInput() && controller) {
            inputTakenFrom = controller;
            controller->ToggleInput(false);
        }
    } else if (Input::InputController* controller = inputTakenFrom.Get()) {
        // The reference is emptied before input returns, so a further call with false finds
        // nothing to hand back and leaves input alone.
        inputTakenFrom.Reset();
        controller->ToggleInput(true);
    }
}

engine::Routine PowerManager::ChannelPower(engine::Routine tick) {
    SetIsChanneling(true);
    co_await std::move(tick);
    SetIsChanneling(false);
}

void PowerManager::SubscribeToUnlocks() {
    // Emptied first so that a repeated call does not equip twice for one unlock.
    unlocks.clear();
    Libraries::PowerLibrary* library = Library();
    if (!library) return;
    for (const auto& power : library->Content())
        unlocks.push_back(
            power->OnUnlocked.Subscribe([this](BasePower& p) { SetEquippedPower(&p); }));
}

Libraries::PowerLibrary* PowerManager::Library() {
    Game::ContentManager* content = Game::ContentManager::Instance();
    return content ? content->PowerLibrary() : nullptr;
}

}  // namespace Orvo::Powers
