/*
 * Answers level questions by comparing an experience amount with the thresholds of a named graph.
 * The queries find the group by name, LevelOf turns the amount into a level, and MinSpan turns the
 * level into its start and length, from which progress and its text are derived. The overloads
 * without a graph name pass on the "Experience" graph, mostly with the saved total. The examples
 * below use the thresholds 0, 100, 250 and 500.
 */
#include "framework/utils/BFZXPManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "framework/utils/NumberStrings.h"

namespace {

constexpr std::string_view kDefaultProgressFormat = "{0} / {1}";

int Truncate(float value) {
    return Brightforge::Utils::Strings::FloatString::ToInt(value);
}

int RoundHalfEven(float value) {
    return Truncate(std::nearbyint(value));
}

const BFZXPManager::XPGroup* FindGroup(const std::vector<BFZXPManager::XPGroup>& groups,
                                       std::string_view graphName) {
    auto found = std::find_if(groups.begin(), groups.end(),
                              [&](const auto& group) { return group.GraphName() == graphName; });
    return found == groups.end() ? nullptr : &*found;
}

int LastLevel(const BFZXPManager::XPGroup& group) {
    return static_cast<int>(group.XPValueList.size());
}

// Returns the first level whose following threshold is still above the amount: 120 is below 250,
// so it is level 2. An amount equal to a threshold is already in the next level, and 500 or more
// falls through to level 4. The scan relies on ascending thresholds; an empty graph gives 0.
int LevelOf(const BFZXPManager::XPGroup& group, int experience) {
    const int n = LastLevel(group);
    for (int level = 1; level < n; ++level)
        if (static_cast<float>(experience) < group.XPValueList[static_cast<std::size_t>(level)])
            return level;
    return n;
}

// A level outside 1..n is warned about and clamped into it.
engine::Vector2 MinSpan(const BFZXPManager::XPGroup& group, int level) {
    const int n = LastLevel(group);
    // Must come before the clamp, because std::clamp is undefined when its upper bound, here 0, is
    // below its lower bound of 1.
    if (n == 0) return {0, 0};
    if (level < 1 || level > n) {
        engine::Debug::LogWarning(engine::Format(
            "BFZXPManager::GetLevelMinMax level {0} is outside 1..{1} of graph {2}; using {3}",
            level, n, group.GraphName(), std::clamp(level, 1, n)));
        level = std::clamp(level, 1, n);
    }
    auto at = [&](int index) { return group.XPValueList[static_cast<std::size_t>(index)]; };
    const bool last = level == n;
    // Level 2 gives min 100 and top 250, so (100, 150). Level 4 has no following threshold and
    // uses the last two, giving (250, 250), the same as level 3. Testing for level 1 first keeps a
    // graph with a single threshold from reading index -1.
    const int min = level == 1 ? 0 : RoundHalfEven(last ? at(n - 2) : at(level - 1));
    // The top is truncated while the start is rounded, so a threshold of 100.6 ends one level at
    // 100 and starts the next at 101.
    const int top = Truncate(last ? at(n - 1) : at(level));
    return {static_cast<float>(min), static_cast<float>(top - min)};
}

}  // namespace

void BFZXPManager::XPGroup::SetLevelMax(int value) {
    levelMax = std::clamp(value, 1, 9999);
}

const BFZXPManager::XPGroup* BFZXPManager::GetGraph(std::string_view graphName) const {
    const XPGroup* group = FindGroup(xpGroupList, graphName);
    if (!group) engine::Debug::Log(engine::Format("Graph name {0} is invalid!", graphName));
    return group;
}

float BFZXPManager::GetXPValue(std::string_view graphName, int level) const {
    const XPGroup* group = FindGroup(xpGroupList, graphName);
    if (!group) {
        engine::Debug::Log("GraphName is invalid!");
        return -1;
    }
    const auto& values = group->XPValueList;
    if (level < 1 || values.empty()) {
        engine::Debug::LogError(engine::Format(
            "BFZXPManager::GetXPValue level {0} of graph {1} with {2} thresholds: expected a "
            "level of 1 or more on a graph with thresholds",
            level, graphName, values.size()));
        return -1;
    }
    // Returns the raw threshold, without the rounding that MinSpan applies; level 9 of the example
    // reads the last entry, 500.
    return values[static_cast<std::size_t>(std::min(level, LastLevel(*group)) - 1)];
}

int BFZXPManager::GetCurrentLevel(std::string_view graphName, int experience) const {
    const XPGroup* group = GetGraph(graphName);
    return group ? LevelOf(*group, experience) : -1;
}

engine::Vector2 BFZXPManager::GetLevelMinMax(std::string_view graphName, int level) const {
    const XPGroup* group = GetGraph(graphName);
    return group ? MinSpan(*group, level) : engine::Vector2{0, 0};
}

int BFZXPManager::GetCurrentLevelMin(std::string_view graphName, int experience) const {
    const XPGroup* group = GetGraph(graphName);
    return group ? static_cast<int>(MinSpan(*group, LevelOf(*group, experience)).x) : 0;
}

int BFZXPManager::GetCurrentLevelCap(std::string_view graphName, int experience) const {
    const XPGroup* group = GetGraph(graphName);
    // This is the length of the level, not the total at which it ends: 120 experience gives 150,
    // not 250.
    return group ? static_cast<int>(MinSpan(*group, LevelOf(*group, experience)).y) : 0;
}

float BFZXPManager::GetProgressThroughCurrentLevel(std::string_view graphName,
                                                   int experience) const {
    const XPGroup* group = GetGraph(graphName);
    if (!group) return 0;
    const int level = LevelOf(*group, experience);
    // Also covers an empty graph, where both sides are 0, so it reports 1 without reaching the
    // division.
    if (level == LastLevel(*group)) return 1;
    const engine::Vector2 minSpan = MinSpan(*group, level);
    // 120 experience gives (120 - 100) / 150, about 0.13.
    return (static_cast<float>(experience) - minSpan.x) / minSpan.y;
}

std::string BFZXPManager::GetCurrentProgressString(std::string_view graphName, int experience,
                                                   std::string_view format) const {
    const XPGroup* group = GetGraph(graphName);
    if (!group) return {};
    const int level = LevelOf(*group, experience);
    const engine::Vector2 minSpan = MinSpan(*group, level);
    const int min = static_cast<int>(minSpan.x);
    const int span = static_cast<int>(minSpan.y);
    // 120 experience reads "20 / 150" in the default format. At the last level the amount is
    // pinned to the span, so 600 reads "250 / 250" and not "350 / 250".
    const int reached = level == LastLevel(*group) ? span : experience - min;
    return engine::Format(format.empty() ? kDefaultProgressFormat : format, reached, span);
}

bool BFZXPManager::DidLevelUp(std::string_view graphName, int prevExperience,
                              int newExperience) const {
    // An unknown graph gives -1 on both sides and so false, with the name logged twice.
    return GetCurrentLevel(graphName, prevExperience) != GetCurrentLevel(graphName, newExperience);
}

int BFZXPManager::CurrentExperience() const {
    // A total of 120 gives 20. At the last level the start of the level before is subtracted, so
    // 600 gives 350, more than the span of 250.
    return totalExperience - GetCurrentLevelMin();
}

int BFZXPManager::GetCurrentLevelMin() const {
    return GetCurrentLevelMin(XPManagerConstants::GraphNames::XP, totalExperience);
}

int BFZXPManager::GetCurrentLevel() const {
    return GetCurrentLevel(XPManagerConstants::GraphNames::XP, totalExperience);
}

float BFZXPManager::GetLevelProgress() const {
    return GetProgressThroughCurrentLevel(XPManagerConstants::GraphNames::XP, totalExperience);
}

std::string BFZXPManager::GetLevelProgressString(std::string_view format) const {
    return GetCurrentProgressString(XPManagerConstants::GraphNames::XP, totalExperience, format);
}

int BFZXPManager::GetCurrentLevelCap() const {
    return GetCurrentLevelCap(XPManagerConstants::GraphNames::XP, totalExperience);
}

engine::Vector2 BFZXPManager::GetSpecificLevelMinMax(int level) const {
    return GetLevelMinMax(XPManagerConstants::GraphNames::XP, level);
}

bool BFZXPManager::DidLevelUp(int oldXP, int newXP) const {
    return DidLevelUp(XPManagerConstants::GraphNames::XP, oldXP, newXP);
}

void BFZXPManager::DescribeSaved(SaveMembers& m) {
    // Only the total is saved here; levels are worked out again from the graphs, so changed
    // thresholds can move a saved player to another level.
    m.Field("totalExperience", totalExperience);
}

std::unique_ptr<SaveableBehaviour> BFZXPManager::NewOfSameClass() const {
    return std::make_unique<BFZXPManager>();
}
