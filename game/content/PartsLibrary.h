#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "framework/content/ContentLibrary.h"
#include "game/content/CurrencyAssets.h"
#include "game/content/PartData.h"

namespace Orvo::Libraries {

class PartsConstants {
public:
    using PartType = Game::Saber::PartType;

    engine::Color CommonColour() const { return commonColour; }
    engine::Color RareColour() const { return rareColour; }
    engine::Color EpicColour() const { return epicColour; }
    engine::Color LegendaryColour() const { return legendaryColour; }
    // The order in which the workshop asks for parts.
    const std::vector<PartType>& BuildOrder() const { return buildOrder; }
    // The part count of a complete saber (scales saber damage).
    int PartsPerSaber() const { return partsPerSaber; }
    const std::string& LockedPartMaterial() const { return lockedPartMaterial; }
    const std::string& PommelSuffix() const { return pommelSuffix; }
    const std::string& GripSuffix() const { return gripSuffix; }
    const std::string& SwitchSuffix() const { return switchSuffix; }
    const std::string& EmitterSuffix() const { return emitterSuffix; }
    const std::string& CrystalSuffix() const { return crystalSuffix; }

    engine::Color commonColour = engine::Color::white();
    engine::Color rareColour = engine::Color::white();
    engine::Color epicColour = engine::Color::white();
    engine::Color legendaryColour = engine::Color::white();
    std::vector<PartType> buildOrder = {PartType::GRIP, PartType::SWITCH, PartType::POMMEL,
                                        PartType::EMITTER, PartType::CRYSTAL};
    int partsPerSaber = 4;
    std::string lockedPartMaterial;
    std::string pommelSuffix = "End Cap";
    std::string gripSuffix = "Grip";
    std::string switchSuffix = "Guard";
    std::string emitterSuffix = "Emitter";
    std::string crystalSuffix = "Crystal";
};

// Every part of the game, in one list per kind. The base's own item list is not used.
class PartsLibrary : public Brightforge::Data::ContentLibrary<Libraries::PartData, PartsConstants> {
public:
    using PartType = Game::Saber::PartType;
    using PartList = std::vector<std::shared_ptr<Libraries::PartData>>;
    using CrystalList = std::vector<std::shared_ptr<CrystalData>>;
    using Parts = std::vector<Libraries::PartData*>;

    static constexpr std::string_view TypeName = "PartsLibrary";
    static std::shared_ptr<PartsLibrary> FromJson(const engine::JsonReader& root);

    const PartList& Pommels() const { return pommels; }
    const PartList& Grips() const { return grip; }
    const PartList& Switches() const { return switches; }
    const CrystalList& Crystals() const { return crystals; }
    const PartList& Emitters() const { return emitters; }
    const std::string& BoxTemplate() const { return boxTemplate; }

    // All parts of the game: pommels, grips, switches, crystals, emitters, each part once (at
    // its first place), without NOTINCLUDED parts. Kept once computed; recomputed while empty.
    const Parts& PartData() const;
    int TotalPartsCount() const { return static_cast<int>(PartData().size()); }
    // The number of those parts that are owned from the start.
    int TotalIncludedTypeParts() const;

    // Searches pommels, grips, emitters, crystals, switches (NOTINCLUDED parts too); null,
    // with an error, when no part has the id.
    Libraries::PartData* FindPart(std::string_view partID) const;
    // The owned parts (DEFAULT or unlocked) of the given kinds, in `PartData` order.
    Parts GetAllOwnedParts(const std::vector<PartType>& partTypes) const;
    // The list of one kind, only its unlocked parts when `isUnlocked`; none for a value that
    // is not a kind.
    std::optional<Parts> GetCollectionOf(PartType partType, bool isUnlocked) const;
    // A uniformly drawn part of the kind (NOTINCLUDED ones too), unlocked only when
    // `isUnlocked`; null when there is none to draw.
    Libraries::PartData* GetRandomPartOfType(PartType partType, bool isUnlocked) const;
    // `GetRandomPartOfType(type, true)` for each type in order (null for a kind without an
    // unlocked part).
    Parts GetPartOfEachType(const std::vector<PartType>& partTypes) const;
    // One random unlocked part of every kind that has one, ordered by kind value.
    Parts GetRandomSaber() const;
    engine::Color GetRarityColour(Libraries::Rarity rarity) const;

    std::string boxTemplate;
    PartList pommels;
    PartList grip;
    PartList switches;
    CrystalList crystals;
    PartList emitters;

private:
    Parts KindList(PartType partType) const;

    mutable Parts _partData;
    std::shared_ptr<Game::Saber::CurrencyAssets> currencyAssets;
};

}  // namespace Orvo::Libraries
