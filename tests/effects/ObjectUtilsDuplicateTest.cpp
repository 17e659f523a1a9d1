#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EffectsTestSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/CDV_VrimObjectUtilsDuplicate.h"

namespace object_utils_duplicate_test {

namespace {

using effectstest::NewRect;

struct OwnedObjects
{
    std::vector<CDV_VrimObject*> list;
    ~OwnedObjects()
    {
        for (CDV_VrimObject* o : list)
            delete o;
    }
};

std::string NameOf(CDV_VrimObject* object)
{
    const char* text = object->m_strName.GetBuffer();
    return text != nullptr ? text : "";
}

// A 1 x 0.5 inch rectangle at (x, y) inches, named.
CDV_VrimObject* NewNamedRect(double x, double y, double w, double h, const char* name)
{
    const double k = g_dUnitsPerInch;
    CDV_VrimObject* o = NewRect(x * k, y * k, (x + w) * k, (y + h) * k);
    o->SetName(name);
    return o;
}

TEST(DuplicateLayout, EmptyInputMakesNothingNotEvenTheGroup)
{
    std::vector<CDV_VrimObject*> none, out;
    CDV_VrimDuplicateSettings grid;
    grid.m_bGroup = 1;
    EXPECT_FALSE(MakeGridDuplicates(none, out, grid));
    CDV_VrimRotatedDuplicateSettings rot;
    rot.m_bGroup = 1;
    EXPECT_FALSE(MakeRotatedDuplicates(none, out, rot));
    EXPECT_TRUE(out.empty());
    CDV_VrimDuplicateBounds b{7, 7, 7, 7};
    EXPECT_FALSE(GetDuplicateBounds(none, b));
    EXPECT_EQ(b.left, 7.0);
}

TEST(DuplicateLayout, DefaultsAreTheDocumentedOnes)
{
    CDV_VrimDuplicateSettings g;
    EXPECT_EQ(g.m_nRows, 1);
    EXPECT_EQ(g.m_nColumns, 1);
    EXPECT_DOUBLE_EQ(g.m_dHSpacing, 0.2);
    EXPECT_DOUBLE_EQ(g.m_dVSpacing, 0.2);
    CDV_VrimRotatedDuplicateSettings r;
    EXPECT_EQ(r.m_nCount, 1);
    EXPECT_DOUBLE_EQ(r.m_dAngle, 10.0);
    EXPECT_EQ(r.m_nHAnchor, 1);
    EXPECT_EQ(r.m_nVAnchor, 1);
    r.m_nCount = 8;
    r.SetAngleMode(0);
    EXPECT_DOUBLE_EQ(r.m_dAngle, 45.0);
    r.m_dAngle = 12.0;
    r.SetAngleMode(1);
    EXPECT_DOUBLE_EQ(r.m_dAngle, 12.0);
}

TEST(DuplicateLayout, GridOfAPairUsesTheJointCellAndRowMajorOrder)
{
    OwnedObjects src, out;
    src.list = {NewNamedRect(1.0, 2.0, 1.0, 0.5, "A"), NewNamedRect(2.5, 2.0, 0.5, 1.0, "B")};
    CDV_VrimDuplicateBounds b;
    ASSERT_TRUE(GetDuplicateBounds(src.list, b));
    EXPECT_NEAR(b.left, 1.0, 1e-9);
    EXPECT_NEAR(b.top, 2.0, 1e-9);
    EXPECT_NEAR(b.right, 3.0, 1e-9);
    EXPECT_NEAR(b.bottom, 3.0, 1e-9);

    CDV_VrimDuplicateSettings s;
    s.m_nRows = 2;
    s.m_nColumns = 3;
    ASSERT_TRUE(MakeGridDuplicates(src.list, out.list, s));
    ASSERT_EQ(out.list.size(), 12u);
    // Cell: joint width 2 + 0.2, joint height 1 + 0.2.
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < 2; ++k) {
                CDV_VrimObject* copy = out.list[(r * 3 + c) * 2 + k];
                double x = 0, y = 0;
                copy->GetPosition(&x, &y);
                EXPECT_NEAR(x, (k == 0 ? 1.0 : 2.5) + c * 2.2, 1e-9) << r << c << k;
                EXPECT_NEAR(y, 2.0 + r * 1.2, 1e-9) << r << c << k;
                EXPECT_EQ(NameOf(copy), k == 0 ? "A <dup>" : "B <dup>");
            }
        }
    }
    // The sources stay where they were.
    double x = 0, y = 0;
    src.list[1]->GetPosition(&x, &y);
    EXPECT_NEAR(x, 2.5, 1e-9);
    EXPECT_EQ(NameOf(src.list[1]), "B");
}

TEST(DuplicateLayout, NegativeSpacingBeyondTheCellRunsLeftAndUp)
{
    OwnedObjects src, out;
    src.list = {NewNamedRect(5.0, 5.0, 1.0, 1.0, "A")};
    CDV_VrimDuplicateSettings s;
    s.m_nRows = 2;
    s.m_nColumns = 2;
    s.m_dHSpacing = -3.0;
    s.m_dVSpacing = -1.5;
    ASSERT_TRUE(MakeGridDuplicates(src.list, out.list, s));
    ASSERT_EQ(out.list.size(), 4u);
    double x = 0, y = 0;
    out.list[3]->GetPosition(&x, &y);
    EXPECT_NEAR(x, 3.0, 1e-9);
    EXPECT_NEAR(y, 4.5, 1e-9);
}

TEST(DuplicateLayout, GroupingHandsBackOneNamedGroup)
{
    OwnedObjects src, out;
    src.list = {NewNamedRect(0.0, 0.0, 1.0, 1.0, "Star")};
    CDV_VrimDuplicateSettings s;
    s.m_nColumns = 3;
    s.m_bGroup = 1;
    ASSERT_TRUE(MakeGridDuplicates(src.list, out.list, s));
    ASSERT_EQ(out.list.size(), 1u);
    CDV_VrimObject* group = out.list[0];
    EXPECT_EQ(NameOf(group), "<duplicate>");
    ASSERT_EQ(group->m_vecChildren.size(), 3u);
    for (CDV_VrimObject* child : group->m_vecChildren)
        EXPECT_EQ(NameOf(child), "Star <dup>");
    double w = 0, h = 0;
    group->GetSize(&w, &h);
    EXPECT_NEAR(w, 3.4, 1e-9);
}

struct RotatedCase
{
    int64_t count;
    int32_t mode;
    double angle;
    int32_t direction;
    std::vector<double> expected;  // degrees the copies turn by
};

class RotatedLayout : public ::testing::TestWithParam<RotatedCase> {};

TEST_P(RotatedLayout, CopiesTurnStepByStepAboutTheMiddle)
{
    const RotatedCase& tc = GetParam();
    OwnedObjects src, out;
    // A 2-inch square about (2, 2); its first corner (1, 1) shows the turn.
    src.list = {NewNamedRect(1.0, 1.0, 2.0, 2.0, "Bar")};
    CDV_VrimRotatedDuplicateSettings s;
    s.m_nCount = tc.count;
    s.m_nAngleMode = tc.mode;
    s.m_dAngle = tc.angle;
    s.m_nDirection = tc.direction;
    ASSERT_TRUE(MakeRotatedDuplicates(src.list, out.list, s));
    ASSERT_EQ(out.list.size(), tc.expected.size());
    const double k = g_dUnitsPerInch;
    for (size_t i = 0; i < tc.expected.size(); ++i) {
        // Reference: the first corner (1, 1) turned about the centre (2, 2) as the object model
        // turns points (x' = cos a dx + sin a dy, y' = -sin a dx + cos a dy).
        const double a = tc.expected[i] * M_PI / 180.0;
        const double ex = 2.0 + std::cos(a) * -1.0 + std::sin(a) * -1.0;
        const double ey = 2.0 - std::sin(a) * -1.0 + std::cos(a) * -1.0;
        CDV_VrimPathList* paths = out.list[i]->GetPathList(4);
        ASSERT_NE(paths, nullptr);
        double cx = 0, cy = 0;
        out.list[i]->GetBoundsCenter(&cx, &cy);
        EXPECT_NEAR(cx, 2.0, 1e-6);
        EXPECT_NEAR(cy, 2.0, 1e-6);
        const CDV_VrimSubpath* sub = paths->m_vecSubpaths.at(0);
        const CDV_VrimPathPoint* p = sub->m_vecPoints.at(0);
        EXPECT_NEAR(p->m_dX / k, ex, 1e-6) << i;
        EXPECT_NEAR(p->m_dY / k, ey, 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RotatedLayout,
                         ::testing::Values(RotatedCase{4, 0, 10.0, 1, {0, 90, 180, 270}},
                                           RotatedCase{4, 0, 10.0, 0, {0, -90, -180, -270}},
                                           RotatedCase{5, 1, 30.0, 1, {0, 30, 60, 90, 120}},
                                           RotatedCase{3, 1, 30.0, 0, {0, -30, -60}}));

TEST(DuplicateLayout, RotatedCentreTakesAnchorsAndOffsets)
{
    OwnedObjects src, out;
    src.list = {NewNamedRect(0.0, 0.0, 2.0, 2.0, "Sq")};
    CDV_VrimRotatedDuplicateSettings s;
    s.m_nCount = 2;
    s.m_nAngleMode = 1;
    s.m_dAngle = 180.0;
    s.m_nDirection = 1;
    s.m_nHAnchor = 2;  // right edge
    s.m_nVAnchor = 0;  // top edge
    s.m_dHOffset = 1.0;
    s.m_dVOffset = 0.5;
    s.m_bGroup = 1;
    ASSERT_TRUE(MakeRotatedDuplicates(src.list, out.list, s));
    ASSERT_EQ(out.list.size(), 1u);
    ASSERT_EQ(out.list[0]->m_vecChildren.size(), 2u);
    // Half a turn about (3, 0.5) puts the square at 4..6 x -1..1.
    double x = 0, y = 0;
    out.list[0]->m_vecChildren[1]->GetPosition(&x, &y);
    EXPECT_NEAR(x, 4.0, 1e-6);
    EXPECT_NEAR(y, -1.0, 1e-6);
}

}  // namespace

}  // namespace object_utils_duplicate_test
