#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Brightforge::Audio {

// Plays a sound group when the button on its object is clicked. With `linkAutomatically` off
// it attaches to nothing: designers wire Play() to an event of their choice.
class ButtonClickSound : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    // Without position at volume 1, when the middleware is present.
    virtual void Play();

    std::string onClickSound;
    bool linkAutomatically = true;

private:
    engine::Subscription clickListener;
};

}  // namespace Brightforge::Audio
