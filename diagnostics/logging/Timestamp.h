#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Brightforge::Logging {

// A point in time with the UTC offset it was observed at; the local time is `utc + offset`.
struct Timestamp {
    std::chrono::system_clock::time_point utc;
    std::chrono::minutes offset{0};

    friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

// The current time with the machine's current UTC offset.
Timestamp LocalNow();

inline constexpr std::string_view kRoundTripTimestampFormat = "yyyy-MM-ddTHH:mm:ss.fffffffzzz";

// Writes the local time by a custom date-time format, in the invariant culture:
//   y yy yyy yyyy  year (yy: last two digits)     M MM MMM MMMM  month (number, "Jan", "January")
//   d dd ddd dddd  day (number, "Mon", "Monday")   H HH / h hh    hour (24 / 12-hour clock)
//   m mm, s ss     minutes, seconds                f .. fffffff   fraction of the second
//   t tt           "A"/"P", "AM"/"PM"              z zz zzz       offset "+2", "+02", "+02:00"
// 'text' and "text" are literal, "\x" is a literal x; every other character stands for itself.
// An over-long run of "f" (eight or more) is written literally.
void FormatTimestamp(const Timestamp& time, std::string_view format, std::string& out);
std::string FormatTimestamp(const Timestamp& time, std::string_view format);

}  // namespace Brightforge::Logging
