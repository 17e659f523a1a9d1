/*
 * Fills the marks with non-zero values and checks that Reset() clears the flag and every
 * coordinate.
 */
#include "cutcommands/internal/CDV_VrimPrintCutMarks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace print_cut_marks_test {

namespace {

TEST(PrintCutMarks, ResetClearsTheFlagAndAllSixteenValues)
{
    CDV_VrimPrintCutMarks marks;
    marks.m_bRepeated = 1;
    for (int i = 0; i < 8; ++i)
        marks.m_Points[i] = {i + 0.5, -i - 1.25};
    marks.Reset();
    EXPECT_EQ(marks.m_bRepeated, 0);
    for (const CDV_VrimPrintCutMarks::Point& p : marks.m_Points)
    {
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
        // Negative zero compares equal to 0.0, so only the sign bit can reveal it.
        EXPECT_FALSE(std::signbit(p.x));
    }
    EXPECT_EQ(sizeof marks.m_Points, 16 * sizeof(double));
}

}  // namespace

}  // namespace print_cut_marks_test
