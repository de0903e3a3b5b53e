#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "framework/singletons/SingletonComponent.h"

namespace Orvo::Levels {

// Replaces the loaded scene (every load is a single-mode load), tells the caller when the new
// scene has loaded, returns to the fallback scene and tidies extra scenes at start-up.
//
// A load keeps one continuation: a second load before the first has arrived replaces it, and
// only the scene of the last load calls it (two loads in one frame give one call, the last
// one's). The manager listens to the engine's scene-loaded notification only from a load it
// started until that scene has arrived.
class SceneLoadingManager : public Brightforge::Utils::SingletonComponent<SceneLoadingManager> {
public:
    using SceneLoadCallback = std::function<void(const std::string&)>;

    // Raised with the scene's name after every load started through this manager.
    static inline engine::Event<const std::string&> OnSceneLoad;

    void LoadScene(std::string_view scenename, SceneLoadCallback onSceneLoad = {});
    // Loads the active scene again.
    void ReloadScene(SceneLoadCallback onSceneLoad = {});
    // Starts the unload of every loaded scene but the active one. The active scene is kept
    // also without `keepActive` (with a warning): the last scene is never unloaded.
    void UnloadAllScenes(bool keepActive);
    // Leaves the active scene for `fallbackScene`: with only one scene loaded the fallback is
    // loaded directly (no continuation, no OnSceneLoad), then the active scene is unloaded.
    // The last scene is never unloaded: with an unknown fallback the active scene stays.
    void UnloadActiveScene(std::string_view fallbackScene);
    bool IsActiveScene(std::string_view scenePath) const;

private:
    void TryLoadScene(std::string_view sceneName, SceneLoadCallback onSceneLoad);
    void OnSceneLoaded(const engine::Scene& scene);

    SceneLoadCallback sceneLoadCallback;
    std::string awaitedScene;
    engine::Subscription sceneLoadedSubscription;
};

}  // namespace Orvo::Levels
