// Date arithmetic, comparison and the English names of months and weekdays.
#include "foundation/CDV_DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CDV_DateTime MakeDate(int64_t year, int64_t month, int64_t day, int64_t hour = 12, int64_t minute = 0,
                      int64_t second = 0)
{
  CDV_DateTime date;
  date.SetDate(month, day, year);
  date.SetTime(hour, minute, second);
  return date;
}

struct ShiftCase
{
  int64_t year, month, day;
  int64_t n;
  bool years;
  int64_t toYear, toMonth, toDay;
};

class DateShiftTest : public ::testing::TestWithParam<ShiftCase>
{
};

TEST_P(DateShiftTest, FieldsAfterTheShift)
{
  const ShiftCase& c = GetParam();
  CDV_DateTime date = MakeDate(c.year, c.month, c.day, 9, 30, 15);
  if (c.years)
    date.AddYears(c.n);
  else
    date.AddMonths(c.n);
  EXPECT_EQ(date.GetYear(), c.toYear);
  EXPECT_EQ(date.GetMonth(), c.toMonth);
  EXPECT_EQ(date.GetDay(), c.toDay);
  EXPECT_EQ(date.GetHour(), 9);
  EXPECT_EQ(date.GetMinute(), 30);
  EXPECT_EQ(date.GetSecond(), 15);
}

INSTANTIATE_TEST_SUITE_P(Table, DateShiftTest,
                         ::testing::Values(ShiftCase{2024, 1, 31, 1, false, 2024, 2, 29},
                                           ShiftCase{2023, 1, 31, 1, false, 2023, 2, 28},
                                           ShiftCase{2024, 1, 15, -1, false, 2023, 12, 15},
                                           ShiftCase{2024, 3, 31, -13, false, 2023, 2, 28},
                                           ShiftCase{2023, 11, 30, 14, false, 2025, 1, 30},
                                           ShiftCase{2024, 5, 31, -24, false, 2022, 5, 31},
                                           ShiftCase{2024, 2, 29, 1, true, 2025, 2, 28},
                                           ShiftCase{2024, 2, 29, 4, true, 2028, 2, 29},
                                           ShiftCase{2000, 2, 29, 100, true, 2100, 2, 28},
                                           ShiftCase{2024, 7, 4, -3, true, 2021, 7, 4}));

TEST(DateTimeArithmeticTest, AddDaysCrossesMonthAndYear)
{
  CDV_DateTime date = MakeDate(2023, 12, 30, 12, 0, 0);
  ASSERT_TRUE(date.AddDays(3));
  EXPECT_EQ(date.GetYear(), 2024);
  EXPECT_EQ(date.GetMonth(), 1);
  EXPECT_EQ(date.GetDay(), 2);
  ASSERT_TRUE(date.AddDays(-33));
  EXPECT_EQ(date.GetYear(), 2023);
  EXPECT_EQ(date.GetMonth(), 11);
  EXPECT_EQ(date.GetDay(), 30);
}

TEST(DateTimeArithmeticTest, CopyDateAndIsEarlier)
{
  const CDV_DateTime base = MakeDate(2024, 6, 15, 10, 20, 30);
  CDV_DateTime copy = MakeDate(1999, 1, 1, 0, 0, 0);
  copy.CopyDate(base);
  EXPECT_EQ(copy.GetYear(), 2024);
  EXPECT_EQ(copy.GetMonth(), 6);
  EXPECT_EQ(copy.GetDay(), 15);
  EXPECT_EQ(copy.GetHour(), 10);
  EXPECT_EQ(copy.GetMinute(), 20);
  EXPECT_EQ(copy.GetSecond(), 30);
  EXPECT_FALSE(base.IsEarlier(copy));

  // Each field decides when the fields before it are equal.
  const int64_t fields[6][6] = {{2023, 12, 31, 23, 59, 59}, {2024, 5, 31, 23, 59, 59}, {2024, 6, 14, 23, 59, 59},
                                {2024, 6, 15, 9, 59, 59},   {2024, 6, 15, 10, 19, 59}, {2024, 6, 15, 10, 20, 29}};
  for (const auto& f : fields) {
    const CDV_DateTime earlier = MakeDate(f[0], f[1], f[2], f[3], f[4], f[5]);
    EXPECT_TRUE(base.IsEarlier(earlier)) << f[0] << "-" << f[1] << "-" << f[2];
    EXPECT_FALSE(earlier.IsEarlier(base)) << f[0] << "-" << f[1] << "-" << f[2];
  }
}

struct NameCase
{
  int64_t year, month, day;
  const char* month_name;
  const char* month_short;
  const char* weekday;
  const char* weekday_short;
};

class DateNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(DateNameTest, EnglishNames)
{
  const NameCase& c = GetParam();
  const CDV_DateTime date = MakeDate(c.year, c.month, c.day, 0, 30, 0);
  char buffer[32];
  ASSERT_TRUE(date.GetMonthName(buffer, sizeof buffer));
  EXPECT_STREQ(buffer, c.month_name);
  ASSERT_TRUE(date.GetMonthShortName(buffer, sizeof buffer));
  EXPECT_STREQ(buffer, c.month_short);
  ASSERT_TRUE(date.GetWeekdayName(buffer, sizeof buffer));
  EXPECT_STREQ(buffer, c.weekday);
  ASSERT_TRUE(date.GetWeekdayShortName(buffer, sizeof buffer));
  EXPECT_STREQ(buffer, c.weekday_short);
}

INSTANTIATE_TEST_SUITE_P(Table, DateNameTest,
                         ::testing::Values(NameCase{2024, 1, 1, "January", "Jan", "Monday", "Mon"},
                                           NameCase{2024, 9, 10, "September", "Sep", "Tuesday", "Tue"},
                                           NameCase{2024, 2, 29, "February", "Feb", "Thursday", "Thu"},
                                           NameCase{2000, 12, 31, "December", "Dec", "Sunday", "Sun"},
                                           NameCase{1970, 1, 1, "January", "Jan", "Thursday", "Thu"},
                                           NameCase{1900, 3, 3, "March", "Mar", "Saturday", "Sat"},
                                           NameCase{2026, 5, 8, "May", "May", "Friday", "Fri"},
                                           NameCase{2025, 6, 18, "June", "Jun", "Wednesday", "Wed"}));

TEST(DateTimeArithmeticTest, NamesAreCutToTheBufferAndRefuseABadMonth)
{
  const CDV_DateTime date = MakeDate(2024, 9, 1);
  char small[4];
  ASSERT_TRUE(date.GetMonthName(small, sizeof small));
  EXPECT_STREQ(small, "Sep");
  EXPECT_FALSE(date.GetMonthName(nullptr, 10));
  EXPECT_FALSE(date.GetMonthName(small, 0));
  const CDV_DateTime bad = MakeDate(2024, 13, 1);
  char buffer[16] = "x";
  EXPECT_FALSE(bad.GetMonthName(buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "");
  EXPECT_FALSE(bad.GetWeekdayName(buffer, sizeof buffer));
}

TEST(DateTimeArithmeticTest, DaysInMonth)
{
  EXPECT_EQ(CDV_DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(CDV_DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(CDV_DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(CDV_DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_EQ(CDV_DateTime::DaysInMonth(2023, 0), 0);
}

}  // namespace
