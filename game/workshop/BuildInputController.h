#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Geometry.h"
#include "framework/controllers/InputController.h"

namespace engine {
struct Finger;
}
namespace Orvo::Game::Saber {
class SaberPart;
class SaberPartController;
}  // namespace Orvo::Game::Saber

namespace Orvo::Input {

// One finger as the workshop's hand. A finger down outside the interface arms it; while armed,
// each update of the finger either picks a part (a collider without a part picks nothing) or
// drags the held one at a fixed distance along the finger's ray, turning it toward the saber.
// Lifting any finger lets the part go; a placement, a conveyor move or InterceptInput ends the
// drag and disarms it until the next touch.
class BuildInputController : public InputController {
public:
    using SaberPart = Game::Saber::SaberPart;

    static inline engine::Event<SaberPart&> OnSaberPartMove;

    void AssignCallbacks() override;
    void UnassignCallbacks() override;

    void InterceptInput();
    void RemoveTarget();
    SaberPart* Target() const { return target.Get(); }
    void SetTarget(SaberPart* part) { target = part; }
    bool NewInput() const { return newInput; }
    void ClearNewInput() { newInput = false; }

    engine::Ref<Game::Saber::SaberPartController> saber;
    int targetLayerMask = ~0;
    float inputHeight = 1;
    float rotationSpeed = 15;

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnPartPlaced(SaberPart& part);
    void OnConveyorStart();
    void OnConveyorComplete();
    bool FindTarget(const engine::Ray& ray);
    bool IsValid(const SaberPart& part) const;
    void MoveTarget(const engine::Ray& ray);
    void AlignTarget();

    engine::Ref<SaberPart> target;
    bool newInput = false;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Input
