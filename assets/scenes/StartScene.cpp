#include "assets/scenes/Scenes.h"

#include "assets/scenes/ArmouryScreen.h"
#include "assets/scenes/LevelSelectScreen.h"
#include "assets/scenes/MenuCanvas.h"
#include "assets/scenes/ResultScreens.h"
#include "assets/templates/SaberTemplates.h"

#include "diagnostics/logging/LoggingManager.h"
#include "diagnostics/logging/StructuredLogger.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/config/Settings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/audio/SoundManager.h"
#include "framework/controllers/InputManager.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveMetaData.h"
#include "framework/singletons/Core.h"
#include "framework/singletons/MainThreadDispatcher.h"
#include "framework/utils/BFZXPManager.h"
#include "game/content/ContentManager.h"
#include "game/flow/DebugController.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoadingManager.h"
#include "game/flow/SceneLoadingManager.h"
#include "game/menus/UIManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/CustomerRequestManager.h"
#include "game/progression/PartUnlockManager.h"
#include "game/progression/SliceableCurrencyRewardManager.h"
#include "game/progression/UserData.h"
#include "game/slice/powers/PowerManager.h"
#include "game/slice/time/TimeManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationAdMediator.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionManager.h"
#include "services/haptics/HapticsManager.h"

namespace Scenes {
namespace {

// The currency customer orders pay in.
constexpr std::string_view kOrderCurrency = "credits";

// Wakes right after the logging manager, so what it reads is logged to the run's files: the
// audio configuration (in place before the sound manager wakes) and the currencies, which the
// player record and the wallet hold before they wake. From here on the logger's trace is the
// terminal's copy of every message, so the engine's own echo stops when the logger traces.
class StartSceneSetup : public engine::Behaviour {
public:
    static constexpr int kExecutionOrder =
        Brightforge::Logging::LoggingManager::kExecutionOrder + 1;
    int ExecutionOrder() const override { return kExecutionOrder; }

    void Awake() override {
        if (Brightforge::Logging::LoggingManager::Logger() &&
            Brightforge::Logging::StructuredLogger::GetTraceSettings().minimum)
            engine::Debug::SetEcho(engine::Debug::Echo::Off);
        engine::AudioMiddleware::Get().LoadConfiguration();
        std::vector<std::shared_ptr<Orvo::Game::Saber::Currency>> currencies;
        if (auto* assets = content ? content->CurrencyAssets() : nullptr)
            currencies = assets->All();
        if (auto* record = userData.Get()) record->allCurrencies = currencies;
        if (auto* purse = wallet.Get())
            for (const auto& currency : currencies)
                purse->currenciesAndGUIs.push_back({currency, nullptr});
        if (auto* levelEarnings = earnings.Get())
            levelEarnings->currencyAndCurrencyGUIList =
                AddLevelCurrencyCounters(ui.Get(), currencies);
        if (auto* menus = ui.Get()) AddCurrencyTallies(*menus, currencies);
        if (auto* requests = orders.Get(); requests && content && content->CurrencyAssets())
            requests->currency = content->CurrencyAssets()->Find(kOrderCurrency);
    }

    engine::Ref<Orvo::Game::ContentManager> content;
    engine::Ref<Orvo::Data::UserData> userData;
    engine::Ref<Orvo::Game::CurrencyManager> wallet;
    engine::Ref<Orvo::Game::CustomerRequestManager> orders;
    engine::Ref<Orvo::Game::SliceableCurrencyRewardManager> earnings;
    engine::Ref<Orvo::UI::UIManager> ui;
};

using engine::Settings;

// The platform named by the setting "platform" ("Android" or "IPhonePlayer"); any other
// value, or none, leaves the platform as it is.
void ApplyPlatformSetting() {
    const std::string platform = Settings::Get("platform");
    if (platform == "Android") engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    if (platform == "IPhonePlayer")
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
}

// The mediation SDK's key set, from the settings "adsKeySet.<field>".
Orvo::Ads::AdSdkKeySet KeySetFromSettings() {
    auto get = [](std::string_view field) {
        return Settings::Get(std::string("adsKeySet.").append(field));
    };
    Orvo::Ads::AdSdkKeySet set;
    set.id = get("id");
    set.sdkKey = get("sdkKey");
    set.androidInterstitialId = get("androidInterstitialId");
    set.androidRewardedId = get("androidRewardedId");
    set.androidBannerId = get("androidBannerId");
    set.iosInterstitialId = get("iosInterstitialId");
    set.iosRewardedId = get("iosRewardedId");
    set.iosBannerId = get("iosBannerId");
    return set;
}

// The ads manager with its mediator, and the analytics, attribution and haptics managers.
// Keys and ids are settings.
void BuildServices() {
    using engine::GameObject;
    ApplyPlatformSetting();
    GameObject& ads = GameObject::Create("AdsManager");
    auto& mediator = ads.AddComponent<Orvo::Ads::MediationAdMediator>();
    mediator.keySets.push_back(KeySetFromSettings());
    mediator.keySetId = Settings::Get("adsKeySetId");
    ads.AddComponent<Orvo::Ads::AdsManager>().adMediator = &mediator;

    GameObject::Create("AnalyticsManager").AddComponent<Orvo::CustomAnalytics::AnalyticsManager>();
    auto& attribution = GameObject::Create("AttributionManager")
                            .AddComponent<Orvo::CustomAnalytics::AttributionManager>();
    attribution.attributionDevKey = Settings::Get("attributionDevKey");
    attribution.appleAppId = Settings::Get("appleAppId");
    attribution.googlePlayPublicKey = Settings::Get("googlePlayPublicKey");
    GameObject::Create("HapticsManager").AddComponent<Orvo::Game::HapticsManager>();
}

// The managers of the whole run, in the order they must wake: the logging manager first, so
// the run's log files hold every later message; the save manager before every saved
// component; the dispatcher before anything queues on it. The content manager comes before
// the player record, which waits for it; the record's currency list and the wallet's entries
// are the content manager's own currency objects. The services come last: the ads manager
// starts the mediation SDK when it wakes, and its report reaches the player record in a later
// frame.
void BuildStartScene() {
    using engine::GameObject;
    GameObject::Create("LoggingManager").AddComponent<Brightforge::Logging::LoggingManager>();
    auto& setup = GameObject::Create("StartSceneSetup").AddComponent<StartSceneSetup>();
    GameObject& save = GameObject::Create("SaveManager");
    save.AddComponent<SaveManager>().isDebugging = true;
    save.AddComponent<SaveMetaData>();
    GameObject::Create("MainThreadDispatcher")
        .AddComponent<Brightforge::Utils::MainThreadDispatcher>();
    GameObject::Create("SoundManager").AddComponent<Brightforge::Audio::SoundManager>();
    GameObject::Create("InputManager").AddComponent<Orvo::Input::InputManager>();

    setup.content =
        &GameObject::Create("ContentManager").AddComponent<Orvo::Game::ContentManager>();
    GameObject& game = GameObject::Create("GameManager");
    auto& gameManager = game.AddComponent<Orvo::Game::GameManager>();
    auto& userData = game.AddComponent<Orvo::Data::UserData>();
    setup.userData = &userData;
    gameManager.userData = &userData;
    game.AddComponent<Orvo::DeveloperTools::DebugController>();

    setup.wallet =
        &GameObject::Create("CurrencyManager").AddComponent<Orvo::Game::CurrencyManager>();
    setup.earnings = &GameObject::Create("SliceableCurrencyRewardManager")
                          .AddComponent<Orvo::Game::SliceableCurrencyRewardManager>();
    GameObject::Create("PartUnlockManager").AddComponent<Orvo::Game::PartUnlockManager>();
    GameObject::Create("BFZXPManager").AddComponent<BFZXPManager>();
    setup.orders = &GameObject::Create("CustomerRequestManager")
                        .AddComponent<Orvo::Game::CustomerRequestManager>();
    GameObject::Create("Core").AddComponent<Core>();
    BuildServices();
    GameObject::Create("SceneLoadingManager").AddComponent<Orvo::Levels::SceneLoadingManager>();
    GameObject::Create("LevelLoadingManager").AddComponent<Orvo::Levels::LevelLoadingManager>();
    GameObject::Create("TimeManager").AddComponent<Orvo::Game::GameTime::TimeManager>();
    GameObject::Create("PowerManager").AddComponent<Orvo::Powers::PowerManager>();
    setup.ui = &BuildMenuCanvas();
}

}  // namespace

void RegisterAll() {
    engine::SceneManager::Register(kStartScene, BuildStartScene);
    RegisterLevelScenes();
    RegisterWorkshopScene();
    SaberTemplates::RegisterAll();
    RegisterLevelSelectTemplates();
    RegisterMenuSaberTemplate();
}

}  // namespace Scenes
