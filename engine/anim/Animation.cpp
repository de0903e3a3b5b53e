/*
 * Keeps a list of named clip states and moves the enabled ones along in time. Awake registers the
 * component with the animation system, which then drives Advance; Play and Stop only change the
 * enabled flags and times that Advance reads.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void Animation::AddClip(std::string name, float length, WrapMode wrapMode) {
    // NaN, infinite and negative lengths become 0, which keeps the comparison and fmod in Advance
    // well defined.
    if (!std::isfinite(length) || length < 0) length = 0;
    // Replacing a clip keeps its speed, time and enabled flag, so a playing clip goes on playing.
    if (AnimationState* existing = (*this)[name]) {
        existing->length = length;
        existing->wrapMode = wrapMode;
        return;
    }
    AnimationState state;
    state.name = std::move(name);
    state.length = length;
    state.wrapMode = wrapMode;
    // Growing the vector may move the states, so pointers obtained earlier from operator[] do not
    // survive adding a clip.
    states_.push_back(std::move(state));
}

const AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationState* Animation::operator[](std::string_view name) {
    return const_cast<AnimationState*>(Find(name));
}

bool Animation::Play() {
    return Play(clip);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = (*this)[name];
    if (!target) {
        Debug::LogWarning("Animation on '" + gameObject().name + "': no clip named '" +
                          std::string(name) + "'");
        return false;
    }
    for (auto& s : states_) {
        // The target keeps its time, so playing a clip that is already running does not restart
        // it.
        if (&s == target) continue;
        s.enabled = false;
        s.time = 0;
    }
    target->enabled = true;
    return true;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    for (const auto& s : states_)
        if (s.enabled) return true;
    return false;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = (*this)[name]) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Advance(float deltaTime) {
    for (auto& s : states_) {
        if (!s.enabled) continue;
        s.time += deltaTime * s.speed;
        if (s.time < s.length) continue;
        switch (s.wrapMode) {
            case WrapMode::Once:
                s.enabled = false;
                s.time = 0;
                break;
            case WrapMode::Loop:
                // Carries the overshoot into the next pass: with length 2, a time of 2.5 becomes
                // 0.5. A zero length is handled apart because fmod by 0 gives NaN.
                s.time = s.length > 0 ? std::fmod(s.time, s.length) : 0;
                break;
            case WrapMode::ClampForever:
                // The clip stays enabled, so isPlaying goes on returning true while the end is
                // held.
                s.time = s.length;
                break;
        }
    }
}

void Animation::Awake() {
    Engine::Current().GetSubsystem<AnimationSystem>().Register(*this);
}

void Animation::OnEnable() {
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDisable() {
    Stop();
}

}  // namespace engine
