#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/content/PartData.h"
#include "game/content/PartType.h"

namespace Orvo::Game::Saber {

class SaberPartController;

// One saber part: a scene object made from its part's template. It knows its kind, its two
// couplers (the pommel-side and blade-side ends where neighbours attach), its physics body
// and its scales: `startScale` (the template's, shown while held or attached) and `spawnSize`
// (loose in a tray, dropped, just made). Every place that makes a part from a template calls
// Initialise before adding it anywhere. The part chain places attached parts through
// SnapTo and Translate; the workshop drives OnSelect and OnDeselect.
class SaberPart : public engine::Behaviour {
public:
    using PartData = Libraries::PartData;

    // The workshop's pick-up, let-go, attach and back-to-the-tray moments.
    static inline engine::Event<SaberPart&> OnPartSelected;
    static inline engine::Event<SaberPart&> OnPartDeselected;
    static inline engine::Event<SaberPart&> OnPartPlaced;
    static inline engine::Event<SaberPart&> OnRespawn;

    // Fills the empty references: the rigid body from this object, the renderer and the
    // collider from this object or its children.
    void Awake() override;

    // Binds the part to its content item, raises OnInitialiseEvent, takes the current local
    // scale as `startScale` and sets the local scale to `spawnSize`.
    void Initialise(PartData& partData);
    void SetAsPreview() { isPreview = true; }
    // Sets the renderer's shared material and shadow mode; returns the shared material.
    std::shared_ptr<engine::Material> SetMaterial(std::shared_ptr<engine::Material> material,
                                                  engine::ShadowCastingMode shadows);
    // Every direct child takes the tag and layer.
    void OverrideChildMarkers(const std::string& tag, int layer);

    // Only while not connected: grow to `startScale` (resp. shrink to `spawnSize`, physics on)
    // over 0.25 s, then the static event and the designer event.
    void OnSelect();
    void OnDeselect();
    void ToggleKinematics(bool isKinematic);
    // Connecting sets `startScale` at once and raises OnPartPlaced. A connected crystal is
    // hidden; every other part, and every loose part, is shown.
    void SetConnection(bool isConnected);
    // Kinematic, then world rotation, then world position.
    void SnapTo(engine::Vector3 position, engine::Quaternion rotation);
    // Moves the part in world space by `from` - `to` (not at all when that is about zero).
    void Translate(engine::Vector3 from, engine::Vector3 to);
    void TranslateSelf(engine::Vector3 to) { Translate(transform().position(), to); }
    // Called by the chain once it has placed every part: the coupling events toward the
    // neighbours present beyond each end (none for a preview).
    void OnPartAdded(SaberPartController& partController);
    // Unparents the part (keeping its world pose); with `respawn` raises OnRespawn before
    // physics is released; then spawn size and SetConnection(false).
    void Detach(bool respawn);
    void Respawn() { OnRespawn.Raise(*this); }
    // The authoring command: fills the references; names the part after its renderer's
    // object, centres that object and gives it a convex collider of its mesh; creates the
    // missing couplers, places them from the renderer's bounds and passes the part's tag and
    // layer to its children.
    void UpdateComponents();

    Game::Saber::PartType PartType() const { return partType; }
    engine::MeshRenderer* MeshRenderer() const { return cachedMeshRenderer.Get(); }
    engine::MeshCollider* MeshCollider() const { return cachedMeshCollider.Get(); }
    engine::Rigidbody* Rigidbody() const { return cachedRigidbody.Get(); }
    engine::Transform* PointCoupler() const { return pointCoupler.Get(); }
    engine::Transform* PommelCoupler() const { return pommelCoupler.Get(); }
    float EmitterRadius() const { return emitterRadius; }
    PartData* Data() const { return partData; }
    bool IsEmitter() const { return partType == Game::Saber::PartType::EMITTER; }
    bool IsCrystal() const { return partType == Game::Saber::PartType::CRYSTAL; }
    // The absolute local heights of the two couplers, added.
    float Length() const;
    engine::Vector3 StartScale() const { return startScale; }
    bool IsPreview() const { return isPreview; }
    void SetIsPreview(bool value) { isPreview = value; }
    bool IsConnected() const { return isConnected; }
    void SetIsConnected(bool value) { isConnected = value; }

    static constexpr float kScaleTweenDuration = 0.25f;

    Game::Saber::PartType partType = Game::Saber::PartType::POMMEL;
    engine::Vector3 spawnSize{0.666f, 0.666f, 0.666f};
    engine::Ref<engine::MeshRenderer> cachedMeshRenderer;
    engine::Ref<engine::Rigidbody> cachedRigidbody;
    engine::Ref<engine::MeshCollider> cachedMeshCollider;
    engine::Ref<engine::Transform> pointCoupler;
    engine::Vector3 pointCouplerOffset;
    float emitterRadius = 0.025f;
    engine::Ref<engine::Transform> pommelCoupler;
    engine::Vector3 pommelCouplerOffset;
    engine::EventList<PartData&> OnInitialiseEvent;
    engine::EventList<> OnSelectEvent;
    engine::EventList<> OnDeselectEvent;
    engine::EventList<> OnPointCouple;
    engine::EventList<> OnPommelCouple;

private:
    void GetReferences();
    void UpdateCouplerPositions();
    void ScaleTo(engine::Vector3 scale);

    engine::Vector3 startScale{1, 1, 1};
    PartData* partData = nullptr;
    bool isPreview = false;
    bool isConnected = false;
};

}  // namespace Orvo::Game::Saber
