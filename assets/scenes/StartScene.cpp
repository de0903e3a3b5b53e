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

namespace Scenes {
namespace {

// The managers of the whole run, in the order they must wake: the logging manager first, so
// the run's log files hold every later message; the save manager before every saved
// component; the dispatcher before anything queues on it. The audio configuration is in
// place before the sound manager wakes.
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
    GameObject::Create("Core").AddComponent<Core>();
}

}  // namespace

void RegisterAll() {
    engine::SceneManager::Register(kStartScene, BuildStartScene);
}

}  // namespace Scenes
