/*
 * Builds a running game in which the main steps are noted in one ordered list, so tests can check
 * the sequence of fades, scene loads, screens and progress steps. FlowScene owns the Trace; the
 * level controllers, the UI manager, the screens and the fake progress managers append to it
 * through pointers. The mediator writes no trace, but counts calls and can hold back its answers.
 * Build prepares the content before it creates the managers and the canvas, and Start then runs
 * frames until level select is open. Several callbacks are parked in the fakes until the test
 * calls them.
 */
#pragma once

// The game manager with everything its flow talks to: the progression test scene (save,
// content, player record, part unlocks), the main-thread dispatcher, the scene- and
// level-loading managers, a canvas whose UI manager and screens record what the flow asks
// of them, a fake ad mediator, and a fake of the progress managers. Every level of the test
// content plays in the registered scene "TestLevel"; the fallback scene is "Fallback".

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ViewAnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/singletons/MainThreadDispatcher.h"
#include "framework/ui/ScreenManager.h"
#include "game/flow/FlowProgression.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoadingManager.h"
#include "game/flow/PlanetLevelDataExtensions.h"
#include "game/flow/SceneLoadingManager.h"
#include "game/menus/UIManager.h"
#include "game/progression/ProgressionTestScene.h"
#include "game/slice/level/SliceGameController.h"
#include "services/ads/AdMediator.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace flowtest {

using namespace progressiontest;
using Orvo::Game::IFlowProgression;
using Orvo::Game::Saber::LevelData;
using Orvo::Game::Saber::SliceGameController;
using Orvo::Levels::LevelLoadingManager;
using Orvo::Levels::SceneLoadingManager;
using Orvo::UI::UIManager;

// FlowScene registers its scenes under these names and Build writes the same names into the levels
// and settings. The two sides must agree, or a level would ask for a scene that is not registered.
inline constexpr const char* kTestLevel = "TestLevel";
inline constexpr const char* kFallback = "Fallback";

// One shared list of what happened, in order.
using Trace = std::vector<std::string>;

// A level controller that notes each initialisation with its object's id.
class TracingLevelController : public SliceGameController {
public:
    // Static because controllers are created by scene loads, where a test cannot set a pointer on
    // each one. FlowScene sets it and clears it again, so only one FlowScene at a time can trace
    // level controllers.
    static inline Trace* trace = nullptr;
    // Neither override calls the base class, so the level's own set-up does not run; a test sees
    // only that it was asked for.
    void Initialise() override { Note("Initialise"); }
    void Initialise(std::shared_ptr<Orvo::Game::Saber::LevelData> held) override {
        // The parameter hides the member of the same name, hence this-> on the left.
        this->held = std::move(held);
        Note("Initialise(held)");
    }
    // The run state the game manager handed over.
    std::shared_ptr<Orvo::Game::Saber::LevelData> held;

private:
    void Note(const std::string& what) {
        // Adds the slot of the object's id, for example "Initialise #12", so entries from two
        // controllers that exist together can be told apart.
        if (trace) trace->push_back(what + " #" + std::to_string(gameObject().Id().slot));
    }
};

// The UI manager with its fades noted.
class TracingUIManager : public UIManager {
public:
    Trace* trace = nullptr;
    // Notes the call before the real fade starts, so this entry comes ahead of whatever the fade
    // or onComplete adds.
    void FadeIn(std::function<void()> onComplete) override {
        Note("FadeIn");
        UIManager::FadeIn(std::move(onComplete));
    }
    void FadeOut(std::function<void()> onComplete) override {
        Note("FadeOut");
        // Wraps the callback to note the end of the fade before the caller's next step runs, which
        // puts the two in the right order in the trace. An empty onComplete is allowed. The lambda
        // holds this, so the manager must outlive the fade. FadeIn and FastFadeOut do not note
        // their end.
        UIManager::FadeOut([this, onComplete] {
            Note("the fade ends");
            if (onComplete) onComplete();
        });
    }
    void FastFadeOut(std::function<void()> onComplete) override {
        Note("FastFadeOut");
        UIManager::FastFadeOut(std::move(onComplete));
    }

private:
    void Note(const std::string& what) {
        if (trace) trace->push_back(what);
    }
};

// A screen that notes being opened and keeps the record it was opened with.
template <typename Data>
class TracingScreen : public UIScreen<Data> {
public:
    Trace* trace = nullptr;
    // Empty until the first Load, which tells a test whether the screen was opened, and which
    // spares Data a default constructor.
    std::optional<Data> data;
    void Load(Data screenData, bool openOnTop) override {
        // The base class depends on Data, so a bare Name() would not be found; this-> delays the
        // lookup until Data is known.
        if (trace) trace->push_back(this->Name());
        data.emplace(std::move(screenData));
        // The base gets a copy and data keeps its own, already filled before any code in the base
        // runs.
        UIScreen<Data>::Load(*data, openOnTop);
    }
};

// Stands beside the template because UIScreen<> opens without a record, so the Load to override
// has a different signature.
class TracingPlainScreen : public UIScreen<> {
public:
    Trace* trace = nullptr;
    void Load(bool openOnTop) override {
        if (trace) trace->push_back(Name());
        UIScreen<>::Load(openOnTop);
    }
};

// A mediator that answers at once: the gate from `serve`, every show with `result` (and
// the reward flag), inside the call when `answerInsideCall`, else from the queue of
// pending answers that the test releases.
class FakeMediator : public Orvo::Ads::AdMediator {
public:
    // Returned by ShouldServeAd whatever number it is asked with.
    bool serve = false;
    Orvo::Ads::ShowResult result = Orvo::Ads::ShowResult::Finished;
    bool rewardClaimed = true;
    bool answerInsideCall = true;
    int interstitialsShown = 0;
    int adUnitInits = 0;
    // Holds the values in the order of the calls, so a repeated or reversed consent shows up too.
    std::vector<bool> consents;
    std::vector<std::function<void()>> pending;

    // Sets the flag inherited from the base. InitAdUnits only counts its calls and does not touch
    // it, so a test decides when the mediator is ready.
    void SetInitialized(bool on) { isInitialized = on; }
    void ReleasePending() {
        // Takes the queue away before running it. An answer may lead to another ad, whose answer
        // is pushed onto pending; without the move that would change the vector during the loop.
        // Such new answers wait for the next release.
        auto answers = std::move(pending);
        // A vector that was moved from has no guaranteed content, so it is emptied explicitly.
        pending.clear();
        for (auto& answer : answers)
            answer();
    }

    bool ShouldServeAd(int) override { return serve; }
    void ShowInterstitialAd(InterstitialCallback callback) override {
        ++interstitialsShown;
        // The lambda reads result when it runs, not when the ad is shown, so a test can still
        // change a held-back answer before ReleasePending.
        Answer([this, callback] { callback(result); });
    }
    void ShowRewardedAd(RewardedCallback callback) override {
        Answer([this, callback] { callback(result, rewardClaimed); });
    }
    void InitAdUnits() override { ++adUnitInits; }
    void OnPause(bool) override {}
    void Load() override {}
    void SetBannerAd(bool) override {}
    void ShowMediationDebugger() override {}
    void SetUserConsent(bool hasConsent) override { consents.push_back(hasConsent); }

protected:
    void LoadRemoteConfig() override {}
    void LoadInterstitial() override {}
    void LoadRewardedAd() override {}
    void LoadBanner() override {}

private:
    void Answer(std::function<void()> answer) {
        if (answerInsideCall)
            answer();
        else
            pending.push_back(std::move(answer));
    }
};

// The progress managers, noted: a rank risen until its screen opened, part progress until
// its screen showed, a pending gift presented (and claimed) by the gift manager.
class TracingProgression : public IFlowProgression {
public:
    Trace* trace = nullptr;
    bool rankRisen = false;
    bool partProgress = false;
    bool lockedParts = true;
    bool unlockPart = false;
    // Not owned. It points to the order passed to OnOrderAccept or set by the test, which must
    // outlive its use here.
    Orvo::Libraries::CustomerRequestData* active = nullptr;
    std::string boxOpened;

    bool TryShowGiftScreen() override {
        // A missing game manager, a missing current level and a level without a pending gift all
        // give false and leave no trace. On success only the note is made: giftSequenceFinished is
        // not raised here, so the test decides when the sequence ends.
        GameManager* game = GameManager::Instance();
        auto* level = game ? game->CurrentLevel() : nullptr;
        Orvo::Libraries::AbstractGiftBase* gift = nullptr;
        if (!level || !Orvo::Libraries::PlanetLevelDataExtensions::TryGetPendingGift(*level, gift))
            return false;
        Note("gift " + level->Id());
        return true;
    }
    engine::Event<>& GiftSequenceFinished() override { return giftSequenceFinished; }
    // Derived from active, so it cannot disagree with ActiveRequest.
    bool HasRequest() override { return active != nullptr; }
    Orvo::Libraries::CustomerRequestData* ActiveRequest() override { return active; }
    void OnOrderAccept(Orvo::Libraries::CustomerRequestData& order) override {
        Note("accept " + order.Id());
        active = &order;
    }
    void OnOrderReject(Orvo::Libraries::CustomerRequestData& order) override {
        Note("reject " + order.Id());
        // Unlike accepting, rejecting also changes the player record. The instance is not checked,
        // so a game manager must exist.
        GameManager::Instance()->UserData()->RejectOrder(order.Id());
        active = nullptr;
    }
    void ClearRequest() override {
        Note("clear request");
        active = nullptr;
    }
    bool RankHasIncreasedSinceLastOpen() override { return rankRisen; }
    void OpenRankScreen(std::function<void()> onFinished) override {
        Note("rank");
        // Cleared when the screen opens and not when the reward is claimed, so a flow that asks
        // again in between does not see the same rise twice.
        rankRisen = false;
        rankClaim = std::move(onFinished);
    }
    bool HasLockedParts() override { return lockedParts; }
    bool PlayerMadeProgress() override { return partProgress; }
    void ShowPartUnlockScreen(
        std::function<void(bool, const Orvo::Libraries::PartData*)> onComplete) override {
        Note("progress");
        partProgress = false;
        // Reads unlockPart when the test calls progressDone, so the answer can be chosen after the
        // screen was opened. The part pointer is null even when unlockPart is true.
        progressDone = [this, onComplete] { onComplete(unlockPart, nullptr); };
    }
    void InitiateBoxOpening(const std::string& boxPrefab, std::function<void()> onBoxOpened,
                            bool) override {
        Note("box");
        // Keeps the last prefab only; the trace shows how many boxes were opened.
        boxOpened = boxPrefab;
        boxDone = std::move(onBoxOpened);
    }

    engine::Event<> giftSequenceFinished;
    // What the player's answers on the screens would call.
    std::function<void()> rankClaim, progressDone, boxDone;

private:
    void Note(const std::string& what) {
        if (trace) trace->push_back(what);
    }
};

// Gives protected SetConstants of a content library to the fixture.
template <typename Library>
struct Constants : Library {
    // A protected member may be named only through the derived class, hence
    // &Constants::SetConstants. The resulting pointer belongs to the class that declares the
    // function, so it also works on a plain Library, and no Constants object is ever created.
    template <typename C>
    static void Set(Library& library, C constants) {
        (library.*(&Constants::SetConstants))(std::move(constants));
    }
};

// Start brings the game to an open level select; Build alone leaves the first frames to the test.
// The World is held by reference and must outlive this object. Tracing objects point into it, so a
// copied or moved FlowScene would leave them writing to the old one.
class FlowScene {
public:
    explicit FlowScene(engine::testing::World& world, SceneOptions options = {.partUnlocks = true})
        : world_(world), progression_(world, options) {
        TracingLevelController::trace = &trace;
        // A level scene consists of one object with the tracing controller, so each load creates a
        // fresh controller.
        engine::SceneManager::Register(kTestLevel, [] {
            engine::GameObject::Create("Level").AddComponent<TracingLevelController>();
        });
        engine::SceneManager::Register(kFallback, [] { engine::GameObject::Create("Fallback"); });
        // Scene names go into the same trace as fades and screens, which shows whether a load came
        // before or after them. The handle is kept in a member because the callback uses this.
        sceneLoads = engine::SceneManager::sceneLoaded.Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { trace.push_back(scene.name); });
    }
    // Controllers may outlive this object; with the pointer cleared, they note nothing instead of
    // writing to a list that is gone.
    ~FlowScene() { TracingLevelController::trace = nullptr; }

    // Builds the scene; the ads manager comes with a mediator unless `withAds` is off.
    void Build(bool withAds = true) {
        // Comes first, because the pointers copied below and the content changed after them are
        // created by it.
        progression_.Build();
        content = progression_.content;
        gameManager = progression_.gameManager;
        userData = progression_.userData;
        unlocks = progression_.unlocks;
        // A copy is changed and set back as a whole, so the other settings keep their values.
        auto settings = content->GameSettingsLibrary()->Constants();
        settings.fallbackScene = kFallback;
        Constants<Orvo::Libraries::GameSettingsLibrary>::Set(*content->GameSettingsLibrary(),
                                                             settings);
        // Goes through the whole planet list before the loading managers are created, so they meet
        // only levels that name the test scene.
        for (auto& planet : content->PlanetLibrary()->Content())
            for (auto& level : planet->levelData)
                level->levelScene = kTestLevel;
        world_.Build([&] {
            engine::GameObject::Create("Dispatcher")
                .AddComponent<Brightforge::Utils::MainThreadDispatcher>();
            engine::GameObject& loading = engine::GameObject::Create("Loading");
            scenes = &loading.AddComponent<SceneLoadingManager>();
            levels = &loading.AddComponent<LevelLoadingManager>();
            // Without ads, mediator, adsManager and analytics stay null. Start then cannot be
            // used, since it builds with ads and sets the mediator up.
            if (withAds) AddAds();
            BuildCanvas();
        });
        // Handed over once the world is built. The game manager gets the address of a member, so
        // it must not call its progression after this object is gone.
        gameManager->SetProgression(&fake);
        fake.trace = &trace;
    }

    void AddAds() {
        engine::GameObject& ads = engine::GameObject::Create("Ads");
        mediator = &ads.AddComponent<FakeMediator>();
        adsManager = &ads.AddComponent<Orvo::Ads::AdsManager>();
        adsManager->adMediator = mediator;
        analytics = &engine::GameObject::Create("Analytics")
                         .AddComponent<Orvo::CustomAnalytics::AnalyticsManager>();
    }

    // Starts the game and runs until the level-select screen is open.
    void Start() {
        Build();
        // Set before the frames below run, so the start-up flow finds the mediator ready.
        mediator->SetInitialized(true);
        world_.FramesUntil([this] { return levelSelect->HasFinishedOpening(); });
        // Drops the start-up entries, so a test's trace begins with its own first step.
        trace.clear();
    }

    // The level controller registered as the game manager's controller.
    TracingLevelController* Level() const {
        // Gives null when no controller is registered or when it is of another class, so check the
        // result before use.
        return dynamic_cast<TracingLevelController*>(gameManager->Controller());
    }

    // A closed view on `canvas` whose openings are noted.
    template <typename V>
    V& AddView(const std::string& name, engine::GameObject& canvas) {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>(name, &canvas.transform());
        go.AddComponent<engine::Animator>().SetRuntimeAnimatorController(
            engine::MakeViewAnimatorController());
        V& view = go.AddComponent<V>();
        // Requires a public trace member, so the template accepts only the tracing screens and not
        // an ordinary view.
        view.trace = &trace;
        // Done last, so the animator, the view and its trace pointer are all in place before the
        // object is switched off.
        go.SetActive(false);
        return view;
    }

    Trace trace;
    // None of these raw pointers is owned here. They are null until Build has run.
    ContentManager* content = nullptr;
    GameManager* gameManager = nullptr;
    UserData* userData = nullptr;
    PartUnlockManager* unlocks = nullptr;
    SceneLoadingManager* scenes = nullptr;
    LevelLoadingManager* levels = nullptr;
    FakeMediator* mediator = nullptr;
    Orvo::Ads::AdsManager* adsManager = nullptr;
    Orvo::CustomAnalytics::AnalyticsManager* analytics = nullptr;
    TracingUIManager* ui = nullptr;
    TracingPlainScreen* levelSelect = nullptr;
    TracingPlainScreen* armoury = nullptr;
    TracingPlainScreen* empty = nullptr;
    TracingScreen<Orvo::UI::CustomerRequestScreenData>* orderScreen = nullptr;
    TracingScreen<Orvo::UI::UnlockPartScreenData>* unlockScreen = nullptr;
    Orvo::UI::FullScreenFade* fade = nullptr;
    TracingProgression fake;

private:
    void BuildCanvas() {
        auto& canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<ScreenManager>();
        ui = &canvas.AddComponent<TracingUIManager>();
        ui->trace = &trace;
        levelSelect = &AddView<TracingPlainScreen>("LevelSelectScreen", canvas);
        armoury = &AddView<TracingPlainScreen>("ArmouryScreen", canvas);
        empty = &AddView<TracingPlainScreen>("EmptyScreen", canvas);
        orderScreen = &AddView<TracingScreen<Orvo::UI::CustomerRequestScreenData>>(
            "CustomerRequestScreen", canvas);
        unlockScreen =
            &AddView<TracingScreen<Orvo::UI::UnlockPartScreenData>>("UnlockPartScreen", canvas);
        // The slots are filled by hand. To test a flow that opens a further screen, add its view
        // above and assign its slot here.
        ui->levelSelectScreen = levelSelect;
        ui->armouryScreen = armoury;
        ui->emptyScreen = empty;
        ui->customerRequestScreen = orderScreen;
        ui->unlockPartScreen = unlockScreen;
        auto& overlay =
            engine::GameObject::CreateWith<engine::RectTransform>("Fade", &canvas.transform());
        overlay.AddComponent<engine::Image>();
        fade = &overlay.AddComponent<Orvo::UI::FullScreenFade>();
    }

    engine::testing::World& world_;
    ProgressionScene progression_;
    // Declared last and therefore destroyed first, before the trace that its callback writes to.
    engine::Subscription sceneLoads;
};

}  // namespace flowtest
