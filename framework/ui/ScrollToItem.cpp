#include "framework/ui/ScrollToItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace Brightforge::UI {

namespace {
// A size difference of zero leaves the share open: it gives 0.
float Share(float diff, float contentSize, float viewSize) {
    float span = contentSize - viewSize;
    return span == 0 ? 0.0f : diff / span;
}
}  // namespace

void ScrollToItem::Initialise() {
    ListenToFingers();
    if (!_scrollRect) _scrollRect = GetComponent<engine::ScrollRect>();
    if (!_scrollTransform) _scrollTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (!_scrollContent && _scrollRect) _scrollContent = _scrollRect->content;
    initialized = true;
}

void ScrollToItem::ListenToFingers() {
    fingerUpdate_ =
        engine::Touch::OnFingerUpdate.Subscribe([this](const engine::Finger&) { StopScroll(); });
}

void ScrollToItem::OnEnable() {
    if (initialized) ListenToFingers();
}

void ScrollToItem::OnDisable() {
    fingerUpdate_.Reset();
}

void ScrollToItem::CentreOnItem(const engine::RectTransform& target) {
    if (!initialized) Initialise();
    if (!_scrollRect || !_scrollTransform || !_scrollContent || !maskTransform) {
        engine::Debug::LogError(
            gameObject().name +
            ": ScrollToItem needs a scroll view with a content rect and a mask rect; "
            "nothing was scrolled");
        return;
    }
    engine::Vector3 item =
        GetWorldPointInWidget(_scrollTransform.Get(), GetWidgetWorldPoint(target));
    engine::Vector3 window =
        GetWorldPointInWidget(_scrollTransform.Get(), GetWidgetWorldPoint(*maskTransform));
    engine::Vector3 diff = window - item;
    if (!_scrollRect->horizontal) diff.x = 0;
    if (!_scrollRect->vertical) diff.y = 0;

    const engine::Rect content = _scrollContent->rect();
    const engine::Rect view = _scrollTransform->rect();
    engine::Vector2 share(Share(diff.x, content.width, view.width),
                          Share(diff.y, content.height, view.height));
    engine::Vector2 position = _scrollRect->normalizedPosition() - share;
    if (_scrollRect->movementType != engine::ScrollRect::MovementType::Unrestricted)
        position = {engine::Mathf::Clamp01(position.x), engine::Mathf::Clamp01(position.y)};
    MoveTo(position);
}

void ScrollToItem::MoveTo(engine::Vector2 position) {
    engine::ScrollRect& scroll = *_scrollRect;
    if (snap) {
        scroll.SetNormalizedPosition(position);
        scroll.onValueChanged.Invoke(position);
        return;
    }
    StopScroll();
    engine::Ref<engine::ScrollRect> ref(&scroll);
    scrollTween_ = engine::tween::To<engine::Vector2>(
                       [ref] { return ref ? ref->normalizedPosition() : engine::Vector2(); },
                       [ref](engine::Vector2 v) {
                           if (ref) ref->SetNormalizedPosition(v);
                       },
                       position, tweenTime)
                       .SetTarget(scroll);
}

void ScrollToItem::StopScroll() {
    scrollTween_.Kill();
}

engine::Vector3 ScrollToItem::GetWidgetWorldPoint(const engine::RectTransform& target) {
    const engine::Rect rect = target.rect();
    const engine::Vector2 pivot = target.pivot();
    engine::Vector3 local =
        target.localPosition() +
        engine::Vector3((0.5f - pivot.x) * rect.width, (0.5f - pivot.y) * rect.height, 0);
    const engine::Transform* parent = target.parent();
    return parent ? parent->TransformPoint(local) : local;
}

engine::Vector3 ScrollToItem::GetWorldPointInWidget(const engine::RectTransform* target,
                                                    engine::Vector3 worldPoint) {
    return target ? target->InverseTransformPoint(worldPoint) : engine::Vector3::zero();
}

}  // namespace Brightforge::UI
