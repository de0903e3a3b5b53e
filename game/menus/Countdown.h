#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Orvo::UI {

// The big countdown text ("READY?", "GO!"): shown at full alpha and faded out over scaled
// time, so it holds while the game is paused.
class Countdown : public engine::Behaviour {
public:
    void Awake() override;

    // Shows `text` and fades it out over `duration` seconds; then calls `onComplete`. A running
    // countdown is dropped without its callback. The text stays set, invisible.
    void NewCountdown(std::string text, float duration, std::function<void()> onComplete);
    // Drops a running countdown without its callback and empties the text.
    void Stop();

    engine::Ref<engine::Text> textGUI;

private:
    engine::Text* Label();
};

}  // namespace Orvo::UI
