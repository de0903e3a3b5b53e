/*
 * Runs one saber build from enabling to the post-build screen. Events from the part controller,
 * the build screen and the conveyor arrive through subscriptions; part changes update both the
 * saved record and the two buttons, and a visible button decides where the tutorial hand points.
 * During placement a routine loops the hand from a part tray to the saber or the cage instead.
 * Starting that prompt first stops the old one, so one routine, sequence and target are in use at
 * a time. The flags buildComplete and displayed guard Done and the final display against repeats.
 */
#include "game/workshop/BuildGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/controllers/InputManager.h"
#include "framework/utils/RuntimeUtils.h"
#include "game/content/ContentManager.h"
#include "game/content/PartType.h"
#include "game/content/PartsLibrary.h"
#include "game/flow/GameManager.h"
#include "game/menus/TutorialHand.h"
#include "game/menus/UIManager.h"
#include "game/progression/PartUnlockManager.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"
#include "game/workshop/BuildInputController.h"
#include "game/workshop/CrystalCage.h"
#include "game/workshop/SaberPartSpawner.h"
#include "game/workshop/WorkshopConveyor.h"
#include "game/workshop/ui/BuildScreen.h"
#include "game/workshop/ui/PostBuildScreen.h"

namespace Orvo::Game::Saber {

namespace tween = engine::tween;

namespace {

Tutorials::TutorialHand* Hand() {
    UI::UIManager* ui = UI::UIManager::Instance();
    return ui ? ui->TutorialHand() : nullptr;
}

}  // namespace

Data::UserData* BuildGameController::UserData() const {
    GameManager* game = GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

UI::BuildScreen* BuildGameController::BuildScreen() const {
    UI::UIManager* ui = UI::UIManager::Instance();
    return ui ? dynamic_cast<UI::BuildScreen*>(ui->BuildScreen()) : nullptr;
}

UI::PostBuildScreen* BuildGameController::PostBuildScreen() const {
    UI::UIManager* ui = UI::UIManager::Instance();
    return ui ? dynamic_cast<UI::PostBuildScreen*>(ui->PostBuildScreen()) : nullptr;
}

float BuildGameController::ElapsedUnscaledBuildTime() const {
    return engine::Time::unscaledTime() - startUnscaledTime;
}

PartType BuildGameController::PartPlacementPhase() const {
    SaberPartController* parts = saber ? saber->PartController() : nullptr;
    // Without a saber or part controller the phase falls back to the grip, so callers always get a
    // usable type.
    return parts ? parts->NextRequiredType() : PartType::GRIP;
}

void BuildGameController::SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void BuildGameController::Awake() {
    auto missing = [this](const std::string& what) {
        engine::Debug::LogError("BuildGameController '" + gameObject().name + "': " + what +
                                "; set it in the workshop scene");
    };
    if (!saber) missing("no saber");
    if (!crystalCage) missing("no crystal cage");
    if (!nextButton || !battleButton) missing("no Next or battle button");
    if (!workshopFader) missing("no workshop fader");
    ContentManager* content = ContentManager::Instance();
    // The spawner check needs the build order from the parts library and is skipped when the
    // content manager or the library is absent.
    if (Libraries::PartsLibrary* parts = content ? content->PartsLibrary() : nullptr)
        for (PartType type : parts->Constants().BuildOrder())
            if (!SpawnerFor(type))
                missing("no part spawner for part type " +
                        std::string(kPartTypeNames[static_cast<int>(type)]));
}

void BuildGameController::OnEnable() {
    GameController::OnEnable();
    SetActive(nextButton, false);
    SetActive(battleButton, false);
    LoadBuildScreen();
    // Both flags are cleared on each enable; a leftover buildComplete would make OnDonePressed
    // return at once, and a leftover displayed would block DisplaySaber.
    buildComplete = false;
    displayed = false;
    startUnscaledTime = engine::Time::unscaledTime();
}

void BuildGameController::AssignCallbacks() {
    // Dropping old subscriptions first keeps a repeated call from handling the same event twice.
    subscriptions.clear();
    if (SaberPartController* parts = saber ? saber->PartController() : nullptr) {
        subscriptions.push_back(
            parts->OnPartAdded.Subscribe([this](SaberPart& p) { OnPartAdded(p); }));
        subscriptions.push_back(
            parts->OnPartRemoved.Subscribe([this](SaberPart& p) { OnPartRemoved(p); }));
    }
    subscriptions.push_back(PartUnlockManager::OnPartUnlocked.Subscribe(
        [this](Libraries::PartData& p) { OnPartUnlocked(p); }));
    if (UI::BuildScreen* screen = BuildScreen()) {
        subscriptions.push_back(screen->OnDefocus.Subscribe([this] { OnBuildScreenDefocused(); }));
        subscriptions.push_back(screen->OnRefocus.Subscribe([this] { OnBuildScreenFocused(); }));
    }
    subscriptions.push_back(
        WorkshopConveyor::OnStart.Subscribe([this] { WorkshopConveyor_OnStart(); }));
    subscriptions.push_back(
        WorkshopConveyor::OnComplete.Subscribe([this] { WorkshopConveyor_OnComplete(); }));
}

void BuildGameController::UnassignCallbacks() {
    subscriptions.clear();
    StopPromptRoutine();
}

void BuildGameController::LoadBuildScreen() {
    IntialiseSaber();
    InitialiseSpawners();
    // The saber and trays are reset at once, but the screen, the prompt and OnStart wait one
    // frame. The prompt starts before OnStart is raised, so listeners find it already set up.
    StartRoutine(Brightforge::Utils::RuntimeUtils::CR_DelayFrames(this, 1, [this] {
        if (UI::BuildScreen* screen = BuildScreen()) screen->Load(false);
        StartPromptRoutine();
        OnStart.Raise();
    }));
}

void BuildGameController::IntialiseSaber() {
    if (SaberPartController* parts = saber ? saber->PartController() : nullptr)
        parts->RemoveAllParts(true);
    // The new record is made after the old parts are removed, so removal events raised by that
    // call cannot touch it.
    saberSaveData = std::make_shared<SaberSaveData>(engine::Guid::NewGuid());
}

void BuildGameController::InitialiseSpawners() {
    for (const engine::Ref<SaberPartSpawner>& spawner : partSpawners)
        if (spawner) spawner->Initialise();
}

void BuildGameController::OnPartAdded(SaberPart& part) {
    // Preview parts and parts without data never enter the record, though they still refresh the
    // buttons below.
    if (!part.IsPreview() && part.Data() && saberSaveData)
        saberSaveData->PartIDs().push_back(part.Data()->Id());
    UpdateWorldSpaceCanvas();
}

void BuildGameController::OnPartRemoved(SaberPart& part) {
    if (!part.IsPreview() && part.Data() && saberSaveData) {
        std::vector<std::string>& ids = saberSaveData->PartIDs();
        auto found = std::find(ids.begin(), ids.end(), part.Data()->Id());
        // Erases one entry only: with ids A, B, A, removing an A leaves B, A, so the second copy
        // stays recorded.
        if (found != ids.end()) ids.erase(found);
    }
    UpdateWorldSpaceCanvas();
}

void BuildGameController::UpdateWorldSpaceCanvas() {
    SaberPartController* parts = saber ? saber->PartController() : nullptr;
    if (!parts) return;
    // Next shows only between finishing the construction and placing the crystal; once a crystal
    // is on, it is hidden.
    SetActive(nextButton, parts->ConstructionComplete() && !parts->HasCrystal());
    SetActive(battleButton, parts->IsComplete());
    UpdateTutorialPrompt();
}

void BuildGameController::UpdateTutorialPrompt() {
    bool next = nextButton && nextButton->activeSelf();
    bool battle = battleButton && battleButton->activeSelf();
    // The placement prompt gives way on each part change, even when no button is due, because the
    // hand is shared with the button hint.
    StopPromptRoutine();
    Tutorials::TutorialHand* hand = Hand();
    if (!hand) return;
    if (!next && !battle) {
        hand->Toggle(false);
        return;
    }
    Data::UserData* record = UserData();
    // Players who already have slice gameplay progress get no hand on the buttons.
    if (record && record->HasTutorialProgress(Data::TutorialProgress::SliceGameplay)) return;
    // The battle button wins if both are showing.
    engine::GameObject* button = battle ? battleButton.Get() : nextButton.Get();
    hand->AttachToWorld(BuildScreen(), &button->transform(), false);
    hand->LoopAnimation();
}

void BuildGameController::StartPromptRoutine() {
    StopPromptRoutine();
    // The old prompt is cleared even when the object is inactive, but no new routine is started on
    // it.
    if (!gameObject().activeInHierarchy()) return;
    promptRoutine = StartRoutine(CR_Prompt());
}

void BuildGameController::StopPromptRoutine() {
    // The routine is stopped before its sequence is killed, since its loop could otherwise restart
    // the sequence. Killing may already destroy the target through OnKill, so the Ref is tested
    // again before the Destroy below.
    if (promptRoutine) StopRoutine(promptRoutine);
    promptRoutine.Reset();
    promptSequence.Kill(false);
    promptSequence = {};
    if (promptTarget) engine::Destroy(promptTarget.Get());
    promptTarget = nullptr;
    if (Tutorials::TutorialHand* hand = Hand()) hand->AttachToUI(BuildScreen(), nullptr, false);
}

SaberPartSpawner* BuildGameController::SpawnerFor(PartType type) const {
    for (const engine::Ref<SaberPartSpawner>& spawner : partSpawners)
        if (spawner && spawner->Handles(type)) return spawner.Get();
    return nullptr;
}

engine::Routine BuildGameController::CR_Prompt() {
    Data::UserData* record = UserData();
    // Players who have built a saber before wait promptDelay before the first hint; newcomers see
    // it at once.
    if (record && record->HasTutorialProgress(Data::TutorialProgress::BuildSaber))
        co_await engine::WaitForSeconds{promptDelay};
    float idle = promptDelay;
    // Read after the wait, so the hint matches the part required at that moment. It then stays
    // fixed for the life of the routine.
    PartType type = PartPlacementPhase();
    SaberPartSpawner* spawner = SpawnerFor(type);
    Tutorials::TutorialHand* hand = Hand();
    if (!spawner || !saber || !hand) co_return;
    engine::GameObject& target = engine::GameObject::Create("promptTarget");
    promptTarget = &target;
    engine::Vector3 start = spawner->transform().position();
    // A crystal goes into the cage, so the hand points there; other parts, or a crystal without a
    // cage, lead to the saber.
    engine::Vector3 end = type == PartType::CRYSTAL && crystalCage
                              ? crystalCage->transform().position()
                              : saber->transform().position();
    // The callbacks below hold Refs and test them, because the hand or the target can be destroyed
    // while the sequence still exists.
    engine::Ref<engine::GameObject> targetRef(&target);
    engine::Ref<Tutorials::TutorialHand> handRef(hand);
    auto alpha = [handRef](float a) {
        if (handRef) handRef->CrossFadeAlpha(a, 0);
    };
    promptSequence = tween::NewSequence();
    // The sequence repeats without end until it is rewound by input or killed by
    // StopPromptRoutine.
    promptSequence.SetLoops(-1)
        .OnPlay([this, handRef, targetRef] {
            if (handRef && targetRef)
                handRef->AttachToWorld(BuildScreen(), &targetRef->transform(), false);
        })
        .OnKill([targetRef] {
            if (targetRef) engine::Destroy(targetRef.Get());
        });
    promptSequence.AppendCallback([handRef, alpha] {
        if (handRef) handRef->SetClick(false);
        alpha(0);
    });
    // With the default durations one pass takes 3 seconds: 0.5 to fade in, 1 to move, 1 to fade
    // out and 0.5 of pause.
    promptSequence.Append(tween::To<float>([] { return 0.0f; }, alpha, 1, fadeDuration * 0.5f));
    promptSequence.AppendCallback([handRef] {
        if (handRef) handRef->SetClick(true);
    });
    // The target is placed at the tray before the move is added, so the drag begins there. The
    // hand follows because OnPlay attaches it to this target.
    target.transform().SetPosition(start);
    promptSequence.Append(tween::Move(target.transform(), end, promptDuration));
    promptSequence.AppendCallback([handRef] {
        if (handRef) handRef->SetClick(false);
    });
    promptSequence.Append(tween::To<float>([] { return 1.0f; }, alpha, 0, fadeDuration));
    promptSequence.AppendInterval(loopDelay);
    promptSequence.Play();
    while (true) {
        // Any key or finger hides the hint and restarts the idle count, so it does not distract a
        // player who is already acting.
        if (engine::Input::anyKey() || !engine::Touch::Fingers().empty()) {
            promptSequence.Rewind(true);
            if (handRef) handRef->AttachToWorld(BuildScreen(), nullptr, false);
            idle = 0;
        } else {
            idle += engine::Time::unscaledDeltaTime();
        }
        // With a promptDelay of 3, the hint returns after three unscaled seconds without input.
        // The IsPlaying test keeps a running loop from being restarted every frame once idle has
        // passed the delay.
        if (idle >= promptDelay && !promptSequence.IsPlaying()) promptSequence.Restart(true);
        co_await engine::WaitForNextFrame{};
    }
}

void BuildGameController::OnNextPressed() {
    StopPromptRoutine();
    if (crystalCage) crystalCage->Open(PartType::CRYSTAL);
}

void BuildGameController::OnDonePressed() {
    if (buildComplete) return;
    Input::InputManager* input = Input::InputManager::Instance();
    // Pending input and the held target are cleared before the controller is disabled, so no part
    // stays in hand during the closing. Another kind of controller is left alone.
    if (auto* build =
            input ? dynamic_cast<Input::BuildInputController*>(input->Controller()) : nullptr) {
        build->ClearNewInput();
        build->RemoveTarget();
        build->SetEnabled(false);
    }
    // Set before the cage closes, so a second press or a refocus during the closing has no effect.
    buildComplete = true;
    if (UI::BuildScreen* screen = BuildScreen()) screen->HideBackButton();
    StopPromptRoutine();
    if (crystalCage && crystalCage->CageState() != CrystalCage::State::CLOSED) {
        // The close callback may run after this controller is gone, so it holds a Ref and tests it
        // instead of capturing this.
        engine::Ref<BuildGameController> self(this);
        crystalCage->Close({}, [self] {
            if (self) self->DisplaySaber();
        });
    } else {
        DisplaySaber();
    }
    // Raised without waiting for the cage, so listeners may hear it before the saber is displayed.
    OnComplete.Raise();
}

void BuildGameController::DisplaySaber() {
    if (displayed) return;
    displayed = true;
    UI::PostBuildScreen* screen = PostBuildScreen();
    if (!screen) {
        engine::Debug::LogError("BuildGameController: no post-build screen to show the saber on");
        return;
    }
    // The build time is taken here, so it includes the time the cage needed to close.
    screen->Load(UI::PostBuildScreenData(saber.Get(), saberSaveData, workshopFader.Get(),
                                         ElapsedUnscaledBuildTime()),
                 false);
}

void BuildGameController::OnPartUnlocked(Libraries::PartData& part) {
    // An unlocked part goes straight to the first tray that handles its type, without rebuilding
    // the other trays.
    if (SaberPartSpawner* spawner = SpawnerFor(part.Type())) {
        spawner->SpawnPartToTray(part);
        return;
    }
    engine::Debug::LogError("Trying to spawn part of type " +
                            std::string(kPartTypeNames[static_cast<int>(part.Type())]) +
                            " with no matching spawn tray");
}

void BuildGameController::OnBuildScreenDefocused() {
    SetActive(nextButton, false);
    SetActive(battleButton, false);
    StopPromptRoutine();
}

void BuildGameController::OnBuildScreenFocused() {
    // Once Done was pressed, regaining focus must not bring back the buttons or the prompt.
    if (buildComplete) return;
    UpdateWorldSpaceCanvas();
    bool next = nextButton && nextButton->activeSelf();
    bool battle = battleButton && battleButton->activeSelf();
    // With a button visible, UpdateWorldSpaceCanvas has already dealt with the hand, and starting
    // the prompt would take it away again.
    if (!next && !battle) StartPromptRoutine();
}

void BuildGameController::WorkshopConveyor_OnStart() {
    OnGoingToCrystalPlacementPhase.Raise();
    StopPromptRoutine();
}

void BuildGameController::WorkshopConveyor_OnComplete() {
    // A fresh routine is needed because the required type is read once per run; the one stopped at
    // the conveyor's start still aimed at the earlier part.
    StartPromptRoutine();
}

}  // namespace Orvo::Game::Saber
