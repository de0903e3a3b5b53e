#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/content/ContentItem.h"
#include "game/content/Currency.h"
#include "game/content/PartType.h"
#include "game/content/Rarity.h"

namespace Orvo::Libraries {

class PartsConstants;

enum class UnlockType : int {
    DEFAULT = 0,      // owned from the start
    ADS = 1,          // unlocked by watching a rewarded ad
    CURRENCY = 2,     // bought with a currency
    GIFTED = 3,       // granted by a gift
    GIVEN = 4,        // granted by level progress
    NOTINCLUDED = 5,  // not part of the game
};

inline constexpr std::array<std::string_view, 6> kUnlockTypeNames = {
    "DEFAULT", "ADS", "CURRENCY", "GIFTED", "GIVEN", "NOTINCLUDED"};

// One part a saber can be built from. Its kind is the kind of the parts library list that
// holds it (the same kind its template's saber part carries).
class PartData : public Brightforge::Data::ContentItem {
public:
    virtual ~PartData() = default;

    Libraries::Rarity Rarity() const { return rarity; }
    Libraries::UnlockType UnlockType() const { return unlockType; }
    int UnlockCurrencyCost() const { return unlockcurrencyCost; }
    const std::shared_ptr<Game::Saber::Currency>& UnlockCurrency() const { return currency; }
    engine::Vector2 PowerRegenSpeedRange() const { return powerRegenSpeedRange; }
    const std::string& PartTemplate() const { return partTemplate; }
    Game::Saber::PartType Type() const { return type; }
    void SetType(Game::Saber::PartType value) { type = value; }

    // `requiredLevelProgress` for a GIVEN part, otherwise 9999.
    int RequiredLevelProgress() const;
    // DEFAULT parts always; any other part when the part-unlock manager says so.
    bool Unlocked() const;

    bool DefaultUnlockType() const { return unlockType == Libraries::UnlockType::DEFAULT; }
    bool AdsUnlockType() const { return unlockType == Libraries::UnlockType::ADS; }
    bool CurrencyUnlockType() const { return unlockType == Libraries::UnlockType::CURRENCY; }
    bool GiftedUnlockType() const { return unlockType == Libraries::UnlockType::GIFTED; }
    bool GivenUnlockType() const { return unlockType == Libraries::UnlockType::GIVEN; }
    bool NotIncludedUnlockType() const { return unlockType == Libraries::UnlockType::NOTINCLUDED; }

    // The content manager's parts constants (the construction values without one).
    const PartsConstants& Constants() const;
    // The content manager's gift-box template (empty without one).
    std::string BoxTemplate() const;
    const std::string& NameSuffix() const;
    std::string FormattedName(bool withTypeSuffix) const;
    // A random float in `powerRegenSpeedRange`, both ends included.
    float RollRegenSpeed() const;

    // The answer of the part-unlock manager for a part that is not owned from the start; the
    // manager installs it while it is the instance. Unset, only DEFAULT parts are unlocked.
    static inline std::function<bool(std::string_view partID)> unlockQuery;

    std::string name;
    Libraries::Rarity rarity = Libraries::Rarity::Common;
    Libraries::UnlockType unlockType = Libraries::UnlockType::DEFAULT;
    int requiredLevelProgress = 0;
    int unlockcurrencyCost = 0;
    std::shared_ptr<Game::Saber::Currency> currency;
    engine::Vector2 powerRegenSpeedRange{1, 10};
    std::string partTemplate;

private:
    Game::Saber::PartType type = Game::Saber::PartType::POMMEL;
};

// A crystal: a part that also colours the blade.
class CrystalData : public PartData {
public:
    const std::string& CrystalMaterial() const { return crystalMaterial; }
    const std::string& BladeMaterial() const { return bladeMaterial; }
    const std::string& BladeFX() const { return bladeFX; }
    bool IsStarterCrystal() const { return isStarterCrystal; }
    bool UseSprite() const { return useSprite; }
    engine::Color CrystalSpriteColor() const { return crystalSpriteColor; }
    const std::string& CrystalSprite() const { return crystalSprite; }

    std::string crystalMaterial;
    std::string bladeMaterial;
    std::string bladeFX;
    bool isStarterCrystal = false;
    bool useSprite = false;
    engine::Color crystalSpriteColor = engine::Color::white();
    std::string crystalSprite;
};

}  // namespace Orvo::Libraries
