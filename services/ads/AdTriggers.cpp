/*
 * Turns ad trigger values into their names by using each value as an index into a fixed table.
 */
#include "services/ads/AdTriggers.h"

namespace Orvo::CustomAnalytics {
namespace {

template <typename Enum, std::size_t N>
std::string_view NameOf(Enum value, const std::array<std::string_view, N>& names) {
    // A negative value converts to a huge index, so one comparison covers both ends. The tables
    // must follow the enum order.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view();
}

}  // namespace

std::string_view TriggerName(InterstitialAdTrigger trigger) {
    return NameOf(trigger, kInterstitialAdTriggerNames);
}

std::string_view TriggerName(RewardedAdTrigger trigger) {
    return NameOf(trigger, kRewardedAdTriggerNames);
}

}  // namespace Orvo::CustomAnalytics
