#include "foundation/CDV_DateTime.h"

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
