#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/content/PlanetLibrary.h"

// The level arithmetic over a planet library. Non-test planets are walked in content order; a
// planet's level count is the length of its level list. Out-of-range lookups answer null or
// -1 and log the error quoted with them.
namespace Orvo::Libraries::PlanetLibraryExtensions {

// The first level with that id, test planets included; null when none.
PlanetLevelData* GetPlanetLevelData(const PlanetLibrary& library, std::string_view levelId);
// The level at that overall index; null outside the list.
PlanetLevelData* GetPlanetLevelData(const PlanetLibrary& library, int sumLevelIndex);

// The non-test planet holding the overall index; null and "Level is out of scope" past the
// last level.
PlanetData* GetPlanetFromAllLevelsIndex(const PlanetLibrary& library, int allLevelIndex);
// That planet's position in the whole planet list (test planets count in the position);
// -1 and "Level is out of scope" past the last level.
int GetPlanetIndexFromAllLevelIndex(const PlanetLibrary& library, int indexInAllLevels);
// The index within its planet of an overall index; -1 and an error past the last level.
int GetPlanetLevelIndexFromCumulativeLevelIndex(const PlanetLibrary& library,
                                                int cumalativeLevelIndex);
// (planet position, index within the planet) of a level progress.
engine::Vector2Int GetPlanetLevelIndexFromProgress(const PlanetLibrary& library, int levelProgress);
// `planetLevelIndex` plus the level counts of the non-test planets before position
// `planetIndex` of the whole planet list.
int CumulativeLevelIndexFromPlanetLevelIndex(const PlanetLibrary& library, int planetIndex,
                                             int planetLevelIndex);
// The overall index of the planet's last level; -1 and an error for a planet that is not
// among the non-test planets.
int GetPlanetFinalLevelIndex(const PlanetLibrary& library, const PlanetData* planetData);
// The overall index of the planet's level at `indexInPlanet`; -1 for a planet not in the
// library or an index outside its levels (too high: an error in development builds).
int GetCumalativeLevelIndex(const PlanetLibrary& library, const PlanetData* planetData,
                            int indexInPlanet);
bool IsFinalLevelIndex(const PlanetLibrary& library, int cumalativeLevelIndex);
// Whether the level is the last of the level list (the same object).
bool IsFinalLevel(const PlanetLibrary& library, const PlanetLevelData* levelData);
// The planet at that position (with `excludeTestLevels`, the planetIndex-th non-test
// planet); null and "Fail" when there is none.
PlanetData* GetPlanetAtIndex(const PlanetLibrary& library, int planetIndex, bool excludeTestLevels);
std::vector<PlanetData*> GetAllPlanets(const PlanetLibrary& library, bool excludeTestPlanets);
// `formatting` with {0} the planet's number and {1} the level's number in its planet, both
// counted from 1; empty for a level that no planet lists.
std::string GetPlanetLevelIndexText(const PlanetLibrary& library, const PlanetLevelData& levelData,
                                    std::string_view formatting);

}  // namespace Orvo::Libraries::PlanetLibraryExtensions
