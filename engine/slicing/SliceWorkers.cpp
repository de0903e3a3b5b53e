/*
 * Runs slice jobs on a fixed set of threads fed from one queue, with the mutex guarding both the
 * queue and the stop flag.
 */
#include "engine/slicing/SliceWorkers.h"

namespace engine::detail {

SliceWorkers::SliceWorkers(int threadCount) {
    for (int i = 0; i < threadCount; ++i)
        threads_.emplace_back([this] { Run(); });
}

SliceWorkers::~SliceWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void SliceWorkers::Submit(std::shared_ptr<SliceJob> job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SliceWorkers::Run() {
    MeshCutter cutter;
    for (;;) {
        std::shared_ptr<SliceJob> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping is checked before the queue, so a thread leaves without taking another job.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is released by now, so other threads can submit and take jobs during a long
        // cut.
        ComputeSlice(*job, cutter);
    }
}

}  // namespace engine::detail
