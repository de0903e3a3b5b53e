#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Fwd.h"

namespace engine {

// The root of a tree of interface objects. A root canvas in a screen-space mode drives its own
// rect: it covers the screen (CanvasScreen) divided by the scale factor and is scaled by that
// factor, so the world space of every widget below it is the screen's pixel space. Raycasts
// and drawing order follow the canvas sort order (higher on top; equal orders: the canvas made
// later on top), then the hierarchy order below it (later siblings on top). A nested canvas
// joins its parent's order unless it overrides sorting. The object needs a RectTransform
// (create it with GameObject::CreateWith<RectTransform>).
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera that draws a ScreenSpaceCamera canvas (and answers the game's "UI camera"
    // questions). Widgets lay out in screen pixels in both modes, so conversions ignore it.
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;  // a nested canvas with its own sort order

    // The applied scale: the scaler's result, else the factor set here (1 by default). A
    // nested canvas reads its root's.
    float scaleFactor() const;
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    RectTransform* rectTransform() const;
    // Sort order that decides this canvas's place among the drawn canvases.
    int EffectiveSortingOrder();
    // The canvas that starts this canvas's drawing order (itself when root or overriding).
    Canvas& SortingRoot();

    // Lays a root canvas out on the screen again (the engine calls it when the screen or the
    // scaler changes).
    void Refresh();

    void Awake() override;
    void OnEnable() override;

private:
    float ownScaleFactor_ = 1;
    float appliedScale_ = 1;
};

// Scales a root canvas to the screen.
//   ConstantPixelSize    the scale factor set here
//   ScaleWithScreenSize  2 ^ lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), match):
//                        match 0 follows the width, 1 the height
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution);  // components below 1 are raised to 1
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);  // at least 0.01

    float ComputeScale(Vector2 screen) const;

    void OnEnable() override { RefreshCanvas(); }
    void OnDisable() override { RefreshCanvas(); }

private:
    void RefreshCanvas();

    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    Vector2 reference_{800, 600};
    float match_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine
