#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// One key of an animation curve. Tangents are slopes (value per unit of time); an infinite
// tangent on either side of a segment makes that segment hold the earlier key's value.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A float function of time through keys kept sorted by time, no two at the same time.
// Between two keys it follows the cubic Hermite segment their value and tangents define;
// before the first key and after the last it holds their values. No keys evaluate to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys go in as by AddKey: sorted, and a key at an already used time is dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    // A straight line between the two points (tangents the line's slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow start and slow stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index; -1, with the curve unchanged, when
    // a key already sits at that time or the time is not finite.
    int AddKey(const Keyframe& key);
    // A key with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

    // Sets both tangents of the key to a blend of the slopes towards its neighbours: weight 0
    // takes their mean, 1 the slope towards the next key, -1 the slope towards the previous
    // one (weight clamped to -1..1). An end key takes the slope of its one segment; a lone key
    // gets flat tangents. An index out of range is logged as an error and changes nothing.
    void SmoothTangents(int index, float weight);

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
