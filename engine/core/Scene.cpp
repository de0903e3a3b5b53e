/*
 * Keeps name-to-builder maps for scenes and templates, and answers queries about the scenes of the
 * running engine. Registrations live in process-wide maps, so they need no engine, while the scene
 * lists come from Engine::Current(). Loading and unloading only append to the pending lists: no
 * builder runs here and `loaded` is left untouched, so a query made right after LoadScene still
 * sees the old scenes.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Builders by name, one registry per builder type; lives for the whole process.
template <typename Builder>
std::map<std::string, Builder, std::less<>>& Registry() {
    static std::map<std::string, Builder, std::less<>> builders;
    return builders;
}

// The transparent std::less<> lets a string_view be looked up without building a string. Map nodes
// don't move, so the returned pointer survives later registrations; registering the same name
// again assigns over the object it points to.
template <typename Builder>
const Builder* FindIn(std::string_view name) {
    auto& b = Registry<Builder>();
    auto it = b.find(name);
    return it == b.end() ? nullptr : &it->second;
}

SceneState& State() {
    return Engine::Current().scenes();
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    Registry<Builder>()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return FindBuilder(name) != nullptr;
}

const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) {
    return FindIn<Builder>(name);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been registered");
        return;
    }
    State().pendingLoads.push_back({std::string(name), mode});
}

void SceneManager::UnloadScene(const Scene& scene) {
    // The persistent scene and a default Scene (handle 0) are ignored without a message.
    if (scene.handle == SceneState::PersistentHandle || !scene.IsValid()) return;
    State().pendingUnloads.push_back(scene.handle);
}

Scene SceneManager::GetActiveScene() {
    auto& s = State();
    for (auto& scene : s.loaded)
        if (scene.handle == s.activeHandle) return scene;
    // No loaded scene has the active handle; the result has handle 0, so IsValid() is false.
    return {};
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto& s = State();
    for (auto& loaded : s.loaded) {
        // Only a scene in the loaded list can become active; otherwise the active handle stays as
        // it was.
        if (loaded.handle == scene.handle && scene.handle != SceneState::PersistentHandle) {
            s.activeHandle = scene.handle;
            return true;
        }
    }
    return false;
}

int SceneManager::sceneCount() {
    return static_cast<int>(State().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& l = State().loaded;
    return index >= 0 && index < static_cast<int>(l.size()) ? l[static_cast<size_t>(index)]
                                                            : Scene{};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : State().loaded)
        if (scene.name == name) return scene;
    return {};
}

// Returns a copy, so a caller may destroy or re-parent objects while iterating over it. A scene
// without an entry gives an empty list.
std::vector<GameObject*> SceneManager::GetRootGameObjects(const Scene& scene) {
    auto& roots = State().roots;
    auto it = roots.find(scene.handle);
    return it == roots.end() ? std::vector<GameObject*>{} : it->second;
}

void Templates::Register(std::string name, Builder builder) {
    Register(std::move(name), std::move(builder),
             []() -> std::unique_ptr<Transform> { return std::make_unique<Transform>(); });
}

void Templates::Register(std::string name, Builder builder, RootFactory root) {
    // The name is copied here because the next line moves it away. Both entries are replaced
    // together, so registering a name again also replaces its root type.
    Registry<RootFactory>()[name] = root;
    Registry<Builder>()[std::move(name)] = std::move(builder);
}

// A name without a factory gets a plain Transform, never null.
std::unique_ptr<Transform> Templates::MakeRoot(std::string_view name) {
    const RootFactory* root = FindIn<RootFactory>(name);
    return root ? (*root)() : std::make_unique<Transform>();
}

bool Templates::IsRegistered(std::string_view name) {
    return Find(name) != nullptr;
}

const Templates::Builder* Templates::Find(std::string_view name) {
    return FindIn<Builder>(name);
}

}  // namespace engine
