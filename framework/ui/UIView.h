#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "framework/ui/IViewState.h"

class ScreenManager;

// Base of every screen and popup: opened and closed through its animator ("IsOpen",
// "IsFocused"; states "Opening" and "Closing") on the ScreenManager of its canvas.
class UIView : public engine::Behaviour, public IViewState {
public:
    enum class AnimState { Closed = 0, Closing = 1, Open = 2, Opening = 3 };

    static constexpr const char* FOCUS_PARAM = "IsFocused";
    static constexpr const char* OPEN_PARAM_NAME = "IsOpen";
    static constexpr const char* OPENING_STATE_NAME = "Opening";
    static constexpr const char* CLOSING_STATE_NAME = "Closing";

    std::string Name() const override { return gameObject().name; }
    virtual bool OpenOnTopDefault() const { return true; }
    virtual void Init();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Enter() override;
    void Exit() override;
    void Refocus(IViewState* fromState) override;
    void Defocus(IViewState* toState) override;
    virtual void OpenSelf() { OpenSelf(OpenOnTopDefault()); }
    virtual void OpenSelf(bool openOnTop);
    virtual void CloseSelf();

    ScreenManager* GetScreenManager();
    AnimState State() const { return animationState; }
    bool HasFinishedOpening() const { return animationState == AnimState::Open; }
    bool HasFinishedClosing() const { return animationState == AnimState::Closed; }
    bool IsFocused();
    bool IsActiveView();
    bool IsActiveOrCovered();

    engine::Event<> OnShowing, OnShow, OnHiding, OnHide, OnRefocus, OnDefocus;

protected:
    engine::Routine CR_Open();
    engine::Routine CR_Close();
    // The base layer's current state is `stateName`, read only outside transitions.
    bool StillIn(const char* stateName, bool previous) const;

    engine::Ref<ScreenManager> screenManager;
    engine::Ref<engine::Animator> animator;
    AnimState animationState = AnimState::Closed;
    bool isInitialized = false;

private:
    void SetParam(int hash, bool value);
    static int OpenParamId();
    static int FocusParamId();
};
