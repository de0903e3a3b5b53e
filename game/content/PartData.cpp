/*
 * Answers questions about a single part from its own fields, the installed unlock query and the
 * content manager's parts library. The library is looked up afresh on each call, and fallbacks
 * stand in while there is none.
 */
#include "game/content/PartData.h"

#include "engine/core/Random.h"
#include "game/content/ContentManager.h"
#include "game/content/PartsLibrary.h"

namespace Orvo::Libraries {
namespace {

const PartsLibrary* ContentPartsLibrary() {
    Game::ContentManager* content = Game::ContentManager::Instance();
    return content ? content->PartsLibrary() : nullptr;
}

}  // namespace

int PartData::RequiredLevelProgress() const {
    return unlockType == Libraries::UnlockType::GIVEN ? requiredLevelProgress : 9999;
}

// The query is tested before the call because calling an empty std::function throws.
bool PartData::Unlocked() const {
    if (unlockType == Libraries::UnlockType::DEFAULT) return true;
    return unlockQuery && unlockQuery(Id());
}

const PartsConstants& PartData::Constants() const {
    // Static because the function returns a reference, which must outlive the call.
    static const PartsConstants defaults;
    const PartsLibrary* library = ContentPartsLibrary();
    return library ? library->Constants() : defaults;
}

std::string PartData::BoxTemplate() const {
    const PartsLibrary* library = ContentPartsLibrary();
    return library ? library->BoxTemplate() : std::string();
}

const std::string& PartData::NameSuffix() const {
    static const std::string none;
    const PartsConstants& constants = Constants();
    switch (type) {
        case Game::Saber::PartType::POMMEL:
            return constants.pommelSuffix;
        case Game::Saber::PartType::GRIP:
            return constants.gripSuffix;
        case Game::Saber::PartType::SWITCH:
            return constants.switchSuffix;
        case Game::Saber::PartType::EMITTER:
            return constants.emitterSuffix;
        case Game::Saber::PartType::CRYSTAL:
            return constants.crystalSuffix;
    }
    // Reached only when the type holds a value outside the enum.
    return none;
}

// With the built-in suffixes, a SWITCH part named "Nova" gives "Nova Guard".
std::string PartData::FormattedName(bool withTypeSuffix) const {
    return withTypeSuffix ? name + " " + NameSuffix() : name;
}

// Each call draws anew and stores nothing, so a caller that needs a stable speed must keep the
// result.
float PartData::RollRegenSpeed() const {
    return engine::Random::Range(powerRegenSpeedRange.x, powerRegenSpeedRange.y);
}

}  // namespace Orvo::Libraries
