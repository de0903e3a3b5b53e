#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Brightforge::UI {

// Scrolls the scroll view on its object so that an item sits at the centre of
// `maskTransform`, at once (`snap`) or with a tween of `tweenTime` seconds. From the first
// centring on, while enabled, any finger update stops a running tween where it is.
class ScrollToItem : public engine::Behaviour {
public:
    float tweenTime = 1;
    bool snap = false;
    engine::Ref<engine::RectTransform> maskTransform;
    // Left empty: the scroll view on this object, its rect and its content.
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _scrollTransform;
    engine::Ref<engine::RectTransform> _scrollContent;

    // Logs an error and does nothing when the scroll view, its content or the mask is missing.
    void CentreOnItem(const engine::RectTransform& target);
    void StopScroll();
    // The world position of the centre of `target`'s rect.
    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform& target);
    // `worldPoint` in `target`'s local space; zero without a target.
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform* target,
                                                 engine::Vector3 worldPoint);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialise();
    void ListenToFingers();
    void MoveTo(engine::Vector2 position);

    bool initialized = false;
    engine::Subscription fingerUpdate_;
    engine::Tween scrollTween_;
};

}  // namespace Brightforge::UI
