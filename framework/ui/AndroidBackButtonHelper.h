#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

class UIView;

// Runs Execute() in every frame in which the back key (escape) went down.
class AndroidBackButtonHelper : public engine::Behaviour {
public:
    void Update() override;
    virtual void Execute();

    // Designer-wired listeners, called in order.
    std::vector<std::function<void()>> onBackPressed;

protected:
    void InvokeBackPressed();
};

// Reacts to the back key only once its view has finished opening (unless told not to wait).
class AndroidBackButtonUIView : public AndroidBackButtonHelper {
public:
    void Start() override;
    void Execute() override;

    bool waitForScreenToOpen = true;

private:
    engine::Ref<UIView> _uiScreen;
};
