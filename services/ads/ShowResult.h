#pragma once

#include <array>
#include <string_view>

namespace Orvo::Ads {

// The outcome of a shown ad.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

enum class VideoAdType { Interstitial = 0, Rewarded = 1 };

inline constexpr std::array<std::string_view, 3> kShowResultNames = {"Failed", "Skipped",
                                                                     "Finished"};

}  // namespace Orvo::Ads
