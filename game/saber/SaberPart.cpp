/*
 * Takes one part from creation to the hilt and back: Initialise binds the data and records the
 * full scale, selecting and deselecting tween between that and `spawnSize`, SetConnection fixes
 * the part in place and Detach undoes it. A connected part ignores OnSelect and OnDeselect until
 * `isConnected` is cleared. UpdateComponents stands apart from this flow and prepares the collider
 * and the couplers, whose heights Length later reads.
 */
#include "game/saber/SaberPart.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/saber/SaberPartController.h"

namespace Orvo::Game::Saber {

void SaberPart::Awake() {
    GetReferences();
}

void SaberPart::GetReferences() {
    if (!cachedRigidbody) cachedRigidbody = GetComponent<engine::Rigidbody>();
    if (!cachedMeshRenderer)
        cachedMeshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
    if (!cachedMeshCollider)
        cachedMeshCollider = GetComponentInChildren<engine::MeshCollider>(true);
}

void SaberPart::Initialise(PartData& data) {
    partData = &data;
    // Listeners can already use Data(), and a scale they set here becomes the recorded
    // `startScale`. A second Initialise would record whatever scale the part has by then, such as
    // `spawnSize`.
    OnInitialiseEvent.Invoke(data);
    startScale = transform().localScale();
    transform().SetLocalScale(spawnSize);
}

std::shared_ptr<engine::Material> SaberPart::SetMaterial(std::shared_ptr<engine::Material> material,
                                                         engine::ShadowCastingMode shadows) {
    engine::MeshRenderer* renderer = cachedMeshRenderer.Get();
    // Without a renderer the material is dropped and the caller gets null.
    if (!renderer) return nullptr;
    renderer->SetSharedMaterial(std::move(material));
    renderer->shadowCastingMode = shadows;
    return renderer->sharedMaterial();
}

void SaberPart::OverrideChildMarkers(const std::string& tag, int layer) {
    for (engine::Transform* child : transform().children()) {
        child->gameObject().tag = tag;
        child->gameObject().layer = layer;
    }
}

void SaberPart::ScaleTo(engine::Vector3 scale) {
    // Ends a scale tween still running, so that a quick pick-up and release does not leave two
    // tweens pulling at the same scale.
    engine::tween::Kill(transform());
    engine::tween::Scale(transform(), scale, kScaleTweenDuration);
}

void SaberPart::OnSelect() {
    if (isConnected) return;
    ScaleTo(startScale);
    OnPartSelected.Raise(*this);
    OnSelectEvent.Invoke();
}

void SaberPart::OnDeselect() {
    if (isConnected) return;
    ScaleTo(spawnSize);
    ToggleKinematics(false);
    OnPartDeselected.Raise(*this);
    OnDeselectEvent.Invoke();
}

void SaberPart::ToggleKinematics(bool isKinematic) {
    if (engine::Rigidbody* body = cachedRigidbody.Get()) body->SetIsKinematic(isKinematic);
}

void SaberPart::SetConnection(bool connected) {
    isConnected = connected;
    if (connected) {
        // A grow tween started by OnSelect may still be running and would go on overwriting the
        // scale set next.
        engine::tween::Kill(transform());
        transform().SetLocalScale(startScale);
        OnPartPlaced.Raise(*this);
    }
    // Also runs when disconnecting, which is what makes a hidden crystal visible again.
    gameObject().SetActive(!(isConnected && IsCrystal()));
}

void SaberPart::SnapTo(engine::Vector3 position, engine::Quaternion rotation) {
    // Made kinematic first, so that gravity and collisions do not push the part off the pose it is
    // given.
    ToggleKinematics(true);
    transform().SetRotation(rotation);
    transform().SetPosition(position);
}

void SaberPart::Translate(engine::Vector3 from, engine::Vector3 to) {
    // With `from` at height 3 and `to` at height 1 the part rises by 2, so a point of the part
    // that was at `to` ends up at `from`.
    engine::Vector3 offset = from - to;
    if (engine::Mathf::Approximately(offset.Magnitude(), 0)) return;
    transform().SetPosition(transform().position() + offset);
}

void SaberPart::OnPartAdded(SaberPartController& partController) {
    if (isPreview) return;
    // The two tests are independent: a part with neighbours on both sides raises both events, and
    // one that is tip and pommel at once raises neither.
    if (!partController.IsTip(partType)) OnPointCouple.Invoke();
    if (!partController.IsPommel(partType)) OnPommelCouple.Invoke();
}

void SaberPart::Detach(bool respawn) {
    transform().SetParent(nullptr, true);
    // Listeners still see the part as it was in the hilt, connected and not yet shrunk.
    if (respawn) OnRespawn.Raise(*this);
    ToggleKinematics(false);
    // Has to follow the unparenting, because keeping the world pose can rewrite the local scale.
    transform().SetLocalScale(spawnSize);
    SetConnection(false);
}

float SaberPart::Length() const {
    // Couplers at local heights -0.04 and 0.06 give a length of 0.10; a missing coupler adds 0.
    float pommel = pommelCoupler ? std::fabs(pommelCoupler->localPosition().y) : 0.0f;
    float point = pointCoupler ? std::fabs(pointCoupler->localPosition().y) : 0.0f;
    return pommel + point;
}

namespace {

engine::Transform& CouplerOrNew(engine::Ref<engine::Transform>& coupler, const char* name,
                                engine::Transform& part) {
    // `coupler` refers to the caller's member, so a new object is remembered there and a second
    // run reuses it.
    if (!coupler) coupler = &engine::GameObject::Create(name, &part).transform();
    return *coupler;
}

}  // namespace

void SaberPart::UpdateComponents() {
    GetReferences();
    if (engine::MeshRenderer* renderer = cachedMeshRenderer.Get()) {
        engine::GameObject& shown = renderer->gameObject();
        gameObject().name = shown.name;
        shown.transform().SetLocalPosition({});
        // Only a missing collider is added, so running the command again does not stack up
        // colliders.
        if (!shown.GetComponent<engine::MeshCollider>()) {
            auto& collider = shown.AddComponent<engine::MeshCollider>();
            if (auto* filter = shown.GetComponent<engine::MeshFilter>();
                filter && filter->sharedMesh())
                collider.SetSharedMesh(filter->sharedMesh());
            collider.SetConvex(true);
            cachedMeshCollider = &collider;
        }
    }
    CouplerOrNew(pointCoupler, "pointCoupler", transform());
    CouplerOrNew(pommelCoupler, "pommelCoupler", transform());
    // Needs both couplers to exist and the renderer's object to be centred, since the positions
    // come from its bounds.
    UpdateCouplerPositions();
    // Comes last so that couplers created just above receive the tag and layer too.
    OverrideChildMarkers(gameObject().tag, gameObject().layer);
}

void SaberPart::UpdateCouplerPositions() {
    engine::MeshRenderer* renderer = cachedMeshRenderer.Get();
    if (!renderer) return;
    // Both couplers of a crystal sit at the origin, which makes its Length 0.
    if (IsCrystal()) {
        if (pointCoupler) pointCoupler->SetLocalPosition({});
        if (pommelCoupler) pommelCoupler->SetLocalPosition({});
        return;
    }
    engine::Bounds bounds = renderer->bounds();
    // Only the height is taken, which keeps the couplers on the part's own axis unless an offset
    // moves them. A centre at 0.10 with a half height of 0.05 and no offsets puts the point
    // coupler at 0.15 and the pommel coupler at 0.05.
    engine::Vector3 centre{0, bounds.center.y, 0};
    engine::Vector3 half = engine::Vector3::up() * bounds.extents.y;
    if (pointCoupler) pointCoupler->SetLocalPosition(centre + pointCouplerOffset + half);
    if (pommelCoupler) pommelCoupler->SetLocalPosition(centre + pommelCouplerOffset - half);
}

}  // namespace Orvo::Game::Saber
