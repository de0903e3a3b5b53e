#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fwd.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct Scene {
    int handle = 0;
    std::string name;
    bool IsValid() const { return handle != 0; }
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

// Loaded scenes of the running engine. Handle 1 is the persistent scene that holds objects
// marked to survive scene loads.
struct SceneState {
    static constexpr int PersistentHandle = 1;
    std::vector<Scene> loaded;
    int activeHandle = 0;
    int nextHandle = 2;
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };
    std::vector<PendingLoad> pendingLoads;
    std::vector<int> pendingUnloads;
    std::unordered_map<int, std::vector<GameObject*>> roots;  // per scene, in sibling order
};

// Scenes are registered by name with a builder that creates their objects. Loading replaces
// the loaded scenes (Single) or adds one (Additive) at the end of the current frame.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(const Scene& scene);
    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static int sceneCount();  // loaded scenes, the persistent one excluded
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static std::vector<GameObject*> GetRootGameObjects(const Scene& scene);

    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;

    static const Builder* FindBuilder(std::string_view name);
};

// Object templates (prefabs), registered by name with a builder that fills a fresh root
// object (named after the template) with children and components.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;
    using RootFactory = std::unique_ptr<Transform> (*)();

    // The root gets a plain Transform.
    static void Register(std::string name, Builder builder);
    // The root gets a transform of a derived type (interface templates need a rect root).
    template <typename TTransform>
    static void RegisterWith(std::string name, Builder builder) {
        Register(std::move(name), std::move(builder),
                 []() -> std::unique_ptr<Transform> { return std::make_unique<TTransform>(); });
    }
    static bool IsRegistered(std::string_view name);
    static const Builder* Find(std::string_view name);
    // A fresh root transform of the type the template was registered with.
    static std::unique_ptr<Transform> MakeRoot(std::string_view name);

private:
    static void Register(std::string name, Builder builder, RootFactory root);
};

}  // namespace engine
