#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::sdk {

// The reports of a stand-in SDK waiting for their frame. A report posted now runs on the main
// thread at the start of a later frame (never inside the call that posted it), once at least
// `delay` seconds of unscaled time have passed. Due reports run in the order of their due
// time, then of posting. A report may post further reports; they wait for a later frame.
class SdkReportQueue {
public:
    void Post(std::function<void()> report, double delay = 0);
    // Runs the reports that are due; called by the stand-in at the start of each frame.
    void DeliverDue();
    std::size_t Pending() const { return pending_.size(); }

private:
    struct Entry {
        int postedFrame = 0;
        double dueTime = 0;
        std::uint64_t sequence = 0;
        std::function<void()> report;
    };

    std::vector<Entry> pending_;
    std::vector<Entry> due_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace engine::sdk
