#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

// The running engine: owns every game object, the scenes, the routines and the subsystems,
// and runs the frame loop. One engine exists at a time (the app's, or a test's World).
//
// One Step(dt):
//   start phase (Start of components enabled since the last frame), queued log delivery,
//   subsystems' FrameBegin (input), fixed steps (FixedUpdate, then subsystems' FixedStep:
//   physics and its callbacks), Update, subsystems' Update, routines, subsystems'
//   PreLateUpdate (animators), LateUpdate,
//   subsystems' LateUpdate (tweens), end-of-frame routines, subsystems' FrameEnd,
//   pending destroys, pending scene loads, quit.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Step(float dt);
    bool HasQuit() const { return quitDelivered_; }
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }

    template <typename T>
    T& GetSubsystem();
    template <typename T>
    T* FindSubsystem() const;

    // Objects and lifecycle (used by GameObject, Component and the free functions below).
    GameObject& CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> t);
    Component& Attach(GameObject& go, std::unique_ptr<Component> c);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Component& c, bool on);
    void Destroy(Object& target);
    void DestroyImmediate(Object& target);
    void DontDestroyOnLoad(GameObject& go);
    void Reparent(Transform& t, Transform* newParent);
    int RootSiblingIndex(const Transform& t) const;
    void SetRootSiblingIndex(Transform& t, int index);

    // Runs `build` with waking deferred, then wakes every component it made in execution
    // order, then creation order. Nested builds wake when the outermost ends.
    void Build(const std::function<void()>& build);
    GameObject* Instantiate(std::string_view templateName, Transform* parent);

    // Scenes.
    SceneState& scenes() { return scenes_; }
    void ApplyPendingSceneLoads();

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive) const;

    // Calls a lifecycle hook, logging anything it throws.
    static void Invoke(Component& c, void (Component::*hook)());
    template <typename F>
    static void Guard(F&& f);

private:
    void RunStartPhase();
    void RunFixedSteps();
    template <typename F>
    void ForEachSubsystem(F&& hook);
    void ForEachUpdatable(void (Component::*hook)());
    // Every woken component, in execution order then creation order.
    std::vector<Ref<Component>> AwokenInOrder();
    static bool ExecutionLess(const Component* a, const Component* b);
    static std::vector<Ref<Component>> InExecutionOrder(const std::vector<Ref<Component>>& refs);
    void Activate(Component& c);
    void TryEnable(Component& c);
    void Disable(Component& c);
    void CollectSubtree(GameObject& go, std::vector<GameObject*>& out, bool activeOnly);
    void ProcessDestroys();
    void DeleteObject(GameObject& go);
    void DeleteComponent(Component& c);
    void DestroyAll();
    void UnloadScene(int handle);
    void LoadSceneNow(const std::string& name, LoadSceneMode mode);
    void DeliverQuit();

    Clock clock_;
    RoutineScheduler routines_;
    SceneState scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // every live component, creation order
    bool componentsSorted_ = true;
    std::uint64_t nextSequence_ = 1;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingWake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    bool quitDelivered_ = false;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;
};

// Marks an object or component for destruction at the end of the frame (harmless twice).
void Destroy(Object* target);
template <typename T>
void Destroy(const Ref<T>& target) {
    Destroy(static_cast<Object*>(target.Get()));
}
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(GameObject& go);
// Instantiates a registered template under `parent`; nullptr (and an error) when unknown.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Clones a live object by instantiating its own template.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = Engine::Current().FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

template <typename T>
T& Engine::GetSubsystem() {
    if (auto* found = FindSubsystem<T>()) return *found;
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    subsystemIndex_[std::type_index(typeid(T))] = owned.get();
    subsystems_.push_back(std::move(owned));
    return ref;
}

template <typename T>
T* Engine::FindSubsystem() const {
    auto it = subsystemIndex_.find(std::type_index(typeid(T)));
    return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (c->IsDestroyMarked() || c->gameObject().IsDestroyMarked()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <typename F>
void Engine::Guard(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::ReportUnhandled(std::current_exception(), e.what());
    } catch (...) {
        Debug::ReportUnhandled(std::current_exception(), "unknown exception");
    }
}

template <typename TTransform>
GameObject& GameObject::CreateWith(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent, std::make_unique<TTransform>());
}

}  // namespace engine
