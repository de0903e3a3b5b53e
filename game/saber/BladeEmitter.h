#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/PartData.h"
#include "game/saber/BladeTrailController.h"
#include "game/saber/SaberPart.h"

namespace Orvo::Game::Saber {

// The blade of light: its object sits on the adopted emitter part's point coupler, and the
// blade grows by scaling `bladeTransform` (its y scale is the length) from zero to
// (1, bladeLength, 1) and shrinks back to zero. States: dark (scale zero, the blade object
// inactive, IsIgnited false), lighting, lit, darkening. IsIgnited changes when a transition
// starts; a new one kills the running one without completing it, so the killed one's
// onComplete never runs. Transitions are tweens: an immediate one completes in the next
// tween phase. A new blade starts dark. Whoever destroys the emitter part must move this
// object elsewhere first, or it goes with the part.
class BladeEmitter : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    // Extinguishes at once.
    void Awake() override;

    // Needs an adopted emitter part (otherwise nothing changes and onComplete never runs):
    // places the blade on it and grows it over `ignitionDuration` (0 when immediate). Only a
    // non-immediate ignition raises OnIgnitionEvent at its start and calls onComplete.
    void Ignite(bool immediate, Action onComplete);
    // Shrinks the blade to zero; only a non-immediate one raises OnExtinguishEvent and calls
    // onComplete. The blade object is deactivated at the end.
    void Extinguish(bool immediate, Action onComplete);
    // An EMITTER part becomes the blade's base and the blade moves onto it at once.
    void OnEmitterUpdate(SaberPart& saberPart);
    // Replaces the blade effect by an instance of the crystal's `bladeFX` template on this
    // object's layer, scaled to the blade's current share of its length.
    void OnCrystalUpdate(Libraries::CrystalData& crystalData);
    void Initialise() { Extinguish(true, {}); }

    // The blade transform's local y scale.
    float Currentlength() const;
    SaberPart* Emitter() const { return emitter.Get(); }
    engine::GameObject* BladeFX() const { return bladeFX.Get(); }

    engine::Ref<BladeTrailController> trailController;
    engine::Ref<engine::Transform> bladeTransform;
    engine::Ref<engine::Rigidbody> bladeRigidbody;
    float bladeLength = 1.5f;
    float ignitionDuration = 0.25f;
    engine::EventList<> OnIgnitionEvent;
    engine::EventList<> OnExtinguishEvent;
    bool IsIgnited = false;

private:
    void PlaceBlade();
    void UpdateLength();
    float LengthShare() const;

    engine::Ref<engine::GameObject> bladeFX;
    engine::Ref<SaberPart> emitter;
};

}  // namespace Orvo::Game::Saber
