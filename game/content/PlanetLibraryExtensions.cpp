/*
 * Converts between the ways of naming a level: its overall index, a planet position plus an index
 * inside that planet, its id, and its object. Some functions walk the planets and add up level
 * counts, others use the library's flat lists or the index that OnEnable stored in the level.
 * Planet positions come in two kinds, in the whole content list or in a list without test planets,
 * and must not be mixed. The functions keep no state, and the raw pointers they return stay owned
 * by the library. The examples below use planets A (2 levels), T (test, 1 level) and B (3 levels).
 */
#include "game/content/PlanetLibraryExtensions.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace Orvo::Libraries::PlanetLibraryExtensions {
namespace {

constexpr std::string_view kOutOfScope = "Level is out of scope";

// Null entries are counted as well, so sums built from this agree with the overall indices only
// while the level lists hold no nulls.
int LevelCount(const PlanetData& planet) {
    return static_cast<int>(planet.levelData.size());
}

bool IsRoadPlanet(const std::shared_ptr<PlanetData>& planet) {
    return planet && !planet->isTestPlanet;
}

// The position in the whole planet list of the non-test planet holding the overall index,
// or -1 past the last level.
int PositionOfLevel(const PlanetLibrary& library, int allLevelIndex) {
    const auto& planets = library.Content();
    int sum = 0;
    for (std::size_t i = 0; i < planets.size(); ++i) {
        if (!IsRoadPlanet(planets[i])) continue;
        sum += LevelCount(*planets[i]);
        // sum is the overall index just past this planet, hence the strict comparison. Index 2
        // fails against A's sum of 2, T is skipped, and B's sum of 5 accepts it, giving position
        // 2. A planet without levels leaves sum unchanged and is passed over.
        if (allLevelIndex < sum) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

PlanetLevelData* GetPlanetLevelData(const PlanetLibrary& library, std::string_view levelId) {
    // Walks the list that includes test levels, which have ids although they have no overall
    // index.
    for (const auto& level : library.AllLevelDataInclTestLevels())
        if (level->Id() == levelId) return level.get();
    return nullptr;
}

PlanetLevelData* GetPlanetLevelData(const PlanetLibrary& library, int sumLevelIndex) {
    const auto& levels = library.AllLevelData();
    // A level's position in this list is its overall index, so a bounds check is all the lookup
    // needs.
    if (sumLevelIndex < 0 || sumLevelIndex >= static_cast<int>(levels.size())) return nullptr;
    return levels[sumLevelIndex].get();
}

PlanetData* GetPlanetFromAllLevelsIndex(const PlanetLibrary& library, int allLevelIndex) {
    int position = PositionOfLevel(library, allLevelIndex);
    if (position < 0) {
        engine::Debug::LogError(kOutOfScope);
        return nullptr;
    }
    return library.Content()[position].get();
}

int GetPlanetIndexFromAllLevelIndex(const PlanetLibrary& library, int indexInAllLevels) {
    int position = PositionOfLevel(library, indexInAllLevels);
    if (position < 0) engine::Debug::LogError(kOutOfScope);
    return position;
}

int GetPlanetLevelIndexFromCumulativeLevelIndex(const PlanetLibrary& library,
                                                int cumalativeLevelIndex) {
    int remaining = cumalativeLevelIndex;
    for (const auto& planet : library.Content()) {
        if (!IsRoadPlanet(planet)) continue;
        // remaining is the index counted from the start of the current planet. For overall index
        // 4, A takes off 2, and the remaining 2 lies within B's 3 levels, so the result is 2.
        if (remaining - LevelCount(*planet) < 0) return remaining;
        remaining -= LevelCount(*planet);
    }
    engine::Debug::LogError(
        engine::Format("Cumalative index {0} didn't have a correspnding planet level index",
                       cumalativeLevelIndex));
    return -1;
}

// The two halves walk the planets separately, so a progress past the last level logs two errors
// and yields (-1, -1). In the example, progress 4 gives (2, 2).
engine::Vector2Int GetPlanetLevelIndexFromProgress(const PlanetLibrary& library,
                                                   int levelProgress) {
    return {GetPlanetIndexFromAllLevelIndex(library, levelProgress),
            GetPlanetLevelIndexFromCumulativeLevelIndex(library, levelProgress)};
}

// The reverse of GetPlanetLevelIndexFromProgress: position 2 and level 2 give 2 + 2 = 4, with T
// adding nothing. planetLevelIndex is added unchecked, and a position beyond the list simply sums
// every non-test planet.
int CumulativeLevelIndexFromPlanetLevelIndex(const PlanetLibrary& library, int planetIndex,
                                             int planetLevelIndex) {
    const auto& planets = library.Content();
    int sum = planetLevelIndex;
    for (int i = 0; i < planetIndex && i < static_cast<int>(planets.size()); ++i)
        if (IsRoadPlanet(planets[i])) sum += LevelCount(*planets[i]);
    return sum;
}

int GetPlanetFinalLevelIndex(const PlanetLibrary& library, const PlanetData* planetData) {
    // Starting at -1 turns a running count into the index of the last level: 1 after A, 4 after B.
    int running = -1;
    for (const auto& planet : library.Content()) {
        if (!IsRoadPlanet(planet)) continue;
        running += LevelCount(*planet);
        if (planet.get() == planetData) return running;
    }
    engine::Debug::LogError(
        "This planetdata doesn't exist in the contents of this library or this method is broken");
    return -1;
}

int GetCumalativeLevelIndex(const PlanetLibrary& library, const PlanetData* planetData,
                            int indexInPlanet) {
    const auto& planets = library.Content();
    // Compares addresses only, so a planet pointer from elsewhere is turned away before it is
    // dereferenced.
    bool listed = planetData && std::any_of(planets.begin(), planets.end(),
                                            [&](const auto& p) { return p.get() == planetData; });
    if (!listed || indexInPlanet < 0) return -1;
    if (indexInPlanet >= LevelCount(*planetData)) {
        if (engine::Application::isDevelopmentBuild())
            engine::Debug::LogError(engine::Format("Level index {0} too high for planet {1}",
                                                   indexInPlanet, planetData->name));
        return -1;
    }
    const auto& level = planetData->levelData[indexInPlanet];
    // Reads the number stored by OnEnable instead of summing, so a level of a test planet yields
    // -1 here even though it exists.
    return level ? level->LevelIndex() : -1;
}

// Test levels do not count: with five non-test levels, index 4 is the final one.
bool IsFinalLevelIndex(const PlanetLibrary& library, int cumalativeLevelIndex) {
    return cumalativeLevelIndex + 1 == static_cast<int>(library.AllLevelData().size());
}

bool IsFinalLevel(const PlanetLibrary& library, const PlanetLevelData* levelData) {
    const auto& levels = library.AllLevelData();
    return levelData && !levels.empty() && levels.back().get() == levelData;
}

// The position refers to the filtered list, not to content. B is at 1 when test planets are
// excluded and at 2 otherwise; null planets take no position in either case.
PlanetData* GetPlanetAtIndex(const PlanetLibrary& library, int planetIndex,
                             bool excludeTestLevels) {
    std::vector<PlanetData*> planets = GetAllPlanets(library, excludeTestLevels);
    if (planetIndex >= 0 && planetIndex < static_cast<int>(planets.size()))
        return planets[planetIndex];
    engine::Debug::LogError("Fail");
    return nullptr;
}

std::vector<PlanetData*> GetAllPlanets(const PlanetLibrary& library, bool excludeTestPlanets) {
    std::vector<PlanetData*> planets;
    for (const auto& planet : library.Content())
        if (planet && !(excludeTestPlanets && planet->isTestPlanet))
            planets.push_back(planet.get());
    return planets;
}

std::string GetPlanetLevelIndexText(const PlanetLibrary&, const PlanetLevelData& levelData,
                                    std::string_view formatting) {
    const PlanetData* planet = levelData.Planet();
    if (!planet) return {};
    const auto& levels = planet->levelData;
    auto it = std::find_if(levels.begin(), levels.end(),
                           [&](const auto& level) { return level.get() == &levelData; });
    if (it == levels.end()) return {};
    // PlanetIndex() leaves test planets out of the count, so with the format "{0}-{1}" B's first
    // level reads "2-1".
    return engine::Format(formatting, planet->PlanetIndex() + 1, (it - levels.begin()) + 1);
}

}  // namespace Orvo::Libraries::PlanetLibraryExtensions
