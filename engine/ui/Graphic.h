#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Fwd.h"

namespace engine {

// A component on an object above a graphic that can refuse raycasts at some screen points
// (a mask outside its rect). Consulted for every graphic below it.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

// Base of everything a canvas draws. Two colours multiply into what shows: `color`, set by
// code and tweens, and the renderer colour that cross-fades and selectable tints animate.
// A graphic takes raycasts when it is active and enabled, a raycast target, the point lies in
// its rect, every canvas group above lets raycasts through and every filter above accepts
// the point. Alpha plays no part: a fully transparent graphic still blocks.
class Graphic : public Behaviour {
public:
    bool raycastTarget = true;

    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }

    Color rendererColor() const { return rendererColor_; }
    void SetRendererColor(Color c);  // stops a running cross-fade
    float rendererAlpha() const { return rendererColor_.a; }
    void SetRendererAlpha(float alpha);  // stops a running cross-fade

    // Fades the renderer alpha (or colour) to the target over `duration` seconds of scaled or
    // unscaled time, advancing once a frame in the routine phase. A new fade replaces a
    // running one. With no duration, or on an inactive object, the target applies at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    bool IsFading() const { return fade_.IsRunning(); }

    // color.a x renderer alpha x the canvas groups' alpha.
    float EffectiveAlpha() const;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above it.
    Canvas* canvas() const;

    virtual bool Raycast(Vector2 screenPoint) const;

    void Awake() override;

private:
    Routine Fade(Color from, Color to, float duration, bool ignoreTimeScale);
    void StartFade(Color target, float duration, bool ignoreTimeScale);

    Color color_ = Color::white();
    Color rendererColor_ = Color::white();
    RoutineHandle fade_;
};

}  // namespace engine
