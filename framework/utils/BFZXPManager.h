#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/save/SaveableSingleton.h"

struct XPManagerConstants {
    struct GraphNames {
        static constexpr std::string_view XP = "Experience";
    };
};

// Turns an experience amount into levels along designer-made threshold tables ("graphs"),
// and keeps the player's saved experience total. A saved single instance of the start scene.
//
// For a graph with thresholds v (n of them): level L (1-based) begins at v[L - 1]; v[0], the
// start of level 1, is never compared. The last level (n) reports the span of the level
// before it. A name that matches no graph is logged and the query answers its neutral value.
class BFZXPManager : public SaveableSingleton<BFZXPManager> {
public:
    // One graph. Only the name and the thresholds are read by the queries; the rest is
    // authoring data kept with it.
    class XPGroup {
    public:
        const std::string& GraphName() const { return graphName; }
        void SetGraphName(std::string name) { graphName = std::move(name); }
        int LevelMax() const { return levelMax; }
        void SetLevelMax(int value);  // clamped to 1..9999
        int XpMin() const { return xpMin; }
        void SetXpMin(int value) { xpMin = value < 0 ? 0 : value; }
        int XpMax() const { return xpMax; }
        void SetXpMax(int value) { xpMax = value < 0 ? 0 : value; }

        bool ShowValues = true;
        bool UseCurve = true;
        engine::Color BoxColor{0, 1, 0, 1};
        // Entry k: the total experience at which level k + 1 begins.
        std::vector<float> XPValueList = [] {
            std::vector<float> list;
            list.reserve(10);
            return list;
        }();
        engine::AnimationCurve CurveValue{{0, 0, 0, 0}, {1, 1, 0, 0}};

    private:
        std::string graphName = "_Graph Name_";
        int levelMax = 10;
        int xpMin = 24;
        int xpMax = 120;
    };

    // The first graph with exactly this name; nullptr (logged) when none has it.
    const XPGroup* GetGraph(std::string_view graphName) const;

    // The threshold at which `level` (1-based) begins; a level above the graph's count gives
    // the last threshold. -1 when no graph has the name, the graph is empty or level < 1.
    float GetXPValue(std::string_view graphName, int level) const;
    // The level (1..n) `experience` is in; -1 without a graph.
    int GetCurrentLevel(std::string_view graphName, int experience) const;
    // (min, span) of `level`: min rounded to the nearest integer (halves to even), the top
    // truncated, span = top - min. A level outside 1..n is clamped into it (and warned
    // about); (0, 0) without a graph or thresholds.
    engine::Vector2 GetLevelMinMax(std::string_view graphName, int level) const;
    int GetCurrentLevelMin(std::string_view graphName, int experience) const;
    int GetCurrentLevelCap(std::string_view graphName, int experience) const;
    // 0 without a graph, 1 at the last level, else the share of the level's span reached
    // (not finite for a span of 0).
    float GetProgressThroughCurrentLevel(std::string_view graphName, int experience) const;
    // `format` (default "{0} / {1}") with {0} the amount reached in the level (the span at the
    // last level) and {1} the span; empty without a graph.
    std::string GetCurrentProgressString(std::string_view graphName, int experience,
                                         std::string_view format = {}) const;
    // True when the two amounts are in different levels (a drop counts too).
    bool DidLevelUp(std::string_view graphName, int prevExperience, int newExperience) const;

    // The same on the "Experience" graph with the saved total.
    int CurrentExperience() const;
    int GetCurrentLevelMin() const;
    int GetCurrentLevel() const;
    float GetLevelProgress() const;
    std::string GetLevelProgressString(std::string_view format = {}) const;
    int GetCurrentLevelCap() const;
    engine::Vector2 GetSpecificLevelMinMax(int level) const;
    bool DidLevelUp(int oldXP, int newXP) const;

    const std::vector<XPGroup>& XPGroupList() const { return xpGroupList; }
    int TotalExperience() const { return totalExperience; }

    void DescribeSaved(SaveMembers& m) override;
    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override;

    // Set by the start scene.
    std::vector<XPGroup> xpGroupList;

private:
    int totalExperience = 0;
};
