#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "framework/content/ContentItem.h"
#include "framework/content/ContentLibrary.h"
#include "game/content/EnumHelper.h"

namespace Orvo::Libraries {

class AbstractGiftBase;
class CustomerRequestData;
class CustomerRequestLibrary;
class PlanetData;

enum class LevelModifiers : int { None = 0, Fog = 1, Ice = 2, Fire = 4, Gas = 8 };

constexpr LevelModifiers operator|(LevelModifiers a, LevelModifiers b) {
    return static_cast<LevelModifiers>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr LevelModifiers operator&(LevelModifiers a, LevelModifiers b) {
    return static_cast<LevelModifiers>(static_cast<int>(a) & static_cast<int>(b));
}

template <>
struct EnumValues<LevelModifiers> {
    static constexpr std::array values = {LevelModifiers::None, LevelModifiers::Fog,
                                          LevelModifiers::Ice, LevelModifiers::Fire,
                                          LevelModifiers::Gas};
};

enum class LevelDifficulty : int { Easy = 0, Medium = 1, Hard = 2, Insane = 3 };

// The state of a level's progress marker in the menus.
enum class LevelStatus : int { Incomplete = 0, Current = 1, Complete = 2 };

// One level of a planet. `Planet` and `LevelIndex` are set by the planet library's numbering.
class PlanetLevelData : public Brightforge::Data::ContentItem {
public:
    const std::string& SceneName() const { return levelScene; }
    float DestructionPercent() const { return destructionPercent; }
    // The planet that lists this level; null before the numbering (or once it is gone).
    PlanetData* Planet() const { return planetData.lock().get(); }
    // The overall level index; -1 on a test planet.
    int LevelIndex() const { return levelIndex; }
    bool HasOrder() const { return hasOrder; }
    bool HasGift() const { return gift != nullptr; }
    void CacheData(const std::shared_ptr<PlanetData>& planet, int index);

    // True exactly when `destructionPerc` is 1 (no tolerance).
    bool DestructionMeetsRequirement(float destructionPerc) const {
        return destructionPerc == 1.0f;
    }
    // `gift` becomes the level's gift (possibly none); returns whether there is one.
    bool TryGetGift(AbstractGiftBase*& outGift) const;
    // With `hasOrder`, the first order of the content manager's customer library whose id is
    // `orderId`; returns whether one was found.
    bool TryGetOrder(CustomerRequestData*& order) const;

    std::string levelScene;
    float destructionPercent = 1.0f;
    bool hasOrder = false;
    static constexpr Brightforge::Data::ContentItemIdAttribute<CustomerRequestLibrary>
        orderIdAttribute{};
    std::string orderId;
    std::shared_ptr<AbstractGiftBase> gift;

private:
    std::weak_ptr<PlanetData> planetData;
    int levelIndex = -1;
};

class PlanetData : public Brightforge::Data::ContentItem {
public:
    using LevelList = std::vector<std::shared_ptr<PlanetLevelData>>;

    const std::string& Name() const { return name; }
    const std::string& PlanetTemplate() const { return planetTemplate; }
    float Tilt() const { return tilt; }
    float SpinSpeed() const { return spinSpeed; }
    engine::Color GUIColour() const { return gUIColour; }
    Libraries::LevelModifiers LevelModifiers() const { return levelModifiers; }
    const LevelList& LevelData() const { return levelData; }
    int PlanetIndex() const { return planetIndex; }
    bool IsTestPlanet() const { return isTestPlanet; }
    void CacheData(int index) { planetIndex = index; }

    // The single modifiers set in `levelModifiers`, ascending, None left out.
    std::vector<Libraries::LevelModifiers> GetModifiers() const {
        return EnumHelper<Libraries::LevelModifiers>::MaskToList(levelModifiers, true);
    }

    std::string name;
    std::string planetTemplate;
    float tilt = 0;
    float spinSpeed = 0;
    engine::Color gUIColour = engine::Color::white();
    Libraries::LevelModifiers levelModifiers = Libraries::LevelModifiers::None;
    LevelList levelData;
    bool isTestPlanet = false;

private:
    int planetIndex = 0;
};

}  // namespace Orvo::Libraries
