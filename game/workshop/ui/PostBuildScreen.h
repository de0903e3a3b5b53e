#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "framework/ui/UIScreen.h"
#include "game/content/SaberSaveData.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/UI3DController.h"
#include "game/saber/Saber.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
}  // namespace engine
namespace Orvo::Data {
class UserData;
}

namespace Orvo::UI {

class FullScreenFade;

// What the build controller hands to the post-build screen.
class PostBuildScreenData {
public:
    PostBuildScreenData(Game::Saber::Saber* saber,
                        std::shared_ptr<Game::Saber::SaberSaveData> saberSaveData,
                        FullScreenFade* workshopFader, float elapsedTime)
        : saber(saber),
          saberSaveData(std::move(saberSaveData)),
          workshopFader(workshopFader),
          elapsedTime(elapsedTime) {}

    float ElapsedTime() const { return elapsedTime; }

    engine::Ref<Game::Saber::Saber> saber;
    std::shared_ptr<Game::Saber::SaberSaveData> saberSaveData;
    engine::Ref<FullScreenFade> workshopFader;

private:
    float elapsedTime = 0;
};

// Shows the finished saber and ends the build: keep it (save and equip), take an order's
// reward, play the order's bonus level after a rewarded ad, or throw it away. The creation is
// reported and the order completed at most once per showing, whatever is pressed afterwards.
// Saving into a full inventory with no saber equipped stores nothing: an error is logged and
// the warning popup tells the player.
class PostBuildScreen : public UIScreen<PostBuildScreenData>, public Utils::IUI3DController {
public:
    static constexpr std::string_view kInventoryFullWarning =
        "Your saber inventory is full: equip a saber to replace it";

    void Init() override;
    void Awake() override;
    void Load(PostBuildScreenData data, bool openOnTop) override;

    Game::Saber::Saber* Saber() const;
    const std::optional<PostBuildScreenData>& ScreenData() const { return screenData; }

    void OnSaveButtonPressed();
    void OnGetRewardPressed();
    void OnBonusLevelRVPressed();
    void OnDiscardRetryButtonPressed();

    int UI3DLayer() const override { return uI3DLayer; }
    void Enable3DUI() override;
    void Disable3DUI() override;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::string saberAnimatorParentTemplate;
    engine::Ref<engine::ParticleSystem> saberGlow;
    engine::Ref<engine::GameObject> defaultGUI;
    engine::Ref<engine::GameObject> orderGUI;
    float workshopFadeValue = 0.8f;
    float workshopFadeDuration = 1;
    int uI3DLayer = 5;

private:
    void OnAnyButton();
    void NotifyGameManagerOfSaberCreation();
    void CompleteOrderOnce();
    void SaveSaberDataToInventory(Data::UserData& record);
    void OnAdWatched(bool watched);
    void SetInteractable(bool on);

    std::optional<PostBuildScreenData> screenData;
    bool reported = false;
    bool orderCompleted = false;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::UI
