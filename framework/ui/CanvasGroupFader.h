#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

// Fades the canvas group of its own object in and out over scaled time; a group faded to 0
// is uninteractable from the moment the fade starts. One timed fade runs at a time: a new
// fade ends the running one where it stands (the running fade's flag and routine are done
// with before the new one begins). OnFadeIn / OnFadeOut follow only timed fades that reach
// their end. Disabling the fader ends the running fade at once at its target without an
// event; a fade started while the fader is disabled (its object active) runs as timed.
class CanvasGroupFader : public engine::Behaviour {
public:
    using CanvasFadeDelegate = std::function<void()>;

    float fadeDuration = 0.2f;  // seconds, of FadeIn and FadeOut
    float targetAlpha = 1;      // the opacity of the faded-in group
    engine::Event<> OnFadeIn;
    engine::Event<> OnFadeOut;

    bool isFading() const { return fading; }
    // The opacity the group was last sent to; targetAlpha when the fader wakes, so a first
    // FadeIn does nothing until a FadeOut or another target was set.
    float lastTargetAlpha() const { return lastTarget; }

    // Nothing when `toAlpha` is the last target. A duration of 0 or less, or NaN, or an
    // inactive object sets the alpha at once and raises no event. Logs an error when the object
    // has no canvas group.
    void FadeTo(float toAlpha, float duration);
    void FadeIn() { FadeTo(targetAlpha, fadeDuration); }
    void FadeOut() { FadeTo(0, fadeDuration); }
    void FadeInOverDuration(float duration) { FadeTo(targetAlpha, duration); }
    void FadeOutOverDuration(float duration) { FadeTo(0, duration); }

    void Awake() override { lastTarget = targetAlpha; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* Group();
    void StopFade();
    void SetAt(float alpha);
    engine::Routine CR_Fade(float fromAlpha, float toAlpha, float duration);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float lastTarget = 1;
    bool fading = false;
    engine::RoutineHandle fadeRoutine;
};
