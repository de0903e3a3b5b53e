#include "engine/sdk/SdkReportQueue.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine::sdk {

void SdkReportQueue::Post(std::function<void()> report, double delay) {
    pending_.push_back({Time::frameCount(), Time::unscaledTimeAsDouble() + std::max(0.0, delay),
                        nextSequence_++, std::move(report)});
}

void SdkReportQueue::DeliverDue() {
    if (pending_.empty() || !due_.empty()) return;  // a delivery is running further up
    const int frame = Time::frameCount();
    const double now = Time::unscaledTimeAsDouble();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Entry& entry = pending_[i];
        if (entry.postedFrame < frame && entry.dueTime <= now)
            due_.push_back(std::move(entry));
        else if (kept++ != i)
            pending_[kept - 1] = std::move(entry);
    }
    pending_.resize(kept);
    std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    // Reports posted while these run go to `pending_` and wait for a later frame. The list
    // is cleared however the walk ends, so a report that throws cannot block later ones.
    struct ClearOnExit {
        std::vector<Entry>& list;
        ~ClearOnExit() { list.clear(); }
    } clear{due_};
    for (std::size_t i = 0; i < due_.size(); ++i)
        due_[i].report();
}

}  // namespace engine::sdk
