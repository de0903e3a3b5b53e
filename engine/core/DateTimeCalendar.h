#pragma once

#include <cstdint>

// Proleptic Gregorian day arithmetic shared by the date-time sources.
namespace engine::calendar {

struct Civil {
    int year, month, day;
};

// Days from 0001-01-01 to the given date (0 for that date itself).
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    // Days-from-civil over 400-year eras, counted from 0000-03-01, then shifted.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = y / 400;  // y >= 0 for every supported year
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (month + 9) % 12;
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;
}

constexpr Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days + 306;
    std::int64_t era = z / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

static_assert(DaysFromCivil(1, 1, 1) == 0);
static_assert(DaysFromCivil(1970, 1, 1) == 719162);
static_assert(CivilFromDays(719162).year == 1970);

}  // namespace engine::calendar
