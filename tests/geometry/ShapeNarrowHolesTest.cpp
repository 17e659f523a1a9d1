// Holes narrower than a width dropped from a clean shape: a hole goes when twice its area over
// its perimeter is under the width; outer contours, however thin, and wider holes stay.
#include "ShapeTestHelpers.h"

#include <gtest/gtest.h>

namespace shape_narrow_holes_test {

using namespace shapetest;

TEST(ShapeNarrowHoles, HolesUnderTheWidthGoAndTheRestStays)
{
    struct Case
    {
        double height;  // of the 6-unit-long hole (on the grid)
        int dropped;
        double area;  // after
    };
    const double step = 1.0 / 32.0;
    const Case cases[] = {{step, 1, 100.25}, {2.0 * step, 1, 100.25}, {3.0 * step, 0, 100.25 - 6.0 * 3.0 * step},
                          {0.25, 0, 100.25 - 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Shape clean;
        // A square with the hole, and beside it a thin island (an outer contour 1/32 high).
        CleanRings(clean, {Rect(0.0, 0.0, 10.0, 10.0), Rect(2.0, 3.0, 8.0, 3.0 + c.height),
                           Rect(12.0, 0.0, 20.0, step)});
        ASSERT_DOUBLE_EQ(Area(clean), 100.25 - 6.0 * c.height);
        const int points = UsedPointCount(clean);
        EXPECT_EQ(clean.DropNarrowHoles(2.0 * step), c.dropped);
        EXPECT_DOUBLE_EQ(Area(clean), c.area);
        EXPECT_EQ(clean.PointCount(), points - 4 * c.dropped);
        EXPECT_EQ(clean.EdgeCount(), points - 4 * c.dropped);
        EXPECT_TRUE(ListsConsistent(clean));
        EXPECT_TRUE(clean.IsBalanced(true));
        EXPECT_EQ(clean.DropNarrowHoles(0.0), 0);
    }
}

}  // namespace shape_narrow_holes_test
