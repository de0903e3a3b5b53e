#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

class UIView;

// Runs Execute() in every frame in which the back key (escape) went down.
class AndroidBackButtonHelper : public engine::Behaviour {
public:
    void Update() override;
    virtual void Execute();

    engine::EventList<> onBackPressed;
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
