/*
 * Keeps calls in the order they were made and answers questions about them by scanning the list.
 */
#include "engine/sdk/SdkCallLog.h"

#include "engine/core/Time.h"

namespace engine::sdk {

void SdkCallLog::Record(std::string name, std::vector<std::string> args) {
    // The frame number is read at the moment of recording, so it tells when the call was made, not
    // when any report it queued runs.
    calls_.push_back({std::move(name), std::move(args), Time::frameCount()});
}

int SdkCallLog::Count(std::string_view name) const {
    int count = 0;
    for (const auto& call : calls_)
        if (call.name == name) ++count;
    return count;
}

// The returned pointer refers into `calls_`; a later Record may invalidate it, and Clear does.
const SdkCall* SdkCallLog::Last(std::string_view name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

std::vector<std::string> SdkCallLog::Names() const {
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const auto& call : calls_)
        names.push_back(call.name);
    return names;
}

}  // namespace engine::sdk
