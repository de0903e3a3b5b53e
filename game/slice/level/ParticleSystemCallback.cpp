/*
 * Subscribes once per enabled period: a subscription still held turns the later call from Start
 * into nothing.
 */
#include "game/slice/level/ParticleSystemCallback.h"

#include "engine/core/GameObject.h"

void ParticleSystemCallback::Listen() {
    if (stopped) return;
    if (engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>())
        stopped = system->onSystemStopped.Subscribe([this] { _OnParticleSystemStopped.Invoke(); });
}
