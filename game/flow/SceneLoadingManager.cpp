/*
 * Wraps the engine's scene manager so that a load can carry one continuation. TryLoadScene stores
 * the callback and the awaited name, and OnSceneLoaded matches the engine's notification against
 * that name before calling back. The unload methods work on the engine's scene list directly and
 * leave this state alone.
 */
#include "game/flow/SceneLoadingManager.h"

#include <exception>

#include "engine/core/Log.h"

namespace Orvo::Levels {

using engine::SceneManager;

void SceneLoadingManager::LoadScene(std::string_view scenename, SceneLoadCallback onSceneLoad) {
    TryLoadScene(scenename, std::move(onSceneLoad));
}

void SceneLoadingManager::ReloadScene(SceneLoadCallback onSceneLoad) {
    TryLoadScene(SceneManager::GetActiveScene().name, std::move(onSceneLoad));
}

void SceneLoadingManager::TryLoadScene(std::string_view sceneName, SceneLoadCallback onSceneLoad) {
    sceneLoadCallback = std::move(onSceneLoad);
    try {
        awaitedScene = std::string(sceneName);
        // Subscribed before the load, so a notification raised during LoadScene is not missed.
        sceneLoadedSubscription = SceneManager::sceneLoaded.Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
        SceneManager::LoadScene(sceneName);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

void SceneLoadingManager::OnSceneLoaded(const engine::Scene& scene) {
    // If B is requested before A has arrived, A's notification is ignored because the awaited name
    // is already B.
    if (scene.name != awaitedScene) return;
    // Must come before the callback: a load started there makes a new subscription, which a later
    // reset would drop.
    sceneLoadedSubscription.Reset();
    // The continuation may start another load, which replaces the stored one.
    SceneLoadCallback callback = sceneLoadCallback;
    if (callback) callback(scene.name);
    OnSceneLoad.Raise(scene.name);
}

void SceneLoadingManager::UnloadAllScenes(bool keepActive) {
    if (!keepActive)
        engine::Debug::LogWarning(
            "SceneLoadingManager: the last scene is never unloaded; the active scene stays");
    engine::Scene active = SceneManager::GetActiveScene();
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        engine::Scene scene = SceneManager::GetSceneAt(i);
        if (!(scene == active)) SceneManager::UnloadScene(scene);
    }
}

void SceneLoadingManager::UnloadActiveScene(std::string_view fallbackScene) {
    // Read before the fallback load, which may change the active scene; the unload below must hit
    // the old one.
    engine::Scene active = SceneManager::GetActiveScene();
    if (SceneManager::sceneCount() == 1) {
        if (!SceneManager::IsRegistered(fallbackScene)) {
            engine::Debug::LogError(
                "SceneLoadingManager: the fallback scene '" + std::string(fallbackScene) +
                "' is not registered; the active scene '" + active.name + "' stays loaded");
            return;
        }
        SceneManager::LoadScene(fallbackScene);
    }
    SceneManager::UnloadScene(active);
}

bool SceneLoadingManager::IsActiveScene(std::string_view scenePath) const {
    return SceneManager::GetActiveScene().name == scenePath;
}

}  // namespace Orvo::Levels
