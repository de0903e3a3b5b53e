#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadialLayoutGroup.h"
#include "game/content/PlanetData.h"

namespace Orvo::UI {

// A marker of one level's progress: one of its three containers shows, by the level's
// status (beaten, current or ahead).
class ProgressPip : public engine::Behaviour {
public:
    virtual void Initialise(Libraries::PlanetLevelData* levelData);
    virtual void UpdateGUI();

    bool IsCompletedLevel() const;
    bool IsCurrentLevel() const;
    Libraries::LevelStatus Status() const { return levelStatus; }
    Libraries::PlanetLevelData* LevelData() const { return levelData; }

    engine::Ref<engine::GameObject> completedContainer;
    engine::Ref<engine::GameObject> currentContainer;
    engine::Ref<engine::GameObject> incompleteContainer;

protected:
    Libraries::LevelStatus StatusFromProgress() const;
    void ShowStatus();

    Libraries::PlanetLevelData* levelData = nullptr;
    Libraries::LevelStatus levelStatus = Libraries::LevelStatus::Incomplete;
};

// The current level counts as incomplete while its gift or order still waits.
class LevelProgressPip : public ProgressPip {
public:
    void UpdateGUI() override;
};

// A pip of a level's gift or order, with the content's icon and a status colour telling
// whether the player took it (positive) or declined it (negative).
class ContentProgressPip : public ProgressPip {
public:
    virtual void InitialiseIcons(const std::string& icon);
    virtual void ToggleStatusColour(bool positive);

    engine::Ref<engine::Image> statusImage;
    engine::Color positiveColour = engine::Color::white();
    engine::Color negativeColour = engine::Color::white();
    std::vector<engine::Ref<engine::Image>> contentIconImages;

protected:
    // The level's content gone: the pip destroys its own object. Otherwise the status, turned
    // Complete (coloured by `taken`) once the player answered.
    void UpdateContentStatus(bool hasContent, bool answered, bool taken);
};

class GiftProgressPip : public ContentProgressPip {
public:
    void Initialise(Libraries::PlanetLevelData* levelData) override;
    void UpdateGUI() override;
};

class OrderProgressPip : public ContentProgressPip {
public:
    void Initialise(Libraries::PlanetLevelData* levelData) override;
    void UpdateGUI() override;
};

// The ring of pips of one planet: per level a gift pip (when it has a gift), an order pip
// (when it has an order) and its level pip, on a radial layout whose arc grows with the
// number of pips. Shown only for the current planet.
class ProgressPipController : public engine::Behaviour {
public:
    static constexpr float Radial_Initial_StartAngle = 90.0f;

    void Initialise(Libraries::PlanetData* planet);
    // Destroys the old pips, then creates and lays out the kept planet's.
    void InitialiseProgressGUI();
    void UpdateGUI();
    void UpdateRadialPosition();

    // The live pips, in creation order (a pip that destroyed itself has left).
    std::vector<ProgressPip*> ProgressPips() const;

    engine::Ref<engine::RadialLayoutGroup> radialLayout;
    std::string levelProgressPip;  // pip templates
    std::string orderProgressPip;
    std::string giftProgressPip;
    float progressPipAnglePerLevel = 15;

private:
    void AddPip(const std::string& pipTemplate, Libraries::PlanetLevelData* level);

    std::vector<engine::Ref<ProgressPip>> progressPips;
    Libraries::PlanetData* planetData = nullptr;
};

}  // namespace Orvo::UI
