// The play rules of BasePower: they reach the player record, the power manager and the
// sound manager, which the content module does not depend on.

#include <algorithm>
#include <climits>

#include "framework/audio/SoundManager.h"
#include "game/content/BasePower.h"
#include "game/flow/GameManager.h"
#include "game/progression/UserData.h"
#include "game/slice/powers/PowerManager.h"

namespace Orvo::Libraries {

namespace {

Data::UserData* Record() {
    Game::GameManager* game = Game::GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

// Null without a game manager or user record, which the getters below turn into locked and 0
// charges.
Game::Saber::PowerSaveData* SavedRecord(const std::string& id) {
    Data::UserData* record = Record();
    return record ? record->GetPowerSaveData(id) : nullptr;
}

}  // namespace

// Refuses before any side effect: a running channel, no charges or a failed CanCast leaves
// charges, events and sound untouched. PowerManager::CastPower starts the channel only on true.
bool BasePower::TryCast() {
    Powers::PowerManager* manager = Powers::PowerManager::Instance();
    if (manager && manager->IsChanneling()) return false;
    if (!HasCharges() || !CanCast()) return false;
    // Raised before the charge is spent, so OnCast handlers still read the old count;
    // OnChargesChanged follows from UseCharge.
    OnCast.Raise(*this);
    UseCharge();
    if (!triggerSound.empty())
        if (auto* sounds = Brightforge::Audio::SoundManager::Instance())
            sounds->PlaySound(triggerSound);
    return true;
}

void BasePower::UseCharge() {
    AddCharges(-1);
}

void BasePower::AddCharges(int value) {
    // The sum is taken in 64 bits so that it cannot overflow before the clamp: INT_MAX + 1 stays
    // INT_MAX, and 0 - 1 stays 0.
    const long long sum = static_cast<long long>(Charges()) + value;
    SetCharges(static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
    OnChargesChanged.Raise(*this);
}

// The flag is written before the event because PowerManager equips the power from inside
// OnUnlocked.
void BasePower::Unlock() {
    SetUnlocked(true);
    OnUnlocked.Raise(*this);
}

bool BasePower::Unlocked() const {
    const Game::Saber::PowerSaveData* saved = SavedRecord(Id());
    return saved && saved->Unlocked();
}

int BasePower::Charges() const {
    const Game::Saber::PowerSaveData* saved = SavedRecord(Id());
    return saved ? saved->Charges() : 0;
}

void BasePower::SetUnlocked(bool value) {
    if (Data::UserData* record = Record())
        record->SetPowerUnlocked(record->GetPowerSaveData(Id()), value);
}

void BasePower::SetCharges(int value) {
    if (Data::UserData* record = Record())
        record->SetPowerCharges(record->GetPowerSaveData(Id()), std::max(0, value));
}

}  // namespace Orvo::Libraries
