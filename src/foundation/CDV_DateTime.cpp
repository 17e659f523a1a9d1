#include "foundation/CDV_DateTime.h"

#include <cstdio>
#include <ctime>

double CFAbsoluteTimeGetCurrent()
{
  struct timespec now;
  if (clock_gettime(CLOCK_REALTIME, &now) != 0)
    return static_cast<double>(time(nullptr) - kDV_AbsoluteTimeEpochOffset);
  return static_cast<double>(now.tv_sec - kDV_AbsoluteTimeEpochOffset) +
         static_cast<double>(now.tv_nsec) / 1e9;
}

CDV_DateTime::CDV_DateTime()
    : m_year(2001), m_month(1), m_day(1), m_hour(0), m_minute(0), m_second(0), m_utcOffset(0)
{
  SetToCurrentTime();
}

void CDV_DateTime::SetToCurrentTime()
{
  struct timespec now;
  int64_t seconds = clock_gettime(CLOCK_REALTIME, &now) == 0 ? static_cast<int64_t>(now.tv_sec)
                                                             : static_cast<int64_t>(time(nullptr));
  SetFromUnixTime(seconds);
}

bool CDV_DateTime::SetFromUnixTime(int64_t seconds)
{
  time_t t = static_cast<time_t>(seconds);
  if (static_cast<int64_t>(t) != seconds)
    return false;
  struct tm local;
  if (localtime_r(&t, &local) == nullptr)
    return false;
  m_year = static_cast<int64_t>(local.tm_year) + 1900;
  m_month = local.tm_mon + 1;
  m_day = local.tm_mday;
  m_hour = local.tm_hour;
  m_minute = local.tm_min;
  m_second = local.tm_sec;
  m_utcOffset = local.tm_gmtoff;
  return true;
}

void CDV_DateTime::SetDate(int64_t month, int64_t day, int64_t year)
{
  m_month = month;
  m_day = day;
  m_year = year;
}

void CDV_DateTime::SetTime(int64_t hour, int64_t minute, int64_t second)
{
  m_hour = hour;
  m_minute = minute;
  m_second = second;
}

// ---------------------------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------------------------

bool CDV_DateTime::IsLeapYear(int64_t year)
{
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CDV_DateTime::DaysInMonth(int64_t year, int64_t month)
{
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12)
    return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void CDV_DateTime::AddYears(int64_t n)
{
  m_year += n;
  if (m_month == 2 && m_day == 29 && !IsLeapYear(m_year))
    m_day = 28;
}

void CDV_DateTime::AddMonths(int64_t n)
{
  // Months counted from year 0, so that the carry works the same in both directions.
  int64_t months = m_year * 12 + (m_month - 1) + n;
  int64_t year = months / 12;
  int64_t month = months % 12;
  if (month < 0) {
    month += 12;
    year -= 1;
  }
  m_year = year;
  m_month = month + 1;
  const int last = DaysInMonth(m_year, m_month);
  if (m_day > last)
    m_day = last;
}

bool CDV_DateTime::AddDays(int64_t n)
{
  struct tm local = {};
  local.tm_year = static_cast<int>(m_year - 1900);
  local.tm_mon = static_cast<int>(m_month - 1);
  local.tm_mday = static_cast<int>(m_day);
  local.tm_hour = static_cast<int>(m_hour);
  local.tm_min = static_cast<int>(m_minute);
  local.tm_sec = static_cast<int>(m_second);
  local.tm_isdst = -1;
  const time_t start = mktime(&local);
  if (start == static_cast<time_t>(-1))
    return false;
  return SetFromUnixTime(static_cast<int64_t>(start) + n * 86400);
}

void CDV_DateTime::CopyDate(const CDV_DateTime& other)
{
  m_year = other.m_year;
  m_month = other.m_month;
  m_day = other.m_day;
  m_hour = other.m_hour;
  m_minute = other.m_minute;
  m_second = other.m_second;
}

bool CDV_DateTime::IsEarlier(const CDV_DateTime& other) const
{
  const int64_t mine[6] = {m_year, m_month, m_day, m_hour, m_minute, m_second};
  const int64_t theirs[6] = {other.m_year, other.m_month, other.m_day, other.m_hour, other.m_minute, other.m_second};
  for (int i = 0; i < 6; ++i) {
    if (theirs[i] != mine[i])
      return theirs[i] < mine[i];
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------

namespace {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

bool CopyName(const char* name, size_t letters, char* buffer, size_t size)
{
  if (buffer == nullptr || size == 0)
    return false;
  if (name == nullptr) {
    buffer[0] = '\0';
    return false;
  }
  std::snprintf(buffer, size, "%.*s", static_cast<int>(letters), name);
  return true;
}

}  // namespace

int CDV_DateTime::GetWeekday() const
{
  // Days from 1970-01-01 of the civil date (H. Hinnant's algorithm); that day was a Thursday.
  int64_t y = m_year - (m_month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t m = m_month;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + m_day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t days = era * 146097 + doe - 719468;
  int64_t weekday = (days + 4) % 7;
  if (weekday < 0)
    weekday += 7;
  return static_cast<int>(weekday);
}

bool CDV_DateTime::GetMonthName(char* buffer, size_t size) const
{
  return CopyName(m_month >= 1 && m_month <= 12 ? kMonthNames[m_month - 1] : nullptr, 64, buffer, size);
}

bool CDV_DateTime::GetMonthShortName(char* buffer, size_t size) const
{
  return CopyName(m_month >= 1 && m_month <= 12 ? kMonthNames[m_month - 1] : nullptr, 3, buffer, size);
}

bool CDV_DateTime::GetWeekdayName(char* buffer, size_t size) const
{
  return CopyName(m_month >= 1 && m_month <= 12 ? kWeekdayNames[GetWeekday()] : nullptr, 64, buffer, size);
}

bool CDV_DateTime::GetWeekdayShortName(char* buffer, size_t size) const
{
  return CopyName(m_month >= 1 && m_month <= 12 ? kWeekdayNames[GetWeekday()] : nullptr, 3, buffer, size);
}
