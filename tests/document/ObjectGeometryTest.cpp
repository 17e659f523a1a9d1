// Object geometry, bounds, hit tests and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "ObjectTestShapes.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "support/TestSupport.h"

namespace object_geometry_test {

using vrimtest::NewRect;

namespace {

const CDV_VrimPathPoint* PointAt(CDV_VrimObject* o, int subpath, int index)
{
    // Both indices are used unchecked, so a caller has to name a subpath and a point that exist.
    // The result points into the object's own list and shows later transforms.
    return o->GetOwnPathList().GetSubpath(subpath)->m_vecPoints[index];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Size and position

TEST(ObjectGeometry, SetSizeKeepsTheAspectWhenAsked)
{
    struct Case {
        double w, h;
        double ew, eh;
    } cases[] = {{4, 1, 4, 2}, {2, 3, 6, 3}, {0, 5, 10, 5}};
    // The rectangle is 2 by 1 and the larger of the two factors wins. Asking for 4 by 1 gives
    // factors 2 and 1, so both sides double to 4 by 2; asking for 2 by 3 gives 1 and 3, hence 6 by
    // 3.
    for (const Case& c : cases) {
        std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
        o->SetKeepAspectRatio(true, false);
        EXPECT_TRUE(o->SetSize(c.w, c.h));
        // SetSize(0, 5) leaves the width factor at 1 and scales the height alone.
        const double ew = (c.w == 0) ? 2.0 : c.ew;
        EXPECT_NEAR(o->GetWidth(), ew, 1e-12) << c.w << "x" << c.h;
        EXPECT_NEAR(o->GetHeight(), c.eh, 1e-12) << c.w << "x" << c.h;
    }
    std::unique_ptr<CDV_VrimObject> free(NewRect(1, 1, 2, 1));
    // Without the aspect lock each side takes its own factor, 2 for the width and 3 for the
    // height.
    free->SetSize(4, 3);
    EXPECT_NEAR(free->GetWidth(), 4.0, 1e-12);
    EXPECT_NEAR(free->GetHeight(), 3.0, 1e-12);
}

TEST(ObjectGeometry, NegativeWidthMirrors)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    // The first point is the top-left corner (96, 96); after mirroring about x = 0 it is the
    // right edge of a rectangle from -288 to -96.
    o->SetSize(-2, 1);
    // The mirror sits in the transform with factor -2 / 2 = -1; the width read back stays
    // positive.
    EXPECT_NEAR(o->GetWidth(), 2.0, 1e-12);
    EXPECT_NEAR(o->GetHeight(), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dX, -96.0);
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 1)->m_dX, -288.0);
    // The left edge is now the former right one: -288 / 96 = -3 document units.
    EXPECT_DOUBLE_EQ(o->GetLeft(), -3.0);
    EXPECT_DOUBLE_EQ(o->m_mtxTransform[0], -1.0);
    // The base positions are untouched: the transform carries the mirror.
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dBaseX, 96.0);
}

TEST(ObjectGeometry, PositionMovesTheObject)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 2, 2, 1));
    double x = 0, y = 0;
    o->GetPosition(&x, &y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    EXPECT_TRUE(o->SetPosition(5, 7));
    EXPECT_DOUBLE_EQ(o->GetLeft(), 5.0);
    EXPECT_DOUBLE_EQ(o->GetTop(), 7.0);
    // Each setter moves one axis. The 2 by 1 object then has its centre at 0.5 + 1 = 1.5 and 0.25
    // + 0.5 = 0.75.
    o->SetLeft(0.5);
    o->SetTop(0.25);
    o->GetCenter(&x, &y);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, 0.75);
    // These bounds are in internal units, 96 to the document unit, and lie 1 unit outside the
    // outline: 0.5 * 96 - 1 = 47 on the left and 1.25 * 96 + 1 = 121 at the bottom.
    const CDV_Box2d& s = o->GetBoundsWithStroke();
    EXPECT_DOUBLE_EQ(s.minX, 0.5 * 96 - 1.0);
    EXPECT_DOUBLE_EQ(s.maxY, 1.25 * 96 + 1.0);
}

TEST(ObjectGeometry, UnitFactorIsOneSetting)
{
    // The factor is global, so it is put back at the end; otherwise the tests that count on 96
    // would fail after this one.
    const double saved = g_dUnitsPerInch;
    ASSERT_TRUE(SetUnitsPerInch(72.0));
    {
        // The object is created inside this block, after the switch, so its corner starts at 72.
        // Moving it by one document unit adds another 72, which gives 144.
        std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 1, 1));
        o->Translate(4, 1, 0);
        EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dX, 144.0);
        EXPECT_DOUBLE_EQ(o->GetLeft(), 2.0);
        // This is the centre of the moved square, 2..3 by 1..2, so a quarter turn maps its box
        // onto itself. The comparison allows for rounding in the rotation.
        o->SetRotationCenter(2.5, 1.5);
        o->Rotate(4, 90, 90);
        EXPECT_NEAR(o->GetLeft(), 2.0, 1e-9);
        EXPECT_NEAR(o->GetTop(), 1.0, 1e-9);
    }
    SetUnitsPerInch(saved);
}

// ---------------------------------------------------------------------------------------------
// Hit tests

TEST(ObjectGeometry, ContainingRectangleNeedsStrictRightAndBottom)
{
    // The object spans 1..3 by 1..2. The numbers passed to HitTestRect are left, top, width and
    // height; its first argument asks for containment when true and for overlap when false.
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    EXPECT_FALSE(o->HitTestRect(true, 0, 0, 3, 5));  // right edge on the rectangle's edge
    EXPECT_TRUE(o->HitTestRect(false, 0, 0, 3, 5));
    EXPECT_TRUE(o->HitTestRect(true, 0, 0, 3.5, 5));
    EXPECT_TRUE(o->HitTestRect(true, 1, 1, 2.5, 1.5));  // left and top may touch
    // A negative width and height start from the opposite corner: 3.5 - 3.5 = 0 and 5 - 5 = 0, so
    // this is the rectangle 0..3.5 by 0..5.
    EXPECT_TRUE(o->HitTestRect(true, 3.5, 5, -3.5, -5));  // turned round
    EXPECT_FALSE(o->HitTestRect(false, 3.5, 0, 1, 1));
    // The rectangle 3..4 by 0..1 meets the object at its corner (3, 1) alone, and that is enough.
    EXPECT_TRUE(o->HitTestRect(false, 3, 0, 1, 1));  // touching counts
}

TEST(ObjectGeometry, ThinBoxesAreHitNearTheirEdge)
{
    // The line's box is only 0.5 internal units wide, from 96 to 96.5.
    CDV_VrimObject line;
    line.GetOwnPathList().MoveTo(0, 96.0, 96.0);
    line.GetOwnPathList().LineTo(96.5, 192.0);
    line.GetOwnPathList().EndSubpath(0);
    // With no tolerance given, a point 0.9 units right of the thin box still hits and one at 1.1
    // does not. A tolerance of 2 brings the second point in.
    EXPECT_TRUE(line.HitTestBounds((96.5 + 0.9) / 96.0, 1.5, 0, 0));
    EXPECT_FALSE(line.HitTestBounds((96.5 + 1.1) / 96.0, 1.5, 0, 0));
    EXPECT_TRUE(line.HitTestBounds((96.5 + 1.1) / 96.0, 1.5, 2, 0));
}

TEST(ObjectGeometry, OutlineHitUsesDocumentUnits)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    EXPECT_TRUE(o->HitTestOutline(0, 2, 1.5));
    EXPECT_FALSE(o->HitTestOutline(0, 5, 1.5));
    // Without a fill the inside no longer counts, only the outline. The point at 1.01 lies 0.01 *
    // 96 = 0.96 internal units from the left edge and hits.
    o->m_nFillType = 0;
    EXPECT_FALSE(o->HitTestOutline(8, 2, 1.5));
    EXPECT_TRUE(o->HitTestOutline(8, 1.01, 1.5));
}

TEST(ObjectGeometry, ObjectsBoundsSkipEmptyObjects)
{
    // The result starts with ones, so a call that left it unwritten would not pass as empty.
    CDV_Box2d out{1, 1, 1, 1};
    CDV_VrimObject::GetObjectsBounds({}, out);
    EXPECT_TRUE(IsEmptyRect(out));
    CDV_VrimObject a, b;
    out = CDV_Box2d{1, 1, 1, 1};
    CDV_VrimObject::GetObjectsBounds({&a, &b}, out);
    EXPECT_TRUE(IsEmptyRect(out));
    std::unique_ptr<CDV_VrimObject> r1(NewRect(1, 1, 1, 1)), r2(NewRect(3, 0, 1, 1));
    // An empty object taken as a point at the origin would pull the left edge to 0; it has to stay
    // at 1. The result is in document units, unlike GetBounds.
    CDV_VrimObject::GetObjectsBounds({&a, r1.get(), r2.get()}, out);
    EXPECT_DOUBLE_EQ(out.minX, 1.0);
    EXPECT_DOUBLE_EQ(out.minY, 0.0);
    EXPECT_DOUBLE_EQ(out.maxX, 4.0);
    EXPECT_DOUBLE_EQ(out.maxY, 2.0);
}

TEST(ObjectGeometry, TopmostAndBottommostHits)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    // The two squares overlap in 1..2 on both axes. The child added later lies on top.
    CDV_VrimObject* lower = NewRect(0, 0, 2, 2);
    CDV_VrimObject* upper = NewRect(1, 1, 2, 2);
    g->AddChild(lower);
    g->AddChild(upper);
    std::vector<CDV_VrimObject*> added;
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    const auto saved = hooks.addToSelection;
    // The hook refers to the local vector, so the saved hook has to be back in place before this
    // function ends.
    hooks.addToSelection = [&added](CDV_VrimSelection*, CDV_VrimObject* o, bool) { added.push_back(o); };
    // The hook ignores this argument; it is there to give the calls a selection that is not null.
    CDV_VrimSelection* selection = reinterpret_cast<CDV_VrimSelection*>(&added);
    EXPECT_EQ(g->FindTopmostHitChild(selection, 0, 1.5, 1.5, 0, 0), upper);
    // This search returns the first child that hits, where the one above returns the last, and it
    // reports nothing to the selection.
    EXPECT_EQ(g->FindHitObject(1.5, 1.5, 0, 0), lower);
    EXPECT_EQ(added, (std::vector<CDV_VrimObject*>{upper}));
    // A locked child is passed over by the hit search, which falls through to the one below, but
    // the search by bounds still finds it.
    upper->m_bLocked = 1;
    EXPECT_EQ(g->FindTopmostHitChild(nullptr, 0, 1.5, 1.5, 0, 0), lower);
    EXPECT_EQ(g->FindTopmostBoundsHitChild(nullptr, 0, 1.5, 1.5, 0, 0), upper);
    upper->m_bLocked = 0;
    // With the outline test (bit 4) the inside of a filled rectangle still hits.
    EXPECT_EQ(g->FindTopmostHitChild(nullptr, 4, 2.5, 2.5, 0, 0), upper);

    added.clear();
    // The rectangle spans -1..4 and encloses both children; they are added from the top down.
    EXPECT_EQ(g->SelectChildrenInRect(selection, 0, -1, -1, 5, 5), 2);
    EXPECT_EQ(added, (std::vector<CDV_VrimObject*>{upper, lower}));
    added.clear();
    // Now it spans -1..2.5, which encloses the lower child, ending at 2, but not the upper one,
    // ending at 3.
    EXPECT_EQ(g->SelectChildrenInRect(selection, 0, -1, -1, 3.5, 3.5), 1);
    // The rectangle 2.5..3.5 only overlaps the upper child; with 0x100 that is enough to select
    // it.
    EXPECT_EQ(g->SelectChildrenInRect(selection, 0x100, 2.5, 2.5, 1, 1), 1);
    // The line enters the lower square through its left edge at x = 0 and ends inside it, short of
    // the upper one at x = 1.
    EXPECT_EQ(g->SelectChildrenCrossedByLine(selection, 0, -1, 0.5, 0.5, 0.5), 1);
    EXPECT_EQ(g->SelectChildrenCrossedByLine(selection, 0, 5, 5, 6, 6), 0);
    // A locked group yields nothing, even though both children are unlocked and enclosed.
    g->m_bLocked = 1;
    EXPECT_EQ(g->SelectChildrenInRect(selection, 0, -1, -1, 5, 5), 0);
    hooks.addToSelection = saved;
}

TEST(ObjectGeometry, ParentBoundsIgnoreEmptyChildren)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* empty = new CDV_VrimObject();
    // A child without paths has an empty box, which must leave the parent's box empty rather than
    // turn it into a point at the origin.
    g->AddChild(empty);
    empty->RefreshParentBounds();
    EXPECT_TRUE(IsEmptyRect(g->GetBounds()));
    g->RecomputeBoundsFromChildren();
    EXPECT_TRUE(IsEmptyRect(g->GetControlBounds()));
    CDV_VrimObject* rect = NewRect(1, 1, 1, 1);
    g->AddChild(rect);
    // Moving the child also refreshes its parent: the group's left edge follows to 2 with no call
    // on the group, and the empty sibling does not hold it at 0.
    rect->Translate(4, 1, 0);
    EXPECT_DOUBLE_EQ(g->GetLeft(), 2.0);
}

TEST(ObjectGeometry, ShapeAndLassoSelection)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 1, 1));
    CDV_VrimPathList shapes;
    // The shapes are in internal units, where the object spans 96..192. The second one starts at x
    // = 150 and so cuts through the object. The list has to outlive the three pointers into it.
    CDV_VrimSubpath* around = shapes.AddRectangle(CDV_Box2d{50, 50, 250, 250});
    CDV_VrimSubpath* crossing = shapes.AddRectangle(CDV_Box2d{150, 50, 350, 250});
    CDV_VrimSubpath* away = shapes.AddRectangle(CDV_Box2d{400, 400, 500, 500});
    EXPECT_TRUE(o->HitTestShape(around, true));
    EXPECT_FALSE(o->HitTestShape(crossing, true));
    EXPECT_TRUE(o->HitTestShape(crossing, false));
    EXPECT_FALSE(o->HitTestShape(away, false));
    // The tests may mark the object's subpaths while they work, but must leave the containment
    // state as they found it.
    EXPECT_EQ(o->GetOwnPathList().GetSubpath(0)->m_nContainment, 0);
    EXPECT_TRUE(o->HitTestLasso(around));
    // Unlike the shape test with true, the lasso also takes an object it merely crosses.
    EXPECT_TRUE(o->HitTestLasso(crossing));
    EXPECT_FALSE(o->HitTestLasso(away));
}

TEST(ObjectGeometry, ContainsPathsRestoresTheStates)
{
    std::unique_ptr<CDV_VrimObject> big(NewRect(0, 0, 4, 4)), small(NewRect(1, 1, 1, 1)), far(NewRect(10, 10, 1, 1));
    EXPECT_TRUE(big->ContainsPaths(small.get()));
    EXPECT_FALSE(small->ContainsPaths(big.get()));
    EXPECT_FALSE(big->ContainsPaths(far.get()));
    // The state has to be back at 0 after the positive and the negative answers alike.
    EXPECT_EQ(small->GetOwnPathList().GetSubpath(0)->m_nContainment, 0);
    EXPECT_TRUE(big->BoundsContain(small.get()));
    // An object lying wholly inside counts as overlapping too.
    EXPECT_TRUE(big->BoundsOverlap(small.get()));
    EXPECT_FALSE(big->BoundsOverlap(far.get()));
    EXPECT_FALSE(big->BoundsOverlap(nullptr));
}

// ---------------------------------------------------------------------------------------------
// Transforms

TEST(ObjectTransform, RotationAboutTheCentre)
{
    std::unique_ptr<CDV_VrimObject> o(new CDV_VrimObject());
    // A line from the centre (2, 3 document units) to centre + (1, 0) internal units.
    const double cx = 2 * 96.0, cy = 3 * 96.0;
    o->GetOwnPathList().MoveTo(0, cx, cy);
    o->GetOwnPathList().LineTo(cx + 1, cy);
    o->GetOwnPathList().EndSubpath(0);
    // The centre is set in document units, while the path above is in internal ones.
    o->SetRotationCenter(2, 3);
    o->Rotate(4, 90, 90);
    // Because y grows downwards, a positive quarter turn runs counterclockwise on screen: the
    // offset (1, 0) becomes (0, -1). The point on the centre stays put.
    EXPECT_NEAR(PointAt(o.get(), 0, 1)->m_dX, cx, 1e-9);
    EXPECT_NEAR(PointAt(o.get(), 0, 1)->m_dY, cy - 1, 1e-9);
    EXPECT_NEAR(PointAt(o.get(), 0, 0)->m_dX, cx, 1e-9);
}

TEST(ObjectTransform, FlipAboutAnAxis)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    // The axis is x = 5, so the span 1..3 becomes 7..9 and the corner at 1 lands on 9.
    o->FlipHorizontal(1, 5, 0);
    EXPECT_NEAR(o->GetLeft(), 7.0, 1e-12);
    EXPECT_NEAR(o->GetWidth(), 2.0, 1e-12);
    EXPECT_NEAR(o->GetTop(), 1.0, 1e-12);
    // The former top-left corner is now the top-right one.
    EXPECT_NEAR(PointAt(o.get(), 0, 0)->m_dX, 9 * 96.0, 1e-9);
    std::unique_ptr<CDV_VrimObject> v(NewRect(1, 1, 2, 1));
    // With 0 as the first argument the object is flipped about its own centre: it keeps its place,
    // and only its points swap, the top corner going from y = 1 to y = 2.
    v->FlipVertical(0, 0, 0);
    EXPECT_NEAR(v->GetTop(), 1.0, 1e-12);
    EXPECT_NEAR(PointAt(v.get(), 0, 0)->m_dY, 2 * 96.0, 1e-9);
}

TEST(ObjectTransform, ZeroMoveCountsNoChange)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    // A stale current position is recomputed from the base position all the same.
    CDV_VrimPathPoint* p = o->GetOwnPathList().GetSubpath(0)->m_vecPoints[1];
    p->m_dX = 0.0;
    // The counter is global and carries over from other tests, so it is compared with its value at
    // this moment.
    const int64_t count = g_nChangeCount;
    o->Translate(4, 0, 0);
    EXPECT_EQ(g_nChangeCount, count);
    EXPECT_DOUBLE_EQ(p->m_dX, 3 * 96.0);
    o->Translate(4, 0.5, 0);
    EXPECT_GT(g_nChangeCount, count);
    EXPECT_DOUBLE_EQ(o->GetLeft(), 1.5);
}

TEST(ObjectTransform, PreviewThenReapply)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    double N[9];
    SetIdentityMatrix(N);
    N[6] = 50;
    o->Transform(N, 0);
    // Flag 0 makes this a preview: the points and the bounds move by 50, from 96 to 146, but the
    // stored matrix stays the identity.
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dX, 146.0);
    EXPECT_DOUBLE_EQ(o->GetBounds().minX, 146.0);
    EXPECT_TRUE(IsIdentityMatrix(o->m_mtxTransform));
    // The points are computed again from their base positions and the unchanged matrix, which
    // drops the preview.
    o->ReapplyTransform(0);
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dX, 96.0);
    EXPECT_DOUBLE_EQ(o->GetBounds().minX, 96.0);
}

TEST(ObjectTransform, BakingResetsEveryMatrix)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    o->SetRotationCenter(0, 0);
    o->Rotate(4, 90, 90);
    // The rotation fills just the main matrix, so the other four get a value of their own;
    // otherwise their reset could not be told from no change.
    o->m_mtxBase.Edit()[6] = 3;
    o->m_mtxPre.Edit()[6] = 3;
    o->m_mtxAux.Edit()[6] = 3;
    o->m_mtxPost.Edit()[6] = 3;
    const double x = PointAt(o.get(), 0, 0)->m_dX, y = PointAt(o.get(), 0, 0)->m_dY;
    // The positions on show become the base positions, and all five matrices must become the
    // identity with them. If one kept its value, the reapplication below would transform the
    // points a second time.
    o->CommitTransform(2);
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dBaseX, x);
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dBaseY, y);
    for (const double* m : std::initializer_list<const double*>{o->m_mtxTransform, o->m_mtxBase, o->m_mtxPre,
                                                             o->m_mtxAux, o->m_mtxPost})
        EXPECT_TRUE(IsIdentityMatrix(m));
    o->ReapplyTransform(0);
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dX, x);
}

TEST(ObjectTransform, TinyCoordinatesBecomeZero)
{
    std::unique_ptr<CDV_VrimObject> o(new CDV_VrimObject());
    CDV_VrimPathList& list = o->GetOwnPathList();
    list.MoveTo(0, 10, 10);
    list.LineTo(3e-6 - 5, 20);
    list.EndSubpath(0);
    // The move is given in document units, so 5 internal units are divided by the factor. The
    // second point lands at about 3e-6, which is set to exactly 0; hence the exact comparison.
    o->Translate(4, 5 / g_dUnitsPerInch, 0);
    EXPECT_EQ(PointAt(o.get(), 0, 1)->m_dX, 0.0);
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dX, 15.0);
}

TEST(ObjectTransform, PerspectiveAlwaysCountsAChange)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    double I[9];
    SetIdentityMatrix(I);
    const int64_t count = g_nChangeCount;
    // Even the identity counts as a change here, where Translate by zero does not.
    o->ApplyPerspective(I, 0);
    EXPECT_EQ(g_nChangeCount, count + 1);
    double H[9];
    SetIdentityMatrix(H);
    H[2] = 0.001;  // w = 0.001·x + 1
    // At x = 96 the divisor is 0.001 * 96 + 1 = 1.096, so the point shows at about 87.59. With
    // flag 0 the base position stays at 96.
    o->ApplyPerspective(H, 0);
    EXPECT_NEAR(PointAt(o.get(), 0, 0)->m_dX, 96.0 / (0.096 + 1.0), 1e-9);
    EXPECT_DOUBLE_EQ(PointAt(o.get(), 0, 0)->m_dBaseX, 96.0);
    // With 0x10 the result is also written to the base position. It starts from the base of 96,
    // not from the point already shown, so the divisor applies once.
    o->ApplyPerspective(H, 0x10);
    EXPECT_NEAR(PointAt(o.get(), 0, 0)->m_dBaseX, 96.0 / 1.096, 1e-9);
}

TEST(ObjectTransform, SavedStateBringsADragBack)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    o->m_pGradient = CDV_VrimGradient::Create(0);
    // The gradient is fitted to the object's box in internal units: 1..3 by 1..2 times 96.
    o->m_pGradient->FitToRect(96, 96, 288, 192);
    o->SaveTransformState();
    // Changed after the save, so that the restore is seen to cover the stroke width as well as the
    // position.
    o->m_dStrokeWidth = 5;
    o->Translate(4, 1, 0);
    EXPECT_DOUBLE_EQ(o->GetLeft(), 2.0);
    // The gradient's points move with the object, so the saved state has to bring them back too.
    EXPECT_DOUBLE_EQ(o->m_pGradient->m_ptBase[0].x, 192.0);
    o->RestoreTransformState();
    EXPECT_DOUBLE_EQ(o->GetLeft(), 1.0);
    EXPECT_DOUBLE_EQ(o->m_dStrokeWidth, 1.0);
    EXPECT_TRUE(IsIdentityMatrix(o->m_mtxTransform));
    EXPECT_DOUBLE_EQ(o->m_pGradient->m_ptBase[0].x, 96.0);
}

TEST(ObjectTransform, ContainerHandsItsTransformDown)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* a = NewRect(1, 1, 1, 1);
    g->AddChild(a);
    g->m_mtxTransform.SetIdentity();
    // Element 6 is the x translation. Writing it directly moves no point; the call below passes it
    // on.
    g->m_mtxTransform.Edit()[6] = 96;
    g->FlattenTransform();
    EXPECT_TRUE(IsIdentityMatrix(g->m_mtxTransform));
    // Flattening stores the group's matrix in the child and clears it in the group, and the
    // child's corner goes from 96 to 192.
    EXPECT_DOUBLE_EQ(a->m_mtxTransform[6], 96.0);
    EXPECT_DOUBLE_EQ(PointAt(a, 0, 0)->m_dX, 192.0);

    g->m_mtxTransform.Edit()[7] = 96;
    // Here the group's matrix is spent as well, but the child only shows the move: its own matrix
    // keeps 0 in y.
    g->DistributeTransform();
    EXPECT_TRUE(IsIdentityMatrix(g->m_mtxTransform));
    EXPECT_DOUBLE_EQ(PointAt(a, 0, 0)->m_dY, 192.0);
    EXPECT_DOUBLE_EQ(a->m_mtxTransform[7], 0.0);  // shown, not stored

    double world[9];
    g->m_mtxTransform.Edit()[6] = 10;
    // The child's own 96 and the group's new 10 add up to 106.
    a->GetWorldMatrix(world);
    EXPECT_DOUBLE_EQ(world[6], 106.0);
    double M[9];
    SetIdentityMatrix(M);
    // The result builds on the matrix passed in, so it starts as the identity. The object's own
    // transform is included along with those of its ancestors.
    CDV_VrimObject::GetAncestorMatrix(a, M);
    EXPECT_DOUBLE_EQ(M[6], 106.0);
}

TEST(ObjectTransform, BakeTransformOverTheSubtree)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* a = NewRect(1, 1, 1, 1);
    g->AddChild(a);
    a->Translate(4, 1, 0);
    double I[9];
    SetIdentityMatrix(I);
    // The identity adds nothing by itself; what gets baked is the child's earlier move, whose 96
    // units go into its base position.
    g->BakeTransform(I, 2);
    EXPECT_TRUE(IsIdentityMatrix(a->m_mtxTransform));
    EXPECT_DOUBLE_EQ(PointAt(a, 0, 0)->m_dBaseX, 192.0);
    // The child's matrix is already the identity by now, so the reset must leave the points where
    // they are.
    CDV_VrimObject::ResetTransformsRecursive(g.get());
    EXPECT_DOUBLE_EQ(PointAt(a, 0, 0)->m_dX, 192.0);
}

TEST(ObjectTransform, ExpandingALatticeTakesItsGeometry)
{
    std::unique_ptr<CDV_VrimObject> shape(NewRect(1, 1, 1, 1));
    CDV_VrimObject* lattice = NewRect(5, 5, 1, 1);
    // A second subpath lets the count below tell the lattice's geometry from the shape's single
    // rectangle.
    lattice->GetOwnPathList().AddRectangle(CDV_Box2d{600, 600, 700, 700});
    lattice->m_mtxTransform.Edit()[6] = 7;
    // From here on the shape holds the lattice and its settings; the test frees neither.
    shape->SetRare(&CDV_VrimObjectRareFields::m_pLatticeObject, lattice);
    shape->SetRare(&CDV_VrimObjectRareFields::m_pLatticeSettings, new CDV_VrimLatticeSettings());
    shape->m_nStyle = 1;
    const int64_t count = g_nChangeCount;
    EXPECT_TRUE(shape->ExpandGeneratedGeometry());
    EXPECT_EQ(g_nChangeCount, count + 1);
    EXPECT_EQ(shape->Rare().m_pLatticeObject, nullptr);
    EXPECT_EQ(shape->Rare().m_pLatticeSettings, nullptr);
    EXPECT_EQ(shape->m_nStyle, 0);
    EXPECT_EQ(shape->GetOwnPathList().GetSubpathCount(), 2);
    // The subpaths change lists, so each must name its new owner instead of the lattice's list.
    EXPECT_EQ(shape->GetOwnPathList().GetSubpath(0)->m_pOwnerList, &shape->GetOwnPathList());
    EXPECT_DOUBLE_EQ(shape->m_mtxTransform[6], 7.0);
    // The lattice's matrix was edited without moving its points, so the edge stays at 5 although
    // the 7 is taken over.
    EXPECT_DOUBLE_EQ(shape->GetLeft(), 5.0);
}

TEST(ObjectTransform, ShadowOutlineStandsForTheGeometry)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 1, 1));
    CDV_VrimObject* outline = NewRect(0, 0, 3, 3);
    o->SetRare(&CDV_VrimObjectRareFields::m_pStyleOutline, outline);
    // An outline that is merely present changes nothing: it takes a style other than 0 and flag 4
    // together to get its paths.
    EXPECT_EQ(o->GetPathList(4), &o->GetOwnPathList());
    o->m_nStyle = 1;
    EXPECT_EQ(o->GetPathList(4), &outline->GetOwnPathList());
    EXPECT_EQ(o->GetPathList(0), &o->GetOwnPathList());
    o->Translate(4, 1, 0);
    // The outline's points follow and its rectangles become the object's.
    EXPECT_DOUBLE_EQ(PointAt(outline, 0, 0)->m_dX, 96.0);
    // The outline spans 0..3 and moves to 1..4, while the object's own rectangle would give a left
    // edge of 2 and a width of 1.
    EXPECT_DOUBLE_EQ(o->GetLeft(), 1.0);
    EXPECT_DOUBLE_EQ(o->GetWidth(), 3.0);
}

TEST(ObjectTransform, DumpMatrixWritesThreeLines)
{
    vrimtest::TempDir dir;
    // Under a locale with a decimal comma the numbers must still be written with a point, as 1.50.
    vrimtest::ScopedCommaLocale comma;
    CDV_VrimObject o;
    o.m_mtxTransform.Edit()[6] = 1.5;
    const std::string path = dir.File("matrix.txt");
    o.DumpMatrix(CDV_Path(path.c_str()));
    EXPECT_EQ(vrimtest::ReadBytes(path),
              "Matrix: 1.00, 0.00, 0.00\n\t0.00, 1.00, 0.00\n\t1.50, 0.00, 1.00\n");
    // The directory does not exist, so the file cannot be opened; the call must return quietly and
    // create nothing.
    o.DumpMatrix(CDV_Path(dir.File("missing/matrix.txt").c_str()));
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing/matrix.txt")));
}

}  // namespace object_geometry_test
