/*
 * Plays a named sound group through the audio middleware and keeps the returned voice, the only
 * one Stop can reach when plays overlap.
 */
#include "framework/audio/SimpleSound.h"

namespace Brightforge::Audio {

void SimpleSound::Play() {
    soundResult = engine::AudioMiddleware::Get().PlaySound(soundName);
}

void SimpleSound::Stop() {
    if (soundResult) engine::AudioMiddleware::Get().StopVoice(soundResult);
}

void SimpleSound3D::Play() {
    soundResult = engine::AudioMiddleware::Get().PlaySound3DFollowTransform(soundName, transform());
}

}  // namespace Brightforge::Audio
