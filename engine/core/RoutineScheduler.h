#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

struct Clock;

namespace detail {

enum class RoutineStatus { Running, Stopped, Finished };

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;
    RoutineStatus status = RoutineStatus::Running;
    bool resuming = false;
    std::uint64_t waitSequence = 0;
    int waitFrame = 0;
    double waitStart = 0;
    std::shared_ptr<RoutineState> child;
    std::any produced;
};

}  // namespace detail

// Runs the routines of every component. Within one phase, routines resume in the order in
// which they began waiting. A routine stopped while it runs is torn down once it suspends.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    // Resumes the routines whose wait has ended: the after-update phase, or end of frame.
    void RunPhase(bool endOfFrame);
    std::size_t Count() const;
    void Clear();

private:
    std::shared_ptr<detail::RoutineState> Launch(Component& owner,
                                                 std::coroutine_handle<Routine::promise_type> h);
    void Resume(const std::shared_ptr<detail::RoutineState>& state);
    void AfterResume(const std::shared_ptr<detail::RoutineState>& state);
    bool Ready(const detail::RoutineState& state, bool endOfFrame, std::uint64_t limit) const;
    void StopState(detail::RoutineState& state);
    void Purge();

    const Clock& clock_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<std::shared_ptr<detail::RoutineState>> phaseList_;  // kept for its capacity
    std::uint64_t nextWaitSequence_ = 1;
};

}  // namespace engine
