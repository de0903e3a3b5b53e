#include "assets/scenes/Scenes.h"

#include "diagnostics/logging/LoggingManager.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/audio/SoundManager.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveMetaData.h"
#include "framework/singletons/Core.h"
#include "framework/singletons/MainThreadDispatcher.h"
#include "framework/utils/BFZXPManager.h"
#include "game/content/ContentManager.h"
#include "game/flow/GameManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/PartUnlockManager.h"
#include "game/progression/UserData.h"

namespace Scenes {
namespace {

// The managers of the whole run, in the order they must wake: the logging manager first, so
// the run's log files hold every later message; the save manager before every saved
// component; the dispatcher before anything queues on it. The audio configuration is in
// place before the sound manager wakes. The content manager comes before the player record,
// which waits for it; the record's currency list and the wallet's entries are the content
// manager's own currency objects.
void BuildStartScene() {
    using engine::GameObject;
    GameObject::Create("LoggingManager").AddComponent<Brightforge::Logging::LoggingManager>();
    engine::AudioMiddleware::Get().LoadConfiguration();
    GameObject& save = GameObject::Create("SaveManager");
    save.AddComponent<SaveManager>().isDebugging = true;
    save.AddComponent<SaveMetaData>();
    GameObject::Create("MainThreadDispatcher")
        .AddComponent<Brightforge::Utils::MainThreadDispatcher>();
    GameObject::Create("SoundManager").AddComponent<Brightforge::Audio::SoundManager>();

    auto& content = GameObject::Create("ContentManager").AddComponent<Orvo::Game::ContentManager>();
    std::vector<std::shared_ptr<Orvo::Game::Saber::Currency>> currencies;
    if (auto* assets = content.CurrencyAssets()) currencies = assets->All();

    GameObject& game = GameObject::Create("GameManager");
    auto& gameManager = game.AddComponent<Orvo::Game::GameManager>();
    auto& userData = game.AddComponent<Orvo::Data::UserData>();
    userData.allCurrencies = currencies;
    gameManager.userData = &userData;

    auto& wallet =
        GameObject::Create("CurrencyManager").AddComponent<Orvo::Game::CurrencyManager>();
    for (const auto& currency : currencies)
        wallet.currenciesAndGUIs.push_back({currency, nullptr});
    GameObject::Create("PartUnlockManager").AddComponent<Orvo::Game::PartUnlockManager>();
    GameObject::Create("BFZXPManager").AddComponent<BFZXPManager>();
    GameObject::Create("Core").AddComponent<Core>();
}

}  // namespace

void RegisterAll() {
    engine::SceneManager::Register(kStartScene, BuildStartScene);
}

}  // namespace Scenes
