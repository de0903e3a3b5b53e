/*
 * Opens a door once: the flag is set before the animator and the listeners run, so a repeated or
 * nested Open returns early.
 */
#include "game/slice/level/Door.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Orvo::Game {

void Door::Awake() {
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
    if (!animator)
        engine::Debug::LogError("Door '" + gameObject().name +
                                "': no animator on the object or its children; it opens unseen");
}

void Door::Open() {
    if (isOpen) return;
    isOpen = true;
    // Without an animator the door still counts as open and its listeners are still told.
    if (engine::Animator* a = animator.Get()) a->SetBool(Open_Door_Anim_Key, true);
    OnDoorOpen.Invoke();
}

}  // namespace Orvo::Game
