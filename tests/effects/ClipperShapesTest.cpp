// Conversion of objects to and from Clipper paths; unions and combinations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <iterator>
#include <random>
#include <vector>

#include "effects/CDV_ClipperOffset.h"
#include "effects/internal/CDV_ClipperRings.h"
#include "effects/CDV_ClipperShapes.h"
#include "EffectsTestSupport.h"

namespace clipper_shapes_test {

using namespace effectstest;

TEST(ClipperShapes, CoordinatesRoundHalfAwayFromZero)
{
  struct Case
  {
    double in;
    ClipperLib::cInt out;
  };
  const Case cases[] = {{0.005, 1}, {-0.005, -1}, {0.004, 0}, {-0.004, 0}, {1.234, 123}, {-2.5, -250}, {0.0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ToClipperUnits(c.in), c.out) << c.in;

  // The same through the conversion of a subpath.
  std::unique_ptr<CDV_VrimSubpath> s(NewPolyline({{0.005, -0.005}, {-1, 2}}, false));
  ClipperShapeParams params;
  ClipperLib::Path path;
  ASSERT_TRUE(SubpathToClipperPath(s.get(), path, params));
  const ClipperLib::Path expected = {{1, -1}, {-100, 200}};
  EXPECT_EQ(path, expected);
}

TEST(ClipperShapes, SubpathPointsRepeatOnlyOnce)
{
  std::unique_ptr<CDV_VrimSubpath> s(NewPolyline({{0, 0}, {0.001, 0}, {1, 0}, {1, 0}, {1, 1}}, false));
  ClipperShapeParams params;
  ClipperLib::Path path;
  ASSERT_TRUE(SubpathToClipperPath(s.get(), path, params));
  const ClipperLib::Path expected = {{0, 0}, {100, 0}, {100, 100}};
  EXPECT_EQ(path, expected);
  EXPECT_FALSE(SubpathToClipperPath(nullptr, path, params));
  EXPECT_TRUE(path.empty());
}

TEST(ClipperShapes, ClosedRingDropsItsRepeatedEnd)
{
  std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 10, 10));
  {
    ClipperShapeParams params;
    ClipperLib::Paths closed, open;
    ASSERT_TRUE(ObjectToClipperPaths(square.get(), closed, open, params));
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(open.empty());
    const ClipperLib::Path expected = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    EXPECT_EQ(closed[0], expected);
  }
  {
    ClipperShapeParams params;
    params.closedAsPolygons = 0;
    ClipperLib::Paths closed, open;
    ASSERT_TRUE(ObjectToClipperPaths(square.get(), closed, open, params));
    EXPECT_TRUE(closed.empty());
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].size(), 5u);
    EXPECT_EQ(open[0].front(), open[0].back());
  }
  // An open polyline that comes back to its start keeps its last segment.
  std::unique_ptr<CDV_VrimObject> hook(NewPolylineShape({{{0, 0}, {10, 0}, {10, 10}, {0, 0}}}, false));
  ClipperShapeParams params;
  ClipperLib::Paths closed, open;
  ObjectToClipperPaths(hook.get(), closed, open, params);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].size(), 4u);
  EXPECT_FALSE(ObjectToClipperPaths(nullptr, closed, open, params));
}

TEST(ClipperShapes, OuterOnlyAndBlackoutLeaveHolesOut)
{
  for (int variant = 0; variant < 3; ++variant)
  {
    std::unique_ptr<CDV_VrimObject> ring(NewRect(0, 0, 20, 20));
    ring->GetOwnPathList().AddRectangle(CDV_Box2d{5, 5, 15, 15});
    ClipperShapeParams params;
    if (variant == 1)
      params.outerOnly = 1;
    if (variant == 2)
      ring->m_nStyle = 2;
    ClipperLib::Paths closed, open;
    ObjectToClipperPaths(ring.get(), closed, open, params);
    EXPECT_EQ(closed.size(), variant == 0 ? 2u : 1u) << variant;
  }
}

TEST(ClipperShapes, ShapesFromPathsScaleBackAndClose)
{
  ClipperShapeParams params;
  params.simplifyResult = 0;
  const ClipperLib::Paths closed = {{{0, 0}, {1000, 0}, {1000, 500}}};
  const ClipperLib::Paths open = {{{0, 0}, {250, 250}}, {{7, 9}}};
  std::unique_ptr<CDV_VrimObject> shape(ShapeFromClipperPaths(closed, open, params));
  const CDV_VrimPathList& list = shape->GetOwnPathList();
  ASSERT_EQ(list.GetSubpathCount(), 3);
  EXPECT_TRUE(list.GetSubpath(0)->m_bClosed);
  EXPECT_EQ(list.GetSubpath(0)->GetPointCount(), 4);
  EXPECT_DOUBLE_EQ(list.GetSubpath(0)->GetPoint(2)->m_dY, 5.0);
  EXPECT_FALSE(list.GetSubpath(1)->m_bClosed);
  EXPECT_DOUBLE_EQ(list.GetSubpath(1)->GetPoint(1)->m_dX, 2.5);
  // A path of one point becomes a subpath with one anchor.
  ASSERT_EQ(list.GetSubpath(2)->GetPointCount(), 1);
  EXPECT_DOUBLE_EQ(list.GetSubpath(2)->GetPoint(0)->m_dX, 0.07);

  EXPECT_EQ(ShapeFromClosedClipperPaths(ClipperLib::Paths(), params), nullptr);
  std::unique_ptr<CDV_VrimObject> empty(ShapeFromClipperPaths(ClipperLib::Paths(), ClipperLib::Paths(), params));
  EXPECT_EQ(empty->m_nKind, kVrimKindShape);
  EXPECT_EQ(empty->GetOwnPathList().GetSubpathCount(), 0);
}

TEST(ClipperShapes, UnionNeedsTwoObjects)
{
  std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 10, 10));
  EXPECT_EQ(ClipperUnionObjects({a.get()}, false), nullptr);
  EXPECT_EQ(ClipperUnionObjects({}, false), nullptr);
}

TEST(ClipperShapes, UnionOfOverlappingRectangles)
{
  std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 10, 10));
  std::unique_ptr<CDV_VrimObject> b(NewRect(5, 5, 15, 15));
  std::unique_ptr<CDV_VrimObject> c(NewRect(30, 0, 40, 10));
  a->m_vecIdListA = {9, 2};
  b->m_vecIdListA = {2, 5};
  c->m_vecIdListB = {4};
  a->SetStrokeColor(Rgb(0x0000FF));
  b->SetStrokeColor(Rgb(0x00FF00));
  std::unique_ptr<CDV_VrimObject> u(ClipperUnionObjects({a.get(), b.get(), c.get()}, false));
  ASSERT_NE(u, nullptr);
  ASSERT_EQ(u->GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_NEAR(SumOfAreas(u.get()), 175.0 + 100.0, 1e-6);
  EXPECT_EQ(u->m_vecIdListA.Get(), (std::vector<uint32_t>{2, 5, 9}));
  EXPECT_EQ(u->m_vecIdListB.Get(), (std::vector<uint32_t>{4}));
  EXPECT_TRUE(u->m_clrStroke == Rgb(0x0000FF));
}

TEST(ClipperShapes, CombinationKindsOfTwoRectangles)
{
  std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 10, 10));
  std::unique_ptr<CDV_VrimObject> b(NewRect(5, 5, 15, 15));
  struct Case
  {
    int kind;
    int64_t pieces;
    double area;  // of each piece
    CDV_Box2d box;
  };
  const Case cases[] = {
      {0, 1, 175.0, {0, 0, 15, 15}}, {1, 1, 25.0, {5, 5, 10, 10}}, {2, 1, 75.0, {5, 5, 15, 15}},
      {3, 1, 75.0, {0, 0, 10, 10}},  {4, 2, 75.0, {0, 0, 15, 15}}, {6, 1, 75.0, {0, 0, 10, 10}},
  };
  for (const Case& c : cases)
  {
    std::unique_ptr<CDV_VrimObject> r(ClipperCombineOutlines(a.get(), b.get(), c.kind, false));
    ASSERT_NE(r, nullptr) << c.kind;
    const CDV_VrimPathList& list = r->GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), c.pieces) << c.kind;
    for (const CDV_VrimSubpath* s : list.m_vecSubpaths)
    {
      EXPECT_TRUE(s->m_bClosed);
      EXPECT_NEAR(PolygonArea(s), c.area, 1e-6) << c.kind;
    }
    const CDV_Box2d box = PointBox(r.get());
    EXPECT_DOUBLE_EQ(box.minX, c.box.minX) << c.kind;
    EXPECT_DOUBLE_EQ(box.minY, c.box.minY) << c.kind;
    EXPECT_DOUBLE_EQ(box.maxX, c.box.maxX) << c.kind;
    EXPECT_DOUBLE_EQ(box.maxY, c.box.maxY) << c.kind;
  }
  // Kinds beyond 6 unite nothing.
  std::unique_ptr<CDV_VrimObject> none(ClipperCombineOutlines(a.get(), b.get(), 7, false));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetOwnPathList().GetSubpathCount(), 0);
}

TEST(ClipperShapes, CutLinesGiveTheArcOutsideTheSquare)
{
  std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 10, 10));
  std::unique_ptr<CDV_VrimObject> circle(NewCircle(10, 5, 4));
  std::unique_ptr<CDV_VrimObject> r(ClipperCombineOutlines(square.get(), circle.get(), 5, false));
  ASSERT_NE(r, nullptr);
  const CDV_VrimPathList& list = r->GetOwnPathList();
  ASSERT_EQ(list.GetSubpathCount(), 1);
  const CDV_VrimSubpath* arc = list.GetSubpath(0);
  EXPECT_FALSE(arc->m_bClosed);
  ASSERT_GT(arc->GetPointCount(), 4);
  for (const CDV_VrimPathPoint* p : arc->m_vecPoints)
  {
    EXPECT_GE(p->m_dX, 10.0 - 1e-9);
    EXPECT_NEAR(std::hypot(p->m_dX - 10.0, p->m_dY - 5.0), 4.0, 0.03);
  }
  // Its ends lie where the circle crosses the square's right edge.
  EXPECT_NEAR(arc->GetFirstPoint()->m_dX, 10.0, 1e-9);
  EXPECT_NEAR(arc->GetLastPoint()->m_dX, 10.0, 1e-9);
  const CDV_Box2d box = PointBox(r.get());
  EXPECT_NEAR(box.maxX, 14.0, 0.03);
}

TEST(ClipperShapes, CombinationOfNothing)
{
  std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 10, 10));
  std::unique_ptr<CDV_VrimObject> empty(CDV_VrimObjectShape::Create());
  EXPECT_EQ(ClipperCombineOutlines(nullptr, a.get(), 1, false), nullptr);
  EXPECT_EQ(ClipperCombineOutlines(a.get(), nullptr, 1, false), nullptr);
  EXPECT_EQ(ClipperCombineOutlines(empty.get(), empty.get(), 0, false), nullptr);
  // A − nothing is A.
  std::unique_ptr<CDV_VrimObject> r(ClipperCombineOutlines(a.get(), empty.get(), 3, false));
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(SumOfAreas(r.get()), 100.0, 1e-9);
}

TEST(ClipperShapes, KeptPolygonsAndIdLists)
{
  std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 10, 10));
  std::unique_ptr<CDV_VrimObject> b(NewRect(5, 5, 15, 15));
  a->m_vecIdListA = {3};
  b->m_vecIdListA = {1, 3};
  b->m_vecIdListB = {8};
  ClipperShapeParams params;
  params.simplifyResult = 0;
  params.keepFirstPolygons = 1;
  std::unique_ptr<CDV_VrimObject> r(ClipperCombineOutlines(a.get(), b.get(), 1, params));
  ASSERT_NE(params.firstPolygons, nullptr);
  EXPECT_EQ(params.firstPolygons->size(), 1u);
  EXPECT_EQ(params.secondPolygons, nullptr);
  EXPECT_EQ(r->m_vecIdListA.Get(), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(r->m_vecIdListB.Get(), (std::vector<uint32_t>{8}));
  DestroyClipperPathsPair(params);
  EXPECT_EQ(params.firstPolygons, nullptr);
}

TEST(ClipperShapes, RefittedResultsKeepTheirOutline)
{
  std::unique_ptr<CDV_VrimObject> a(NewCircle(0, 0, 10));
  std::unique_ptr<CDV_VrimObject> b(NewCircle(12, 0, 10));
  std::unique_ptr<CDV_VrimObject> r(ClipperUnionObjects({a.get(), b.get()}, true));
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->GetOwnPathList().GetSubpathCount(), 1);
  const CDV_VrimSubpath* s = r->GetOwnPathList().GetSubpath(0);
  bool curves = false;
  for (const CDV_VrimPathPoint* p : s->m_vecPoints)
    curves = curves || p->IsControlPoint();
  EXPECT_TRUE(curves);
  // The exact bounds of the refitted curves.
  const CDV_Box2d& box = r->GetBoundsInternal();
  EXPECT_NEAR(box.minX, -10.0, 0.15);
  EXPECT_NEAR(box.maxX, 22.0, 0.15);
  EXPECT_NEAR(box.maxY, 10.0, 0.15);
}

TEST(ClipperShapes, PointTestsAndBounds)
{
  const ClipperLib::Path square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const ClipperLib::Path inner = {{25, 25}, {75, 25}, {75, 75}, {25, 75}};
  EXPECT_TRUE(IntPathContainsPoint(50, 50, square));
  EXPECT_FALSE(IntPathContainsPoint(150, 50, square));
  EXPECT_FALSE(IntPathContainsPoint(50, 50, ClipperLib::Path()));
  EXPECT_FALSE(IntPathsContainPoint(50, 50, {square, inner}));
  EXPECT_TRUE(IntPathsContainPoint(10, 50, {square, inner}));
  EXPECT_TRUE(PathsContainPoint(0.1, 0.5, {square, inner}));

  ClipperLib::IntRect box;
  EXPECT_TRUE(IntPathBounds(inner, box));
  EXPECT_EQ(box.left, 25);
  EXPECT_EQ(box.bottom, 75);
  EXPECT_FALSE(IntPathBounds(ClipperLib::Path(), box));
  EXPECT_EQ(box.right, 0);
}

TEST(ClipperShapes, FlattenedCopyAndCleanOutline)
{
  std::unique_ptr<CDV_VrimObject> circle(NewCircle(0, 0, 10));
  const int before = circle->GetOwnPathList().GetSubpath(0)->GetPointCount();
  std::unique_ptr<CDV_VrimObject> flat(FlattenedCopy(circle.get()));
  ASSERT_NE(flat, nullptr);
  const CDV_VrimSubpath* s = flat->GetOwnPathList().GetSubpath(0);
  ASSERT_GT(s->GetPointCount(), 20);
  for (const CDV_VrimPathPoint* p : s->m_vecPoints)
    EXPECT_TRUE(p->IsAnchor());
  EXPECT_EQ(circle->GetOwnPathList().GetSubpath(0)->GetPointCount(), before);
  std::unique_ptr<CDV_VrimObject> empty(CDV_VrimObjectShape::Create());
  EXPECT_EQ(FlattenedCopy(empty.get()), nullptr);

  std::unique_ptr<CDV_VrimObject> eight(NewPolylineShape({{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, true));
  eight->GetOwnPathList().AddSubpath(NewPolyline({{20, 0}, {30, 0}}, false));
  ClipperShapeParams params;
  CleanObjectOutline(eight.get(), params);
  const CDV_VrimPathList& list = eight->GetOwnPathList();
  ASSERT_EQ(list.GetSubpathCount(), 3);
  EXPECT_TRUE(list.GetSubpath(0)->m_bClosed);
  EXPECT_TRUE(list.GetSubpath(1)->m_bClosed);
  EXPECT_FALSE(list.GetSubpath(2)->m_bClosed);
}

}  // namespace clipper_shapes_test

namespace clipper_shapes_test {

namespace {

double SignedAreaSum(const ClipperLib::Paths& rings)
{
  double sum = 0.0;
  for (const ClipperLib::Path& ring : rings)
    sum += ClipperLib::Area(ring);
  return sum;
}

}  // namespace

// A ring that runs over itself and touches itself at four of its corners (in Clipper units):
// Clipper's simplification gives some of its outer rings a hole's direction. The rings wind once
// round what the ring covers under the even-odd rule (385.714… square units, integrated exactly)
// whichever way Clipper ran them, outer rings first.
TEST(ClipperShapes, SimplifiedRingsWindOnceRoundWhatTheyCover)
{
  const ClipperLib::Path ring{{0, 0},    {1000, 3000}, {0, 2000},    {4000, 0}, {1000, 0}, {1000, 3000},
                              {0, 4000}, {3000, 1000}, {3000, 1000}, {4000, 0}, {0, 0},    {2000, 1000}};
  ClipperLib::Paths rings;
  EXPECT_TRUE(SimplifyClipperPaths({ring}, rings));
  ASSERT_GT(rings.size(), 2u);
  EXPECT_NEAR(SignedAreaSum(rings) / 10000.0, 385.714286, 0.05);
  bool holes = false;
  for (const ClipperLib::Path& r : rings)
  {
    holes = holes || !ClipperLib::Orientation(r);
    EXPECT_FALSE(holes && ClipperLib::Orientation(r)) << "an outer ring after a hole";
  }
}

// Whether one ring lies in another is read at its first point clearly off the other: a point on
// the other ring, or within a grid step or two of it (where rounded crossings land), decides
// nothing.
TEST(ClipperShapes, RingNestingIsReadClearOfTheOtherRing)
{
  const ClipperLib::Path square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  // A triangle touching the square's side at a corner, its next corner a step off the side.
  EXPECT_EQ(RingLiesInside({{0, 500}, {1, 400}, {300, 300}}, square), 1);
  EXPECT_EQ(RingLiesInside({{0, 500}, {-1, 400}, {-300, 300}}, square), 0);
  // A sliver along the side: nothing of it lies clear of the square.
  EXPECT_EQ(RingLiesInside({{100, 1}, {900, 1}, {500, 2}}, square), -1);
  // A triangle whose every side runs a step inside one of the square's: its middle tells.
  const ClipperLib::Path wedge{{0, 0}, {1000, 0}, {0, 1000}};
  EXPECT_EQ(RingLiesInside({{1, 1}, {998, 1}, {1, 998}}, wedge), 1);
  EXPECT_EQ(RingLiesInside(square, {{2000, 2000}, {3000, 2000}, {3000, 3000}}), 0);
}

// A square with a sliver hole along its side, whose place the rounding cannot tell: the union
// folds that object in under the even-odd rule, the others go through the one sweep.
TEST(ClipperShapes, UnionFoldsInAnObjectWhoseRingsCannotBeTold)
{
  std::unique_ptr<CDV_VrimObject> slivered(
      NewPolylineShape({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{1, 0.01}, {9, 0.01}, {5, 0.02}}}, true));
  ClipperLib::Paths closed, open, rings;
  ClipperShapeParams params;
  ObjectToClipperPaths(slivered.get(), closed, open, params);
  EXPECT_FALSE(SimplifyClipperPaths(closed, rings));
  std::unique_ptr<CDV_VrimObject> a(NewRect(5, 5, 15, 15)), b(NewRect(20, 0, 30, 10));
  ClipperLib::Paths united;
  ASSERT_TRUE(UniteObjectsToPaths({a.get(), slivered.get(), b.get()}, united, open));
  ClipperLib::Clipper clipper;
  clipper.AddPaths(united, ClipperLib::ptSubject, true);
  ClipperLib::Paths region;
  clipper.Execute(ClipperLib::ctUnion, region, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  // 100 + 100 - 25 + 100, less the sliver (0.04).
  EXPECT_NEAR(std::fabs(SignedAreaSum(region)) / 10000.0, 275.0 - 0.04, 0.01);
}

// A hole touching its outer ring at the ring's lowest corner (greatest y), drawn before the
// ring: Clipper's offsetter turns every ring round when the first ring it finds there runs the
// negative way, so the outer rings must come first. Grown by 1 with round corners, the narrow
// hole closes and the square's outset remains (less a little where the hole meets the corner).
TEST(ClipperShapes, OffsetOfAHoleTouchingTheLowestCorner)
{
  std::unique_ptr<CDV_VrimObject> object(
      NewPolylineShape({{{0, 10}, {2.66, 2.98}, {1.41, 1.74}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, true));
  ClipperShapeParams params;
  params.joinKind = 1;
  params.distance = 1.0;
  params.simplifyResult = 0;
  std::unique_ptr<CDV_VrimObject> grown(OffsetObjectWithClipper(object.get(), params));
  ASSERT_NE(grown, nullptr);
  EXPECT_NEAR(SumOfAreas(grown.get()), 100.0 + 40.0 + M_PI, 0.5);
}

}  // namespace clipper_shapes_test

namespace clipper_shapes_test {

// Which rings are their own even-odd simplification (in Clipper units). Everything else goes
// through Clipper's: a ring that crosses, touches or runs along itself, folds back, repeats a
// point or has no area, and a tangle of more edges across one height than the test follows.
TEST(ClipperShapes, SimpleRingsAreToldExactly)
{
  ClipperLib::Path comb{{0, 0}, {6100, 0}, {6100, 1000}};
  for (int tooth = 60; tooth >= 0; --tooth)
  {
    comb.push_back({tooth * 100 + 50, 200});
    comb.push_back({tooth * 100, 1000});
  }
  const ClipperLib::cInt far = 900000000000000;  // near the clamp of the conversion
  const struct
  {
    const char* name;
    ClipperLib::Path ring;
    bool simple;
  } cases[] = {
      {"square", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, true},
      {"square the other way", {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}, true},
      {"triangle", {{0, 0}, {5, 0}, {0, 3}}, true},
      {"concave star", {{0, 0}, {40, 30}, {80, 0}, {50, 40}, {80, 80}, {40, 50}, {0, 80}, {30, 40}}, true},
      {"straight run with a point in its middle", {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}}, true},
      {"far out, exactly", {{far, far}, {far + 3, far}, {far, far + 2}}, true},
      {"bow-tie", {{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}, false},
      {"corner on another side", {{0, 0}, {1000, 0}, {1000, 1000}, {500, 0}, {0, 1000}}, false},
      {"figure of eight through one point",
       {{0, 0}, {500, 500}, {1000, 0}, {1000, 1000}, {500, 500}, {0, 1000}},
       false},
      {"spike folding back", {{0, 0}, {1000, 0}, {1000, 1000}, {1000, 500}, {0, 1000}}, false},
      {"triangle folding back", {{0, 0}, {1000, 0}, {500, 0}}, false},
      {"sides along each other",
       {{0, 0}, {1000, 0}, {1000, 500}, {200, 500}, {800, 500}, {800, 1000}, {0, 1000}},
       false},
      {"repeated point", {{0, 0}, {1000, 0}, {1000, 0}, {0, 1000}}, false},
      {"no area", {{0, 0}, {1000, 0}, {2000, 0}}, false},
      {"two points", {{0, 0}, {1000, 0}}, false},
      {"comb of 61 teeth", comb, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSimpleRing(c.ring), c.simple) << c.name;
}

// An object whose one ring crosses itself is simplified before the union: both lobes of a
// bow-tie count (as the even-odd rule reads them), though they wind opposite ways.
TEST(ClipperShapes, UnionReadsASelfCrossingRingByTheEvenOddRule)
{
  // The sides cross at (40/3, 20/3): lobes of 400/3 and 100/3 square units; and a square of 100
  // apart.
  std::unique_ptr<CDV_VrimObject> bowTie(NewPolylineShape({{{0, 0}, {20, 10}, {20, 0}, {0, 20}}}, true));
  // Lobes of 25 each.
  std::unique_ptr<CDV_VrimObject> even(NewPolylineShape({{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, true));
  std::unique_ptr<CDV_VrimObject> square(NewRect(100, 0, 110, 10));
  ClipperLib::Paths closed, open;
  ASSERT_TRUE(UniteObjectsToPaths({bowTie.get(), square.get()}, closed, open));
  // The crossing is rounded to the grid of Clipper units, which moves the lobes' sides by up to
  // half a step (0.005 units).
  EXPECT_NEAR(SignedAreaSum(closed) / 10000.0, 100.0 + 500.0 / 3.0, 0.05);
  ASSERT_TRUE(UniteObjectsToPaths({even.get(), square.get()}, closed, open));
  EXPECT_DOUBLE_EQ(SignedAreaSum(closed) / 10000.0, 150.0);
}

}  // namespace clipper_shapes_test

namespace clipper_shapes_test {

// The refitted weld keeps the own curves of exactly the outlines whose boxes meet no other box:
// 300 circles on a 10-unit grid, of radii whose boxes never touch (the gaps and overlaps are at
// least one unit), a few of them tall enough to reach boxes well below their own top.
TEST(ClipperShapes, RefitUnionKeepsTheCirclesWhoseBoxesMeetNoOther)
{
  std::mt19937 random(20261231);
  const double radii[] = {1.5, 2.5, 3.5, 4.5, 1.5, 2.5, 3.5, 4.5, 12.5};
  struct Circle
  {
    double x, y, r;
  };
  std::vector<Circle> circles;
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  std::vector<CDV_VrimObject*> objects;
  for (int i = 0; i < 300; ++i)
  {
    const Circle c{10.0 * static_cast<double>(random() % 40), 10.0 * static_cast<double>(random() % 40),
                   radii[random() % std::size(radii)]};
    circles.push_back(c);
    owned.emplace_back(NewCircle(c.x, c.y, c.r));
    objects.push_back(owned.back().get());
  }
  size_t apart = 0;
  for (size_t i = 0; i < circles.size(); ++i)
  {
    bool meets = false;
    for (size_t k = 0; k < circles.size() && !meets; ++k)
      meets = k != i && std::abs(circles[i].x - circles[k].x) < circles[i].r + circles[k].r &&
              std::abs(circles[i].y - circles[k].y) < circles[i].r + circles[k].r;
    apart += meets ? 0 : 1;
  }
  ASSERT_GT(apart, 20u);
  ASSERT_LT(apart, 280u);
  std::vector<CDV_VrimSubpath*> kept;
  std::unique_ptr<CDV_VrimObject> united(ClipperUnionObjectsForRefit(objects, kept));
  ASSERT_NE(united, nullptr);
  EXPECT_EQ(kept.size(), apart);
  for (CDV_VrimSubpath* s : kept)
    delete s;
}

}  // namespace clipper_shapes_test
