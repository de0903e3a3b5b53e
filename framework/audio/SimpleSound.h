#pragma once

#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Component.h"

namespace Brightforge::Audio {

// Plays one named sound group and keeps the voice of its last play, so it can stop it.
class SimpleSound : public engine::Behaviour {
public:
    // Without position at volume 1; the new voice replaces the one held.
    virtual void Play();
    // Stops the held voice at once. The voice stays held, so a second Stop asks again (the
    // middleware ignores a voice that has ended); before any Play nothing happens.
    virtual void Stop();

    engine::VoiceHandle SoundResult() const { return soundResult; }

    std::string soundName;

protected:
    engine::VoiceHandle soundResult;
};

// A SimpleSound played at its object and following it while the object exists.
class SimpleSound3D : public SimpleSound {
public:
    void Play() override;
};

}  // namespace Brightforge::Audio
