#pragma once

#include "framework/save/SaveableBehaviour.h"
#include "framework/singletons/SingletonComponent.h"

// A saveable that is also the single instance of its type. A duplicate destroys its object
// before it registers; the instance registers after its Init.
template <typename T>
class SaveableSingleton : public SaveableBehaviour {
public:
    static T* Instance() { return instance.Get(); }

    void Awake() override {
        if (!Brightforge::Utils::ClaimSingleton(instance, static_cast<T&>(*this),
                                                dontDestroyOnLoad))
            return;
        Init();
        SaveableBehaviour::Awake();
    }
    void OnApplicationQuit() override {}
    virtual void Init() {}

    bool dontDestroyOnLoad = true;

private:
    static inline engine::Ref<T> instance;
};
