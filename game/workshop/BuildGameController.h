#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/content/PartType.h"
#include "game/content/SaberSaveData.h"
#include "game/saber/GameController.h"

namespace Orvo::Data {
class UserData;
}
namespace Orvo::Libraries {
class PartData;
}
namespace Orvo::UI {
class FullScreenFade;
class BuildScreen;
class PostBuildScreen;
}  // namespace Orvo::UI

namespace Orvo::Game::Saber {

class CrystalCage;
class SaberPart;
class SaberPartSpawner;

// The workshop's scene controller. Enabling it starts a build: old parts back to their trays,
// a fresh saved record, trays filled, and one frame later the build screen and the prompt.
// The record's part ids follow the real parts on the saber in attach order. Next opens the
// crystal cage; Done (once per build; a repeat is ignored) stops input and closes the cage,
// whose contraction then shows the saber on the post-build screen. A cage that was never
// opened shows the saber at once.
class BuildGameController : public GameController {
public:
    enum class WeaponType { Saber = 0, Blaster = 1 };

    static inline engine::Event<> OnStart;
    static inline engine::Event<> OnComplete;
    static inline engine::Event<> OnGoingToCrystalPlacementPhase;

    // Logs an error for each reference the scene left out: the saber, the cage, the two
    // buttons, the fader and a spawner for every part type of the build order.
    void Awake() override;
    void OnEnable() override;
    void AssignCallbacks() override;
    void UnassignCallbacks() override;

    void OnNextPressed();
    void OnDonePressed();
    void DisplaySaber();

    bool BuildComplete() const { return buildComplete; }
    void SetBuildComplete(bool value) { buildComplete = value; }
    float ElapsedUnscaledBuildTime() const;
    PartType PartPlacementPhase() const;
    const std::shared_ptr<SaberSaveData>& SaberRecord() const { return saberSaveData; }
    Data::UserData* UserData() const;
    UI::BuildScreen* BuildScreen() const;
    UI::PostBuildScreen* PostBuildScreen() const;

    engine::Ref<CrystalCage> crystalCage;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> battleButton;
    std::vector<engine::Ref<SaberPartSpawner>> partSpawners;
    engine::Ref<UI::FullScreenFade> workshopFader;
    float promptDelay = 3;
    float promptDuration = 1;
    float fadeDuration = 1;
    float loopDelay = 0.5f;

private:
    void LoadBuildScreen();
    void IntialiseSaber();
    void InitialiseSpawners();
    void UpdateWorldSpaceCanvas();
    void UpdateTutorialPrompt();
    void StartPromptRoutine();
    void StopPromptRoutine();
    engine::Routine CR_Prompt();
    SaberPartSpawner* SpawnerFor(PartType type) const;
    void OnPartAdded(SaberPart& part);
    void OnPartRemoved(SaberPart& part);
    void OnPartUnlocked(Libraries::PartData& part);
    void OnBuildScreenDefocused();
    void OnBuildScreenFocused();
    void WorkshopConveyor_OnStart();
    void WorkshopConveyor_OnComplete();
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool on);

    std::shared_ptr<SaberSaveData> saberSaveData;
    engine::Sequence promptSequence;
    engine::RoutineHandle promptRoutine;
    engine::Ref<engine::GameObject> promptTarget;
    float startUnscaledTime = 0;
    bool buildComplete = false;
    bool displayed = false;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Game::Saber
