/*
 * Turns saber parts into owned ones and answers which parts are owned or can be earned. Ownership
 * lives in the player record reached through GameManager; this class itself keeps the cached
 * unlock order and the hook that answers PartData::Unlocked. Both bulk unlocks go through Unlock,
 * which checks the id, writes the record, tells GameManager and then queues the event. The queries
 * for the next, previous or first part walk the cached order and test ownership anew on each call.
 */
#include "game/progression/PartUnlockManager.h"

#include <algorithm>

#include "game/content/ContentManager.h"
#include "game/flow/GameManager.h"
#include "game/progression/UserData.h"

namespace Orvo::Game {

using Libraries::PartData;

namespace {

Data::UserData* PlayerRecord() {
    GameManager* game = GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

}  // namespace

void PartUnlockManager::Init() {
    SingletonComponent::Init();
    // The stored callback captures this object, so it must not outlive it; OnDestroy takes it
    // away.
    PartData::unlockQuery = [this](std::string_view partID) { return IsUnlocked(partID); };
    answersUnlockQuery = true;
}

void PartUnlockManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    // An object whose Init never ran did not set the query, so it must not wipe the one another
    // instance installed.
    if (answersUnlockQuery) PartData::unlockQuery = nullptr;
}

bool PartUnlockManager::IsUnlocked(std::string_view id) const {
    Data::UserData* record = PlayerRecord();
    // Without a game manager or a record, a part counts as locked.
    return record && record->IsPartUnlocked(id);
}

const std::vector<PartData*>& PartUnlockManager::IncludedParts() {
    // Static, so the returned reference stays valid when there is no library to refer to.
    static const std::vector<PartData*> none;
    ContentManager* content = ContentManager::Instance();
    Libraries::PartsLibrary* parts = content ? content->PartsLibrary() : nullptr;
    return parts ? parts->PartData() : none;
}

bool PartUnlockManager::IsIDValid(std::string_view partID, PartData*& partData) const {
    for (PartData* part : IncludedParts()) {
        if (part->Id() == partID) {
            partData = part;
            return true;
        }
    }
    partData = nullptr;
    return false;
}

void PartUnlockManager::Unlock(const std::string& partID, bool notDebugUnlock) {
    PartData* part = nullptr;
    if (!IsIDValid(partID, part) || part->Unlocked()) return;
    Data::UserData* record = PlayerRecord();
    // The record is written before anyone is told, so GameManager already sees the part as
    // unlocked. A refused write ends here with no report and no event.
    if (!record || !record->UnlockPartWithID(partID)) return;
    if (GameManager* game = GameManager::Instance()) game->OnPartUnlocked(*part);
    if (notDebugUnlock) StartRoutine(CR_RaiseUnlockedAtEndOfFrame(part));
}

engine::Routine PartUnlockManager::CR_RaiseUnlockedAtEndOfFrame(PartData* part) {
    co_await engine::WaitForEndOfFrame{};
    OnPartUnlocked.Raise(*part);
}

void PartUnlockManager::UnlockAllParts() {
    for (PartData* part : IncludedParts())
        Unlock(part->Id(), false);
}

void PartUnlockManager::UnlockAllPartsUpToAndIncluding(float levelRequirement) {
    // Goes by level alone, without asking for the GIVEN type, and raises OnPartUnlocked for each
    // part it newly unlocks.
    for (PartData* part : PartsInUnlocklevelOrder())
        if (static_cast<float>(part->RequiredLevelProgress()) <= levelRequirement &&
            !part->Unlocked())
            Unlock(part->Id(), true);
}

const std::vector<PartData*>& PartUnlockManager::PartsInUnlocklevelOrder() {
    // An empty result is not taken as final: a call made before the library is there tries again
    // next time. Once filled, the order is not refreshed.
    if (partsInUnlockLevelOrder.empty()) {
        partsInUnlockLevelOrder = IncludedParts();
        std::stable_sort(partsInUnlockLevelOrder.begin(), partsInUnlockLevelOrder.end(),
                         [](const PartData* a, const PartData* b) {
                             return a->RequiredLevelProgress() < b->RequiredLevelProgress();
                         });
    }
    return partsInUnlockLevelOrder;
}

PartData* PartUnlockManager::GetNextUnlockedPart() {
    for (PartData* part : PartsInUnlocklevelOrder())
        if (part->GivenUnlockType() && !part->Unlocked()) return part;
    return nullptr;
}

PartData* PartUnlockManager::GetPreviouslyUnlockedPart() {
    const std::vector<PartData*>& order = PartsInUnlocklevelOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->GivenUnlockType() && (*it)->Unlocked()) return *it;
    return nullptr;
}

float PartUnlockManager::GetProgressRequiredBetweenParts(const PartData& first,
                                                         const PartData& second) {
    // Parts at 5 and 12 give 7; swapped, they give -7.
    return static_cast<float>(second.RequiredLevelProgress() - first.RequiredLevelProgress());
}

bool PartUnlockManager::CanBeUnlocked(const PartData& part) const {
    GameManager* game = GameManager::Instance();
    return part.GivenUnlockType() && !part.Unlocked() && game &&
           game->LevelProgress() >= part.requiredLevelProgress;
}

bool PartUnlockManager::CanUnlockAnyPart() const {
    const std::vector<PartData*>& parts = IncludedParts();
    return std::any_of(parts.begin(), parts.end(),
                       [this](const PartData* part) { return CanBeUnlocked(*part); });
}

PartData* PartUnlockManager::FirstUnlockablePart() {
    for (PartData* part : PartsInUnlocklevelOrder())
        if (CanBeUnlocked(*part)) return part;
    return nullptr;
}

}  // namespace Orvo::Game
