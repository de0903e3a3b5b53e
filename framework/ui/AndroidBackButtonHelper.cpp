/*
 * Turns a press of the escape key into onBackPressed; the view variant overrides Execute to hold
 * the event back until its screen is open.
 */
#include "framework/ui/AndroidBackButtonHelper.h"

#include "engine/input/Input.h"
#include "framework/ui/UIView.h"

void AndroidBackButtonHelper::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Execute();
}

void AndroidBackButtonHelper::Execute() {
    onBackPressed.Invoke();
}

void AndroidBackButtonUIView::Start() {
    _uiScreen = GetComponent<UIView>();
}

void AndroidBackButtonUIView::Execute() {
    UIView* view = _uiScreen.Get();
    // With no view there is nothing to wait for, so the event fires.
    if (!view || !waitForScreenToOpen || view->State() == UIView::AnimState::Open)
        onBackPressed.Invoke();
}
