#pragma once

namespace engine {

// An engine service driven by the frame loop (input, physics, tweens, audio...). Created on
// first use through Engine::GetSubsystem<T>() and destroyed with the engine after every
// object. Within a phase, hooks run in the order Engine.h declares (kSubsystemRank).
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void FrameBegin() {}             // input and touch events, before any update
    virtual void FixedStep(float /*dt*/) {}  // after FixedUpdate of the components
    virtual void Update() {}                 // after the components' Update, before routines
    virtual void PreLateUpdate() {}          // after routines, before the components' LateUpdate
    virtual void LateUpdate() {}             // after the components' LateUpdate (tweens)
    virtual void FrameEnd() {}               // after end-of-frame routines, before destroys
};

}  // namespace engine
