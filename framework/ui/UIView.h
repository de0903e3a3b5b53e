#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "framework/ui/IViewState.h"

class ScreenManager;

// Base of every screen and popup: opened and closed through its animator ("IsOpen",
// "IsFocused"; states "Opening" and "Closing") on the ScreenManager of its canvas.
//
// Conventions for screens:
// - Once-only reactions to the view's own events (do X the first time it shows) keep their
//   Subscription as a member of the component that subscribes, and reset it in the handler:
//       shown = view.OnShow.Subscribe([this] { shown.Reset(); Reveal(); });
//   A view that never shows then leaks nothing, since the member dies with its owner. Never
//   park a subscription in a heap cell that only the handler frees.
// - A routine that others wait on is kept as the engine::RoutineHandle that StartRoutine
//   returns. IsRunning() reads true while it runs and false once it has finished or been
//   stopped (also when it finished within StartRoutine); an empty handle reads false. Do not
//   mirror it with a bool set at the routine's start, which stays true when the routine is
//   stopped from outside.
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

    // Leaves its stack whatever a subclass's destroy handler does.
    ~UIView() override;

    void Awake() override;
    void OnEnable() override;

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
