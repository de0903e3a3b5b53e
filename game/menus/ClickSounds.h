#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/audio/ButtonClickSound.h"

namespace Kestrel::Audio {

// Plays a sound group once at full volume through the audio middleware; with no middleware
// present a development build logs a warning.
void PlayClickSound(const std::string& soundGroup);

// Plays one sound group when the toggle on its object turns on and another when it turns off.
// It links itself to the toggle only when both names are set and `linkAutomatically` is on.
class ToggleClickSound : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void Play(bool on);

    std::string onToggleOnSound;
    std::string onToggleOffSound;
    bool linkAutomatically = true;

private:
    engine::Subscription toggleListener;
};

// Plays a sound group when the button on its object is clicked (linked when the name is set
// and `linkAutomatically` is on).
// The framework's click sound, which also warns in development builds when there is no audio
// middleware to play it.
class ButtonClickSound : public Brightforge::Audio::ButtonClickSound {
public:
    void Play() override;
};

}  // namespace Kestrel::Audio
