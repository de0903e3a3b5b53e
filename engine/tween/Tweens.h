#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

// Making and finding tweens of the running engine. Each maker returns a handle to a new
// playing tween (see Tween); without a running engine it logs an error and returns an empty
// handle.
namespace engine::tween {

template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

// A value through a getter and a setter, from the value the getter gives when the tween
// starts to `endValue`. The functions are called only while the tween runs; give the tween a
// target (SetTarget) when they reach into an engine object, so it dies with the object.
template <TweenValue T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, std::type_identity_t<T> endValue,
         float duration);

// The alpha of a colour through a getter and a setter; the other channels stay as they are.
Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
           float duration);

// An engine object with a colour: `Color color() const` and `void SetColor(Color)`.
template <typename T>
concept Colored = std::derived_from<T, Object> && requires(T& t, const T& ct, Color c) {
    { ct.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

// Fade and tint of a coloured object; the object is the tween's target.
template <Colored T>
Tween Fade(T& target, float endAlpha, float duration) {
    Ref<T> ref(&target);
    return Fade([ref] { return ref ? Color(ref->color()) : Color{}; },
                [ref](Color c) {
                    if (ref) ref->SetColor(c);
                },
                endAlpha, duration)
        .SetTarget(target);
}

template <Colored T>
Tween Tint(T& target, Color endColor, float duration) {
    Ref<T> ref(&target);
    return To<Color>([ref] { return ref ? Color(ref->color()) : Color{}; },
                     [ref](Color c) {
                         if (ref) ref->SetColor(c);
                     },
                     endColor, duration)
        .SetTarget(target);
}

// An empty sequence to build with Append, Join, Insert...
Sequence NewSequence();

// Kill the top-level tweens with this string id, or with this object as target or object id,
// or all; with `complete` each is completed (callbacks included) before it is killed.
// Tweens inside sequences are not matched. Returns how many were killed.
int Kill(std::string_view id, bool complete = false);
int Kill(const Object& targetOrId, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(std::string_view id);
bool IsTweening(const Object& targetOrId);
int ActiveCount();

// The ease and auto-kill setting tweens get when made (defaults: OutQuad, on). They belong to
// the running engine.
void SetDefaultEase(Ease ease);
Ease DefaultEase();
void SetDefaultAutoKill(bool autoKill);

}  // namespace engine::tween
