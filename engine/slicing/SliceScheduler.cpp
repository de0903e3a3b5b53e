/*
 * Carries each cut request from Schedule, which snapshots the meshes and the plane into a job,
 * through the mesh work to Finish, which builds the halves and tells the listeners. Main-thread
 * requests are computed and finished in FrameEnd; worker requests sit in a second list that
 * FrameBegin polls. Engine objects are touched on the main thread only, and are held through refs
 * because they can be destroyed while a request waits. Listeners may request new cuts, so both
 * frame methods work on a list swapped out of the member.
 */
#include "engine/slicing/SliceScheduler.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/slicing/HalfColliders.h"
#include "engine/slicing/ObjectCopy.h"
#include "engine/slicing/PendingSlice.h"
#include "engine/slicing/SliceJob.h"
#include "engine/slicing/SliceParts.h"
#include "engine/slicing/SliceWorkers.h"

namespace engine {
namespace {

// A mark on an ancestor counts as well, since the object goes with its parents.
bool BeingDestroyed(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().IsDestroyMarked()) return true;
    return false;
}

// The core count reads 0 when it is unknown, which gives -1 and is raised to 1; 2 cores give 1
// thread and 8 cores give 2.
int WorkerThreadCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

}  // namespace

SliceScheduler::SliceScheduler() = default;
SliceScheduler::~SliceScheduler() = default;

void SliceScheduler::Schedule(Sliceable& sliceable, CutData data, SliceCallback callback) {
    Request request;
    request.sliceable = &sliceable;
    request.callback = std::move(callback);
    request.frame = Time::frameCount();
    request.job = std::make_shared<detail::SliceJob>();
    GameObject& object = *data.object;
    // A degenerate plane leaves the job without parts. The request is still queued, so its
    // listeners get a result with wasCut false and the plane as it was given.
    if (std::optional<Plane> plane = detail::NormalisedPlane(data.plane)) {
        data.plane = *plane;
        const std::vector<Renderer*> renderers = sliceable.CutRenderers(object);
        if (renderers.empty()) {
            Debug::LogWarning("Cannot slice '" + object.name +
                              "': neither it nor its children have a renderer that its "
                              "sliceable cuts.");
        }
        for (Renderer* renderer : renderers) {
            if (std::optional<detail::SlicePartInput> part = detail::TakePart(*renderer, *plane)) {
                // Both lists grow together, and only for parts that were taken: BuildHalves pairs
                // renderer i with output i.
                request.renderers.emplace_back(renderer);
                request.job->parts.push_back(std::move(*part));
            }
        }
    }
    Mark(object);
    request.data = std::move(data);
    if (!sliceable.computeOnWorkerThread) {
        onMainThread_.push_back(std::move(request));
        return;
    }
    if (request.job->parts.empty()) {
        // With no mesh work the job is done at once and starts no threads, but the result still
        // waits for a later frame like that of other worker cuts.
        request.job->done = true;
    } else {
        Workers().Submit(request.job);
    }
    onWorkers_.push_back(std::move(request));
}

void SliceScheduler::FrameBegin() {
    std::vector<Request> waiting;
    waiting.swap(onWorkers_);
    std::vector<Request> later;
    const int frame = Time::frameCount();
    for (Request& request : waiting) {
        // A request made in frame 10 finishes in frame 11 at the earliest, even if its job is done
        // sooner. The acquire load comes before Finish reads the outputs. A finished job may
        // overtake an earlier one still being computed.
        if (request.frame < frame && request.job->done.load(std::memory_order_acquire)) {
            Engine::Guard([&] { Finish(request); });
        } else {
            later.push_back(std::move(request));
        }
    }
    // Requests made while finishing come after those still under way.
    later.insert(later.end(), std::make_move_iterator(onWorkers_.begin()),
                 std::make_move_iterator(onWorkers_.end()));
    onWorkers_ = std::move(later);
}

void SliceScheduler::FrameEnd() {
    std::vector<Request> due;
    // A cut requested by a listener in the loop below lands in the emptied member and waits for
    // the next FrameEnd, so a listener that keeps slicing cannot hold up this frame.
    due.swap(onMainThread_);
    for (Request& request : due) {
        detail::ComputeSlice(*request.job, cutter_);
        Engine::Guard([&] { Finish(request); });
    }
}

// Overlapping requests for one object share a marker. Each adds one to its count and Finish takes
// one off, so the marker outlasts the first of two cuts.
void SliceScheduler::Mark(GameObject& object) {
    PendingSlice* marker = object.GetComponent<PendingSlice>();
    if (!marker) marker = &object.AddComponent<PendingSlice>();
    ++marker->count_;
}

void SliceScheduler::Unmark(GameObject* object) {
    PendingSlice* marker = object ? object->GetComponent<PendingSlice>() : nullptr;
    if (marker && --marker->count_ <= 0) Destroy(marker);
}

detail::SliceWorkers& SliceScheduler::Workers() {
    if (!workers_) workers_ = std::make_unique<detail::SliceWorkers>(WorkerThreadCount());
    return *workers_;
}

void SliceScheduler::Finish(Request& request) {
    GameObject* object = request.data.object.Get();
    // This comes before the early return, so that a dropped request gives up its count too.
    Unmark(object);
    Sliceable* sliceable = request.sliceable.Get();
    // When two cuts of one object are pending and the first succeeds, the second ends here,
    // because the first has destroyed the object.
    if (!object || !sliceable || BeingDestroyed(*object) || sliceable->IsDestroyMarked()) return;
    const detail::SliceJob& job = *request.job;
    // A failed job does not stop here: its outputs are uncut, so the listeners still hear of a
    // result with wasCut false.
    if (!job.failure.empty())
        Debug::LogError("Slicing '" + object->name + "' failed: " + job.failure);

    SliceResult result;
    result.plane = request.data.plane;
    result.userData = std::move(request.data.userData);
    result.wasCut = std::any_of(job.outputs.begin(), job.outputs.end(),
                                [](const detail::SlicePartOutput& out) { return out.cut.wasCut; });
    if (result.wasCut) BuildHalves(request, result);

    Engine::Guard([&] { sliceable->OnSliceFinished(result); });
    if (request.callback) Engine::Guard([&] { request.callback(result); });
    // The ref is read again because the two calls above may have destroyed the sliceable, which
    // the event needs as an argument. The same goes for the object below.
    if (Sliceable* still = request.sliceable.Get())
        Engine::Guard([&] { Sliceable::sliceFinished.Raise(*still, result); });
    if (GameObject* cut = result.wasCut ? request.data.object.Get() : nullptr) {
        cut->SetActive(false);
        Destroy(cut);
    }
}

void SliceScheduler::BuildHalves(Request& request, SliceResult& result) {
    const GameObject& object = *request.data.object;
    const std::shared_ptr<Material> cap = request.sliceable->capMaterial;
    std::vector<detail::SlicePartOutput>& outputs = request.job->outputs;
    // Waking is deferred until the function returns, so the components of the halves wake with
    // their meshes and colliders already in place.
    Engine::Current().Build([&] {
        detail::ObjectCopy negative(object);
        detail::ObjectCopy positive(object);
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            const Renderer* original = request.renderers[i].Get();
            // A renderer destroyed since the request is skipped, so the result can list fewer
            // meshes than were cut.
            if (!original) continue;
            detail::SlicePartOutput& out = outputs[i];
            if (!out.cut.wasCut) {
                // A part left whole is drawn by the half on its side only.
                detail::ObjectCopy& other = out.side > 0 ? negative : positive;
                Renderer* copy = out.side != 0 ? other.Find(*original) : nullptr;
                if (copy) other.SetEnabledLater(*copy, false);
                continue;
            }
            SlicedMesh sliced;
            Renderer* onNegative = negative.Find(*original);
            Renderer* onPositive = positive.Find(*original);
            if (!onNegative || !onPositive) {
                Debug::LogWarning("Slicing '" + object.name +
                                  "': its copy has no counterpart of "
                                  "the renderer on '" +
                                  original->name() +
                                  "'; that half does not show its part of the mesh.");
            }
            if (onNegative)
                detail::DrawHalf(*onNegative, std::make_shared<Mesh>(std::move(out.cut.negative)),
                                 cap);
            if (onPositive)
                detail::DrawHalf(*onPositive, std::make_shared<Mesh>(std::move(out.cut.positive)),
                                 cap);
            sliced.negativeRenderer = onNegative;
            sliced.positiveRenderer = onPositive;
            sliced.negativeFaces = std::move(out.cut.negativeFaces);
            sliced.positiveFaces = std::move(out.cut.positiveFaces);
            result.meshes.push_back(std::move(sliced));
        }
        detail::ShareColliders(request.data, negative, positive, cutter_);
        negative.Activate();
        positive.Activate();
        result.negative = negative.root();
        result.positive = positive.root();
    });
}

}  // namespace engine
