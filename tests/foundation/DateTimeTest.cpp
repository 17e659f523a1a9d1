#include "foundation/CDV_DateTime.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace date_time_test {

namespace {

// Re-reads the time zone when destroyed.
struct TzsetOnExit
{
  ~TzsetOnExit() { tzset(); }
};

// Switches the process time zone for the lifetime of the object.
class ScopedTimeZone
{
public:
  explicit ScopedTimeZone(const char* zone) : m_env("TZ", zone) { tzset(); }

private:
  TzsetOnExit m_tzsetLast;  // destroyed after m_env has put TZ back
  vrimtest::ScopedEnv m_env;
};

struct Fields
{
  int64_t year, month, day, hour, minute, second;
};

void ExpectFields(const CDV_DateTime& d, const Fields& f)
{
  EXPECT_EQ(d.GetYear(), f.year);
  EXPECT_EQ(d.GetMonth(), f.month);
  EXPECT_EQ(d.GetDay(), f.day);
  EXPECT_EQ(d.GetHour(), f.hour);
  EXPECT_EQ(d.GetMinute(), f.minute);
  EXPECT_EQ(d.GetSecond(), f.second);
}

}  // namespace

TEST(CDV_DateTime, SetDateAndSetTimeStoreWhatTheyAreGiven)
{
  ScopedTimeZone utc("UTC");
  struct Case
  {
    int64_t month, day, year;
    int64_t hour, minute, second;
  };
  const Case cases[] = {
      {2, 29, 2024, 12, 0, 0},
      {2, 29, 2023, 0, 0, 0},     // no such day: still stored as given
      {13, 32, 1999, 24, 61, 62}, // no checking, no normalising
      {1, 1, 2001, 23, 59, 59},
  };
  for (const Case& c : cases)
  {
    CDV_DateTime d;
    d.SetTime(7, 8, 9);
    d.SetDate(c.month, c.day, c.year);
    ExpectFields(d, {c.year, c.month, c.day, 7, 8, 9});  // the time of day is kept
    d.SetTime(c.hour, c.minute, c.second);
    ExpectFields(d, {c.year, c.month, c.day, c.hour, c.minute, c.second});  // the date is kept
    EXPECT_EQ(d.m_year, c.year);
    EXPECT_EQ(d.m_month, c.month);
    EXPECT_EQ(d.m_day, c.day);
  }
}

TEST(CDV_DateTime, SetFromUnixTimeInTheSystemTimeZone)
{
  struct Case
  {
    const char* zone;
    int64_t seconds;
    Fields fields;
    int64_t offset;
  };
  const Case cases[] = {
      {"UTC", 0, {1970, 1, 1, 0, 0, 0}, 0},
      {"UTC", 978307200, {2001, 1, 1, 0, 0, 0}, 0},
      {"UTC", 951782400, {2000, 2, 29, 0, 0, 0}, 0},
      {"UTC", 1709618828, {2024, 3, 5, 6, 7, 8}, 0},
      {"UTC", -1, {1969, 12, 31, 23, 59, 59}, 0},
      {"CET-1", 0, {1970, 1, 1, 1, 0, 0}, 3600},          // one hour east of UTC
      {"EST+5", 978307200, {2000, 12, 31, 19, 0, 0}, -18000},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.seconds));
    ScopedTimeZone zone(c.zone);
    CDV_DateTime d;
    ASSERT_TRUE(d.SetFromUnixTime(c.seconds));
    ExpectFields(d, c.fields);
    EXPECT_EQ(d.GetUtcOffset(), c.offset);
  }
}

TEST(CDV_DateTime, ConstructedAtTheCurrentMoment)
{
  ScopedTimeZone utc("UTC");
  for (int attempt = 0; attempt < 3; ++attempt)
  {
    // The same clock as the constructor's: time() runs on a coarser clock that can still show
    // the previous second for a moment after the precise one has moved on.
    const auto now = [] {
      struct timespec ts;
      clock_gettime(CLOCK_REALTIME, &ts);
      return static_cast<time_t>(ts.tv_sec);
    };
    time_t before = now();
    CDV_DateTime d;
    time_t after = now();
    if (before != after)
      continue;  // the second changed in between: try again
    struct tm expected;
    ASSERT_NE(gmtime_r(&before, &expected), nullptr);
    ExpectFields(d, {expected.tm_year + 1900, expected.tm_mon + 1, expected.tm_mday,
                     expected.tm_hour, expected.tm_min, expected.tm_sec});
    return;
  }
  FAIL() << "the clock moved during every attempt";
}

TEST(CFAbsoluteTimeGetCurrent, CountsFrom2001)
{
  EXPECT_EQ(kDV_AbsoluteTimeEpochOffset, 978307200);
  // The wall clock may be set back while the three are read (a machine whose clock is kept in
  // step): such an attempt says nothing and is made again.
  for (int attempt = 0; attempt < 5; ++attempt)
  {
    const double before = static_cast<double>(time(nullptr) - 978307200);
    const double now = CFAbsoluteTimeGetCurrent();
    const double after = static_cast<double>(time(nullptr) - 978307200);
    if (after < before)
      continue;
    EXPECT_GE(now, before - 1.0);
    EXPECT_LE(now, after + 1.0);
    EXPECT_GT(now, 7.0e8);  // later than 2023
    return;
  }
  FAIL() << "the clock was set back during every attempt";
}

}  // namespace date_time_test
