/*
 * Turns calendar dates into one count of 100 ns ticks and back. The two civil-date helpers are
 * inverses that work on whole days; FromCivil adds the time of day to their result, and the
 * getters split the tick count up again. Parse and the system clock both build their values
 * through FromCivil, which checks no ranges, so Parse does that itself.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace gh {

namespace {
// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. For 0001-01-01 this gives y = 0, doy = 306 and doe = 306, hence
    // day 0.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // era-based day count from 0000-03-01; shift so 0001-01-01 is day 0.
    return era * 146097 + doe - 306;
}

struct Civil {
    int year, month, day;
};

// Undoes DaysFromCivil by the same March-based 400-year eras of 146097 days.
Civil CivilFromDays(int64_t days) {
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. On an era's last day, doe =
    // 146096, they give 145999 / 365 = 399; without the final term it would be year 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

bool ParseInt(std::string_view s, int& out) {
    if (s.empty())
        return false;
    // from_chars needs no terminating zero, so it can read a slice of the text. The end pointer
    // must reach the slice's end, or "1x" would pass as 1.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    const int64_t days = DaysFromCivil(year, month, day);
    return {days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                second * kTicksPerSecond,
            kind};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    if (!ParseInt(text.substr(0, 4), y) || !ParseInt(text.substr(5, 2), mo) ||
        !ParseInt(text.substr(8, 2), d))
        return std::nullopt;
    // With a time part only 16 or 19 characters are accepted: minutes without seconds, or both.
    if (text.size() > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || text.size() < 16 || text[13] != ':')
            return std::nullopt;
        if (!ParseInt(text.substr(11, 2), h) || !ParseInt(text.substr(14, 2), mi))
            return std::nullopt;
        if (text.size() > 16) {
            if (text.size() != 19 || text[16] != ':' || !ParseInt(text.substr(17, 2), s))
                return std::nullopt;
        }
    }
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    // The day arithmetic carries a surplus day into the next month: 2023-02-30 comes back as 2
    // March, so the day no longer matches.
    const DateTime result = FromCivil(y, mo, d, h, mi, s);
    if (result.Day() != d)
        return std::nullopt;  // 31 April and the like
    return result;
}

int DateTime::Year() const {
    return CivilFromDays(ticks / kTicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks / kTicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks / kTicksPerDay).day;
}
// The time getters take the remainder of the next larger unit: 13:45:07 is 49507 s into the day,
// and 49507 / 3600 gives 13.
int DateTime::Hour() const {
    return static_cast<int>((ticks % kTicksPerDay) / kTicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>((ticks % kTicksPerHour) / kTicksPerMinute);
}
int DateTime::Second() const {
    return static_cast<int>((ticks % kTicksPerMinute) / kTicksPerSecond);
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return {ticks - ticks % kTicksPerDay, kind};
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Saturate in floating point first: a huge step must stop at the calendar's ends instead of
    // overflowing the tick count.
    const double delta = std::round(seconds * static_cast<double>(kTicksPerSecond));
    if (std::isnan(delta))
        return *this;
    // Doubles are exact for whole numbers only up to 2^53, far below the largest tick count, so
    // these limits may be slightly rounded. They catch infinities and keep the cast in range; the
    // integer clamp below settles the last ticks.
    const double room = static_cast<double>(kMaxTicks - ticks);
    if (delta >= room)
        return {kMaxTicks, kind};
    if (delta <= -static_cast<double>(ticks))
        return {0, kind};
    return {std::clamp<int64_t>(ticks + static_cast<int64_t>(delta), 0, kMaxTicks), kind};
}

std::string DateTime::ToIso() const {
    char buf[32];
    // Fractions of a second and the kind are left out, so they do not survive a trip through
    // Parse.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return buf;
}

DateTime SystemCalendarClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec);
}

}  // namespace gh
