#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace Orvo::Utils {

// A designer-wired event raised at one lifecycle moment, chosen by the subclass.
class TriggerEvent : public engine::Behaviour {
public:
    engine::EventList<> onEvent;

protected:
    TriggerEvent() = default;
};

// Raises onEvent every time it is enabled.
class OnEnableEvent : public TriggerEvent {
public:
    void OnEnable() override { onEvent.Invoke(); }
};

// Raises onEvent every time it is disabled.
class OnDisableEvent : public TriggerEvent {
public:
    void OnDisable() override { onEvent.Invoke(); }
};

}  // namespace Orvo::Utils
