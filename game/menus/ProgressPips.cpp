/*
 * Builds and refreshes the ring of pips that shows progress through one planet's levels.
 * ProgressPipController::Initialise discards the old pips, creates new ones level by level and
 * spaces them; UpdateGUI then has each pip work out its status and show the matching container.
 * Level pips take their status from GameManager, while gift and order pips also consult the user's
 * record. Initialise has to come before UpdateGUI, since it supplies the level or planet that the
 * status is read from.
 */
#include "game/menus/ProgressPips.h"

#include "engine/core/Engine.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlanetLevelDataExtensions.h"

namespace Orvo::UI {

using Game::GameManager;
using Libraries::LevelStatus;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& container, bool on) {
    if (engine::GameObject* go = container.Get()) go->SetActive(on);
}

// Null when there is no game manager, so callers test the result before asking it anything.
Data::UserData* Record() {
    GameManager* game = GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- ProgressPip

void ProgressPip::Initialise(Libraries::PlanetLevelData* level) {
    levelData = level;
}

bool ProgressPip::IsCompletedLevel() const {
    GameManager* game = GameManager::Instance();
    return game && levelData && game->IsLevelComplete(levelData->LevelIndex());
}

bool ProgressPip::IsCurrentLevel() const {
    GameManager* game = GameManager::Instance();
    return game && levelData && game->IsLevelCurrent(levelData->LevelIndex());
}

LevelStatus ProgressPip::StatusFromProgress() const {
    // Completion is tested first and wins if a level is both complete and current.
    if (IsCompletedLevel()) return LevelStatus::Complete;
    if (IsCurrentLevel()) return LevelStatus::Current;
    return LevelStatus::Incomplete;
}

void ProgressPip::ShowStatus() {
    SetActive(completedContainer, levelStatus == LevelStatus::Complete);
    SetActive(currentContainer, levelStatus == LevelStatus::Current);
    SetActive(incompleteContainer, levelStatus == LevelStatus::Incomplete);
}

void ProgressPip::UpdateGUI() {
    levelStatus = StatusFromProgress();
    ShowStatus();
}

// While the current level still has an order or gift pending, its own pip shows as incomplete. The
// current marker is then left to the content pip, and moves here once nothing is pending.
void LevelProgressPip::UpdateGUI() {
    levelStatus = StatusFromProgress();
    if (levelStatus == LevelStatus::Current && levelData) {
        Libraries::CustomerRequestData* order = nullptr;
        Libraries::AbstractGiftBase* gift = nullptr;
        if (Libraries::PlanetLevelDataExtensions::TryGetPendingOrder(*levelData, order) ||
            Libraries::PlanetLevelDataExtensions::TryGetPendingGift(*levelData, gift))
            levelStatus = LevelStatus::Incomplete;
    }
    ShowStatus();
}

// ---------------------------------------------------------------- content pips

void ContentProgressPip::InitialiseIcons(const std::string& icon) {
    for (const auto& image : contentIconImages)
        if (image) image->sprite = icon;
}

void ContentProgressPip::ToggleStatusColour(bool positive) {
    if (engine::Image* image = statusImage.Get())
        image->SetColor(positive ? positiveColour : negativeColour);
}

// Combines the level's progress with the player's answer. On the current level, an order that was
// answered but not completed gives Complete in negativeColour; one not yet answered stays Current.
void ContentProgressPip::UpdateContentStatus(bool hasContent, bool answered, bool taken) {
    if (!hasContent) {
        // A pip with nothing to stand for removes itself, and the return keeps it from being
        // updated further.
        engine::Destroy(&gameObject());
        return;
    }
    levelStatus = StatusFromProgress();
    // Levels not yet reached ignore the record, so their pips stay incomplete whatever it holds.
    if (levelStatus != LevelStatus::Incomplete && answered) {
        levelStatus = LevelStatus::Complete;
        ToggleStatusColour(taken);
    }
    ShowStatus();
}

// Gift records carry no icon of their own: the pip keeps the icon of its template.
void GiftProgressPip::Initialise(Libraries::PlanetLevelData* level) {
    ProgressPip::Initialise(level);
    if (!level || !level->HasGift()) engine::Destroy(&gameObject());
}

void GiftProgressPip::UpdateGUI() {
    Data::UserData* record = Record();
    bool has = levelData && levelData->HasGift();
    // The conditional yields a temporary string, which this reference keeps alive until the
    // function ends.
    const std::string& id = has ? levelData->Id() : std::string();
    UpdateContentStatus(has, record && has && record->HasGiftData(id),
                        record && has && record->HasClaimedGift(id));
}

void OrderProgressPip::Initialise(Libraries::PlanetLevelData* level) {
    ProgressPip::Initialise(level);
    Libraries::CustomerRequestData* order = nullptr;
    if (level && level->TryGetOrder(order))
        InitialiseIcons(order->Avatar());
    else
        engine::Destroy(&gameObject());
}

void OrderProgressPip::UpdateGUI() {
    Data::UserData* record = Record();
    Libraries::CustomerRequestData* order = nullptr;
    bool has = levelData && levelData->TryGetOrder(order);
    // `has` guards the order pointer as well: it is dereferenced only after TryGetOrder has
    // succeeded.
    UpdateContentStatus(has, record && has && record->HasOrderData(order->Id()),
                        record && has && record->HasCompletedOrder(order->Id()));
}

// ---------------------------------------------------------------- ProgressPipController

void ProgressPipController::Initialise(Libraries::PlanetData* planet) {
    planetData = planet;
    InitialiseProgressGUI();
}

void ProgressPipController::InitialiseProgressGUI() {
    // Immediate destruction takes the old pips out of the layout before new ones are added under
    // the same parent.
    for (const auto& pip : progressPips)
        if (pip) engine::DestroyImmediate(&pip->gameObject());
    progressPips.clear();
    if (!planetData) return;
    for (const auto& level : planetData->LevelData()) {
        // This order fixes the order round the ring: gift, order, then the level itself. A level
        // with both contents gives three pips, a plain one gives a single pip.
        if (level->HasGift()) AddPip(giftProgressPip, level.get());
        if (level->HasOrder()) AddPip(orderProgressPip, level.get());
        AddPip(levelProgressPip, level.get());
    }
    UpdateRadialPosition();
}

void ProgressPipController::AddPip(const std::string& pipTemplate,
                                   Libraries::PlanetLevelData* level) {
    engine::Transform* parent = radialLayout ? &radialLayout->transform() : &transform();
    engine::GameObject* go = engine::Instantiate(pipTemplate, parent);
    ProgressPip* pip = go ? go->GetComponent<ProgressPip>() : nullptr;
    if (!pip) return;
    progressPips.emplace_back(pip);
    pip->Initialise(level);
}

// Widens the arc with the number of live pips and shifts its start by half the width. At 10
// degrees per pip, six pips give a minAngle of 60 and a start 30 past Radial_Initial_StartAngle.
void ProgressPipController::UpdateRadialPosition() {
    engine::RadialLayoutGroup* layout = radialLayout.Get();
    if (!layout) return;
    float minAngle = progressPipAnglePerLevel * static_cast<float>(ProgressPips().size());
    layout->minAngle = minAngle;
    layout->startAngle = Radial_Initial_StartAngle + minAngle / 2;
    layout->Relayout();
}

void ProgressPipController::UpdateGUI() {
    GameManager* game = GameManager::Instance();
    bool active = game && game->IsPlanetCurrent(planetData);
    // Only the current planet shows its ring. For the others the pips are left stale, which is
    // harmless while hidden, as becoming current refreshes them in this same call.
    gameObject().SetActive(active);
    if (!active) return;
    // Iterates over a separate list, so a pip that destroys itself during its update does not
    // disturb the loop.
    for (ProgressPip* pip : ProgressPips())
        pip->UpdateGUI();
}

// Pips that destroyed themselves keep their entry in progressPips until the next rebuild; this
// leaves out both those already gone and those only marked, so spacing and updates ignore them.
std::vector<ProgressPip*> ProgressPipController::ProgressPips() const {
    std::vector<ProgressPip*> live;
    for (const auto& pip : progressPips)
        if (pip && !pip->gameObject().IsDestroyMarked()) live.push_back(pip.Get());
    return live;
}

}  // namespace Orvo::UI
