/*
 * The free functions that create tweens and sequences and act on them in bulk. Each gets the
 * manager from the running engine; without one, creators return an empty handle, queries give a
 * neutral answer and setters do nothing. Kills and queries pass the manager a test to run on its
 * top-level tweens, so a tween inside a sequence is not matched by itself.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

template <TweenValue T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, std::type_identity_t<T> endValue,
         float duration) {
    return detail::MakeTweener(
        std::make_unique<detail::ValueDriver<T>>(std::move(getter), std::move(setter), endValue),
        duration);
}

// The template's body is in this source file, so To links only for the types instantiated here; a
// new value type needs its own line.
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
           float duration) {
    // The colour is read again on each write and only its alpha replaced, so a change to red,
    // green or blue during the fade is kept.
    return To<float>([getter] { return getter().a; },
                     [getter, setter](float alpha) { setter(getter().WithAlpha(alpha)); }, endAlpha,
                     duration);
}

Sequence NewSequence() {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return Sequence();
    auto core = std::make_shared<detail::SequenceCore>();
    // Registered like any tweener, so the sequence takes its place in the manager's order of
    // creation.
    manager->Add(core);
    return Sequence(core);
}

namespace {

bool MatchesObject(const detail::TweenCore& t, const Object& object) {
    // An object can be tied to a tween as its target or as its id, and either one matches.
    return t.IsTarget(object) || (t.hasObjectId && t.objectId == object.Id());
}

}  // namespace

int Kill(std::string_view id, bool complete) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return 0;
    // Tweens without an id hold an empty string, so an empty argument must match nothing or it
    // would kill all of them.
    return manager->Kill([id](const detail::TweenCore& t) { return !id.empty() && t.id == id; },
                         complete);
}

int Kill(const Object& targetOrId, bool complete) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return 0;
    return manager->Kill([&](const detail::TweenCore& t) { return MatchesObject(t, targetOrId); },
                         complete);
}

int KillAll(bool complete) {
    TweenManager* manager = TweenManager::Current();
    // Counts top-level tweens, so a sequence adds 1 however many tweens it holds.
    return manager ? manager->Kill([](const detail::TweenCore&) { return true; }, complete) : 0;
}

bool IsTweening(std::string_view id) {
    TweenManager* manager = TweenManager::Current();
    return manager &&
           manager->Any([id](const detail::TweenCore& t) { return !id.empty() && t.id == id; });
}

bool IsTweening(const Object& targetOrId) {
    TweenManager* manager = TweenManager::Current();
    return manager &&
           manager->Any([&](const detail::TweenCore& t) { return MatchesObject(t, targetOrId); });
}

int ActiveCount() {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->ActiveCount() : 0;
}

void SetDefaultEase(Ease ease) {
    // Unset and INTERNAL_Custom are not kept as defaults; both turn into OutQuad, so a new tween
    // always starts with a built-in ease.
    if (TweenManager* manager = TweenManager::Current())
        manager->defaultEase =
            ease == Ease::Unset || ease == Ease::INTERNAL_Custom ? Ease::OutQuad : ease;
}

Ease DefaultEase() {
    TweenManager* manager = TweenManager::Current();
    // The fallback equals the manager's initial default, so callers get the same answer before an
    // engine runs.
    return manager ? manager->defaultEase : Ease::OutQuad;
}

void SetDefaultAutoKill(bool autoKill) {
    // Read when a tween is added, so tweens that already exist keep their setting.
    if (TweenManager* manager = TweenManager::Current()) manager->defaultAutoKill = autoKill;
}

}  // namespace engine::tween
