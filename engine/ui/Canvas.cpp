/*
 * Lays root canvases out on the screen and finds the canvas that rules another's scale or sort
 * order. The scale and scaler setters end in Canvas::Refresh, which picks the scale, keeps it in
 * appliedScale_ and writes the rect; a nested canvas reads its root's value instead.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Starts at the parent, so a canvas never finds itself or another canvas on its own object.
Canvas* EnabledCanvasAbove(const Transform& t) {
    for (Transform* p = t.parent(); p; p = p->parent())
        for (Canvas* c : p->gameObject().GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

}  // namespace

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

bool Canvas::isRootCanvas() const {
    return EnabledCanvasAbove(transform()) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = EnabledCanvasAbove(root->transform()))
        root = above;
    return *root;
}

// Climbs until a canvas overrides sorting or has no enabled canvas above, so a nested canvas's own
// sortingOrder counts only when it overrides.
Canvas& Canvas::SortingRoot() {
    Canvas* canvas = this;
    while (!canvas->overrideSorting) {
        Canvas* above = EnabledCanvasAbove(canvas->transform());
        if (!above) break;
        canvas = above;
    }
    return *canvas;
}

int Canvas::EffectiveSortingOrder() {
    return SortingRoot().sortingOrder;
}

float Canvas::scaleFactor() const {
    Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    return root.appliedScale_;
}

void Canvas::SetScaleFactor(float factor) {
    ownScaleFactor_ = std::max(factor, 0.01f);
    Refresh();
}

void Canvas::Awake() {
    if (!rectTransform())
        Debug::LogError("Canvas on '" + name() +
                        "' needs a RectTransform: create the object with "
                        "GameObject::CreateWith<RectTransform>");
}

void Canvas::OnEnable() {
    Refresh();
}

void Canvas::Refresh() {
    RectTransform* rect = rectTransform();
    // Nested canvases leave here, keeping their rect as it was laid out by hand.
    if (!rect || !isActiveAndEnabled() || !isRootCanvas()) return;
    CanvasScaler* scaler = GetComponent<CanvasScaler>();
    Vector2 screen = CanvasScreen::size();
    appliedScale_ =
        scaler && scaler->isActiveAndEnabled() ? scaler->ComputeScale(screen) : ownScaleFactor_;
    // Size times scale gives the screen again: a 1080 x 1920 screen at scale 2 makes a 540 x 960
    // rect, centred at (540, 960).
    rect->SetAnchorMin(Vector2::zero());
    rect->SetAnchorMax(Vector2::zero());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / appliedScale_);
    rect->SetLocalScale({appliedScale_, appliedScale_, appliedScale_});
    rect->SetRotation(Quaternion::identity());
    rect->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    RefreshCanvas();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    reference_ = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    RefreshCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor_ = std::max(factor, 0.01f);
    RefreshCanvas();
}

// The mix is made on logarithms so that doubling and halving cancel out: with ratios 2 and 0.5 and
// match 0.5, the logs 1 and -1 average to 0 and the scale is 1.
float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    float logWidth = std::log2(screen.x / reference_.x);
    float logHeight = std::log2(screen.y / reference_.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match_));
}

void CanvasScaler::RefreshCanvas() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace engine
