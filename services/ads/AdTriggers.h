#pragma once

#include <array>
#include <string_view>

namespace Orvo::CustomAnalytics {

// Why an interstitial is shown; reported to analytics.
enum class InterstitialAdTrigger {
    NextLevel = 0,
    RetryLevel = 1,
    QuitLevel = 2,
    BuildComplete = 3
};

// Why a rewarded ad is shown; reported to analytics. Unknown is never passed.
enum class RewardedAdTrigger {
    Unknown = 0,
    ContinueMission = 1,
    CrystalUnlock = 2,
    InventorySlotUnlock = 3,
    CurrencyRewardMultiplied = 4,
    GiftOpening = 5,
    BonusPartUnlockProgress = 6,
    SkipLevel = 7,
    CurrencyDifferenceBuy = 8,
    GetPowerCharges = 9,
    StartBonusLevel = 10
};

inline constexpr std::array<std::string_view, 4> kInterstitialAdTriggerNames = {
    "NextLevel", "RetryLevel", "QuitLevel", "BuildComplete"};

inline constexpr std::array<std::string_view, 11> kRewardedAdTriggerNames = {
    "Unknown",
    "ContinueMission",
    "CrystalUnlock",
    "InventorySlotUnlock",
    "CurrencyRewardMultiplied",
    "GiftOpening",
    "BonusPartUnlockProgress",
    "SkipLevel",
    "CurrencyDifferenceBuy",
    "GetPowerCharges",
    "StartBonusLevel"};

// The member's name; empty for a value outside the enumeration.
std::string_view TriggerName(InterstitialAdTrigger trigger);
std::string_view TriggerName(RewardedAdTrigger trigger);

}  // namespace Orvo::CustomAnalytics
