#pragma once

#include <cstdint>

namespace engine {

enum class DateKind { Unspecified, Utc, Local };

// A moment as 100 ns ticks since 0001-01-01 with its kind, like the date values the game stores.
struct DateTime {
  // 9999-12-31 23:59:59.9999999, the last moment a date value can hold.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  int64_t ticks = 0;
  DateKind kind = DateKind::Unspecified;

  // Local now and UTC now through the current Engine's clock.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime MinValue() { return {0, DateKind::Unspecified}; }
  static DateTime MaxValue() { return {kMaxTicks, DateKind::Unspecified}; }

  // The 64-bit date value: for local moments the UTC ticks in bits 0-61 and bit 63 set.
  int64_t ToBinary() const;
  // Reads a 64-bit date value; local values come back in the device's current zone.
  static DateTime FromBinary(int64_t value);

  DateTime ToLocal() const;
  DateTime ToUniversal() const;
  // (this - other) in seconds, comparing the ticks as they stand.
  double SecondsSince(const DateTime& other) const;
  DateTime AddSeconds(double seconds) const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  // Parts out of their range are clamped into it (day 31 of April is the 30th).
  static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                            DateKind kind);
  bool operator==(const DateTime&) const = default;
};

}  // namespace engine
