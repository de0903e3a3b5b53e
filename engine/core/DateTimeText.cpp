// Text forms of DateTime: the round-trip text, its parser and custom patterns.
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/DateTimeCalendar.h"

namespace engine {
namespace {

// Indexed by DayOfWeek, so Sunday must stay first. The three-letter form is cut from the start of
// the full name.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

void AppendNumber(std::string& out, long long value, int minDigits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, value);
    out += buffer;
}

// "+hh:mm" / "-hh:mm"; with `full` false only the sign and the hours (padded to `hourDigits`).
void AppendOffset(std::string& out, TimeSpan offset, bool full, int hourDigits) {
    // The sign is taken off before the split so that both parts print as positive numbers: -90
    // minutes gives "-", then 90 / 60 as 01 and 90 % 60 as 30.
    std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    AppendNumber(out, minutes / 60, hourDigits);
    if (!full) return;
    out += ':';
    AppendNumber(out, minutes % 60, 2);
}

// Unspecified is read in the local zone as well, so z writes an offset for it although K writes
// nothing.
TimeSpan OffsetFor(const DateTime& value) {
    return value.Kind() == DateTimeKind::Utc ? TimeSpan() : DateTime::LocalUtcOffset(value);
}

// Seven-digit fraction of the second.
std::string FractionDigits(const DateTime& value) {
    // A second has 10,000,000 ticks, so the remainder fits seven digits. The leading zeros carry
    // value: 5 ms is 50,000 ticks and must read "0050000".
    std::string digits;
    AppendNumber(digits, value.Ticks() % TimeSpan::TicksPerSecond, 7);
    return digits;
}

void AppendKindSuffix(std::string& out, const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) out += 'Z';
    if (value.Kind() == DateTimeKind::Local) AppendOffset(out, OffsetFor(value), true, 2);
}

// Cursor over the text for ParseIso. Each read returns false on a mismatch, so reads can be
// chained with && and stop at the first bad character. The text is only viewed and must outlive
// the reader.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : text_(text) {}

    bool Number(int digits, int& value) {
        // The length is checked first, so the loop stays inside the text. Signs and spaces fail,
        // and pos_ moves only after every digit has matched.
        if (pos_ + digits > text_.size()) return false;
        value = 0;
        for (int i = 0; i < digits; ++i) {
            char c = text_[pos_ + i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        pos_ += digits;
        return true;
    }
    // Leaves the position alone on a mismatch, which lets ParseIso try 'Z', '+' and '-' at the
    // same place.
    bool Literal(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // Up to seven digits after a point, as ticks; false for none or more than seven.
    bool Fraction(std::int64_t& ticks) {
        // Digits after the seventh are counted but not added, so an overlong fraction is refused
        // without overflowing ticks. Short ones are scaled up: "5" is multiplied by ten six times
        // and gives 5,000,000 ticks, half a second.
        ticks = 0;
        int count = 0;
        for (; pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; ++pos_, ++count)
            if (count < 7) ticks = ticks * 10 + (text_[pos_] - '0');
        if (count == 0 || count > 7) return false;
        for (; count < 7; ++count)
            ticks *= 10;
        return true;
    }
    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos])
        ++end;
    return static_cast<int>(end - pos);
}

// Walks a pattern once and collects the text in out_. It keeps a reference to the value, so it
// must not outlive it, and Write moves out_ away, so each writer serves one call.
class PatternWriter {
public:
    PatternWriter(const DateTime& value) : value_(value) {}

    std::string Write(std::string_view format) {
        // Token returns at least 1, even for an unclosed quote at the very end, so the loop always
        // advances.
        for (std::size_t i = 0; i < format.size();)
            i += Token(format, i);
        return std::move(out_);
    }

private:
    // Writes the token at `pos` and returns its length.
    std::size_t Token(std::string_view format, std::size_t pos) {
        char c = format[pos];
        if (c == '\'' || c == '"') return QuotedLiteral(format, pos);
        if (c == '\\' || c == '%') {
            if (pos + 1 >= format.size()) {
                out_ += c;
                return 1;
            }
            if (c == '\\') {
                out_ += format[pos + 1];
                return 2;
            }
            Specifier(format[pos + 1], 1);
            return 2;
        }
        // The run is measured before the letter is known to be a specifier. Other characters are
        // written one at a time, while a specifier takes its whole run, so "HHH" writes the hour
        // once with two digits.
        int count = RepeatCount(format, pos);
        if (!Specifier(c, count)) {
            out_ += c;
            return 1;
        }
        return static_cast<std::size_t>(count);
    }

    // The length returned includes the quotes, so 'T' counts 3. Without a closing quote the rest
    // of the pattern is the literal. A backslash inside lets the quote character itself be
    // written.
    std::size_t QuotedLiteral(std::string_view format, std::size_t pos) {
        char quote = format[pos];
        std::size_t i = pos + 1;
        for (; i < format.size() && format[i] != quote; ++i) {
            if (format[i] == '\\' && i + 1 < format.size()) ++i;
            out_ += format[i];
        }
        return (i < format.size() ? i + 1 : i) - pos;
    }

    bool Specifier(char c, int count) {
        const DateTime& v = value_;
        switch (c) {
            case 'd':
                if (count <= 2)
                    AppendNumber(out_, v.Day(), count);
                else
                    Name(kDayNames[static_cast<int>(v.GetDayOfWeek())], count);
                return true;
            case 'M':
                if (count <= 2)
                    AppendNumber(out_, v.Month(), count);
                else
                    Name(kMonthNames[v.Month() - 1], count);
                return true;
            case 'y':
                // One or two letters keep the last two digits: 2005 gives "5" for y and "05" for
                // yy, while yyyy turns year 7 into "0007".
                AppendNumber(out_, count <= 2 ? v.Year() % 100 : v.Year(), count);
                return true;
            case 'h':
                // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
                AppendNumber(out_, (v.Hour() + 11) % 12 + 1, count > 1 ? 2 : 1);
                return true;
            case 'H':
                AppendNumber(out_, v.Hour(), count > 1 ? 2 : 1);
                return true;
            case 'm':
                AppendNumber(out_, v.Minute(), count > 1 ? 2 : 1);
                return true;
            case 's':
                AppendNumber(out_, v.Second(), count > 1 ? 2 : 1);
                return true;
            case 'f':
                // Digits are cut, not rounded: .9876543 with fff gives "987".
                out_ += FractionDigits(v).substr(0, count < 7 ? count : 7);
                return true;
            case 'F':
                TrimmedFraction(count);
                return true;
            case 't':
                out_ += std::string_view(v.Hour() < 12 ? "AM" : "PM").substr(0, count > 1 ? 2 : 1);
                return true;
            case 'z':
                AppendOffset(out_, OffsetFor(v), count >= 3, count >= 2 ? 2 : 1);
                return true;
            case 'K':
                AppendKindSuffix(out_, v);
                return true;
            default:
                return false;
        }
    }

    void Name(std::string_view full, int count) { out_ += count == 3 ? full.substr(0, 3) : full; }

    void TrimmedFraction(int count) {
        // Cuts to the asked width before trimming, so .0004 with FFF becomes "000" and then
        // nothing.
        std::string digits = FractionDigits(value_).substr(0, count < 7 ? count : 7);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty() && !out_.empty() && out_.back() == '.') out_.pop_back();
        out_ += digits;
    }

    const DateTime& value_;
    std::string out_;
};

}  // namespace

std::string DateTime::ToIsoString() const {
    // ToString sends only an empty pattern back here, so this one cannot recurse. Half a second
    // past 07:08:09 on 5 March 2024 in UTC gives "2024-03-05T07:08:09.5Z".
    std::string out = ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF");
    AppendKindSuffix(out, *this);
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    IsoReader r(text);
    int year, month, day, hour, minute, second;
    if (!(r.Number(4, year) && r.Literal('-') && r.Number(2, month) && r.Literal('-') &&
          r.Number(2, day) && r.Literal('T') && r.Number(2, hour) && r.Literal(':') &&
          r.Number(2, minute) && r.Literal(':') && r.Number(2, second)))
        return std::nullopt;
    // The month is tested before DaysInMonth is called, which therefore sees only 1 to 12. A leap
    // second, :60, is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::int64_t fraction = 0;
    if (r.Literal('.') && !r.Fraction(fraction)) return std::nullopt;
    std::int64_t ticks = calendar::DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                         TimeSpan(0, hour, minute, second).Ticks() + fraction;
    if (r.AtEnd()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (r.Literal('Z')) {
        if (!r.AtEnd()) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Utc);
    }
    // The sign is read before Literal consumes it and kept apart from the hours, because the hour
    // value 0 in -00:30 cannot carry it.
    int sign = r.Peek() == '-' ? -1 : 1;
    int offsetHours, offsetMinutes;
    if (!((r.Literal('+') || r.Literal('-')) && r.Number(2, offsetHours) && r.Literal(':') &&
          r.Number(2, offsetMinutes) && r.AtEnd()) ||
        offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    TimeSpan offset = TimeSpan(offsetHours, offsetMinutes, 0);
    if (sign < 0) offset = -offset;
    // The written wall clock is kept as it is when its offset is the local zone's there, so
    // a local time near either end of the calendar reads back.
    if (LocalUtcOffset(DateTime(ticks, DateTimeKind::Local)) == offset)
        return DateTime(ticks, DateTimeKind::Local);
    // UTC is the wall clock minus the offset: 10:00 at +02:00 is 08:00. The range is tested here
    // because the DateTime constructor would clamp instead of failing.
    std::int64_t utc = ticks - offset.Ticks();
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToIsoString();
    return PatternWriter(*this).Write(format);
}

}  // namespace engine
