#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/math/Geometry.h"
#include "game/content/PartType.h"
#include "game/saber/SaberPart.h"

namespace Orvo::Game::Saber {

// The root of a saber's hilt: the attached parts (child objects, at most one per kind in
// practice) and their placement. After every change (unless frozen) each part is kinematic
// with the controller's rotation, the grip's origin sits on the controller and each part's
// pommel coupler touches the point coupler of the part below it. "Previews included" means
// the workshop's ghost preview counts; otherwise it is ignored. Parts whose object was
// destroyed by other means drop out of every query.
class SaberPartController : public engine::Behaviour {
public:
    using PartType = Game::Saber::PartType;
    using PartList = std::vector<SaberPart*>;

    // A present part of the same kind (previews included) is detached with respawn first;
    // then the part is connected, parented, listed, the chain re-placed, the part's coupling
    // events, OnPartAdded, and for a part that is not a preview OnPartAddedEditorEvent.
    void AddPart(SaberPart& saberPart);
    // Unlists, detaches (SaberPart::Detach), re-places, OnPartRemoved, OnPartRemovedEditorEvent.
    void Detach(SaberPart& saberPart, bool respawn);
    // Detaches every part, last first.
    void RemoveAllParts(bool respawn);
    // Destroys every part's object, last first, and empties the list; no events.
    void DestroyAllParts();
    void AddToPartsList(SaberPart& saberPart);
    void RemoveFromPartsList(SaberPart& saberPart);
    void FreezeTransforms(bool on) { freezeTransforms = on; }
    void CenterParts();
    // Moves every part by the controller's position minus the centre of the bounds of the
    // active parts grown from that position.
    void CenterOnBounds();
    void SnapToCenter(SaberPart& part);
    // Brings the part's pommel onto the target's point coupler.
    void SnapToTip(SaberPart& part, SaberPart& snapTarget);
    // Brings the part's point coupler onto the target's pommel.
    void SnapToEnd(SaberPart& part, SaberPart& snapTarget);
    // Hangs `target` on the grip at the offsets (Euler degrees); without a grip it warns and
    // leaves `target` where it is.
    void AttachTransformToBody(engine::Transform& target, engine::Vector3 positionalOffset,
                               engine::Vector3 eulerOffset);
    void HidePart(PartType partType);
    void ShowPart(PartType partType);

    // The live parts in the order they were added.
    PartList Parts() const;
    bool IsEmpty() const { return Parts().empty(); }
    SaberPart* Tip() const;
    SaberPart* Pommel() const;
    SaberPart* Grip() const { return GetPart(PartType::GRIP, true); }
    bool HasCrystal() const { return HasPart(PartType::CRYSTAL, true); }
    bool IsComplete() const;
    bool ConstructionComplete() const;
    bool HasPart(PartType partType, bool includePreview) const;
    static bool HasPart(PartType partType, const PartList& list, bool includePreview);
    SaberPart* GetPart(PartType partType, bool includePreview) const;
    static SaberPart* GetPart(PartType partType, const PartList& list, bool includePreview);
    bool TryGetPart(PartType partType, SaberPart*& saberPart, bool includePreview) const;
    // Parts of a higher kind, ascending by kind (list order within a kind), previews included.
    PartList NextParts(PartType partType) const { return NextParts(partType, Parts()); }
    static PartList NextParts(PartType partType, const PartList& list);
    SaberPart* NextPart(PartType partType) const;
    // Parts of a lower kind, descending by kind, previews included.
    PartList PreviousParts(PartType partType) const { return PreviousParts(partType, Parts()); }
    static PartList PreviousParts(PartType partType, const PartList& list);
    SaberPart* PreviousPart(PartType partType) const;
    // At least the highest (resp. at most the lowest) kind among parts that are not previews;
    // true without such parts.
    bool IsTip(PartType partType) const;
    bool IsPommel(PartType partType) const;
    // The first kind of the parts library's build order without a part that is not a
    // preview; the build order's last entry when every kind is there.
    PartType NextRequiredType() const;
    bool CanAttach(const SaberPart& saberPart) const;

    engine::EventList<> OnPartAddedEditorEvent;
    engine::EventList<> OnPartRemovedEditorEvent;
    bool freezeTransforms = false;
    engine::Event<SaberPart&> OnPartAdded;
    engine::Event<SaberPart&> OnPartRemoved;

private:
    void CenterWithoutGrip();
    engine::Bounds GetBounds() const;

    std::vector<engine::Ref<SaberPart>> parts;
};

}  // namespace Orvo::Game::Saber
