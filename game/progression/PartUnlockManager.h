#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/content/PartData.h"

namespace Orvo::Game {

// The one place where a saber part becomes the player's: records it in the player record,
// reports it, and (except for developer unlocks) raises OnPartUnlocked at the end of the
// frame, after the frame's other work has seen the new state. Also answers which parts level
// progress gives (unlock type GIVEN) and in which order.
//
// "Included parts" are the parts library's parts without NOTINCLUDED ones, in library order;
// the unlock order sorts them by required level progress, keeping library order among equals.
// While it is the instance it answers PartData::Unlocked for parts not owned from the start.
class PartUnlockManager : public Brightforge::Utils::SingletonComponent<PartUnlockManager> {
public:
    static inline engine::Event<Libraries::PartData&> OnPartUnlocked;

    void Init() override;
    void OnDestroy() override;

    // The id is in the player record's unlocked list (DEFAULT parts never are).
    bool IsUnlocked(std::string_view id) const;
    // Ignores ids no included part has and parts already unlocked (DEFAULT ones included).
    // `notDebugUnlock` false (the developer options) leaves the event out.
    void Unlock(const std::string& partID, bool notDebugUnlock);
    void UnlockAllParts();
    void UnlockAllPartsUpToAndIncluding(float levelRequirement);

    // The first GIVEN part in unlock order that is still locked; null when none.
    Libraries::PartData* GetNextUnlockedPart();
    // The unlocked GIVEN part with the highest requirement; null when none.
    Libraries::PartData* GetPreviouslyUnlockedPart();
    static float GetProgressRequiredBetweenParts(const Libraries::PartData& first,
                                                 const Libraries::PartData& second);
    // GIVEN, locked, and reached by the completed levels alone (bonus progress does not count).
    bool CanBeUnlocked(const Libraries::PartData& part) const;
    bool CanUnlockAnyPart() const;
    Libraries::PartData* FirstUnlockablePart();
    bool IsIDValid(std::string_view partID, Libraries::PartData*& partData) const;

    // Computed on first use and kept.
    const std::vector<Libraries::PartData*>& PartsInUnlocklevelOrder();

private:
    static const std::vector<Libraries::PartData*>& IncludedParts();
    engine::Routine CR_RaiseUnlockedAtEndOfFrame(Libraries::PartData* part);

    std::vector<Libraries::PartData*> partsInUnlockLevelOrder;
    bool answersUnlockQuery = false;
};

}  // namespace Orvo::Game
