#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/slicing/MeshCutter.h"
#include "engine/slicing/Sliceable.h"

namespace engine {

namespace detail {
class SliceWorkers;
struct SliceJob;
}  // namespace detail

// Runs the cuts that sliceables request (Sliceable::Slice describes the contract). Main-thread
// cuts requested before this frame's FrameEnd are computed and finished there; those requested
// while it runs wait for the next frame's. Worker cuts are finished in the FrameBegin of the
// first frame after their request in which their mesh work is done, in request order.
class SliceScheduler : public Subsystem {
public:
    SliceScheduler();
    ~SliceScheduler() override;

    // Takes what the cut needs of the object now and queues the cut.
    void Schedule(Sliceable& sliceable, CutData data, SliceCallback callback);
    // Cuts requested and not yet finished or dropped.
    std::size_t pendingCount() const { return onMainThread_.size() + onWorkers_.size(); }

    void FrameBegin() override;
    void FrameEnd() override;

private:
    struct Request {
        Ref<Sliceable> sliceable;
        CutData data;
        SliceCallback callback;
        std::vector<Ref<Renderer>> renderers;  // of the job's parts, in order
        std::shared_ptr<detail::SliceJob> job;
        int frame = 0;
    };

    static void Mark(GameObject& object);
    static void Unmark(GameObject* object);
    detail::SliceWorkers& Workers();
    void Finish(Request& request);
    void BuildHalves(Request& request, SliceResult& result);

    std::vector<Request> onMainThread_;
    std::vector<Request> onWorkers_;
    MeshCutter cutter_;
    std::unique_ptr<detail::SliceWorkers> workers_;
};

}  // namespace engine
