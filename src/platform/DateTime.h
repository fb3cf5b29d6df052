#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gh {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time as the save files store it: 100 ns ticks since 0001-01-01 00:00.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Local;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, DateTimeKind kind = DateTimeKind::Local);
    // "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T).
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday … 6 = Saturday, as the platform calendar counts.
    int DayOfWeek() const;
    DateTime Date() const;  // midnight of the same day
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    double TotalSecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
    }
    std::string ToIso() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }
};

// The device's local date and time.
class CalendarClock {
  public:
    virtual ~CalendarClock() = default;
    virtual DateTime Now() const = 0;
};

class SystemCalendarClock final : public CalendarClock {
  public:
    DateTime Now() const override;
};

// A calendar clock that stands still until moved: tests and headless runs.
class FixedCalendarClock final : public CalendarClock {
  public:
    explicit FixedCalendarClock(DateTime start) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

  private:
    DateTime now_;
};

}  // namespace gh
