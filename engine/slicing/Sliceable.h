#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/slicing/SliceResult.h"

namespace engine {

// Base of the components that let their object be cut in two by a plane.
//
// Slice(plane, callback) runs the preparation at once (PrepareData), takes what it needs of
// the meshes, and returns. The meshes are then cut at the end of the frame on the main thread,
// or, with `computeOnWorkerThread`, on a worker thread; that result is handed back at the start
// of a later frame. Finishing, on the main thread and never inside the request, builds the two
// halves and then calls OnSliceFinished, the request's callback and `sliceFinished`, in that
// order, once each per request. A cut object is then deactivated and destroyed; an uncut one is
// left as it was. A request whose object or sliceable is destroyed before it finishes gives no
// result at all. While a cut of an object is under way it carries a PendingSlice.
//
// A half is a copy of the object made from the object's own template, with the state of the
// engine's components (transforms, active and enabled flags, renderers, mesh filters, rigid
// bodies, joints (held to the half's own bodies), trigger flags) and of every SliceCopyable
// component taken from the object when the cut finishes. An object without a template is copied as
// its hierarchy of objects with their renderers and mesh filters only. Each cut renderer of a half
// draws that half's mesh, whose last sub-mesh, the caps, uses `capMaterial` (the renderer's first
// material when unset).
class Sliceable : public Behaviour {
public:
    bool computeOnWorkerThread = false;
    std::shared_ptr<Material> capMaterial;

    // Requests a cut along `plane` (world space). A plane that is not finite is a caller's
    // error (warned); it, and a zero normal, give a result that was not cut.
    void Slice(const Plane& plane, SliceCallback callback = {});

    // Raised once for every finished cut of any sliceable, after its callback.
    static inline Event<Sliceable&, const SliceResult&> sliceFinished;

protected:
    // The cut data for `plane`, or none to refuse the request (nothing is reported then). By
    // default: this object, the plane, and every collider of the object and its children.
    virtual std::optional<CutData> PrepareData(const Plane& plane);
    virtual void OnSliceFinished(const SliceResult& /*result*/) {}

private:
    friend class SliceScheduler;
    // The renderers of `root` and its children that this kind of sliceable cuts.
    virtual std::vector<Renderer*> CutRenderers(const GameObject& root) const = 0;
};

// Cuts the meshes drawn by the MeshRenderers (with their MeshFilters) of its object and its
// children.
class MeshSliceable : public Sliceable {
private:
    std::vector<Renderer*> CutRenderers(const GameObject& root) const override;
};

// Cuts the meshes of the SkinnedMeshRenderers of its object and its children along the surface
// as posed now. The halves are in bind space with the bone weights (blended along the cut) and
// the bind poses of the mesh, and their renderers use the bones of their own half, so each half
// still follows its skeleton. Blend shapes are frozen into the halves at their current weights.
class SkinnedMeshSliceable : public Sliceable {
private:
    std::vector<Renderer*> CutRenderers(const GameObject& root) const override;
};

}  // namespace engine
