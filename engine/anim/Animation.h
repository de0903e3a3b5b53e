#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class WrapMode {
    Once,          // stops at its end
    Loop,          // starts over at its end
    ClampForever,  // holds its end and goes on playing
};

// One clip of a legacy animation and its playback.
struct AnimationState {
    std::string name;
    float length = 0;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    float speed = 1;
    float time = 0;        // seconds into the clip
    bool enabled = false;  // playing

    float normalizedTime() const { return length > 0 ? time / length : 1.0f; }
};

// The legacy animation component: named clips played one at a time on scaled game time (the
// animation system advances it with the animators). Playing a clip stops the others.
class Animation : public Behaviour {
public:
    std::string clip;               // the default clip
    bool playAutomatically = true;  // play the default clip each time the component is enabled

    // Adds a clip, or replaces the length and wrap mode of the clip of that name.
    void AddClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* operator[](std::string_view name);

    // Plays the default clip.
    bool Play();
    // Plays the clip from its start, or on from where it is when it is already playing; stops
    // every other clip. False, with a warning, for an unknown clip.
    bool Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Stops every clip (or one) and rewinds it.
    void Stop();
    void Stop(std::string_view name);

    // Moves the playing clips by `deltaTime` seconds; the animation system calls this.
    void Advance(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const AnimationState* Find(std::string_view name) const;
    std::vector<AnimationState> states_;
};

}  // namespace engine
