/*
 * Drives the frame and owns the objects, components, subsystems and scenes behind it. Step
 * advances the clock, calls the hooks phase by phase, and leaves queued destroys and scene loads
 * to the end of the frame. New components pass through Attach, Activate and TryEnable before their
 * Start is queued; removals pass through DeleteObject or DeleteComponent. Callbacks may create,
 * move or delete objects, so queues hold Ref handles that are resolved again before use, and
 * deleted entries in the two main lists stay as null holes until no batch or walk depends on their
 * indexes.
 */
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

// Objects go first, so their callbacks run while the subsystems still exist. The index and the
// ranked list hold plain pointers and are emptied before the owners are released.
Engine::~Engine() {
    DestroyAll();
    routines_.Clear();
    subsystemIndex_.clear();
    subsystems_.clear();
    while (!ownedSubsystems_.empty())
        ownedSubsystems_.pop_back();  // newest first
    Application::SetPlaying(false);
    // A newer engine may have taken over, and its pointer must survive this one's end.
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

class Engine::DeleteBatch {
public:
    // Batches nest by counting: only the outermost one compacts the lists when it ends. Until then
    // a deletion leaves null slots, so ownerIndex_ and registryIndex_ of the other entries stay
    // right.
    explicit DeleteBatch(Engine& engine) : engine_(engine) { ++engine_.deleteDepth_; }
    ~DeleteBatch() {
        if (--engine_.deleteDepth_ == 0) engine_.CloseHoles();
    }
    DeleteBatch(const DeleteBatch&) = delete;
    DeleteBatch& operator=(const DeleteBatch&) = delete;

private:
    Engine& engine_;
};

Subsystem& Engine::AddSubsystem(std::unique_ptr<Subsystem> owned, std::type_index type, int rank) {
    Subsystem& s = *owned;
    subsystemIndex_[type] = &s;
    ownedSubsystems_.push_back(std::move(owned));
    // upper_bound places an equal rank after the existing ones, so subsystems of one rank run in
    // the order they were added.
    auto at = std::upper_bound(subsystems_.begin(), subsystems_.end(), rank,
                               [](int r, const RankedSubsystem& e) { return r < e.rank; });
    // With the cursor at 2, an insert at 1 moves the running subsystem to 3. The cursor has to
    // follow, or that subsystem would run twice in the phase.
    std::size_t index = static_cast<std::size_t>(at - subsystems_.begin());
    subsystems_.insert(at, {&s, rank});
    // One placed at or before the running subsystem waits for the next phase.
    if (subsystemCursor_ && index <= *subsystemCursor_) ++*subsystemCursor_;
    return s;
}

// The cursor lives on this stack frame and is published through subsystemCursor_ so that
// AddSubsystem can shift it. The previous pointer is put back at the end, so a hook may start a
// walk of its own.
template <typename F>
void Engine::ForEachSubsystem(F&& hook) {
    std::size_t cursor = 0;
    std::size_t* outer = subsystemCursor_;
    subsystemCursor_ = &cursor;
    for (; cursor < subsystems_.size(); ++cursor) {
        Subsystem& s = *subsystems_[cursor].subsystem;
        Guard([&] { hook(s); });
    }
    subsystemCursor_ = outer;
}

void Engine::Step(float dt) {
    // NaN, infinity or a negative time would stay in the running sums of the clock, so such a
    // frame counts as zero seconds long.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    Clock& c = clock_;
    c.frameCount++;
    c.unscaledDeltaTime = dt;
    // The cap applies before the scale: with a maximum of 0.1, a frame of 0.5 s at scale 2 gives
    // 0.2. Unscaled time takes the full 0.5.
    c.deltaTime = std::min(dt, c.maximumDeltaTime) * c.timeScale;
    c.unscaledTime += dt;
    c.time += c.deltaTime;
    // Exponential smoothing of the scaled frame time, starting from the first frame's time.
    c.smoothDeltaTime = c.frameCount == 1
                            ? c.deltaTime
                            : c.smoothDeltaTime + (c.deltaTime - c.smoothDeltaTime) * 0.2f;

    // Starts run before the update phases, so a component has had Start before its first
    // FixedUpdate or Update.
    RunStartPhase();
    Debug::DeliverQueued();
    ForEachSubsystem([](Subsystem& s) { s.FrameBegin(); });
    RunFixedSteps();
    ForEachUpdatable(&Component::Update);
    ForEachSubsystem([](Subsystem& s) { s.Update(); });
    routines_.RunPhase(false);
    ForEachSubsystem([](Subsystem& s) { s.PreLateUpdate(); });
    ForEachUpdatable(&Component::LateUpdate);
    ForEachSubsystem([](Subsystem& s) { s.LateUpdate(); });
    routines_.RunPhase(true);
    ForEachSubsystem([](Subsystem& s) { s.FrameEnd(); });
    // Queued destroys run before the scene changes. The second pass takes those asked for while
    // scenes were unloaded or built, which would otherwise live into the next frame.
    ProcessDestroys();
    ApplyPendingSceneLoads();
    ProcessDestroys();
    if (Application::IsQuitRequested() && !quitDelivered_) DeliverQuit();
}

void Engine::RunStartPhase() {
    if (pendingStart_.empty()) return;
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : InExecutionOrder(pending)) {
        Component* c = r.Get();
        if (!c) continue;
        // Cleared even when Start is skipped, so that TryEnable can queue the component again once
        // it is enabled.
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
    int steps = 0;
    // A 0.05 s frame with 0.02 s steps runs two of them and keeps 0.01 for the next frame. A step
    // length of zero or less runs none.
    while (c.fixedAccumulator + eps >= c.fixedDeltaTime && c.fixedDeltaTime > 0.0f) {
        // Once the limit is reached the backlog is dropped, so a slow frame does not hand its debt
        // to the next one.
        if (steps++ == kMaxFixedStepsPerFrame) {
            c.fixedAccumulator = 0;
            break;
        }
        c.fixedAccumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        ForEachUpdatable(&Component::FixedUpdate);
        ForEachSubsystem([&](Subsystem& s) { s.FixedStep(c.fixedDeltaTime); });
        c.inFixedStep = false;
    }
    if (c.fixedAccumulator < 0) c.fixedAccumulator = 0;
}

// sequence_ comes from one rising counter, so components with equal execution order run in
// creation order, whatever order they had in the input.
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

void Engine::SortComponents() {
    // Needs a list without holes, since the comparison reads each entry. Indexes are rewritten
    // because Unregister finds a component by its registryIndex_.
    if (componentsSorted_) return;
    std::stable_sort(components_.begin(), components_.end(), ExecutionLess);
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->registryIndex_ = i;
    componentsSorted_ = true;
    ++componentRevision_;
}

void Engine::CloseHoles() {
    if (deleteDepth_ > 0) return;
    if (objectHoles_) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i)
            objects_[i]->ownerIndex_ = i;
        objectHoles_ = false;
    }
    // A walk goes by index, so components_ must not shift under it. With A, null, C, D and the
    // walk at C (2), closing the hole would move D to 2, and the walk, going on to 3, would miss
    // it.
    if (componentHoles_ && walkDepth_ == 0) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i)
            components_[i]->registryIndex_ = i;
        componentHoles_ = false;
    }
}

template <typename F>
void Engine::ForEachAwoken(F&& call) {
    // Only the outermost walk may reorder the list. Holes can remain here while a deletion batch
    // is open, and then sorting is skipped, since it would read null entries.
    if (walkDepth_ == 0) {
        CloseHoles();
        if (!componentHoles_) SortComponents();
    }
    ++walkDepth_;
    // By index: the list may grow (new components are not started yet) or get holes.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_) call(*c);
    --walkDepth_;
    CloseHoles();
}

void Engine::ForEachUpdatable(void (Component::*hook)()) {
    // Both flags are read just before each call, so a component disabled earlier in the same walk
    // is passed over.
    ForEachAwoken([&](Component& c) {
        if (c.started_ && c.enableCalled_) Invoke(c, hook);
    });
}

void Engine::SendApplicationPause(bool paused) {
    ForEachAwoken([&](Component& c) { Guard([&] { c.OnApplicationPause(paused); }); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachAwoken([&](Component& c) { Guard([&] { c.OnApplicationFocus(focused); }); });
    Guard([&] { Application::focusChanged.Raise(focused); });
}

void Engine::DeliverQuit() {
    quitDelivered_ = true;
    ForEachAwoken([](Component& c) { Invoke(c, &Component::OnApplicationQuit); });
    Guard([] { Application::quitting.Raise(); });
}

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string name, Transform* parent,
                                 std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject& go = *owned;
    go.name = std::move(name);
    go.ownerIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    transform->gameObject_ = &go;
    transform->sequence_ = nextSequence_++;
    // The transform is not put in components_ and gets no Awake; marking it awoken makes Activate
    // go past that step.
    transform->awoken_ = true;
    go.transform_ = transform.get();
    go.components_.push_back(std::move(transform));
    if (parent) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
    } else {
        AddRoot(go, ActiveSceneForNewRoots());
    }
    return go;
}

Component& Engine::Attach(GameObject& go, std::unique_ptr<Component> owned) {
    Component& c = *owned;
    c.gameObject_ = &go;
    c.sequence_ = nextSequence_++;
    go.components_.push_back(std::move(owned));
    c.registryIndex_ = components_.size();
    components_.push_back(&c);
    ++componentRevision_;
    componentsSorted_ = false;
    // During a build, waking is put off so that Awake finds the whole tree in place.
    if (buildDepth_ > 0)
        pendingWake_.emplace_back(&c);
    else
        Activate(c);
    return c;
}

void Engine::Build(const std::function<void()>& build) {
    // Nested builds only raise the depth, and the outermost one wakes everything in execution
    // order. The depth is back to 0 by then, so components attached from an Awake are activated at
    // once.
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
    // A Ref, because callbacks run at the end of Build may destroy the new object; the caller then
    // gets null.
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
    // A component on an inactive object stays asleep until SetActive comes back here. enabled_ is
    // not tested, so a disabled component still gets Awake, only not OnEnable.
    if (c.IsDestroyMarked() || go.IsDestroyMarkedInHierarchy() || !go.activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Invoke(c, &Component::Awake);
    }
    TryEnable(c);
}

void Engine::TryEnable(Component& c) {
    GameObject& go = c.gameObject();
    if (!c.awoken_ || c.enableCalled_ || !c.enabled_ || c.IsDestroyMarked() ||
        go.IsDestroyMarkedInHierarchy() || !go.activeInHierarchy())
        return;
    c.enableCalled_ = true;
    Invoke(c, &Component::OnEnable);
    // OnEnable may have disabled the component again, hence the second look at enableCalled_.
    // startQueued_ keeps a component from being queued twice.
    if (!c.started_ && !c.startQueued_ && c.enableCalled_) {
        c.startQueued_ = true;
        pendingStart_.emplace_back(&c);
    }
}

void Engine::Disable(Component& c) {
    // Pairs OnDisable with an earlier OnEnable. Routines are left running here; SetActive and the
    // delete paths stop them separately.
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
    // Under an inactive parent the flag changes but the effective state does not, so no callback
    // is due.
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
    // The mark takes effect at once and blocks further Awake and OnEnable calls, while updates go
    // on until ProcessDestroys. A second request is ignored.
    target.destroyMarked_ = true;
    pendingDestroy_.emplace_back(&target);
}

void Engine::DestroyImmediate(Object& target) {
    if (auto* t = dynamic_cast<Transform*>(&target)) {
        Debug::LogError("Destroying the transform of '" + t->name() +
                        "' is not allowed; destroy its game object instead");
        return;
    }
    // An earlier mark is not tested, so an object already queued is deleted now; its Ref in the
    // queue is skipped later.
    target.destroyMarked_ = true;
    if (auto* go = dynamic_cast<GameObject*>(&target))
        DeleteObject(*go);
    else if (auto* c = dynamic_cast<Component*>(&target))
        DeleteComponent(*c);
}

void Engine::ProcessDestroys() {
    if (pendingDestroy_.empty()) return;
    DeleteBatch batch(*this);
    while (!pendingDestroy_.empty()) {
        // Swap-then-drain; destroys asked for meanwhile are drained in the next round.
        std::swap(destroying_, pendingDestroy_);
        for (auto& r : destroying_) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DeleteObject(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DeleteComponent(*c);
        }
        destroying_.clear();
    }
}

void Engine::Unregister(Component& c) {
    routines_.StopAll(c);
    // The pointer comparison protects other slots: CreateObject does not register the transform,
    // so its index proves nothing.
    if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
        components_[c.registryIndex_] = nullptr;
        componentHoles_ = true;
        ++componentRevision_;
    }
}

void Engine::DeleteComponent(Component& c) {
    if (c.gameObject().deletion_ != 0) return;  // goes with its object
    DeleteBatch batch(*this);
    // Order matters: routines stop, then OnDisable runs, then OnDestroy for a component that had
    // Awake, all while it is still attached to its object. The owning list is searched afterwards,
    // because callbacks may have changed it.
    c.destroyMarked_ = true;
    routines_.StopAll(c);
    Disable(c);
    if (c.awoken_) Invoke(c, &Component::OnDestroy);
    Unregister(c);
    auto& list = c.gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // deletes the component
}

// Appends the not yet doomed objects under each doomed one (depth first, parents before
// children): the subtree at first, then children created or moved under it since.
bool Engine::CollectDoomed(std::vector<Ref<GameObject>>& doomed, std::uint64_t deletion) {
    const std::size_t before = doomed.size();
    // Children are pushed in reverse so that they come off in sibling order. For A with children B
    // and C, and D under B, the result is A, B, D, C. A deletion_ other than 0 means already
    // taken, by this deletion or another.
    std::vector<Transform*> stack;
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        GameObject* o = doomed[i].Get();
        if (!o) continue;
        auto& children = o->transform_->children_;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if ((*child)->gameObject().deletion_ == 0) stack.push_back(*child);
        // Each new subtree right after its parent's entries.
        while (!stack.empty()) {
            GameObject& next = stack.back()->gameObject();
            stack.pop_back();
            if (next.deletion_ != 0) continue;
            next.deletion_ = deletion;
            next.destroyMarked_ = true;
            doomed.emplace_back(&next);
            auto& below = next.transform_->children_;
            for (auto child = below.rbegin(); child != below.rend(); ++child)
                stack.push_back(*child);
        }
    }
    return doomed.size() > before;
}

void Engine::DisableDoomed(const std::vector<Ref<GameObject>>& doomed, std::size_t first) {
    for (std::size_t i = first; i < doomed.size(); ++i) {
        GameObject* o = doomed[i].Get();
        if (!o) continue;
        for (auto& c : o->components_) {
            c->destroyMarked_ = true;
            routines_.StopAll(*c);
        }
        // Copied as Refs because OnDisable may add or remove components while the loop runs.
        std::vector<Ref<Component>> comps(o->components_.size());
        for (std::size_t k = 0; k < comps.size(); ++k)
            comps[k] = o->components_[k].get();
        for (auto& cr : comps)
            if (Component* c = cr.Get()) Disable(*c);
    }
    // OnDestroy, children before parents.
    for (std::size_t i = doomed.size(); i-- > first;) {
        GameObject* o = doomed[i].Get();
        if (!o) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
        for (auto& cr : comps) {
            Component* c = cr.Get();
            if (c && c->awoken_ && c != o->transform_) Invoke(*c, &Component::OnDestroy);
        }
    }
}

// Takes the object out of a parent that stays, or out of its scene's roots, and lets go of
// children that another deletion in progress takes.
void Engine::Unlink(GameObject& go, std::uint64_t deletion) {
    Transform& t = *go.transform_;
    // Links inside the same deletion are left alone, since both ends go away. A parent that stays
    // must forget this object, and a child taken by another deletion loses its parent_ link, which
    // would otherwise dangle.
    if (!t.parent_) {
        RemoveRoot(go);
    } else if (t.parent_->gameObject().deletion_ != deletion) {
        t.parent_->RemoveChild(&t);
        t.parent_ = nullptr;
    }
    for (Transform* child : t.children_)
        if (child->gameObject().deletion_ != deletion) child->parent_ = nullptr;
    Transform::Touch();
}

void Engine::DeleteObject(GameObject& go) {
    if (go.deletion_ != 0) return;  // already going (a destroy from its own callbacks)
    DeleteBatch batch(*this);
    // The number tells this deletion apart from one running further up the call stack or started
    // by its callbacks.
    const std::uint64_t deletion = nextDeletion_++;
    go.deletion_ = deletion;
    go.destroyMarked_ = true;
    std::vector<Ref<GameObject>> doomed{Ref<GameObject>(&go)};
    CollectDoomed(doomed, deletion);
    // The callbacks may create children under doomed objects or move objects there: those
    // go too, with their own callbacks.
    for (std::size_t first = 0; first < doomed.size();) {
        // Each round handles only the entries added since the one before; the loop ends when the
        // callbacks have added none.
        std::size_t end = doomed.size();
        DisableDoomed(doomed, first);
        first = end;
        CollectDoomed(doomed, deletion);
    }
    // All objects are unlinked before any is freed, because Unlink reads parents and children.
    for (auto& r : doomed)
        if (GameObject* o = r.Get()) Unlink(*o, deletion);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o) continue;
        for (auto& c : o->components_)
            Unregister(*c);
        // ownerIndex_ is still right because the open batch holds back compaction. The components
        // are cleared while `dying` still holds their object.
        std::unique_ptr<GameObject> dying = std::move(objects_[o->ownerIndex_]);
        objectHoles_ = true;
        dying->components_.clear();
    }
}

void Engine::DestroyAll() {
    DeleteBatch batch(*this);
    std::vector<Ref<GameObject>> roots;
    for (auto& go : objects_)
        if (go && !go->transform().parent()) roots.emplace_back(go.get());
    for (auto& r : roots)
        if (GameObject* go = r.Get()) DeleteObject(*go);
    pendingDestroy_.clear();
    orphanRoots_.clear();
}

void Engine::Reparent(Transform& t, Transform* newParent) {
    GameObject& go = t.gameObject();
    int handle = go.sceneHandle_;
    if (t.parent_) {
        // A child's own handle may be out of date, so it is read from the root before the link is
        // cut. A child moved to the top level stays in that scene.
        handle = t.root().gameObject().sceneHandle_;
        t.parent_->RemoveChild(&t);
    } else {
        RemoveRoot(go);
    }
    t.parent_ = newParent;
    Transform::Touch();
    if (newParent)
        newParent->children_.push_back(&t);
    else
        AddRoot(go, handle);
}

void Engine::AddRoot(GameObject& go, int handle) {
    go.sceneHandle_ = handle;
    if (handle == 0)
        orphanRoots_.emplace_back(&go);
    else
        scenes_.roots[handle].push_back(&go);
}

void Engine::RemoveRoot(GameObject& go) {
    auto it = scenes_.roots.find(go.sceneHandle_);
    if (it == scenes_.roots.end()) return;
    auto& roots = it->second;
    // From the back: objects made last are most often the ones destroyed.
    auto found = std::find(roots.rbegin(), roots.rend(), &go);
    // base() points one past the element found: for B in A, B, C it gives C, and stepping once
    // more first gives B.
    if (found != roots.rend()) roots.erase(std::next(found).base());
}

// The scene a new root joins: the active one, made when none is loaded. While the active
// scene unloads (or every scene does, for a single load) new roots wait with no scene (0).
int Engine::ActiveSceneForNewRoots() {
    if (replacingScenes_ || (unloadingHandle_ != 0 && scenes_.activeHandle == unloadingHandle_))
        return 0;
    if (scenes_.activeHandle == 0) {
        int handle = scenes_.nextHandle++;
        scenes_.loaded.push_back({handle, "Untitled"});
        scenes_.activeHandle = handle;
    }
    return scenes_.activeHandle;
}

void Engine::AdoptOrphans() {
    if (orphanRoots_.empty()) return;
    // The list is taken out first because AddRoot may put a root back among the orphans. Those
    // destroyed, reparented or placed in a scene meanwhile are left out.
    auto orphans = std::move(orphanRoots_);
    orphanRoots_.clear();
    for (auto& r : orphans) {
        GameObject* go = r.Get();
        if (go && !go->transform_->parent_ && go->sceneHandle_ == 0)
            AddRoot(*go, ActiveSceneForNewRoots());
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
    // Clamped after the removal, so the index counts among the remaining roots: moving A in A, B,
    // C to 5 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &t.gameObject());
}

void Engine::DontDestroyOnLoad(GameObject& go) {
    if (go.transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects ('" + go.name + "')");
        return;
    }
    if (go.sceneHandle_ == SceneState::PersistentHandle) return;
    RemoveRoot(go);
    go.sceneHandle_ = SceneState::PersistentHandle;
    scenes_.roots[SceneState::PersistentHandle].push_back(&go);
}

// ---------------------------------------------------------------- scenes

void Engine::ApplyPendingSceneLoads() {
    // Callbacks may request more loads or unloads, so rounds go on until both queues are empty.
    // Within a round, unloads come first.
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
    // A copy, since callbacks can change scenes_.loaded and the event needs the scene after its
    // entry is gone.
    Scene scene = *it;
    {
        DeleteBatch batch(*this);
        int outer = unloadingHandle_;
        unloadingHandle_ = handle;
        // Roots that join the scene meanwhile (children detached by callbacks) go too.
        for (;;) {
            auto roots = scenes_.roots.find(handle);
            if (roots == scenes_.roots.end() || roots->second.empty()) break;
            std::vector<Ref<GameObject>> refs(roots->second.begin(), roots->second.end());
            // Cleared before the deletions, so whatever is in the list afterwards joined during
            // callbacks and is handled in the next pass.
            roots->second.clear();
            for (auto& r : refs)
                if (GameObject* go = r.Get()) DeleteObject(*go);
        }
        unloadingHandle_ = outer;
    }
    scenes_.roots.erase(handle);
    scenes_.loaded.erase(std::find_if(scenes_.loaded.begin(), scenes_.loaded.end(),
                                      [&](const Scene& s) { return s.handle == handle; }));
    if (scenes_.activeHandle == handle)
        scenes_.activeHandle = scenes_.loaded.empty() ? 0 : scenes_.loaded.front().handle;
    // During a single load orphans wait for the new scene, and LoadSceneNow adopts them.
    if (!replacingScenes_) AdoptOrphans();
    Guard([&] { SceneManager::sceneUnloaded.Raise(scene); });
}

void Engine::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
    if (!builder) return;
    if (mode == LoadSceneMode::Single) {
        replacingScenes_ = true;
        auto loaded = scenes_.loaded;
        for (auto& s : loaded)
            UnloadScene(s.handle);
        replacingScenes_ = false;
    }
    Scene scene{scenes_.nextHandle++, name};
    scenes_.loaded.push_back(scene);
    int previousActive = scenes_.activeHandle;
    // Active during the build, even for an additive load, so new roots join it. Afterwards an
    // additive load gives the role back, unless there was no active scene before.
    scenes_.activeHandle = scene.handle;
    AdoptOrphans();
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
    // The pose is set after Instantiate returns, so callbacks that ran inside it have seen the
    // earlier one.
    if (go) go->transform().SetPositionAndRotation(position, rotation);
    return go;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    if (original.templateName().empty()) {
        Debug::LogError("Instantiate: '" + original.name +
                        "' was not made from a template and cannot be cloned");
        return nullptr;
    }
    // Builds a fresh object from the same template; changes made to the original since then are
    // not carried over.
    return Instantiate(original.templateName(), parent);
}

}  // namespace engine
