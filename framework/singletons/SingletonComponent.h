#pragma once

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace Brightforge::Utils {

// The single-instance step shared by every single-instance base: a newcomer whose type
// already has a live instance destroys its whole object; otherwise it becomes the instance
// and, at the root of its scene and with `surviveSceneLoads`, survives scene loads.
// Returns whether `self` is now the instance.
template <typename T>
bool ClaimSingleton(engine::Ref<T>& instance, T& self, bool surviveSceneLoads) {
    if (T* existing = instance.Get(); existing && existing != &self) {
        engine::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    if (surviveSceneLoads && !self.transform().parent())
        engine::DontDestroyOnLoad(self.gameObject());
    return true;
}

// Base of every manager: one instance per type T. The first T to wake becomes the instance
// and runs Init() once; a later one destroys its whole object at its wake. `Instance()` never
// creates anything and reads empty once the instance's object is destroyed.
template <typename T>
class SingletonComponent : public engine::Behaviour {
public:
    static T* Instance() { return instance.Get(); }

    void Awake() override {
        if (!engine::Application::isPlaying()) return;
        InitSingleton(dontDestroyOnLoad);
    }
    // Overrides call the base first, so `shuttingDown` is set before derived work.
    void OnApplicationQuit() override { shuttingDown = true; }
    void OnDestroy() override { shuttingDown = true; }
    virtual void Init() {}

    bool dontDestroyOnLoad = true;

protected:
    // Returns whether this component became the instance.
    bool InitSingleton(bool surviveSceneLoads) {
        if (!ClaimSingleton(instance, static_cast<T&>(*this), surviveSceneLoads)) return false;
        Init();
        return true;
    }

    bool shuttingDown = false;

private:
    static inline engine::Ref<T> instance;
};

}  // namespace Brightforge::Utils
