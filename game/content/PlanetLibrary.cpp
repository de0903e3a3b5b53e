/*
 * Turns the planet JSON into a PlanetLibrary and numbers its planets and levels. FromJson sends
 * the constants, the planets and their nested levels through one LibraryReader and one
 * ContentLinks, gives up with null if the reader is not ok, and only then calls OnEnable. OnEnable
 * fills two flat level lists and hands out the indices that level progress refers to. The list
 * getters are const but may refill those mutable lists, so the first call on an empty one does the
 * work.
 */
#include "game/content/PlanetLibrary.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/content/ContentJson.h"
#include "game/content/ContentLinks.h"
#include "game/content/GiftLibrary.h"

namespace Orvo::Libraries {
namespace {

using Brightforge::Data::LibraryReader;
using engine::JsonReader;

// A name's position is its bit number in the mask that ReadModifiers builds: "Fog" gives 1, "Gas"
// gives 8, and the two together give 9. The mask is cast straight to LevelModifiers, so the order
// here has to agree with the bit values of that enum.
constexpr std::array<std::string_view, 4> kModifierNames = {"Fog", "Ice", "Fire", "Gas"};

// A list of modifier names, e.g. ["Fog", "Gas"]; [] is None.
void ReadModifiers(const JsonReader& planet, LevelModifiers& out) {
    // A missing key leaves the value already in out, while an empty list goes on and writes a mask
    // of 0.
    if (!planet.Has("levelModifiers")) return;
    int mask = 0;
    for (const JsonReader& name : planet["levelModifiers"].Elements()) {
        int bit = 0;
        // Only a recognised name reaches the shift, and a name listed twice sets the same bit
        // again, so duplicates do no harm.
        if (Brightforge::Data::GetEnumIndex(name, bit, kModifierNames.data(),
                                            kModifierNames.size()))
            mask |= 1 << bit;
    }
    out = static_cast<LevelModifiers>(mask);
}

std::shared_ptr<PlanetLevelData> ReadLevel(const JsonReader& item, ContentLinks& links) {
    auto level = std::make_shared<PlanetLevelData>();
    Brightforge::Data::ReadId(item, *level);
    item.Read("levelScene", level->levelScene);
    // The range is tested only when Read reports a value, so a default is left alone. 0 is
    // rejected and 1 accepted; the negated form also rejects NaN, for which both comparisons are
    // false.
    if (item.Read("destructionPercent", level->destructionPercent, false) &&
        !(level->destructionPercent > 0 && level->destructionPercent <= 1))
        item["destructionPercent"].Error("a share above 0 and at most 1");
    item.Read("hasOrder", level->hasOrder, false);
    // hasOrder has to be read before this line: it decides both whether the id is required and
    // whether the id is passed on as an order link.
    if (item.Read("orderId", level->orderId, level->hasOrder) && level->hasOrder)
        links.Order(item["orderId"]);
    links.Gift(item, "gift", level->gift);
    return level;
}

std::shared_ptr<PlanetData> ReadPlanet(const JsonReader& item, LibraryReader& library,
                                       ContentLinks& links) {
    auto planet = std::make_shared<PlanetData>();
    Brightforge::Data::ReadId(item, *planet);
    item.Read("name", planet->name);
    item.Read("planetTemplate", planet->planetTemplate);
    item.Read("tilt", planet->tilt, false);
    item.Read("spinSpeed", planet->spinSpeed, false);
    Brightforge::Data::ReadColor(item, "gUIColour", planet->gUIColour);
    ReadModifiers(item, planet->levelModifiers);
    item.Read("isTestPlanet", planet->isTestPlanet, false);
    // The nested levels use the same reader and links as the planets, so the single ok() check in
    // FromJson covers them too.
    planet->levelData = library.Items<PlanetLevelData>(
        item, "levelData", "level",
        [&](const JsonReader& level) { return ReadLevel(level, links); });
    return planet;
}

// A key read with a final false may be absent; the sprites and difficulty names then stay empty
// strings.
void ReadConstants(const JsonReader& r, PlanetConstants& c) {
    r.Read("buildlevelId", c.buildlevelId);
    Brightforge::Data::ReadVector2Int(r, "starAwardRange", c.starAwardRange);
    r.Read("fogModifierSprite", c.fogModifierSprite, false);
    r.Read("iceModifierSprite", c.iceModifierSprite, false);
    r.Read("fireModifierSprite", c.fireModifierSprite, false);
    r.Read("gasModifierSprite", c.gasModifierSprite, false);
    r.Read("easyDifficultyName", c.easyDifficultyName, false);
    r.Read("mediumDifficultyName", c.mediumDifficultyName, false);
    r.Read("hardDifficultyName", c.hardDifficultyName, false);
    r.Read("insaneDifficultyName", c.insaneDifficultyName, false);
}

}  // namespace

std::shared_ptr<PlanetLibrary> PlanetLibrary::FromJson(const JsonReader& root) {
    LibraryReader library(root);
    // The saved level progress indexes the whole road: skipping one level would renumber
    // every later one.
    library.AllOrNothing();
    ContentLinks links(library);
    auto planets = std::make_shared<PlanetLibrary>();
    planets->SetConstants(library.Constants<PlanetConstants>(ReadConstants));
    planets->content = library.Items<PlanetData>(
        root, "content", "planet",
        [&](const JsonReader& item) { return ReadPlanet(item, library, links); });
    // Shared ownership keeps the gift library alive at least as long as this library.
    planets->giftLibrary = links.gifts;
    if (!library.ok()) return nullptr;
    planets->OnEnable();
    return planets;
}

// For planets A (2 levels), T (test, 1 level) and B (3 levels), the planet numbers are 0, 0 and 1,
// because each test planet lowers the number by one from itself onwards. A's levels get 0 and 1,
// T's gets -1, and B's get 2, 3 and 4.
void PlanetLibrary::OnEnable() {
    allLevelData = GetAllLevelData(true);
    allLevelDataInclTestLevels = GetAllLevelData(false);
    int testPlanets = 0;
    int overallIndex = 0;
    const ItemList& planets = Content();
    for (std::size_t i = 0; i < planets.size(); ++i) {
        const std::shared_ptr<PlanetData>& planet = planets[i];
        if (!planet) continue;
        if (planet->isTestPlanet) ++testPlanets;
        planet->CacheData(static_cast<int>(i) - testPlanets);
        for (const auto& level : planet->levelData) {
            if (!level) continue;
            // The counter moves only for non-null levels of non-test planets, the same ones
            // GetAllLevelData(true) keeps, so a level's index is also its position in
            // allLevelData.
            level->CacheData(planet, planet->isTestPlanet ? -1 : overallIndex++);
        }
    }
}

const PlanetLibrary::LevelList& PlanetLibrary::AllLevelData() const {
    // Empty is taken to mean not built yet, so a library without non-test levels repeats the walk
    // on each call. The caller gets a reference to the member, whose contents change when OnEnable
    // runs again.
    if (allLevelData.empty()) allLevelData = GetAllLevelData(true);
    return allLevelData;
}

const PlanetLibrary::LevelList& PlanetLibrary::AllLevelDataInclTestLevels() const {
    if (allLevelDataInclTestLevels.empty()) allLevelDataInclTestLevels = GetAllLevelData(false);
    return allLevelDataInclTestLevels;
}

// Null planets and null levels are dropped here, so users of the lists can dereference entries
// without a check.
PlanetLibrary::LevelList PlanetLibrary::GetAllLevelData(bool excludingTestLevels) const {
    LevelList levels;
    for (const auto& planet : Content()) {
        if (!planet || (excludingTestLevels && planet->isTestPlanet)) continue;
        for (const auto& level : planet->levelData)
            if (level) levels.push_back(level);
    }
    return levels;
}

std::string PlanetLibrary::GetLevelModifierSprite(LevelModifiers modifier) const {
    switch (modifier) {
        case LevelModifiers::Fog:
            return Constants().fogModifierSprite;
        case LevelModifiers::Ice:
            return Constants().iceModifierSprite;
        case LevelModifiers::Fire:
            return Constants().fireModifierSprite;
        case LevelModifiers::Gas:
            return Constants().gasModifierSprite;
        default:
            if (engine::Application::isDevelopmentBuild())
                engine::Debug::LogError("Level Modifier is none or empty, returning null");
            return {};
    }
}

std::string PlanetLibrary::GetLevelDifficultyName(LevelDifficulty difficulty) const {
    switch (difficulty) {
        case LevelDifficulty::Easy:
            return Constants().easyDifficultyName;
        case LevelDifficulty::Medium:
            return Constants().mediumDifficultyName;
        case LevelDifficulty::Hard:
            return Constants().hardDifficultyName;
        case LevelDifficulty::Insane:
            return Constants().insaneDifficultyName;
    }
    return {};
}

}  // namespace Orvo::Libraries
