#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/core/Json.h"
#include "engine/math/Vector.h"
#include "framework/content/ContentLibrary.h"

namespace Orvo::Libraries {

class PartData;

// The customer's lines for builds whose accuracy lies in a range.
class BuildDialogue {
public:
    // (minimum, maximum).
    engine::Vector2 AccuracyRange() const { return accuracyRange; }
    const std::vector<std::string>& Dialogue() const { return dialogue; }
    // minimum <= accuracy <= maximum.
    bool InRange(float accuracy) const {
        return accuracyRange.x <= accuracy && accuracy <= accuracyRange.y;
    }

    engine::Vector2 accuracyRange{0, 1};
    std::vector<std::string> dialogue;
};

// A customer's request for a saber, offered before a level.
class CustomerRequestData : public Brightforge::Data::ContentItem {
public:
    const std::string& Avatar() const { return avatar; }
    const std::string& OrderDialogue() const { return orderDialogue; }
    const std::string& AcceptDialogue() const { return acceptDialogue; }
    const std::string& RejectDialogue() const { return rejectDialogue; }
    int MinReward() const { return minReward; }
    int MaxReward() const { return maxReward; }
    // The order's bonus-level scene.
    const std::string& BonusLevelName() const { return bonusLevel; }

    // The requested parts, drawn anew on every call from the content manager's parts
    // library: the override parts in order, then one random part of every kind not yet
    // present, in kind order. Unknown override ids and kinds without an eligible part add
    // nothing.
    std::vector<PartData*> GetRequest() const;
    // A random line of the last entry whose range holds the accuracy; empty when no entry
    // holds it or the entry has no lines.
    std::string GetBuildDialogue(float accuracy) const;

    std::string avatar;
    std::string orderDialogue;
    std::string acceptDialogue;
    std::string rejectDialogue;
    std::vector<BuildDialogue> buildDialogue;
    int minReward = 0;
    int maxReward = 0;
    std::string bonusLevel;
    // Random requested parts other than the crystal may be locked ones.
    bool includeLockedParts = true;
    // The same for the crystal.
    bool includeLockedCrystals = false;
    // Parts that are always requested.
    std::vector<std::string> partsOverride;
};

class CustomerRequestConstants {
public:
    const engine::Gradient& AccuracyColours() const { return accuracyColours; }

    engine::Gradient accuracyColours;
};

class CustomerRequestLibrary
    : public Brightforge::Data::ContentLibrary<CustomerRequestData, CustomerRequestConstants> {
public:
    static constexpr std::string_view TypeName = "CustomerRequestLibrary";
    static std::shared_ptr<CustomerRequestLibrary> FromJson(const engine::JsonReader& root);

    engine::Color GetAccuracyColour(float accuracy) const {
        return Constants().accuracyColours.Evaluate(accuracy);
    }
};

}  // namespace Orvo::Libraries
