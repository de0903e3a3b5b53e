#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

// A part of a game object. The engine calls these hooks, all on the main thread:
//
//   Awake            once, when the object is first active in the hierarchy (at AddComponent,
//                    Instantiate, scene load or the first SetActive(true))
//   OnEnable         right after Awake, and whenever it becomes enabled and active again
//   Start            once, in the start phase of the next frame, before the first Update
//   FixedUpdate      every fixed step (physics callbacks follow the step)
//   Update           every frame, once started
//   LateUpdate       every frame after routines have resumed
//   OnDisable        when disabled, deactivated or about to be destroyed
//   OnDestroy        when destroyed (children before parents), only if it had woken
//   OnApplicationPause/Focus/Quit   reach every live, woken component
//
// Wake, enable and start follow ExecutionOrder() (lower first), then creation order.
// Exceptions escaping a hook are caught by the engine and logged.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    // Behaviours can be switched off; plain components are always enabled.
    virtual bool IsBehaviour() const { return false; }
    bool enabled() const { return enabled_; }
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Starts a routine owned by this component: it runs at once up to its first wait and
    // stops when the object is deactivated or destroyed. Logs an error and returns an empty
    // handle when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    bool IsAwoken() const { return awoken_; }
    bool IsStarted() const { return started_; }

protected:
    Component() = default;
    void SetEnabledFlag(bool on);

private:
    friend class Engine;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    std::uint64_t sequence_ = 0;     // creation order
    std::size_t registryIndex_ = 0;  // in the engine's component list
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool started_ = false;
    bool startQueued_ = false;
};

// A component that can be enabled and disabled.
class Behaviour : public Component {
public:
    bool IsBehaviour() const override { return true; }
    void SetEnabled(bool on) { SetEnabledFlag(on); }
};

}  // namespace engine
