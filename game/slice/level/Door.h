#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"

namespace Orvo::Game {

// A door of the level that opens once and never closes.
class Door : public engine::Behaviour {
public:
    static constexpr const char* Open_Door_Anim_Key = "IsOpen";

    // Looks the animator up on the object and its children when unset.
    void Awake() override;
    // Nothing when open already; otherwise sets the animator's "IsOpen" and raises OnDoorOpen.
    void Open();
    bool IsOpen() const { return isOpen; }

    engine::Ref<engine::Animator> animator;
    engine::EventList<> OnDoorOpen;

private:
    bool isOpen = false;
};

}  // namespace Orvo::Game
