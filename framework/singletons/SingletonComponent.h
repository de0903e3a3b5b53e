#pragma once

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace Brightforge::Utils {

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
        if (T* existing = instance.Get(); existing && existing != static_cast<T*>(this)) {
            engine::Destroy(&gameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        if (surviveSceneLoads && !transform().parent()) engine::DontDestroyOnLoad(gameObject());
        Init();
        return true;
    }

    bool shuttingDown = false;

private:
    static inline engine::Ref<T> instance;
};

}  // namespace Brightforge::Utils
