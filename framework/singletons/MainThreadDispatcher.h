#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "framework/singletons/SingletonComponent.h"

namespace Brightforge::Utils {

// Queue of actions handed to the main thread from any thread, drained once per frame before
// any other update. An action queued during the drain runs in the same drain.
class MainThreadDispatcher : public SingletonComponent<MainThreadDispatcher> {
public:
    using Action = std::function<void()>;

    static constexpr int kExecutionOrder = -10000;
    int ExecutionOrder() const override { return kExecutionOrder; }

    void Init() override;
    void Update() override;
    // Callable from any thread. An empty action is accepted and skipped.
    void QueueAction(Action action);

private:
    std::mutex queueLock;
    std::deque<Action> actionQueue;
};

}  // namespace Brightforge::Utils
