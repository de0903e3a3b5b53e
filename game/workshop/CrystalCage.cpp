/*
 * Plays the cage as a chain of tween sequences, each started from the completion of the one
 * before. Open runs Initialise, Explode and ExpandCage; Close plays the expansion backwards and
 * hands over to Implode, which switches the object off. Each step of a value tween sets the blend
 * weights, bakes the mesh to measure the new height and then places the saber's parts by it, so
 * bounds must be fresh before parts are moved. The phases share state and targetPart, and the
 * saber's part events can swap the target while the cage is active.
 */
#include "game/workshop/CrystalCage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/saber/BladeEmitter.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"
#include "game/workshop/PartPreviewer.h"

namespace Orvo::Game::Saber {

namespace tween = engine::tween;

// These names double as tween ids: GetNewStateSequence sets them and Kill looks them up, so two
// states must not share one. A value outside the enum reads as CLOSED.
std::string_view CrystalCage::StateName(State s) {
    switch (s) {
        case State::OPENING:
            return "OPENING";
        case State::OPENED:
            return "OPENED";
        case State::CLOSING:
            return "CLOSING";
        case State::CLOSED:
            return "CLOSED";
    }
    return "CLOSED";
}

void CrystalCage::OnEnable() {
    subscriptions.clear();
    // Without a saber there is no part controller, and only the deselect event is heard.
    if (SaberPartController* parts = PartController()) {
        subscriptions.push_back(
            parts->OnPartAdded.Subscribe([this](SaberPart& p) { OnPartAdded(p); }));
        subscriptions.push_back(
            parts->OnPartRemoved.Subscribe([this](SaberPart& p) { OnPartRemoved(p); }));
    }
    subscriptions.push_back(
        SaberPart::OnPartDeselected.Subscribe([this](SaberPart& p) { OnPartDeselected(p); }));
}

void CrystalCage::OnDisable() {
    subscriptions.clear();
}

void CrystalCage::OnDestroy() {
    // CLOSED is left out because no sequence is given that id. The sequences' callbacks hold a
    // bare this, so they must not outlive the cage.
    for (State s : {State::OPENING, State::OPENED, State::CLOSING})
        tween::Kill(StateName(s));
}

SaberPartController* CrystalCage::PartController() const {
    return saber ? saber->PartController() : nullptr;
}

engine::Mesh& CrystalCage::BakedMesh() {
    // Made on first use and then reused, since a bake happens on every step of a value tween.
    if (!_bakedMesh) _bakedMesh = std::make_unique<engine::Mesh>();
    return *_bakedMesh;
}

void CrystalCage::Open(PartType partType) {
    if (state != State::CLOSED) return;
    auto open = [this, partType] {
        Initialise(partType);
        Explode();
    };
    Game::Saber::BladeEmitter* emitter = saber ? saber->BladeEmitter() : nullptr;
    if (emitter && emitter->IsIgnited) {
        // The cage may be destroyed while the blade goes out. The open lambda holds a bare this,
        // so the reference has to be tested before it is called.
        engine::Ref<CrystalCage> self(this);
        saber->ExtinguishBlade(false, [self, open] {
            if (self) open();
        });
    } else {
        open();
    }
}

void CrystalCage::Initialise(PartType partType) {
    SaberPartController* parts = PartController();
    // The default ghost goes on before the lookup below, so that GetPart can find it as the
    // target.
    if (partPreviewer && defaultPart) partPreviewer->AddPreview(*defaultPart);
    targetPart = parts ? parts->GetPart(partType, true) : nullptr;
    gameObject().SetActive(true);
    // Held until Implode completes, which calls FreezeTransforms(false).
    if (parts) parts->FreezeTransforms(true);
    // Back to the closed shape, so that the half height MoveParts reads in Explode is that of the
    // closed cage.
    SetOpenValue(0);
    UpdateBounds();
    // Without a target the cage stays where it is and no part moves, yet the phases still run
    // through to their events.
    if (SaberPart* target = targetPart.Get()) {
        target->gameObject().SetActive(true);
        transform().SetPosition(target->transform().position());
    }
}

engine::Sequence CrystalCage::GetNewStateSequence(State newState) {
    // Must come before the new sequence gets its id: ExpandCage goes from OPENING to OPENING, and
    // a later kill would take the new sequence with the old.
    tween::Kill(StateName(state));
    state = newState;
    engine::Sequence sequence = tween::NewSequence();
    sequence.SetId(std::string(StateName(newState)));
    return sequence;
}

void CrystalCage::Explode() {
    engine::Sequence sequence = GetNewStateSequence(State::OPENING);
    TwistParts(sequence, twistStrength);
    MoveParts(sequence, 1);
    sequence.OnPlay([this] { onOpenStart.Invoke(); });
    sequence.OnComplete([this] { ExpandCage(); });
    sequence.Play();
}

void CrystalCage::ExpandCage() {
    engine::Sequence sequence = GetNewStateSequence(State::OPENING);
    CreateExpandSequence(sequence);
    sequence.OnComplete([this] {
        state = State::OPENED;
        onOpenComplete.Invoke();
        // A ghost leaves the cage open and waiting, while a real part closes it at once. If a
        // listener of onOpenComplete has already called Close, the state is CLOSING and this call
        // does nothing.
        if (targetPart && !targetPart->IsPreview()) Close({}, {});
    });
    sequence.Play();
}

// Builds the same expansion as ExpandCage, jumps to its end and plays it backwards. The jump fires
// OnComplete, which therefore marks the start of closing, and arriving back at the beginning fires
// OnRewind, which leads to Implode.
void CrystalCage::Close(std::function<void()> onStart, std::function<void()> onComplete) {
    if (state == State::CLOSED || state == State::CLOSING) return;
    engine::Sequence sequence = GetNewStateSequence(State::CLOSING);
    CreateExpandSequence(sequence);
    // A completed sequence would otherwise be killed, leaving nothing to play backwards.
    sequence.SetAutoKill(false);
    sequence.OnComplete([this, onStart] {
        onCloseStart.Invoke();
        if (onStart) onStart();
    });
    sequence.OnRewind([this, onComplete] {
        Implode();  // kills the contraction by its id
        if (onComplete) onComplete();
    });
    sequence.Complete(true);
    sequence.PlayBackwards();
}

// Explode in reverse: the parts move together first and twist afterwards, both with the opposite
// sign.
void CrystalCage::Implode() {
    engine::Sequence sequence = GetNewStateSequence(State::CLOSING);
    MoveParts(sequence, -1);
    TwistParts(sequence, -twistStrength);
    sequence.OnComplete([this] {
        // The state is set and the object switched off before the event, so a listener may call
        // Open again without its new opening being undone here.
        state = State::CLOSED;
        gameObject().SetActive(false);
        if (SaberPartController* parts = PartController()) parts->FreezeTransforms(false);
        onCloseComplete.Invoke();
    });
    sequence.Play();
}

void CrystalCage::TwistParts(engine::Sequence& sequence, float value) {
    SaberPartController* parts = PartController();
    SaberPart* target = targetPart.Get();
    if (!parts || !target) return;
    // Read once before the loop, because each insert can lengthen the sequence and the twists must
    // start together. In Explode they start at 0 and last 0.2 s, so the moves start at 0.2 and end
    // at 0.53.
    float at = sequence.Duration(false);
    for (SaberPart* part : parts->Parts()) {
        if (part->PartType() == target->PartType()) continue;
        // Types before the target's turn one way and later ones the other: a value of 15 gives -15
        // and 15, and Implode's -15 swaps them.
        float sign = part->PartType() < target->PartType() ? -1.0f : 1.0f;
        sequence.Insert(at,
                        tween::PunchRotation(part->transform(), engine::Vector3{0, sign * value, 0},
                                             twistSpeed, 10, 1));
    }
}

void CrystalCage::MoveParts(engine::Sequence& sequence, float direction) {
    float at = sequence.Duration(false);
    // Implode reads this after the contraction has returned to the closed shape, so the parts
    // travel back as far as Explode sent them. With a height of 0.2, next parts move by 0.1 and
    // previous ones by -0.1.
    float half = HalfHeight();
    auto move = [&](SaberPart* part, float amount) {
        sequence.Insert(at, tween::BlendableLocalMoveBy(
                                part->transform(), engine::Vector3::up() * amount, explodeSpeed)
                                .SetEase(engine::Ease::OutBounce));
    };
    for (SaberPart* part : NextParts())
        move(part, direction * half);
    for (SaberPart* part : PreviousParts())
        move(part, -direction * half);
}

void CrystalCage::ScrewParts(engine::Sequence& sequence, float value, float duration) {
    SaberPartController* parts = PartController();
    SaberPart* target = targetPart.Get();
    if (!parts || !target) return;
    for (SaberPart* part : parts->Parts()) {
        if (part->PartType() == target->PartType()) continue;
        float sign = part->PartType() < target->PartType() ? -1.0f : 1.0f;
        // Join starts the turn together with the tween appended last, so ScrewParts has to follow
        // directly on the Append it accompanies.
        sequence.Join(tween::Rotate(part->transform(), engine::Vector3{0, sign * value, 0},
                                    duration, engine::RotateMode::WorldAxisAdd));
    }
}

engine::Tween CrystalCage::ValueTween(float from, float to, float duration,
                                      void (CrystalCage::*apply)(float)) {
    // The getter and setter share this value on the heap, since both outlive the call.
    auto value = std::make_shared<float>(from);
    engine::Ref<CrystalCage> self(this);
    return tween::To<float>([value] { return *value; },
                            [self, value, apply](float v) {
                                *value = v;
                                if (!self) return;
                                (self.Get()->*apply)(v);
                                // Has to follow apply, which refreshes the bounds that the offset
                                // is computed from.
                                self->SetPartPositionCageOffset();
                            },
                            to, duration)
        .SetTarget(*this);
}

// With the default expandSpeed of 0.4 this lasts 0.1 + 0.4 + 0.1 + 0.2 = 0.8 s. The parts make a
// full turn during the first growth and turn back during the second, in half the time.
void CrystalCage::CreateExpandSequence(engine::Sequence& sequence) {
    sequence.AppendInterval(0.1f);
    sequence.Append(ValueTween(0, 1, expandSpeed, &CrystalCage::SetOpenValue));
    ScrewParts(sequence, expandRotation, expandSpeed);
    sequence.AppendInterval(0.1f);
    sequence.Append(ValueTween(0, 1, expandSpeed * 0.5f, &CrystalCage::SetExpandValue));
    ScrewParts(sequence, -expandRotation, expandSpeed * 0.5f);
}

// Halfway, the default weights are 50 and 0; SetExpandValue at its half gives 100 and 50. The end
// of this range equals the start of that one, so the two stages join without a jump.
void CrystalCage::SetOpenValue(float t) {
    SetWeights(closedValue, openValue, t);
}

void CrystalCage::SetExpandValue(float t) {
    SetWeights(openValue, expandValue, t);
}

void CrystalCage::SetWeights(engine::Vector2 from, engine::Vector2 to, float t) {
    if (engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.Get()) {
        mesh->SetBlendShapeWeight(Index_Blend_Shape_Expand, from.x + (to.x - from.x) * t);
        mesh->SetBlendShapeWeight(Index_Blend_Shape_Stretch, from.y + (to.y - from.y) * t);
    }
    UpdateBounds();
}

void CrystalCage::UpdateBounds() {
    engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.Get();
    if (!mesh) return;
    engine::Mesh& baked = BakedMesh();
    // The bake captures the mesh with its current blend weights, which is how Height follows the
    // animation. The size is then scaled per axis: 0.5 high at a scale of 2 gives a height of 1.
    mesh->BakeMesh(baked, true);
    baked.RecalculateBounds();
    bounds = baked.bounds;
    engine::Vector3 scale = mesh->transform().lossyScale();
    engine::Vector3 size = bounds.size();
    bounds = engine::Bounds(bounds.center, {size.x * scale.x, size.y * scale.y, size.z * scale.z});
}

void CrystalCage::SetPartPositionCageOffset() {
    SaberPartController* parts = PartController();
    SaberPart* target = targetPart.Get();
    if (!parts || !target) return;
    float half = HalfHeight();
    // Chains each list outward from the target, each part snapping to the one before it. This
    // relies on both lists starting with the part nearest the target.
    auto ride = [&](const std::vector<SaberPart*>& list, bool up) {
        SaberPart* previous = target;
        for (size_t i = 0; i < list.size(); ++i) {
            SaberPart* part = list[i];
            if (up)
                parts->SnapToTip(*part, *previous);
            else
                parts->SnapToEnd(*part, *previous);
            // Only the first part is shifted by half the cage; the rest inherit the shift by
            // snapping to a neighbour already moved. The parent's up axis keeps this right for a
            // tilted saber.
            if (i == 0) {
                engine::Transform* parent = part->transform().parent();
                engine::Vector3 axis = parent ? parent->up() : engine::Vector3::up();
                part->transform().SetPosition(part->transform().position() +
                                              axis * (up ? half : -half));
            }
            previous = part;
        }
    };
    ride(NextParts(), true);
    ride(PreviousParts(), false);
}

std::vector<SaberPart*> CrystalCage::NextParts() const {
    SaberPartController* parts = PartController();
    return parts && targetPart ? parts->NextParts(targetPart->PartType())
                               : std::vector<SaberPart*>{};
}

std::vector<SaberPart*> CrystalCage::PreviousParts() const {
    SaberPartController* parts = PartController();
    return parts && targetPart ? parts->PreviousParts(targetPart->PartType())
                               : std::vector<SaberPart*>{};
}

void CrystalCage::OnPartAdded(SaberPart& part) {
    if (!targetPart || part.PartType() != targetPart->PartType()) return;
    // Ghost or real, the newcomer becomes the target, so later phases and IsPreview checks look at
    // the part now in the slot.
    targetPart = &part;
    part.SnapTo(transform().position(), transform().rotation());
    part.gameObject().SetActive(true);
    if (part.IsPreview()) return;
    // Kills whatever phase is running and makes the state OPENED before the punch plays.
    engine::Sequence sequence = GetNewStateSequence(State::OPENED);
    // With punchStrength 0.1 the stretch weight drops from 100 to 90 in 0.05 s and returns to 100
    // in 0.1 s.
    sequence.Append(ValueTween(1, 1 - punchStrength, 0.05f, &CrystalCage::SetExpandValue));
    sequence.Append(ValueTween(1 - punchStrength, 1, punchSpeed, &CrystalCage::SetExpandValue));
    sequence.Play();
    if (saber) saber->IgniteBlade(false, {});
    onPartAdded.Invoke();
}

// The target is not cleared: while it exists, its type still decides which added part OnPartAdded
// accepts.
void CrystalCage::OnPartRemoved(SaberPart& part) {
    if (!targetPart || part.PartType() != targetPart->PartType()) return;
    onPartRemoved.Invoke();
    if (saber) saber->ExtinguishBlade(false, {});
}

void CrystalCage::OnPartDeselected(SaberPart& part) {
    SaberPartController* parts = PartController();
    // The previewer handles the same event first, removing its ghost and perhaps restoring the
    // earlier part. Only a slot still empty after that gets the default ghost again.
    if (!targetPart || !parts || part.PartType() != targetPart->PartType() ||
        parts->HasPart(part.PartType(), true))
        return;
    if (partPreviewer && defaultPart) partPreviewer->AddPreview(*defaultPart);
}

}  // namespace Orvo::Game::Saber
