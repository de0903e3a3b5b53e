#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

}  // namespace

Engine::Engine() : routines_(clock_) {
    if (g_current) Debug::LogError("Engine: a second engine was created while one is running");
    g_current = this;
    Debug::MarkMainThread();
    Application::ResetForNewEngine();
    Application::SetPlaying(true);
}

Engine::~Engine() {
    DestroyAll();
    routines_.Clear();
    subsystemIndex_.clear();
    while (!subsystems_.empty())
        subsystems_.pop_back();  // newest first
    Application::SetPlaying(false);
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    return *g_current;
}
bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Invoke(Component& c, void (Component::*hook)()) {
    Guard([&] { (c.*hook)(); });
}

// ---------------------------------------------------------------- frame loop

template <typename F>
void Engine::ForEachSubsystem(F&& hook) {
    // By index: a hook may create a subsystem (it joins this walk at the end).
    for (std::size_t i = 0; i < subsystems_.size(); ++i) {
        Subsystem& s = *subsystems_[i];
        Guard([&] { hook(s); });
    }
}

void Engine::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    Clock& c = clock_;
    c.frameCount++;
    c.unscaledDeltaTime = dt;
    c.deltaTime = std::min(dt, c.maximumDeltaTime) * c.timeScale;
    c.unscaledTime += dt;
    c.time += c.deltaTime;
    // Exponential smoothing of the scaled frame time, starting from the first frame's time.
    c.smoothDeltaTime = c.frameCount == 1
                            ? c.deltaTime
                            : c.smoothDeltaTime + (c.deltaTime - c.smoothDeltaTime) * 0.2f;

    RunStartPhase();
    Debug::DeliverQueued();
    ForEachSubsystem([](Subsystem& s) { s.FrameBegin(); });
    RunFixedSteps();
    ForEachUpdatable(&Component::Update);
    ForEachSubsystem([](Subsystem& s) { s.Update(); });
    routines_.RunPhase(false);
    for (auto& s : subsystems_)
        Guard([&] { s->PreLateUpdate(); });
    ForEachUpdatable(&Component::LateUpdate);
    ForEachSubsystem([](Subsystem& s) { s.LateUpdate(); });
    routines_.RunPhase(true);
    ForEachSubsystem([](Subsystem& s) { s.FrameEnd(); });
    ProcessDestroys();
    ApplyPendingSceneLoads();
    ProcessDestroys();
    if (Application::IsQuitRequested() && !quitDelivered_) DeliverQuit();
}

void Engine::RunStartPhase() {
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : InExecutionOrder(pending)) {
        Component* c = r.Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enableCalled_ || c->IsDestroyMarked()) continue;
        c->started_ = true;
        Invoke(*c, &Component::Start);
    }
}

void Engine::RunFixedSteps() {
    Clock& c = clock_;
    c.fixedAccumulator += c.deltaTime;
    // Guard against float residue so 0.02 s frames give exactly one fixed step each.
    const double eps = 1e-6;
    while (c.fixedAccumulator + eps >= c.fixedDeltaTime && c.fixedDeltaTime > 0.0f) {
        c.fixedAccumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        ForEachUpdatable(&Component::FixedUpdate);
        ForEachSubsystem([&](Subsystem& s) { s.FixedStep(c.fixedDeltaTime); });
        c.inFixedStep = false;
    }
    if (c.fixedAccumulator < 0) c.fixedAccumulator = 0;
}

bool Engine::ExecutionLess(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder())
        return a->ExecutionOrder() < b->ExecutionOrder();
    return a->sequence_ < b->sequence_;
}

std::vector<Ref<Component>> Engine::InExecutionOrder(const std::vector<Ref<Component>>& refs) {
    std::vector<Component*> list;
    for (auto& r : refs)
        if (Component* c = r.Get()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(), ExecutionLess);
    return {list.begin(), list.end()};
}

std::vector<Ref<Component>> Engine::AwokenInOrder() {
    if (!componentsSorted_) {
        std::stable_sort(components_.begin(), components_.end(), ExecutionLess);
        componentsSorted_ = true;
    }
    std::vector<Ref<Component>> out;
    out.reserve(components_.size());
    for (Component* c : components_)
        if (c->awoken_) out.emplace_back(c);
    return out;
}

void Engine::ForEachUpdatable(void (Component::*hook)()) {
    for (auto& r : AwokenInOrder()) {
        Component* c = r.Get();
        if (c && c->started_ && c->enableCalled_) Invoke(*c, hook);
    }
}

void Engine::SendApplicationPause(bool paused) {
    for (auto& r : AwokenInOrder())
        if (Component* c = r.Get()) Guard([&] { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    for (auto& r : AwokenInOrder())
        if (Component* c = r.Get()) Guard([&] { c->OnApplicationFocus(focused); });
    Guard([&] { Application::focusChanged.Raise(focused); });
}

void Engine::DeliverQuit() {
    quitDelivered_ = true;
    for (auto& r : AwokenInOrder())
        if (Component* c = r.Get()) Invoke(*c, &Component::OnApplicationQuit);
    Guard([] { Application::quitting.Raise(); });
}

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string name, Transform* parent,
                                 std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject& go = *owned;
    go.name = std::move(name);
    objects_.push_back(std::move(owned));
    transform->gameObject_ = &go;
    transform->sequence_ = nextSequence_++;
    transform->awoken_ = true;
    go.transform_ = transform.get();
    go.components_.push_back(std::move(transform));
    if (parent) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
    } else {
        if (scenes_.activeHandle == 0) {
            int handle = scenes_.nextHandle++;
            scenes_.loaded.push_back({handle, "Untitled"});
            scenes_.activeHandle = handle;
        }
        go.sceneHandle_ = scenes_.activeHandle;
        scenes_.roots[go.sceneHandle_].push_back(&go);
    }
    return go;
}

Component& Engine::Attach(GameObject& go, std::unique_ptr<Component> owned) {
    Component& c = *owned;
    c.gameObject_ = &go;
    c.sequence_ = nextSequence_++;
    go.components_.push_back(std::move(owned));
    components_.push_back(&c);
    componentsSorted_ = false;
    if (buildDepth_ > 0)
        pendingWake_.emplace_back(&c);
    else
        Activate(c);
    return c;
}

void Engine::Build(const std::function<void()>& build) {
    ++buildDepth_;
    Guard(build);
    if (--buildDepth_ > 0) return;
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& r : InExecutionOrder(pending))
        if (Component* c = r.Get()) Activate(*c);
}

GameObject* Engine::Instantiate(std::string_view templateName, Transform* parent) {
    const Templates::Builder* builder = Templates::Find(templateName);
    if (!builder) {
        Debug::LogError("Instantiate: no template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    Ref<GameObject> root;
    Build([&] {
        GameObject& go =
            CreateObject(std::string(templateName), parent, Templates::MakeRoot(templateName));
        go.templateName_ = std::string(templateName);
        root = &go;
        (*builder)(go);
    });
    return root.Get();
}

// ---------------------------------------------------------------- lifecycle transitions

void Engine::Activate(Component& c) {
    GameObject& go = c.gameObject();
    if (c.IsDestroyMarked() || go.IsDestroyMarked() || !go.activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Invoke(c, &Component::Awake);
    }
    TryEnable(c);
}

void Engine::TryEnable(Component& c) {
    GameObject& go = c.gameObject();
    if (!c.awoken_ || c.enableCalled_ || !c.enabled_ || c.IsDestroyMarked() ||
        go.IsDestroyMarked() || !go.activeInHierarchy())
        return;
    c.enableCalled_ = true;
    Invoke(c, &Component::OnEnable);
    if (!c.started_ && !c.startQueued_ && c.enableCalled_) {
        c.startQueued_ = true;
        pendingStart_.emplace_back(&c);
    }
}

void Engine::Disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    Invoke(c, &Component::OnDisable);
}

void Engine::SetEnabled(Component& c, bool on) {
    if (c.enabled_ == on) return;
    c.enabled_ = on;
    if (on)
        Activate(c);
    else
        Disable(c);
}

void Engine::CollectSubtree(GameObject& go, std::vector<GameObject*>& out, bool activeOnly) {
    out.push_back(&go);
    for (Transform* child : go.transform_->children_)
        if (!activeOnly || child->gameObject().activeSelf_)
            CollectSubtree(child->gameObject(), out, activeOnly);
}

void Engine::SetActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active) return;
    bool was = go.activeInHierarchy();
    go.activeSelf_ = active;
    if (was == go.activeInHierarchy()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree, true);
    std::vector<Ref<Component>> comps;
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
    if (active) {
        for (auto& r : InExecutionOrder(comps))
            if (Component* c = r.Get(); c && c->gameObject().activeInHierarchy()) Activate(*c);
    } else {
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c || c->gameObject().activeInHierarchy()) continue;
            routines_.StopAll(*c);
            Disable(*c);
        }
    }
}

void Engine::Destroy(Object& target) {
    if (target.destroyMarked_) return;
    if (auto* t = dynamic_cast<Transform*>(&target)) {
        Debug::LogError("Destroying the transform of '" + t->name() +
                        "' is not allowed; destroy its game object instead");
        return;
    }
    target.destroyMarked_ = true;
    pendingDestroy_.emplace_back(&target);
}

void Engine::DestroyImmediate(Object& target) {
    if (auto* t = dynamic_cast<Transform*>(&target)) {
        Debug::LogError("Destroying the transform of '" + t->name() +
                        "' is not allowed; destroy its game object instead");
        return;
    }
    target.destroyMarked_ = true;
    if (auto* go = dynamic_cast<GameObject*>(&target))
        DeleteObject(*go);
    else if (auto* c = dynamic_cast<Component*>(&target))
        DeleteComponent(*c);
}

void Engine::ProcessDestroys() {
    while (!pendingDestroy_.empty()) {
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : pending) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DeleteObject(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DeleteComponent(*c);
        }
    }
}

void Engine::DeleteComponent(Component& c) {
    c.destroyMarked_ = true;
    routines_.StopAll(c);
    Disable(c);
    if (c.awoken_) Invoke(c, &Component::OnDestroy);
    routines_.StopAll(c);
    components_.erase(std::remove(components_.begin(), components_.end(), &c), components_.end());
    auto& list = c.gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // deletes the component
}

void Engine::DeleteObject(GameObject& go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree, false);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (GameObject* o : subtree)
        o->destroyMarked_ = true;
    for (auto& r : refs) {
        GameObject* o = r.Get();
        if (!o) continue;
        for (auto& c : o->components_) {
            c->destroyMarked_ = true;
            routines_.StopAll(*c);
        }
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
        for (auto& cr : comps)
            if (Component* c = cr.Get()) Disable(*c);
    }
    // OnDestroy, children before parents.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
        for (auto& cr : comps) {
            Component* c = cr.Get();
            if (c && c->awoken_ && c != o->transform_) Invoke(*c, &Component::OnDestroy);
        }
    }
    GameObject* root = refs.front().Get();
    if (!root) return;
    Reparent(root->transform(), nullptr);
    auto& sceneRoots = scenes_.roots[root->sceneHandle_];
    sceneRoots.erase(std::remove(sceneRoots.begin(), sceneRoots.end(), root), sceneRoots.end());
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o) continue;
        for (auto& c : o->components_) {
            routines_.StopAll(*c);
            components_.erase(std::remove(components_.begin(), components_.end(), c.get()),
                              components_.end());
        }
        auto found =
            std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == o; });
        if (found != objects_.end()) {
            std::unique_ptr<GameObject> dying = std::move(*found);
            objects_.erase(found);
            dying->components_.clear();
        }
    }
}

void Engine::DestroyAll() {
    std::vector<Ref<GameObject>> roots;
    for (auto& go : objects_)
        if (!go->transform().parent()) roots.emplace_back(go.get());
    for (auto& r : roots)
        if (GameObject* go = r.Get()) DeleteObject(*go);
    pendingDestroy_.clear();
}

void Engine::Reparent(Transform& t, Transform* newParent) {
    GameObject& go = t.gameObject();
    if (t.parent_) {
        t.parent_->RemoveChild(&t);
    } else {
        auto& roots = scenes_.roots[go.sceneHandle_];
        roots.erase(std::remove(roots.begin(), roots.end(), &go), roots.end());
    }
    if (!newParent && t.parent_) {
        go.sceneHandle_ = t.root().gameObject().sceneHandle_;
    }
    t.parent_ = newParent;
    Transform::Touch();
    if (newParent) {
        newParent->children_.push_back(&t);
    } else {
        scenes_.roots[go.sceneHandle_].push_back(&go);
    }
}

int Engine::RootSiblingIndex(const Transform& t) const {
    auto it = scenes_.roots.find(t.gameObject().sceneHandle_);
    if (it == scenes_.roots.end()) return 0;
    auto& roots = it->second;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &t.gameObject()) - roots.begin());
}

void Engine::SetRootSiblingIndex(Transform& t, int index) {
    auto& roots = scenes_.roots[t.gameObject().sceneHandle_];
    roots.erase(std::remove(roots.begin(), roots.end(), &t.gameObject()), roots.end());
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &t.gameObject());
}

void Engine::DontDestroyOnLoad(GameObject& go) {
    if (go.transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects ('" + go.name + "')");
        return;
    }
    if (go.sceneHandle_ == SceneState::PersistentHandle) return;
    auto& roots = scenes_.roots[go.sceneHandle_];
    roots.erase(std::remove(roots.begin(), roots.end(), &go), roots.end());
    go.sceneHandle_ = SceneState::PersistentHandle;
    scenes_.roots[SceneState::PersistentHandle].push_back(&go);
}

// ---------------------------------------------------------------- scenes

void Engine::ApplyPendingSceneLoads() {
    while (!scenes_.pendingUnloads.empty() || !scenes_.pendingLoads.empty()) {
        auto unloads = std::move(scenes_.pendingUnloads);
        scenes_.pendingUnloads.clear();
        for (int handle : unloads)
            UnloadScene(handle);
        auto loads = std::move(scenes_.pendingLoads);
        scenes_.pendingLoads.clear();
        for (auto& load : loads)
            LoadSceneNow(load.name, load.mode);
    }
}

void Engine::UnloadScene(int handle) {
    auto it = std::find_if(scenes_.loaded.begin(), scenes_.loaded.end(),
                           [&](const Scene& s) { return s.handle == handle; });
    if (it == scenes_.loaded.end()) return;
    Scene scene = *it;
    auto roots = scenes_.roots[handle];
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (GameObject* go = r.Get()) DeleteObject(*go);
    scenes_.roots.erase(handle);
    scenes_.loaded.erase(std::find_if(scenes_.loaded.begin(), scenes_.loaded.end(),
                                      [&](const Scene& s) { return s.handle == handle; }));
    if (scenes_.activeHandle == handle)
        scenes_.activeHandle = scenes_.loaded.empty() ? 0 : scenes_.loaded.front().handle;
    Guard([&] { SceneManager::sceneUnloaded.Raise(scene); });
}

void Engine::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
    if (!builder) return;
    if (mode == LoadSceneMode::Single) {
        auto loaded = scenes_.loaded;
        for (auto& s : loaded)
            UnloadScene(s.handle);
    }
    Scene scene{scenes_.nextHandle++, name};
    scenes_.loaded.push_back(scene);
    int previousActive = scenes_.activeHandle;
    scenes_.activeHandle = scene.handle;
    Build(*builder);
    if (mode == LoadSceneMode::Additive && previousActive != 0)
        scenes_.activeHandle = previousActive;
    Guard([&] { SceneManager::sceneLoaded.Raise(scene, mode); });
}

// ---------------------------------------------------------------- free functions

void Destroy(Object* target) {
    if (target) Engine::Current().Destroy(*target);
}

void DestroyImmediate(Object* target) {
    if (target) Engine::Current().DestroyImmediate(*target);
}

void DontDestroyOnLoad(GameObject& go) {
    Engine::Current().DontDestroyOnLoad(go);
}

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    return Engine::Current().Instantiate(templateName, parent);
}

GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    GameObject* go = Instantiate(templateName, parent);
    if (go) go->transform().SetPositionAndRotation(position, rotation);
    return go;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    if (original.templateName().empty()) {
        Debug::LogError("Instantiate: '" + original.name +
                        "' was not made from a template and cannot be cloned");
        return nullptr;
    }
    return Instantiate(original.templateName(), parent);
}

}  // namespace engine
