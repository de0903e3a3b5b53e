#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Orvo::UI {

// A warning shown for a while on scaled time. A new warning while one shows replaces its
// text and restarts the timer; the earlier warning's callback is then never called.
class PopupWarning : public engine::Behaviour {
public:
    void TriggerWarning(std::string text, float duration, std::function<void()> onComplete);

    engine::Ref<engine::Text> warningDialogue;
};

}  // namespace Orvo::UI
