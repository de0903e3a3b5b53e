#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Fwd.h"

namespace engine {

// A bar showing a share from 0 to 1 as the fill amount of its fill image (the first image on
// its object or below it when left empty at wake, whose fill amount it starts from). An animated
// change moves the shown share linearly to the new one over `animationDuration` seconds of unscaled
// time (in Update, so it waits while the bar is inactive); a plain change shows at once.
class ProgressBar : public Behaviour {
public:
    Ref<Image> fill;
    float animationDuration = 0.5f;

    float value() const { return target_; }
    float displayedValue() const { return shown_; }
    bool IsAnimating() const { return animating_; }
    // `value` is clamped to 0..1.
    void SetValue(float value, bool animate = false);
    // current / maximum; 0 when maximum is not above 0.
    void SetProgress(float current, float maximum, bool animate = false);

    Color barColor() const;
    void SetBarColor(Color color);

    void Awake() override;
    void Update() override;

private:
    void Show(float value);

    float target_ = 0;
    float shown_ = 0;
    float from_ = 0;
    float elapsed_ = 0;
    bool animating_ = false;
};

}  // namespace engine
