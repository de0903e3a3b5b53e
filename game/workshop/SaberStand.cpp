/*
 * Decides when a loose part is handed to the saber's part controller. Two paths lead to
 * AttachPart: a part enters the trigger while it is the input target, or a part is let go while
 * its bounds overlap the trigger's. The list of cached parts blocks only the first path; a part
 * joins it when added to a saber and drops out once found outside the area or respawned. A second
 * component, the saver, detaches parts that touch it.
 */
#include "game/workshop/SaberStand.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/controllers/InputManager.h"
#include "game/flow/GameManager.h"
#include "game/saber/GameController.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"
#include "game/workshop/BuildInputController.h"

namespace Orvo::Game::Saber {
namespace {

// Bit n of the mask stands for layer n: a mask of 4 accepts layer 2 alone, and ~0 accepts every
// layer.
bool InMask(int mask, int layer) {
    return (mask & (1 << layer)) != 0;
}

}  // namespace

void SaberStand::OnEnable() {
    subscriptions.clear();
    subscriptions.push_back(
        SaberPart::OnPartDeselected.Subscribe([this](SaberPart& p) { OnPartDeselected(p); }));
    subscriptions.push_back(
        SaberPart::OnRespawn.Subscribe([this](SaberPart& p) { OnPartRespawn(p); }));
    subscriptions.push_back(
        Saber::OnPartAdded.Subscribe([this](Saber&, SaberPart& p) { OnPartAdded(p); }));
}

void SaberStand::OnDisable() {
    subscriptions.clear();
}

void SaberStand::Start() {
    GameManager* game = GameManager::Instance();
    gameController = game ? dynamic_cast<GameController*>(game->Controller()) : nullptr;
    Input::InputManager* input = Input::InputManager::Instance();
    inputController =
        input ? dynamic_cast<Input::BuildInputController*>(input->Controller()) : nullptr;
    saber = gameController ? gameController->Saber() : nullptr;
}

SaberPart* SaberStand::PartOf(const engine::Collider& collider) const {
    if (!InMask(targetMask, collider.gameObject().layer)) return nullptr;
    return collider.gameObject().GetComponentInParent<SaberPart>();
}

// The target test keeps parts that merely slide or fall into the trigger from attaching. The cache
// test keeps a part just pulled off the saber from snapping back while it is still held.
void SaberStand::OnTriggerEnter(engine::Collider& other) {
    SaberPart* part = PartOf(other);
    if (!part || !inputController || inputController->Target() != part || IsCached(*part) ||
        part->IsPreview() || part->IsConnected())
        return;
    AttachPart(*part);
}

void SaberStand::OnTriggerExit(engine::Collider& other) {
    SaberPart* part = PartOf(other);
    // One collider leaving is not enough, since the part's mesh bounds may still overlap the
    // trigger.
    if (part && !IntersectsBounds(*part)) Uncache(*part);
}

// The cache is not consulted here, so releasing a just detached part inside the area puts it back
// on the saber.
void SaberStand::OnPartDeselected(SaberPart& part) {
    if (part.IsConnected()) return;
    if (IntersectsBounds(part))
        AttachPart(part);
    else
        Uncache(part);
}

void SaberStand::OnPartRespawn(SaberPart& part) {
    Uncache(part);
}

void SaberStand::OnPartAdded(SaberPart& part) {
    if (!part.IsPreview() && !IsCached(part)) cachedParts.emplace_back(&part);
}

bool SaberStand::IsCached(const SaberPart& part) const {
    return std::any_of(cachedParts.begin(), cachedParts.end(),
                       [&](const engine::Ref<SaberPart>& p) { return p.Get() == &part; });
}

void SaberStand::Uncache(const SaberPart& part) {
    std::erase_if(cachedParts, [&](const engine::Ref<SaberPart>& p) { return p.Get() == &part; });
}

void SaberStand::AttachPart(SaberPart& part) {
    if (SaberPartController* controller = saber ? saber->PartController() : nullptr)
        controller->AddPart(part);
}

// False when either collider is missing; such a part is not attached on release and loses its
// cache entry on exit.
bool SaberStand::IntersectsBounds(const SaberPart& part) const {
    const engine::Collider* collider = part.MeshCollider();
    return collider && trigger && collider->bounds().Intersects(trigger->bounds());
}

void SaberPartSaver::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject) Catch(*collision.gameObject);
}

void SaberPartSaver::OnTriggerEnter(engine::Collider& other) {
    Catch(other.gameObject());
}

// An object with no part among its parents is left alone, with an error logged in development
// builds only.
void SaberPartSaver::Catch(engine::GameObject& other) {
    if ((collisionMask & (1 << other.layer)) == 0) return;
    if (SaberPart* part = other.GetComponentInParent<SaberPart>()) {
        part->Detach(true);
        return;
    }
    if (engine::Application::isDevelopmentBuild())
        engine::Debug::LogError(other.name + " does not have a SaberPart parent");
}

}  // namespace Orvo::Game::Saber
