/*
 * Brings a canvas group's alpha to a target, either at once or through a routine that steps it
 * each frame. The last target ties the parts together: FadeTo compares against it to drop repeated
 * requests, and OnDisable snaps the group to it.
 */
#include "framework/ui/CanvasGroupFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::CanvasGroup;

engine::CanvasGroup* CanvasGroupFader::Group() {
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
    return _canvasGroup.Get();
}

void CanvasGroupFader::FadeTo(float toAlpha, float duration) {
    if (toAlpha == lastTarget) return;
    CanvasGroup* group = Group();
    if (!group) {
        engine::Debug::LogError("CanvasGroupFader '" + name() +
                                "': no canvas group on its object; add one to fade it");
        return;
    }
    // Comes after the group check, so a call that only logs the error leaves a running fade alone.
    StopFade();
    // A duration of 0 or less (or NaN) lands at once, and so does a fade on an inactive object,
    // which runs no routines. A fader that is only disabled still runs its timed fade.
    if (!(duration > 0) || !gameObject().activeInHierarchy()) {
        group->SetAlpha(toAlpha);
        lastTarget = toAlpha;
    } else {
        // Starting from the group's present alpha keeps a reversal smooth: a fade-out stopped at
        // 0.5 fades in from 0.5, over the full duration.
        fadeRoutine = StartRoutine(CR_Fade(group->alpha(), toAlpha, duration));
    }
    group->SetInteractable(toAlpha != 0);
}

engine::Routine CanvasGroupFader::CR_Fade(float fromAlpha, float toAlpha, float duration) {
    fading = true;
    lastTarget = toAlpha;
    float t = 0;
    // A duration of 0.2 gives a speed of 5, so a frame of 0.02 s advances t by 0.1.
    const float speed = 1 / duration;
    SetAt(fromAlpha);
    co_await engine::WaitForNextFrame{};
    for (t += engine::Time::deltaTime() * speed; t < 1; t += engine::Time::deltaTime() * speed) {
        SetAt(fromAlpha + (toAlpha - fromAlpha) * t);
        co_await engine::WaitForNextFrame{};
    }
    // The loop leaves once t reaches 1 without drawing that step, so the exact target is set here.
    SetAt(toAlpha);
    // Cleared before the event, so listeners already see isFading() as false.
    fading = false;
    if (toAlpha < fromAlpha)
        OnFadeOut.Raise();
    else
        OnFadeIn.Raise();
}

void CanvasGroupFader::SetAt(float alpha) {
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

void CanvasGroupFader::StopFade() {
    StopRoutine(fadeRoutine);
    fading = false;
}

void CanvasGroupFader::OnDisable() {
    StopFade();
    if (CanvasGroup* group = Group()) {
        group->SetAlpha(lastTarget);
        group->SetInteractable(lastTarget != 0);
    }
}

void CanvasGroupFader::OnDestroy() {
    OnFadeIn.Clear();
    OnFadeOut.Clear();
}
