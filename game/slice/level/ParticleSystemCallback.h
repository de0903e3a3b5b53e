#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/render/ParticleSystem.h"

// Raises its list when the particle system on its object has stopped with the stop action
// Callback. It listens while enabled, from its enable or, when the particle system was added
// after it, from its start.
class ParticleSystemCallback : public engine::Behaviour {
public:
    using ParticleSystemStoppedEvent = engine::EventList<>;

    void OnEnable() override { Listen(); }
    void Start() override { Listen(); }
    void OnDisable() override { stopped.Reset(); }

    ParticleSystemStoppedEvent _OnParticleSystemStopped;

private:
    void Listen();

    engine::Subscription stopped;
};
