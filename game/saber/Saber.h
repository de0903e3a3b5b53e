#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/saber/BladeEmitter.h"
#include "game/saber/BladeMaterialController.h"
#include "game/saber/BladeTrailController.h"
#include "game/saber/ProjectileReflector.h"
#include "game/saber/RotateAroundAxis.h"
#include "game/saber/SaberMovement.h"
#include "game/saber/SaberPartController.h"
#include "game/saber/SliceKnife.h"

namespace Orvo::Game::Saber {

// The root of a saber object: ties the hilt (the part chain on the same object) to the blade.
// While enabled it follows the chain: an added emitter carries the blade, an added crystal
// gives the blade its material, trail colour and effect (previews change nothing), and the
// static events tell which part joined or left which saber.
class Saber : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static inline engine::Event<Saber&, SaberPart&> OnPartAdded;    // parts that are not previews
    static inline engine::Event<Saber&, SaberPart&> OnPartRemoved;  // every detached part

    void Awake() override;
    // Listens to the chain and stops the rotator.
    void OnEnable() override;
    void OnDisable() override;

    // Only while dark and with a crystal part in the hilt (previews included); otherwise
    // nothing happens and onComplete is not called.
    void IgniteBlade(bool immediately, Action onComplete);
    // Only while lit.
    void ExtinguishBlade(bool immediately, Action onComplete);
    void ToggleProjectileReflectivity(bool active);
    void ActivateRotation();
    void DeactivateRotation();
    void GenerateSaberDamage(float buildAccuracyNormalized);
    // round-half-even((min + (max - min) x accuracy) x parts in the hilt / partsPerSaber),
    // in single precision; the accuracy is not clamped.
    int GetBuildAccuracyDamage(int minDmg, int maxDmg, float buildAccuracyNormalized) const;
    // Fills the empty references: the chain from this object, the blade's parts from the
    // children.
    void GetReferences();

    SaberPartController* PartController() const { return partController.Get(); }
    Game::Saber::BladeEmitter* BladeEmitter() const { return bladeEmitter.Get(); }
    Game::Saber::BladeMaterialController* BladeMaterialController() const {
        return bladeMaterialController.Get();
    }
    Game::Saber::BladeTrailController* BladeTrailController() const {
        return bladeTrailController.Get();
    }
    SliceKnife* Blade() const { return blade.Get(); }
    Input::SaberMovement* Movement() const { return movement.Get(); }
    // The knife's damage (0 without a knife).
    int Damage() const { return blade ? blade->Damage() : 0; }
    void SetDamage(int value);

    engine::Ref<SaberPartController> partController;
    engine::Ref<Game::Saber::BladeEmitter> bladeEmitter;
    engine::Ref<Game::Saber::BladeMaterialController> bladeMaterialController;
    engine::Ref<Game::Saber::BladeTrailController> bladeTrailController;
    engine::Ref<SliceKnife> blade;
    engine::Ref<RotateAroundAxis> rotator;
    engine::Ref<Input::SaberMovement> movement;
    engine::Ref<ProjectileReflector> projectileReflector;

private:
    void OnHiltPartAdded(SaberPart& part);
    void OnCrystalAdded(SaberPart& part);

    engine::Subscription partAdded;
    engine::Subscription partRemoved;
};

}  // namespace Orvo::Game::Saber
