/*
 * Grows and shrinks the blade by tweening the scale of `bladeTransform`; each tween update passes
 * the new length on to the trail and the effect. Ignite and Extinguish drive the same transform,
 * so each kills the running tween before starting its own. An emitter part has to be adopted
 * before Ignite, while a crystal can change at any point, because a new effect is scaled to the
 * length of that moment.
 */
#include "game/saber/BladeEmitter.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Orvo::Game::Saber {

void BladeEmitter::Awake() {
    Extinguish(true, {});
}

float BladeEmitter::Currentlength() const {
    return bladeTransform ? bladeTransform->localScale().y : 0.0f;
}

float BladeEmitter::LengthShare() const {
    // With a bladeLength of 1.5 and a y scale of 0.75 the share is 0.5; a zero bladeLength gives 0
    // instead of a division by zero.
    return bladeLength != 0 ? Currentlength() / bladeLength : 0.0f;
}

void BladeEmitter::PlaceBlade() {
    engine::Transform* coupler = emitter ? emitter->PointCoupler() : nullptr;
    if (!coupler) coupler = emitter ? &emitter->transform() : nullptr;
    if (!coupler) return;
    transform().SetParent(coupler, true);
    // Resetting the local pose after the parent change puts the blade exactly on the coupler,
    // whatever pose it had before.
    transform().SetLocalPosition({});
    transform().SetLocalRotation(engine::Quaternion::identity());
}

void BladeEmitter::UpdateLength() {
    if (trailController) trailController->UpdateThickness(Currentlength());
    if (engine::GameObject* fx = bladeFX.Get()) {
        engine::Vector3 scale = fx->transform().localScale();
        fx->transform().SetLocalScale({scale.x, LengthShare(), scale.z});
    }
}

void BladeEmitter::Ignite(bool immediate, Action onComplete) {
    if (!emitter || !bladeTransform) return;
    PlaceBlade();
    engine::Vector3 target{1, bladeLength, 1};
    IsIgnited = true;
    engine::tween::Kill(*bladeTransform);
    // The callbacks run later, when this component may be gone, so they test this reference
    // instead of capturing `this`.
    engine::Ref<BladeEmitter> self(this);
    engine::tween::Scale(*bladeTransform, target, immediate ? 0 : ignitionDuration)
        .OnStart([self, immediate] {
            if (!self || !self->bladeTransform) return;
            self->bladeTransform->gameObject().SetActive(true);
            if (!immediate) self->OnIgnitionEvent.Invoke();
        })
        .OnUpdate([self] {
            if (self) self->UpdateLength();
        })
        .OnComplete([self, immediate, target, onComplete = std::move(onComplete)] {
            if (!immediate && onComplete) onComplete();
            if (self && self->bladeTransform) self->bladeTransform->SetLocalScale(target);
        });
}

// Unlike Ignite, this needs no emitter part, so Awake can darken a blade that has none yet.
void BladeEmitter::Extinguish(bool immediate, Action onComplete) {
    IsIgnited = false;
    if (!bladeTransform) return;
    engine::tween::Kill(*bladeTransform);
    engine::Ref<BladeEmitter> self(this);
    engine::tween::Scale(*bladeTransform, engine::Vector3{}, immediate ? 0 : ignitionDuration)
        .OnStart([self, immediate] {
            if (self && !immediate) self->OnExtinguishEvent.Invoke();
        })
        .OnUpdate([self] {
            if (self) self->UpdateLength();
        })
        .OnComplete([self, immediate, onComplete = std::move(onComplete)] {
            if (self && self->bladeTransform) self->bladeTransform->gameObject().SetActive(false);
            // Runs after the deactivation, so the callback finds the blade object inactive. It may
            // also destroy this component, hence the second test of `self`.
            if (!immediate && onComplete) onComplete();
            if (self && self->bladeTransform) self->bladeTransform->SetLocalScale({});
        });
}

void BladeEmitter::OnEmitterUpdate(SaberPart& saberPart) {
    if (!saberPart.IsEmitter()) return;
    emitter = &saberPart;
    PlaceBlade();
}

void BladeEmitter::OnCrystalUpdate(Libraries::CrystalData& crystalData) {
    if (bladeFX) engine::Destroy(bladeFX.Get());
    bladeFX = engine::Instantiate(crystalData.BladeFX(), &transform());
    if (engine::GameObject* fx = bladeFX.Get()) {
        fx->layer = gameObject().layer;
        engine::Vector3 scale = fx->transform().localScale();
        fx->transform().SetLocalScale({scale.x, LengthShare(), scale.z});
    }
}

}  // namespace Orvo::Game::Saber
