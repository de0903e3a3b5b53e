#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
}

namespace Orvo::Game::Saber {

class SaberPart;

// A tray's trigger volume: the parts lying in it, each once.
class WorkshopTray : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    const std::vector<engine::Ref<SaberPart>>& Parts() const { return parts; }

private:
    std::vector<engine::Ref<SaberPart>> parts;
};

// Slides the row of trays one step at a time. OnStart is raised when a move starts, OnComplete
// `duration` seconds of game time later (from a timer, not the tween); a swipe while a move
// plays, or past either end, does nothing.
class WorkshopConveyor : public engine::Behaviour {
public:
    static inline engine::Event<> OnStart;
    static inline engine::Event<> OnComplete;

    // Collects the trays of this object and its children, in hierarchy order.
    void Awake() override;

    void OnSwipeUp();
    void OnSwipeDown();
    int Position() const { return position; }
    bool IsMoving() const { return conveyorSequence.IsPlaying(); }

    engine::Vector3 distance;
    float duration = 1;
    engine::Ease ease = engine::Ease::InOutSine;

private:
    void MoveBy(engine::Vector3 d);

    std::vector<engine::Ref<WorkshopTray>> workshopTrays;
    int position = 0;
    engine::Sequence conveyorSequence;
};

}  // namespace Orvo::Game::Saber
