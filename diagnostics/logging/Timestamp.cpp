#include "diagnostics/logging/Timestamp.h"

#include <charconv>
#include <ctime>

namespace Brightforge::Logging {
namespace {

using namespace std::chrono;

constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr int kFractionDigits = 7;

struct LocalParts {
    int year;
    unsigned month, day, weekday;
    long hour, minute, second;
    long long ticks;  // 100 ns units within the second
    long offsetMinutes;
};

LocalParts Split(const Timestamp& time) {
    auto local = time.utc + time.offset;
    auto day = floor<days>(local);
    year_month_day ymd{day};
    hh_mm_ss tod{duration_cast<nanoseconds>(local - day)};
    return {int(ymd.year()),
            unsigned(ymd.month()),
            unsigned(ymd.day()),
            weekday{day}.c_encoding(),
            static_cast<long>(tod.hours().count()),
            static_cast<long>(tod.minutes().count()),
            static_cast<long>(tod.seconds().count()),
            static_cast<long long>(tod.subseconds().count() / 100),
            static_cast<long>(time.offset.count())};
}

// `value` in decimal, zero-padded to at least `width` digits.
void Number(std::string& out, long long value, int width) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    int length = static_cast<int>(end - digits);
    if (length < width) out.append(width - length, '0');
    out.append(digits, end);
}

void Name(std::string& out, const char* name, int count) {
    out.append(name, count == 3 ? 3 : std::char_traits<char>::length(name));
}

void Offset(std::string& out, long minutes, int count) {
    out += minutes < 0 ? '-' : '+';
    long magnitude = minutes < 0 ? -minutes : minutes;
    Number(out, magnitude / 60, count == 1 ? 1 : 2);
    if (count < 3) return;
    out += ':';
    Number(out, magnitude % 60, 2);
}

void Fraction(std::string& out, long long ticks, int count) {
    for (int i = kFractionDigits; i > count; --i)
        ticks /= 10;
    Number(out, ticks, count);
}

// Writes one run of `count` equal pattern letters; false when `c` is no pattern letter.
bool Field(std::string& out, const LocalParts& t, char c, int count) {
    int pad = count >= 2 ? 2 : 1;
    switch (c) {
        case 'y':
            if (count <= 2)
                Number(out, t.year % 100, count);
            else
                Number(out, t.year, count);
            return true;
        case 'M':
            if (count >= 3)
                Name(out, kMonths[t.month - 1], count);
            else
                Number(out, t.month, pad);
            return true;
        case 'd':
            if (count >= 3)
                Name(out, kWeekdays[t.weekday], count);
            else
                Number(out, t.day, pad);
            return true;
        case 'H':
            Number(out, t.hour, pad);
            return true;
        case 'h':
            Number(out, t.hour % 12 == 0 ? 12 : t.hour % 12, pad);
            return true;
        case 'm':
            Number(out, t.minute, pad);
            return true;
        case 's':
            Number(out, t.second, pad);
            return true;
        case 't':
            out.append(t.hour < 12 ? "AM" : "PM", count == 1 ? 1 : 2);
            return true;
        case 'z':
            Offset(out, t.offsetMinutes, count);
            return true;
        case 'f':
            if (count > kFractionDigits) return false;
            Fraction(out, t.ticks, count);
            return true;
        default:
            return false;
    }
}

}  // namespace

Timestamp LocalNow() {
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {now, minutes(local.tm_gmtoff / 60)};
}

void FormatTimestamp(const Timestamp& time, std::string_view format, std::string& out) {
    LocalParts parts = Split(time);
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '\'' || c == '"') {
            std::size_t close = format.find(c, i + 1);
            std::size_t end = close == std::string_view::npos ? format.size() : close;
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < format.size()) out += format[i + 1];
            i += 2;
            continue;
        }
        std::size_t run = format.find_first_not_of(c, i);
        if (run == std::string_view::npos) run = format.size();
        int count = static_cast<int>(run - i);
        if (!Field(out, parts, c, count)) out.append(format.substr(i, count));
        i = run;
    }
}

std::string FormatTimestamp(const Timestamp& time, std::string_view format) {
    std::string out;
    FormatTimestamp(time, format, out);
    return out;
}

}  // namespace Brightforge::Logging
