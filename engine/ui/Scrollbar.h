#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/TrackControl.h"

namespace engine {

// A value from 0 to 1 with a handle whose length is `size` (a share of the track). With
// numberOfSteps above 1 the value snaps to that many evenly spaced steps. onValueChanged is
// invoked only when the value changes. Pressing or dragging puts the handle's centre under
// the pointer along the handle's parent rect (else its own rect).
class Scrollbar : public TrackControl {
public:
    EventList<float> onValueChanged;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);  // clamped to 0..1
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);
    void OnEnable() override;

private:
    float Snap(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals() override;
    RectTransform* TrackArea() const override;
    void OnTrackPoint(Vector2 local, const Rect& track) override;

    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
};

}  // namespace engine
