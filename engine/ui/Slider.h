#pragma once

#include "engine/core/EventList.h"
#include "engine/math/Vector.h"
#include "engine/ui/TrackControl.h"

namespace engine {

// A value between minValue and maxValue (rounded to whole numbers when wholeNumbers is on).
// Setting a value clamps it; onValueChanged is invoked only when the stored value changes,
// also when a new range or whole-number setting moves it. The fill rect grows from the start
// edge to the value; the handle sits at it. Pressing and dragging set the value from the
// pointer's place along the handle's parent rect (else the fill's parent, else its own).
class Slider : public TrackControl {
public:
    EventList<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnEnable() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals() override;
    RectTransform* TrackArea() const override;
    void OnTrackPoint(Vector2 local, const Rect& track) override;

    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
};

}  // namespace engine
