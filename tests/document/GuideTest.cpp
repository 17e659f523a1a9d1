// Guidelines and the guideline set of a page.
#include <gtest/gtest.h>

#include "document/CDV_VrimGuideline.h"

namespace guide_test {

namespace {

// The caller owns the guideline until a set's Add accepts it. When Add returns false the set has
// not taken it, and the caller still has to delete it, as the duplicate test does.
CDV_VrimGuideline* Guide(int orientation, double x, double y)
{
    CDV_VrimGuideline* g = new CDV_VrimGuideline();
    g->m_nOrientation = orientation;
    g->m_dX = x;
    g->m_dY = y;
    return g;
}

}  // namespace

TEST(Guide, ANewGuidelineIsHorizontalVisibleUnlockedAndBlue)
{
    CDV_VrimGuideline g;
    EXPECT_EQ(g.m_nOrientation, kVrimGuideHorizontal);
    EXPECT_EQ(g.m_bVisible, 1);
    EXPECT_EQ(g.m_bLocked, 0);
    EXPECT_EQ(g.m_clrColor.ToARGB(), 0xFFFF0000u);
}

TEST(Guide, HitTestsAreCloserThanTwoViewPoints)
{
    // A hit needs |from - 1.0| * 96 * zoom below 2, because both guidelines lie at 1.0. At zoom 2
    // a distance of 0.01 gives 0.01 * 96 * 2 = 1.92 and hits. The 0.98 row shows that the side
    // does not matter.
    struct Case {
        double from;
        double zoom;
        bool hit;
    };
    const Case cases[] = {
        {1.02, 1.0, true},   // 1.92 points
        {1.03, 1.0, false},  // 2.88 points
        {0.98, 1.0, true},
        {1.02, 2.0, false},  // 3.84 points at zoom 2
        {1.01, 2.0, true},
    };
    CDV_VrimGuidelineSet set;
    CDV_VrimGuideline* horizontal = Guide(kVrimGuideHorizontal, 0.0, 1.0);
    CDV_VrimGuideline* vertical = Guide(kVrimGuideVertical, 1.0, 0.0);
    ASSERT_TRUE(set.Add(horizontal));
    ASSERT_TRUE(set.Add(vertical));
    for (const Case& c : cases) {
        // The 5.0 runs along the guideline and plays no part: a horizontal one is found by y
        // alone, a vertical one by x alone.
        EXPECT_EQ(set.HitTestHorizontal(5.0, c.from, c.zoom), c.hit ? horizontal : nullptr) << c.from << " " << c.zoom;
        EXPECT_EQ(set.HitTestVertical(c.from, 5.0, c.zoom), c.hit ? vertical : nullptr) << c.from << " " << c.zoom;
    }
    // Locked and hidden guidelines are hit like the others.
    set.SetAllLocked(true);
    set.SetAllVisible(false);
    EXPECT_EQ(set.HitTestHorizontal(0, 1.0, 1.0), horizontal);
    EXPECT_EQ(horizontal->m_bLocked, 1);
    EXPECT_EQ(vertical->m_bVisible, 0);
}

TEST(Guide, AddRefusesADuplicateOfTheSameOrientation)
{
    CDV_VrimGuidelineSet set;
    ASSERT_TRUE(set.Add(Guide(kVrimGuideHorizontal, 0.0, 1.0)));
    CDV_VrimGuideline* duplicate = Guide(kVrimGuideHorizontal, 0.0, 1.0);
    EXPECT_FALSE(set.Add(duplicate));
    delete duplicate;
    EXPECT_TRUE(set.Add(Guide(kVrimGuideHorizontal, 2.0, 1.0)));  // same y, another x
    EXPECT_TRUE(set.Add(Guide(kVrimGuideVertical, 0.0, 1.0)));    // another list
    EXPECT_TRUE(set.Add(Guide(5, 3.0, 0.0)));                      // any other value is vertical
    EXPECT_FALSE(set.Add(nullptr));
    // The two refused calls left no entry: the horizontal list holds (0, 1) and (2, 1), the
    // vertical list (0, 1) and (3, 0).
    EXPECT_EQ(set.m_vecHorizontal.size(), 2u);
    EXPECT_EQ(set.m_vecVertical.size(), 2u);
}

TEST(Guide, RemoveDeletesOnlyAGuidelineOfTheSet)
{
    CDV_VrimGuidelineSet set;
    CDV_VrimGuideline* held = Guide(kVrimGuideVertical, 1.0, 0.0);
    set.Add(held);
    // This one lives on the stack, so Remove must look it up in the set before deleting anything.
    CDV_VrimGuideline outside;
    outside.m_nOrientation = kVrimGuideVertical;
    EXPECT_FALSE(set.Remove(&outside));
    EXPECT_FALSE(set.Remove(nullptr));
    // Remove frees the object, so held must not be used after this line.
    EXPECT_TRUE(set.Remove(held));
    EXPECT_TRUE(set.m_vecVertical.empty());
    set.Add(Guide(kVrimGuideHorizontal, 0, 0));
    set.Clear();
    EXPECT_TRUE(set.m_vecHorizontal.empty());
}

TEST(Guide, EqualityComparesOrientationAndPosition)
{
    CDV_VrimGuideline a;
    CDV_VrimGuideline b;
    // Angle, lock and name are made to differ first, to show that none of them takes part in the
    // comparison.
    b.m_dAngle = 45.0;
    b.m_bLocked = 1;
    b.m_strName.Assign("x");
    EXPECT_TRUE(a == b);
    b.m_dX = 0.5;
    EXPECT_TRUE(a != b);
}

}  // namespace guide_test
