#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Vector.h"
#include "framework/content/ContentLibrary.h"
#include "game/content/PlanetData.h"

namespace Orvo::Libraries {

class GiftLibrary;

class PlanetConstants {
public:
    // The name of the workshop scene.
    std::string buildlevelId;
    engine::Vector2Int starAwardRange{1, 5};
    std::string fogModifierSprite;
    std::string iceModifierSprite;
    std::string fireModifierSprite;
    std::string gasModifierSprite;
    std::string easyDifficultyName;
    std::string mediumDifficultyName;
    std::string hardDifficultyName;
    std::string insaneDifficultyName;
};

// The planets with their levels. A level's overall index is its position among the levels
// of all non-test planets (planet order, then level order); the player's level progress is
// such an index. Levels of test planets have the index -1.
class PlanetLibrary : public Brightforge::Data::ContentLibrary<PlanetData, PlanetConstants> {
public:
    using LevelList = PlanetData::LevelList;

    static constexpr std::string_view TypeName = "PlanetLibrary";
    static std::shared_ptr<PlanetLibrary> FromJson(const engine::JsonReader& root);

    // Numbers the planets and levels and rebuilds the two level lists; runs when the library
    // is loaded.
    void OnEnable();

    // The levels of the non-test planets, resp. of all planets; rebuilt when found empty.
    const LevelList& AllLevelData() const;
    const LevelList& AllLevelDataInclTestLevels() const;
    LevelList GetAllLevelData(bool excludingTestLevels) const;
    bool LevelDataHasBeenInitialized() const { return !allLevelData.empty(); }
    bool LevelDataWithTestsHaveBeenInitialized() const {
        return !allLevelDataInclTestLevels.empty();
    }

    // The icon of exactly one modifier; empty (an error in development builds) for None or a
    // combination.
    std::string GetLevelModifierSprite(LevelModifiers modifier) const;
    // Empty for a value outside the enumeration.
    std::string GetLevelDifficultyName(LevelDifficulty difficulty) const;

private:
    mutable LevelList allLevelData;
    mutable LevelList allLevelDataInclTestLevels;
    std::shared_ptr<GiftLibrary> giftLibrary;
};

}  // namespace Orvo::Libraries
