// Calendar date and time, and the absolute time.
#pragma once

#include <cstddef>
#include <cstdint>

// Seconds between the Unix epoch (1970-01-01 00:00:00 UTC) and the reference date of absolute
// times (2001-01-01 00:00:00 UTC).
constexpr int64_t kDV_AbsoluteTimeEpochOffset = 978307200;

// The current time in seconds since 1 January 2001, 00:00:00 UTC, with the fraction of a
// second.
double CFAbsoluteTimeGetCurrent();

// A Gregorian date and time of day in the system time zone. Construction sets it to the current
// moment (the second truncated to a whole number). The fields are set as given by SetDate and
// SetTime, without conversion or checking.
class CDV_DateTime
{
public:
  CDV_DateTime();

  // Sets the record to the current moment in the system time zone.
  void SetToCurrentTime();
  // Sets the record from seconds since the Unix epoch, in the system time zone. False (record
  // unchanged) when the moment cannot be converted.
  bool SetFromUnixTime(int64_t seconds);

  // Sets the date fields; the time of day is kept.
  void SetDate(int64_t month, int64_t day, int64_t year);
  // Sets the time-of-day fields; the date is kept.
  void SetTime(int64_t hour, int64_t minute, int64_t second);

  // Year plus n; 29 February becomes 28 February when the new year is not a leap year.
  void AddYears(int64_t n);
  // Month plus n (n may be negative) with the year carried; a day beyond the end of the new
  // month becomes its last day.
  void AddMonths(int64_t n);
  // Adds n times 86,400 seconds to the local time the fields give and sets the fields from the
  // result (in the system time zone). False (record unchanged) when the time cannot be converted.
  bool AddDays(int64_t n);
  // Copies year, month, day, hour, minute and second from another record.
  void CopyDate(const CDV_DateTime& other);
  // True when `other` is earlier than this record, compared by year, month, day, hour, minute
  // and second in that order.
  bool IsEarlier(const CDV_DateTime& other) const;

  // English names of the month ("January" ... / "Jan" ...) and of the weekday of the date
  // taken at 12:00 ("Sunday" ... / "Sun" ...), copied into the buffer and cut to fit. False
  // (buffer holding the empty text) for a month outside 1 to 12; false for a null buffer or a
  // size of 0.
  bool GetMonthName(char* buffer, size_t size) const;
  bool GetMonthShortName(char* buffer, size_t size) const;
  bool GetWeekdayName(char* buffer, size_t size) const;
  bool GetWeekdayShortName(char* buffer, size_t size) const;
  // The weekday of the date: 0 Sunday to 6 Saturday (proleptic Gregorian calendar).
  int GetWeekday() const;

  // Days in a month of a year (0 for a month outside 1 to 12), and whether a year is a leap year.
  static int DaysInMonth(int64_t year, int64_t month);
  static bool IsLeapYear(int64_t year);

  int64_t GetYear() const { return m_year; }
  int64_t GetMonth() const { return m_month; }    // 1 to 12
  int64_t GetDay() const { return m_day; }        // 1 to 31
  int64_t GetHour() const { return m_hour; }      // 0 to 23
  int64_t GetMinute() const { return m_minute; }  // 0 to 59
  int64_t GetSecond() const { return m_second; }  // 0 to 60 (leap second)
  // Offset of the time zone from UTC, in seconds east, at the moment last set from the clock
  // or from a Unix time.
  int64_t GetUtcOffset() const { return m_utcOffset; }

  int64_t m_year;
  int64_t m_month;
  int64_t m_day;
  int64_t m_hour;
  int64_t m_minute;
  int64_t m_second;
  int64_t m_utcOffset;
};
