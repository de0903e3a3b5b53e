#include "framework/ui/UIView.h"

#include "engine/core/GameObject.h"
#include "framework/ui/ScreenManager.h"

int UIView::OpenParamId() {
    static const int id = engine::Animator::StringToHash(OPEN_PARAM_NAME);
    return id;
}

int UIView::FocusParamId() {
    static const int id = engine::Animator::StringToHash(FOCUS_PARAM);
    return id;
}

void UIView::Init() {
    if (isInitialized) return;
    animator = GetComponent<engine::Animator>();
    screenManager = GetComponentInParent<ScreenManager>();
    isInitialized = true;
}

void UIView::Awake() {
    if (!isInitialized) Init();
}

void UIView::OnEnable() {
    if (!isInitialized) Init();
}

UIView::~UIView() {
    if (ScreenManager* stack = screenManager.Get()) stack->Forget(this);
}

ScreenManager* UIView::GetScreenManager() {
    if (!isInitialized) Init();
    return screenManager.Get();
}

void UIView::SetParam(int hash, bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(hash, value);
}

bool UIView::StillIn(const char* stateName, bool previous) const {
    engine::Animator* a = animator.Get();
    if (!a) return false;
    if (a->IsInTransition(0)) return previous;
    return a->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

void UIView::Enter() {
    transform().SetAsLastSibling();
    gameObject().SetActive(true);
    StartRoutine(CR_Open());
    OnShowing.Raise();
}

engine::Routine UIView::CR_Open() {
    animationState = AnimState::Opening;
    SetParam(OpenParamId(), true);
    SetParam(FocusParamId(), true);
    bool isOpening = true;
    co_await engine::WaitForEndOfFrame{};
    for (;;) {
        isOpening = StillIn(OPENING_STATE_NAME, isOpening);
        engine::Animator* a = animator.Get();
        bool isOpen = a && a->GetBool(OpenParamId());
        if (!(isOpening && isOpen)) break;
        co_await engine::WaitForEndOfFrame{};
    }
    animationState = AnimState::Open;
    OnShow.Raise();
}

void UIView::Exit() {
    StartRoutine(CR_Close());
    OnHiding.Raise();
}

engine::Routine UIView::CR_Close() {
    animationState = AnimState::Closing;
    SetParam(OpenParamId(), false);
    SetParam(FocusParamId(), true);
    bool isClosing = true;
    co_await engine::WaitForEndOfFrame{};
    auto isOpen = [this] {
        engine::Animator* a = animator.Get();
        return a && a->GetBool(OpenParamId());
    };
    for (;;) {
        isClosing = StillIn(CLOSING_STATE_NAME, isClosing);
        if (!(isClosing && !isOpen())) break;
        co_await engine::WaitForEndOfFrame{};
    }
    animationState = AnimState::Closed;
    OnHide.Raise();
    if (!isOpen()) gameObject().SetActive(false);
}

void UIView::Refocus(IViewState*) {
    SetParam(FocusParamId(), true);
    OnRefocus.Raise();
}

void UIView::Defocus(IViewState*) {
    SetParam(FocusParamId(), false);
    OnDefocus.Raise();
}

void UIView::OpenSelf(bool openOnTop) {
    ScreenManager* stack = GetScreenManager();
    if (!stack) return;
    if (openOnTop)
        stack->PushView(this);
    else
        stack->GoToView(this);
}

void UIView::CloseSelf() {
    ScreenManager* stack = GetScreenManager();
    if (!stack) return;
    if (stack->IsActiveView(this))
        stack->PopView();
    else
        stack->RemoveView(this);
}

bool UIView::IsFocused() {
    return IsActiveView();
}

bool UIView::IsActiveView() {
    ScreenManager* stack = GetScreenManager();
    return stack && stack->IsActiveView(this);
}

bool UIView::IsActiveOrCovered() {
    ScreenManager* stack = GetScreenManager();
    return stack && stack->IsActiveOrCovered(this);
}
