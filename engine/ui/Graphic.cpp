/*
 * Keeps the renderer colour with its cross-fades and decides whether a graphic takes a raycast at
 * a screen point. At most one fade is live per graphic: a direct set and a new fade both stop the
 * routine in fade_ first, so two writers never compete for rendererColor_. The canvas and the
 * raycast filters are looked up along the parent chain on each call, so nothing needs refreshing
 * after a reparent.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(&transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

void Graphic::Awake() {
    if (!rectTransform())
        Debug::LogWarning("Graphic on '" + name() +
                          "' has no RectTransform: it takes no raycasts (create the object "
                          "with GameObject::CreateWith<RectTransform>)");
}

void Graphic::SetRendererColor(Color c) {
    // Stopped first, or the running fade would overwrite the new colour on its next frame.
    StopRoutine(fade_);
    rendererColor_ = c;
}

void Graphic::SetRendererAlpha(float alpha) {
    SetRendererColor(rendererColor_.WithAlpha(alpha));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StartFade(rendererColor_.WithAlpha(alpha), duration, ignoreTimeScale);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Keeps the alpha of this moment, so an alpha fade still in progress stays frozen where it
    // stands.
    if (!useAlpha) target.a = rendererColor_.a;
    StartFade(target, duration, ignoreTimeScale);
}

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale) {
    StopRoutine(fade_);
    if (duration <= 0 || !gameObject().activeInHierarchy()) {
        rendererColor_ = target;
        return;
    }
    // Starts from the colour shown now, so interrupting a fade causes no jump.
    fade_ = StartRoutine(Fade(rendererColor_, target, duration, ignoreTimeScale));
}

Routine Graphic::Fade(Color from, Color to, float duration, bool ignoreTimeScale) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await WaitForNextFrame{};
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The last ratio can pass 1 (0.2 s frames over 0.5 s give 0.4, 0.8, 1.2), so landing on
        // `to` depends on how Lerp treats such a ratio.
        rendererColor_ = Color::Lerp(from, to, elapsed / duration);
    }
}

float Graphic::EffectiveAlpha() const {
    return color_.a * rendererColor_.a * CanvasGroup::EffectiveAlpha(gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rect = rectTransform();
    if (!raycastTarget || !isActiveAndEnabled() || !rect) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint)) return false;
    if (!CanvasGroup::EffectiveBlocksRaycasts(gameObject())) return false;
    // The walk starts at the graphic's own object, so a filter beside it counts as well.
    for (Transform* t = &transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* filter = dynamic_cast<const RaycastFilter*>(c.get()))
                if (!filter->IsRaycastLocationValid(screenPoint)) return false;
    return true;
}

}  // namespace engine
