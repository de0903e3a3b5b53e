#include "engine/core/Scene.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, SceneManager::Builder, std::less<>>& SceneBuilders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> builders;
    return builders;
}

std::map<std::string, Templates::Builder, std::less<>>& TemplateBuilders() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

SceneState& State() {
    return Engine::Current().scenes();
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    SceneBuilders()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return FindBuilder(name) != nullptr;
}

const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) {
    auto& b = SceneBuilders();
    auto it = b.find(name);
    return it == b.end() ? nullptr : &it->second;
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
    if (scene.handle == SceneState::PersistentHandle || !scene.IsValid()) return;
    State().pendingUnloads.push_back(scene.handle);
}

Scene SceneManager::GetActiveScene() {
    auto& s = State();
    for (auto& scene : s.loaded)
        if (scene.handle == s.activeHandle) return scene;
    return {};
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto& s = State();
    for (auto& loaded : s.loaded) {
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

std::vector<GameObject*> SceneManager::GetRootGameObjects(const Scene& scene) {
    auto& roots = State().roots;
    auto it = roots.find(scene.handle);
    return it == roots.end() ? std::vector<GameObject*>{} : it->second;
}

void Templates::Register(std::string name, Builder builder) {
    TemplateBuilders()[std::move(name)] = std::move(builder);
}

bool Templates::IsRegistered(std::string_view name) {
    return Find(name) != nullptr;
}

const Templates::Builder* Templates::Find(std::string_view name) {
    auto& b = TemplateBuilders();
    auto it = b.find(name);
    return it == b.end() ? nullptr : &it->second;
}

}  // namespace engine
