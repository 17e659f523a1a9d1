// The highlight box of a glyph.
#include <gtest/gtest.h>

#include <memory>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace highlight_box_test {

namespace {

// The end points in the order the getters write them: left to right for the top and bottom edges,
// top to bottom for the left and right edges of an unrotated box.
struct Edge
{
    double x1, y1, x2, y2;
};

Edge Left(const CDV_VrimObjectHiliteBox& b)
{
    Edge e{};
    b.GetLeftEdge(&e.x1, &e.y1, &e.x2, &e.y2);
    return e;
}

Edge Right(const CDV_VrimObjectHiliteBox& b)
{
    Edge e{};
    b.GetRightEdge(&e.x1, &e.y1, &e.x2, &e.y2);
    return e;
}

Edge Top(const CDV_VrimObjectHiliteBox& b)
{
    Edge e{};
    b.GetTopEdge(&e.x1, &e.y1, &e.x2, &e.y2);
    return e;
}

Edge Bottom(const CDV_VrimObjectHiliteBox& b)
{
    Edge e{};
    b.GetBottomEdge(&e.x1, &e.y1, &e.x2, &e.y2);
    return e;
}

// The label tells which edge failed, since all four edges go through the same expectations. The
// tolerance leaves room for rounding in the transform.
void ExpectEdge(const Edge& e, double x1, double y1, double x2, double y2, const char* what)
{
    EXPECT_NEAR(e.x1, x1, 1e-9) << what;
    EXPECT_NEAR(e.y1, y1, 1e-9) << what;
    EXPECT_NEAR(e.x2, x2, 1e-9) << what;
    EXPECT_NEAR(e.y2, y2, 1e-9) << what;
}

}  // namespace

TEST(HighlightBox, Construction)
{
    CDV_VrimObjectHiliteBox box;
    EXPECT_EQ(box.m_nKind, kVrimKindHiliteBox);
    EXPECT_EQ(box.Rare().m_dEmWidth, 1.0);
    EXPECT_EQ(box.Rare().m_dEmHeight, 1.0);
    EXPECT_DOUBLE_EQ(box.m_dUnitFactor, 0.09375);
    EXPECT_EQ(box.m_pTopLeft, nullptr);
    // A different value is stored first, so that the check below can pass only if ResetUnitFactor
    // really writes the factor.
    box.m_dUnitFactor = 1.0;
    box.ResetUnitFactor();
    EXPECT_DOUBLE_EQ(box.m_dUnitFactor, 0.09375);
    std::unique_ptr<CDV_VrimObject> fresh(box.NewInstance());
    EXPECT_EQ(fresh->m_nKind, kVrimKindHiliteBox);
}

TEST(HighlightBox, SetBoxDiscardsPathsAndTransformAndSetsTheCorners)
{
    CDV_VrimObjectHiliteBox box;
    // Leftovers that SetBox has to drop: a kept rectangle would make the subpath count 2, and a
    // kept shift of 7 would move every x below.
    box.GetOwnPathList().AddRectangle(CDV_Box2d{50, 50, 60, 60});
    box.m_mtxTransform.Edit()[6] = 7.0;
    EXPECT_TRUE(box.SetBox(30.0, 12.0));
    EXPECT_TRUE(IsIdentityMatrix(box.GetMatrix()));
    EXPECT_EQ(box.GetSubpathCount(), 1);
    EXPECT_TRUE(box.GetOwnPathList().GetSubpath(0)->m_bClosed);
    // Y grows downwards here: the top edge lies at y = 0 and the bottom edge at y = 12.
    ExpectEdge(Top(box), 0, 0, 30, 0, "top");
    ExpectEdge(Right(box), 30, 0, 30, 12, "right");
    ExpectEdge(Bottom(box), 0, 12, 30, 12, "bottom");
    ExpectEdge(Left(box), 0, 0, 0, 12, "left");
}

TEST(HighlightBox, AfterARotationTheEdgesFollowTheCorners)
{
    CDV_VrimObjectHiliteBox box;
    box.SetBox(20.0, 10.0);
    double R[9];
    SetIdentityMatrix(R);
    R[0] = 0.0;
    R[1] = 1.0;  // (x, y) -> (-y, x): a quarter turn
    R[3] = -1.0;
    R[4] = 0.0;
    box.Transform(R, 4);
    // Edges belong to corners, not to the place they end up in. The bottom corners (0, 10) and
    // (20, 10) turn into (-10, 0) and (-10, 20), so the bottom edge is now vertical and still
    // starts at its former left end.
    ExpectEdge(Bottom(box), -10, 0, -10, 20, "bottom");
    ExpectEdge(Top(box), 0, 0, 0, 20, "top");
}

TEST(HighlightBox, RelinkCornersFindsTheRectangle)
{
    CDV_VrimObjectHiliteBox box;
    // A three-point subpath gives no rectangle.
    CDV_VrimPathList& paths = box.GetOwnPathList();
    paths.MoveTo(0, 0, 0);
    paths.LineTo(10, 0);
    paths.LineTo(10, 10);
    paths.EndSubpath(0);
    // Without a four-point subpath there is nothing to link, and the corner pointers stay null.
    box.RelinkCorners();
    EXPECT_EQ(box.m_pTopLeft, nullptr);
    EXPECT_EQ(box.m_pBottomRight, nullptr);

    // An outer rectangle and a hole inside it: the last four-point subpath wins, unless the
    // box is blacked out and the last one is a hole.
    paths.Clear();
    paths.AddRectangle(CDV_Box2d{0, 0, 100, 50});
    paths.AddRectangle(CDV_Box2d{10, 10, 20, 20});
    // The hole is recognised by its containment value, so this has to run before RelinkCorners.
    // The inner rectangle gets 2.
    paths.ComputeContainment();
    ASSERT_EQ(paths.GetSubpath(1)->m_nContainment, 2);
    box.RelinkCorners();
    ASSERT_TRUE(box.m_pTopRight);
    EXPECT_EQ(box.m_pTopLeft, paths.GetSubpath(1)->m_vecPoints[0]);

    // Style 2 is the blacked-out case: the hole at index 1 is passed over and the corners come
    // from the outer rectangle. Its points run top left, top right, bottom right, bottom left,
    // hence the indices 0, 2 and 3 below.
    box.m_nStyle = 2;
    box.RelinkCorners();
    EXPECT_EQ(box.m_pTopLeft, paths.GetSubpath(0)->m_vecPoints[0]);
    EXPECT_EQ(box.m_pBottomRight, paths.GetSubpath(0)->m_vecPoints[2]);
    EXPECT_EQ(box.m_pBottomLeft, paths.GetSubpath(0)->m_vecPoints[3]);
    box.m_nStyle = 0;

    // Clearing the paths forgets the corners.
    box.ClearPaths();
    EXPECT_EQ(box.m_pTopLeft, nullptr);
    // Starting from -1 proves that the getter writes 0 when there are no corners. Null outputs are
    // allowed and skipped.
    double x = -1.0;
    box.GetLeftEdge(&x, nullptr, nullptr, nullptr);
    EXPECT_EQ(x, 0.0);
}

TEST(HighlightBox, CloneLinksTheCornersToItsOwnPoints)
{
    CDV_VrimObjectHiliteBox box;
    box.SetBox(8.0, 4.0);
    box.SetName("kept out");
    double T[9];
    SetIdentityMatrix(T);
    // Element 6 is the shift in x, so the bottom edge from (0, 4) to (8, 4) moves to (100, 4) and
    // (108, 4).
    T[6] = 100.0;
    box.Transform(T, 4);

    std::unique_ptr<CDV_VrimObject> copy(box.Clone(0x3, 0xFFFF));
    CDV_VrimObjectHiliteBox* c = dynamic_cast<CDV_VrimObjectHiliteBox*>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->m_nId, box.m_nId);
    EXPECT_STREQ(c->m_strName.GetBuffer(), "");
    ASSERT_TRUE(c->m_pTopLeft);
    // The corners are pointers into a path's points. A copy that kept the source's pointers would
    // follow the wrong box and dangle once the source is gone.
    EXPECT_NE(c->m_pTopLeft, box.m_pTopLeft);
    ExpectEdge(Bottom(*c), 100, 4, 108, 4, "bottom of the copy");
    EXPECT_DOUBLE_EQ(c->GetMatrix()[6], 100.0);

    // With both arguments 0 the clone takes a new id and no paths, and so it has no corners to
    // link either.
    std::unique_ptr<CDV_VrimObject> bare(box.Clone(0, 0));
    EXPECT_NE(bare->m_nId, box.m_nId);
    EXPECT_EQ(bare->GetSubpathCount(), 0);
    EXPECT_EQ(static_cast<CDV_VrimObjectHiliteBox*>(bare.get())->m_pTopLeft, nullptr);
}

}  // namespace highlight_box_test
