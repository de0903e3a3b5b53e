#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/slicing/SliceJob.h"

namespace engine::detail {

// A few threads that compute slice jobs in the order submitted, each with a cutter of its own.
class SliceWorkers {
public:
    explicit SliceWorkers(int threadCount);
    // Waits for the jobs being computed; jobs not yet started are dropped (never done).
    ~SliceWorkers();
    SliceWorkers(const SliceWorkers&) = delete;
    SliceWorkers& operator=(const SliceWorkers&) = delete;

    void Submit(std::shared_ptr<SliceJob> job);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<SliceJob>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine::detail
