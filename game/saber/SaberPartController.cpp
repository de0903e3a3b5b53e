/*
 * Keeps a saber's hilt assembled by holding the attached parts and laying them out as one chain
 * around the grip, or around the controller's position when there is no grip. AddPart and Detach
 * change the list first, then have CenterParts place the chain, and raise the controller's events
 * last, so handlers find the new layout. The queries work on the snapshot of live parts that
 * Parts() builds. The order of the PartType values decides which part sits above which, and so
 * which one is the tip or the pommel.
 */
#include "game/saber/SaberPartController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/saber/CurrentPartsConstants.h"

namespace Orvo::Game::Saber {
namespace {

using PartList = SaberPartController::PartList;

bool Counts(const SaberPart& part, bool includePreview) {
    return includePreview || !part.IsPreview();
}

// The parts of `list` that pass `keep`, stably sorted by kind with `before`.
template <typename Keep, typename Before>
PartList SortedByKind(const PartList& list, Keep keep, Before before) {
    PartList out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out), keep);
    std::stable_sort(out.begin(), out.end(), [&](SaberPart* a, SaberPart* b) {
        return before(a->PartType(), b->PartType());
    });
    return out;
}

}  // namespace

void SaberPartController::AddPart(SaberPart& saberPart) {
    // The old part of this kind has to leave before the new one is listed, because GetPart returns
    // the first match and would otherwise keep finding the old one. The chain is therefore placed
    // twice during a swap.
    if (SaberPart* present = GetPart(saberPart.PartType(), true)) Detach(*present, true);
    saberPart.SetConnection(true);
    if (saberPart.transform().parent() != &transform())
        saberPart.transform().SetParent(&transform(), true);
    AddToPartsList(saberPart);
    CenterParts();
    saberPart.OnPartAdded(*this);
    // The reference is taken before the event because a handler may destroy the part; it then
    // tests false and the editor event is skipped instead of reading a dead object.
    engine::Ref<SaberPart> added(saberPart);
    OnPartAdded.Raise(saberPart);
    if (added && !added->IsPreview()) OnPartAddedEditorEvent.Invoke();
}

void SaberPartController::Detach(SaberPart& saberPart, bool respawn) {
    // Unlisting comes first so that CenterParts below closes the gap using only the parts that
    // stay.
    RemoveFromPartsList(saberPart);
    saberPart.Detach(respawn);
    CenterParts();
    OnPartRemoved.Raise(saberPart);
    OnPartRemovedEditorEvent.Invoke();
}

void SaberPartController::RemoveAllParts(bool respawn) {
    // Works on a copy, since each Detach erases from the member list and would invalidate
    // iterators into it.
    PartList list = Parts();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        engine::Ref<SaberPart> part(*it);
        if (part) Detach(*part, respawn);
    }
}

void SaberPartController::DestroyAllParts() {
    PartList list = Parts();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        engine::Destroy(&(*it)->gameObject());
    // Empties the list at once, so queries made right after this call find no parts, whatever the
    // state of the objects being destroyed.
    parts.clear();
}

// Listing a part twice has no effect. This and RemoveFromPartsList only edit the list: they
// neither place the chain nor raise events, which is left to the caller.
void SaberPartController::AddToPartsList(SaberPart& saberPart) {
    if (std::find(parts.begin(), parts.end(), &saberPart) == parts.end())
        parts.emplace_back(saberPart);
}

void SaberPartController::RemoveFromPartsList(SaberPart& saberPart) {
    auto it = std::find(parts.begin(), parts.end(), &saberPart);
    if (it != parts.end()) parts.erase(it);
}

void SaberPartController::CenterParts() {
    // Unfreezing only resets the flag, so changes made while frozen show up at the next
    // CenterParts call.
    if (freezeTransforms) return;
    SaberPart* grip = Grip();
    if (!grip) {
        CenterWithoutGrip();
        return;
    }
    SnapToCenter(*grip);
    SaberPart* previous = grip;
    // Builds outwards from the grip, each part resting on the one placed just before it. With
    // kinds numbered 0 to 3 and the grip as 1, a list of 3, 0, 2 puts 2 on the grip and 3 on 2;
    // the second loop then hangs 0 below the grip.
    for (SaberPart* part : NextParts(PartType::GRIP)) {
        SnapToTip(*part, *previous);
        previous = part;
    }
    // Back to the grip, since the downward chain starts there too and not at the tip just reached.
    previous = grip;
    for (SaberPart* part : PreviousParts(PartType::GRIP)) {
        SnapToEnd(*part, *previous);
        previous = part;
    }
}

void SaberPartController::CenterWithoutGrip() {
    PartList list = Parts();
    // Everything is hidden first because GetBounds skips inactive parts: each CenterOnBounds below
    // then measures only the parts already placed. All parts end up active, including any hidden
    // earlier by HidePart.
    for (SaberPart* part : list)
        part->gameObject().SetActive(false);
    PartList ordered = SortedByKind(
        list, [](SaberPart*) { return true; }, std::less<PartType>());
    SaberPart* previous = nullptr;
    // Parts come in ascending kind, so each normally goes on the tip of the previous one; the last
    // branch is reached only by a second part of the same kind. Centring after each step also
    // shifts the previous part, so its couplers are read afresh on the next round.
    for (SaberPart* part : ordered) {
        part->gameObject().SetActive(true);
        if (!previous)
            SnapToCenter(*part);
        else if (previous->PartType() < part->PartType())
            SnapToTip(*part, *previous);
        else
            SnapToEnd(*part, *previous);
        CenterOnBounds();
        previous = part;
    }
}

void SaberPartController::SnapToCenter(SaberPart& part) {
    part.SnapTo(transform().position(), transform().rotation());
}

void SaberPartController::SnapToTip(SaberPart& part, SaberPart& snapTarget) {
    engine::Transform* point = snapTarget.PointCoupler();
    // The part's origin goes to the coupler first, with the controller's rotation. Its own pommel
    // coupler must be read after that, because its world position depends on where the part now
    // stands. A target without a coupler offers its origin instead, and a part without one stays
    // where it was snapped.
    part.SnapTo(point ? point->position() : snapTarget.transform().position(),
                transform().rotation());
    if (engine::Transform* pommel = part.PommelCoupler()) part.TranslateSelf(pommel->position());
}

void SaberPartController::SnapToEnd(SaberPart& part, SaberPart& snapTarget) {
    engine::Transform* pommel = snapTarget.PommelCoupler();
    part.SnapTo(pommel ? pommel->position() : snapTarget.transform().position(),
                transform().rotation());
    if (engine::Transform* point = part.PointCoupler()) part.TranslateSelf(point->position());
}

engine::Bounds SaberPartController::GetBounds() const {
    // The box starts as a point at the controller, so that position is always inside it. A single
    // mesh reaching from 1 to 3 above the controller gives a box from 0 to 3 with its centre at
    // 1.5, not 2.
    engine::Bounds bounds(transform().position(), engine::Vector3{});
    for (SaberPart* part : Parts()) {
        if (!part->gameObject().activeSelf()) continue;
        if (engine::MeshRenderer* renderer = part->MeshRenderer())
            bounds.Encapsulate(renderer->bounds());
    }
    return bounds;
}

void SaberPartController::CenterOnBounds() {
    // Read once before the loop, since moving the first part would already change the bounds.
    // Inactive parts are moved as well, which keeps the whole hilt together.
    engine::Vector3 centre = GetBounds().center;
    for (SaberPart* part : Parts())
        part->Translate(transform().position(), centre);
}

void SaberPartController::AttachTransformToBody(engine::Transform& target,
                                                engine::Vector3 positionalOffset,
                                                engine::Vector3 eulerOffset) {
    SaberPart* grip = Grip();
    if (!grip) {
        engine::Debug::LogWarning("SaberPartController: " + gameObject().name +
                                  " has no grip to hang " + target.gameObject().name + " on");
        return;
    }
    // Parenting comes before the offsets because these are local values, measured from the grip.
    target.SetParent(&grip->transform(), true);
    target.SetLocalPosition(positionalOffset);
    target.SetLocalEulerAngles(eulerOffset);
}

// Toggles the object only: the part stays listed and the chain is not placed again, but GetBounds
// leaves it out while hidden.
void SaberPartController::HidePart(PartType partType) {
    if (SaberPart* part = GetPart(partType, true)) part->gameObject().SetActive(false);
}

void SaberPartController::ShowPart(PartType partType) {
    if (SaberPart* part = GetPart(partType, true)) part->gameObject().SetActive(true);
}

PartList SaberPartController::Parts() const {
    PartList out;
    out.reserve(parts.size());
    // References whose object is gone test false and are skipped here, though their entries stay
    // in the member list.
    for (const auto& part : parts)
        if (part) out.push_back(part.Get());
    return out;
}

// Previews count here, unlike in IsTip. Among equal kinds the strict comparison keeps the part
// added first; null means there are no parts.
SaberPart* SaberPartController::Tip() const {
    SaberPart* tip = nullptr;
    for (SaberPart* part : Parts())
        if (!tip || part->PartType() > tip->PartType()) tip = part;
    return tip;
}

SaberPart* SaberPartController::Pommel() const {
    SaberPart* pommel = nullptr;
    for (SaberPart* part : Parts())
        if (!pommel || part->PartType() < pommel->PartType()) pommel = part;
    return pommel;
}

// Differs from ConstructionComplete only in also asking for a CRYSTAL. Previews do not count in
// either.
bool SaberPartController::IsComplete() const {
    PartList list = Parts();
    for (auto type :
         {PartType::POMMEL, PartType::GRIP, PartType::CRYSTAL, PartType::SWITCH, PartType::EMITTER})
        if (!HasPart(type, list, false)) return false;
    return true;
}

bool SaberPartController::ConstructionComplete() const {
    PartList list = Parts();
    for (auto type : {PartType::POMMEL, PartType::GRIP, PartType::SWITCH, PartType::EMITTER})
        if (!HasPart(type, list, false)) return false;
    return true;
}

bool SaberPartController::HasPart(PartType partType, bool includePreview) const {
    return GetPart(partType, includePreview) != nullptr;
}

bool SaberPartController::HasPart(PartType partType, const PartList& list, bool includePreview) {
    return GetPart(partType, list, includePreview) != nullptr;
}

SaberPart* SaberPartController::GetPart(PartType partType, bool includePreview) const {
    return GetPart(partType, Parts(), includePreview);
}

SaberPart* SaberPartController::GetPart(PartType partType, const PartList& list,
                                        bool includePreview) {
    for (SaberPart* part : list)
        if (part && part->PartType() == partType && Counts(*part, includePreview)) return part;
    return nullptr;
}

bool SaberPartController::TryGetPart(PartType partType, SaberPart*& saberPart,
                                     bool includePreview) const {
    saberPart = GetPart(partType, includePreview);
    return saberPart != nullptr;
}

PartList SaberPartController::NextParts(PartType partType, const PartList& list) {
    return SortedByKind(
        list, [partType](SaberPart* p) { return p && p->PartType() > partType; },
        std::less<PartType>());
}

PartList SaberPartController::PreviousParts(PartType partType, const PartList& list) {
    return SortedByKind(
        list, [partType](SaberPart* p) { return p && p->PartType() < partType; },
        std::greater<PartType>());
}

// The nearest kind above comes first in the sorted list. At the top end it falls back to the part
// of the given kind itself, which is null when that kind is absent.
SaberPart* SaberPartController::NextPart(PartType partType) const {
    PartList next = NextParts(partType);
    return next.empty() ? GetPart(partType, true) : next.front();
}

SaberPart* SaberPartController::PreviousPart(PartType partType) const {
    PartList previous = PreviousParts(partType);
    return previous.empty() ? GetPart(partType, true) : previous.front();
}

bool SaberPartController::IsTip(PartType partType) const {
    for (SaberPart* part : Parts())
        if (!part->IsPreview() && part->PartType() > partType) return false;
    return true;
}

bool SaberPartController::IsPommel(PartType partType) const {
    for (SaberPart* part : Parts())
        if (!part->IsPreview() && part->PartType() < partType) return false;
    return true;
}

PartType SaberPartController::NextRequiredType() const {
    const std::vector<PartType>& order = CurrentPartsConstants().BuildOrder();
    if (order.empty()) {
        engine::Debug::LogError(
            "SaberPartController: the parts library's buildOrder is empty; asking for a GRIP");
        return PartType::GRIP;
    }
    PartList list = Parts();
    // With a build order of A, B, C and parts A and C attached, this returns B: the first gap
    // counts, not the entry after the last part added.
    for (PartType type : order)
        if (!HasPart(type, list, false)) return type;
    return order.back();
}

// Three ways in: the hilt already has its required parts, so any kind goes; the kind is present,
// even as a preview, so this is a swap; or it is the next kind in the build order.
bool SaberPartController::CanAttach(const SaberPart& saberPart) const {
    return ConstructionComplete() || HasPart(saberPart.PartType(), true) ||
           saberPart.PartType() == NextRequiredType();
}

}  // namespace Orvo::Game::Saber
