/*
 * Hands work from any thread to the frame update: QueueAction appends, and Update takes actions
 * off the front until the queue is empty or one throws.
 */
#include "framework/singletons/MainThreadDispatcher.h"

#include "engine/core/Log.h"

namespace Brightforge::Utils {

void MainThreadDispatcher::Init() {
    SingletonComponent::Init();
    std::lock_guard lock(queueLock);
    actionQueue = {};
}

void MainThreadDispatcher::Update() {
    for (;;) {
        Action action;
        {
            // The lock covers only the removal. The action runs outside it, so it can call
            // QueueAction without deadlocking on the non-recursive mutex.
            std::lock_guard lock(queueLock);
            if (actionQueue.empty()) return;
            action = std::move(actionQueue.front());
            actionQueue.pop_front();
        }
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            // The rest of the queue waits for the next frame's drain.
            engine::Debug::ReportUnhandled(std::current_exception(), e.what());
            return;
        }
    }
}

void MainThreadDispatcher::QueueAction(Action action) {
    std::lock_guard lock(queueLock);
    actionQueue.push_back(std::move(action));
}

}  // namespace Brightforge::Utils
