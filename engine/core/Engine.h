#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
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

class InputDriver;
class EventSystem;
class PhysicsWorld;
class AnimationSystem;
class TweenManager;
class SliceScheduler;
class ImpulseManager;
class RendererVisibility;
class CanvasScreen;
class AudioMiddleware;

namespace detail {
template <typename T, typename... Order>
constexpr int RankIn() {
    constexpr bool match[] = {std::is_same_v<T, Order>...};
    for (int i = 0; i < static_cast<int>(sizeof...(Order)); ++i)
        if (match[i]) return i;
    return static_cast<int>(sizeof...(Order));
}
}  // namespace detail

// Within every phase the engine's subsystems run in this declared order, whatever order they
// were first used in: input, the interface's event system, physics, animation, tweens,
// slicing, camera impulses, renderer visibility, the canvas screen, audio. Subsystems the
// list does not name (the game's, and state-only ones) run after them in creation order.
template <typename T>
inline constexpr int kSubsystemRank = detail::RankIn<
    T, InputDriver, EventSystem, PhysicsWorld, AnimationSystem, TweenManager, SliceScheduler,
    ImpulseManager, RendererVisibility, CanvasScreen, AudioMiddleware>();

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
// Each subsystem hook of a phase runs in kSubsystemRank order (above). A subsystem created
// during a phase joins it when it ranks after the one running, otherwise the next phase.
//
// Every walk (components, subsystems) goes by index over lists kept sorted between frames:
// components added during a walk join at the end, ones deleted during it leave a hole that is
// closed when the walk ends. A steady frame allocates nothing.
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

    // Every object in creation order. Inside OnDisable/OnDestroy of a destroy in progress
    // it may hold empty entries (the objects deleted so far).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Components of type T, skipping those marked for destruction or under a marked object.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive) const;
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const;
    // Moves on whenever a component is added or deleted (or the order changes): lists found
    // by type stay right while it stands.
    std::uint64_t ComponentRevision() const { return componentRevision_; }

    // Calls a lifecycle hook, logging anything it throws.
    static void Invoke(Component& c, void (Component::*hook)());
    template <typename F>
    static void Guard(F&& f);

    // At most this many fixed steps run in one frame; the rest of the backlog is dropped.
    static constexpr int kMaxFixedStepsPerFrame = 8;

private:
    // Deletions inside one batch leave holes in the object and component lists; the
    // outermost batch closes them when it ends.
    class DeleteBatch;
    struct RankedSubsystem {
        Subsystem* subsystem;
        int rank;
    };

    void RunStartPhase();
    void RunFixedSteps();
    Subsystem& AddSubsystem(std::unique_ptr<Subsystem> owned, std::type_index type, int rank);
    template <typename F>
    void ForEachSubsystem(F&& hook);
    // Calls `call` on every woken component in execution order, then creation order.
    template <typename F>
    void ForEachAwoken(F&& call);
    void ForEachUpdatable(void (Component::*hook)());
    static bool ExecutionLess(const Component* a, const Component* b);
    static std::vector<Ref<Component>> InExecutionOrder(const std::vector<Ref<Component>>& refs);
    void SortComponents();
    void CloseHoles();
    void Activate(Component& c);
    void TryEnable(Component& c);
    void Disable(Component& c);
    void CollectSubtree(GameObject& go, std::vector<GameObject*>& out, bool activeOnly);
    void ProcessDestroys();
    void DeleteObject(GameObject& go);
    bool CollectDoomed(std::vector<Ref<GameObject>>& doomed, std::uint64_t deletion);
    void DisableDoomed(const std::vector<Ref<GameObject>>& doomed, std::size_t first);
    void Unlink(GameObject& go, std::uint64_t deletion);
    void Unregister(Component& c);
    void DeleteComponent(Component& c);
    void DestroyAll();
    void AddRoot(GameObject& go, int handle);
    void RemoveRoot(GameObject& go);
    int ActiveSceneForNewRoots();
    void AdoptOrphans();
    void UnloadScene(int handle);
    void LoadSceneNow(const std::string& name, LoadSceneMode mode);
    void DeliverQuit();

    Clock clock_;
    RoutineScheduler routines_;
    SceneState scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> components_;  // every live component, execution then creation order
    bool componentsSorted_ = true;
    // Deleted entries wait to be closed: objects' when no deletion runs, components' when no
    // walk runs either.
    bool objectHoles_ = false;
    bool componentHoles_ = false;
    int walkDepth_ = 0;
    int deleteDepth_ = 0;
    std::uint64_t nextDeletion_ = 1;
    std::uint64_t componentRevision_ = 0;
    std::uint64_t nextSequence_ = 1;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingWake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Object>> destroying_;  // the batch ProcessDestroys works on
    bool quitDelivered_ = false;
    // Scene unloads: roots created meanwhile wait for the scene active once they end.
    int unloadingHandle_ = 0;
    bool replacingScenes_ = false;
    std::vector<Ref<GameObject>> orphanRoots_;
    std::vector<std::unique_ptr<Subsystem>> ownedSubsystems_;  // creation order
    std::vector<RankedSubsystem> subsystems_;                  // rank, then creation order
    std::size_t* subsystemCursor_ = nullptr;                   // of the walk in progress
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
    return static_cast<T&>(
        AddSubsystem(std::make_unique<T>(), std::type_index(typeid(T)), kSubsystemRank<T>));
}

template <typename T>
T* Engine::FindSubsystem() const {
    auto it = subsystemIndex_.find(std::type_index(typeid(T)));
    return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

template <typename T>
void Engine::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (Component* c : components_) {
        if (!c || c->IsDestroyMarked()) continue;
        auto* t = dynamic_cast<T*>(c);
        if (!t || c->gameObject().IsDestroyMarkedInHierarchy()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        out.push_back(t);
    }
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
