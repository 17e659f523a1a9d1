// The path list: building, closing rules, containment, collection, hit tests and pen support.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace path_list_test {

namespace {

int AnchorCount(const CDV_VrimSubpath* s)
{
  int n = 0;
  for (const CDV_VrimPathPoint* p : s->m_vecPoints)
    if (!p->IsControlPoint())
      ++n;
  return n;
}

CDV_Box2d Box(double l, double t, double r, double b)
{
  return CDV_Box2d{l, t, r, b};
}

// An open polyline subpath in the list (not closed by EndSubpath(0)).
CDV_VrimSubpath* AddPolyline(CDV_VrimPathList& list, std::initializer_list<CDV_Point> pts, int endFlags = 0)
{
  bool first = true;
  for (const CDV_Point& p : pts)
  {
    if (first)
      list.MoveTo(0, p.x, p.y);
    else
      list.LineTo(p.x, p.y);
    first = false;
  }
  return list.EndSubpath(endFlags);
}

}  // namespace

TEST(PathList, RectangleHasFiveAnchorsAndIsClosed)
{
  CDV_VrimPathList list;
  CDV_VrimSubpath* s = list.AddRectangle(Box(1, 2, 11, 7));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(list.GetSubpathCount(), 1);
  EXPECT_TRUE(s->m_bClosed);
  ASSERT_EQ(AnchorCount(s), 5);
  EXPECT_EQ(s->m_vecPoints.back()->m_dX, 1.0);
  EXPECT_EQ(s->m_vecPoints.back()->m_dY, 2.0);
  EXPECT_EQ(list.m_rcBounds.minX, 1.0);
  EXPECT_EQ(list.m_rcBounds.maxY, 7.0);
  EXPECT_EQ(list.GetNodeCount(), 4);
  EXPECT_EQ(list.m_pCurrentSubpath, nullptr);
}

TEST(PathList, CircleTakesItsRadiusFromTheWidth)
{
  CDV_VrimPathList list;
  CDV_VrimSubpath* s = list.AddCircle(Box(0, 0, 10, 40));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->m_bClosed);
  // Anchors at the four quadrant points of a circle of radius 5 about (5, 20); the last one
  // is snapped onto the first.
  const double expected[5][2] = {{0, 20}, {5, 15}, {10, 20}, {5, 25}, {0, 20}};
  int k = 0;
  for (const CDV_VrimPathPoint* p : s->m_vecPoints)
  {
    if (p->IsControlPoint())
      continue;
    ASSERT_LT(k, 5);
    EXPECT_DOUBLE_EQ(p->m_dX, expected[k][0]) << k;
    EXPECT_DOUBLE_EQ(p->m_dY, expected[k][1]) << k;
    ++k;
  }
  EXPECT_EQ(k, 5);
  EXPECT_EQ(s->GetPointCount(), 13);
  EXPECT_NEAR(list.m_rcBounds.minY, 15.0, 1e-9);
  EXPECT_NEAR(list.m_rcBounds.maxY, 25.0, 1e-9);
}

TEST(PathList, CloseWhenEndsMeetDependsOnTheDistance)
{
  struct Case
  {
    double dx, dy;
    bool closed;
  } cases[] = {{0.4, 0.4, true}, {0.5, 0.0, false}, {0.0, 0.5, false}, {-0.49, 0.3, true}};
  for (const Case& c : cases)
  {
    CDV_VrimPathList list;
    CDV_VrimSubpath* s = AddPolyline(list, {{0, 0}, {10, 0}, {10, 10}, {c.dx, c.dy}}, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(static_cast<bool>(s->m_bClosed), c.closed) << c.dx << "," << c.dy;
    // Both end points stay.
    EXPECT_EQ(s->GetPointCount(), 4);
    EXPECT_EQ(list.GetSubpathCount(), 1);
  }
}

TEST(PathList, CloseWithALineSnapsOrAppends)
{
  struct Case
  {
    double offset;
    int points;
  } cases[] = {{0.005, 4}, {0.02, 5}};
  for (const Case& c : cases)
  {
    CDV_VrimPathList list;
    CDV_VrimSubpath* s = AddPolyline(list, {{0, 0}, {10, 0}, {10, 10}, {c.offset, 0}}, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->m_bClosed);
    EXPECT_EQ(s->GetPointCount(), c.points) << c.offset;
    EXPECT_EQ(s->m_vecPoints.back()->m_dX, 0.0);
    EXPECT_EQ(s->m_vecPoints.back()->m_dBaseX, 0.0);
  }
}

TEST(PathList, SinglePointClosesOnlyWhenTheEndsMeet)
{
  CDV_VrimPathList a;
  a.MoveTo(0, 3, 4);
  EXPECT_TRUE(a.EndSubpath(2)->m_bClosed);
  CDV_VrimPathList b;
  b.MoveTo(0, 3, 4);
  EXPECT_FALSE(b.EndSubpath(1)->m_bClosed);
}

TEST(PathList, TrailingDuplicatesCollapseWhenClosing)
{
  CDV_VrimPathList list;
  CDV_VrimSubpath* s = AddPolyline(list, {{0, 0}, {10, 0}, {10, 10}, {0.2, 0.2}, {0.25, 0.22}, {0.28, 0.2}}, 2);
  ASSERT_TRUE(s->m_bClosed);
  ASSERT_EQ(s->GetPointCount(), 4);
  EXPECT_EQ(s->m_vecPoints.back()->m_dX, 0.2);
}

TEST(PathList, DetachHandsTheSubpathToTheCaller)
{
  CDV_VrimPathList list;
  list.MoveTo(0, 1, 1);
  list.LineTo(5, 5);
  std::unique_ptr<CDV_VrimSubpath> s(list.EndSubpath(4));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(list.GetSubpathCount(), 0);
  EXPECT_EQ(list.m_pCurrentSubpath, nullptr);
  EXPECT_EQ(list.EndSubpath(0), nullptr);
}

TEST(PathList, ConcentricCirclesGiveInnerAndOuterStates)
{
  CDV_VrimPathList list;
  CDV_VrimSubpath* outer = list.AddCircle(Box(0, 0, 100, 100));
  CDV_VrimSubpath* inner = list.AddCircle(Box(30, 30, 70, 70));
  EXPECT_TRUE(list.m_bDirty);
  list.ComputeContainment();
  EXPECT_FALSE(list.m_bDirty);
  EXPECT_EQ(inner->m_nContainment, 2);
  EXPECT_EQ(outer->m_nContainment, 0);

  CDV_VrimPathList lone;
  CDV_VrimSubpath* s = lone.AddCircle(Box(0, 0, 10, 10));
  lone.ComputeContainment();
  EXPECT_EQ(s->m_nContainment, 1);

  list.RemoveContainedSubpaths();
  ASSERT_EQ(list.GetSubpathCount(), 1);
  EXPECT_EQ(list.GetSubpath(0), outer);
}

// A closed (or open) polygon of n corners of radius r around (cx, cy), turned by `turn`.
CDV_VrimSubpath* AddPolygon(CDV_VrimPathList& list, double cx, double cy, double r, int n, double turn = 0.0,
                            bool closed = true)
{
  for (int k = 0; k < n; ++k)
  {
    const double a = turn + 2.0 * M_PI * k / n;
    if (k == 0)
      list.MoveTo(0, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      list.LineTo(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return list.EndSubpath(closed ? 1 : 0);
}

// The kinds by the test of every pair (each subpath inner when some other closed subpath of the
// list holds it loosely), left in the list.
void MarkByEveryPair(CDV_VrimPathList& list)
{
  const std::vector<CDV_VrimSubpath*>& all = list.m_vecSubpaths;
  for (CDV_VrimSubpath* s : all)
    s->m_nContainment = CDV_VrimSubpath::kUnclassified;
  if (all.size() == 1)
    all[0]->m_nContainment = CDV_VrimSubpath::kOuter;
  for (CDV_VrimSubpath* S : all)
    for (CDV_VrimSubpath* P : all)
      if (all.size() > 1 && P != S && P->m_nContainment != CDV_VrimSubpath::kInner)
        CDV_VrimSubpath::Contains(S, P, true);
}

std::vector<int64_t> KindsOf(const CDV_VrimPathList& list)
{
  std::vector<int64_t> kinds;
  for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
    kinds.push_back(list.GetSubpath(i)->m_nContainment);
  return kinds;
}

// Containment gives the kinds of the test of every pair on lists of every sort: random shapes
// of all sizes (curves, open paths among them), rings nested deep, boxes that stick out by about
// the loose test's slack, copies and single points, far coordinates, a box that is not a number.
TEST(PathList, ContainmentMatchesTheTestOfEveryPair)
{
  struct Case
  {
    const char* name;
    std::function<void(CDV_VrimPathList&)> build;
  };
  const std::vector<Case> cases = {
      {"random",
       [](CDV_VrimPathList& list) {
         std::mt19937 random(77);
         std::uniform_real_distribution<double> unit(0.0, 1.0);
         for (int i = 0; i < 1500; ++i)
         {
           const double cx = unit(random) * 3000, cy = unit(random) * 3000;
           const double r = std::exp(unit(random) * std::log(400.0));
           switch (i % 4)
           {
             case 0: list.AddCircle(Box(cx - r, cy - r, cx + r, cy + r)); break;
             case 1: list.AddRectangle(Box(cx - r, cy - r * 0.5, cx + r, cy + r * 0.5)); break;
             default: AddPolygon(list, cx, cy, r, 3 + i % 7, unit(random), i % 10 != 2); break;
           }
         }
       }},
      {"nested rings",
       [](CDV_VrimPathList& list) {
         for (int k = 0; k < 60; ++k)
         {
           const double r = 1200.0 - 19.0 * k;
           if (k % 6 == 1)
             list.AddCircle(Box(-r, -r, r, r));
           else
             AddPolygon(list, 0.0, 0.0, r, 6 + k % 5, 0.1 * k);
         }
         // Letters with counters beside them.
         for (int k = 0; k < 100; ++k)
         {
           AddPolygon(list, 4000.0 + 60.0 * k, 0.0, 25.0, 4, 0.0);
           AddPolygon(list, 4000.0 + 60.0 * k, 0.0, 10.0, 4, 0.0);
         }
       }},
      {"boxes about the slack",
       [](CDV_VrimPathList& list) {
         const double out[] = {0.0, 5.0, 19.5, 20.0, 20.5, 25.0};
         int k = 0;
         for (double a : out)
           for (double b : out)
           {
             const double x = 200.0 * k++;
             list.AddRectangle(Box(x, 0, x + 100, 100));
             list.AddRectangle(Box(x - a, -b, x + 100 + b, 100 + a));
             list.AddRectangle(Box(x + a, 1000 + b, x + 100 - b, 1100 - a));
             AddPolygon(list, x + 50, 1050, 50 + a, 5);
           }
       }},
      {"small shapes along the edges",
       [](CDV_VrimPathList& list) {
         // Squares of 1 to 3 units hugging each side and corner of 100-unit squares, from
         // within and from without.
         for (int k = 0; k < 160; ++k)
         {
           const double x = 150.0 * (k % 20), y = 150.0 * (k / 20), d = 1.0 + k % 3;
           list.AddRectangle(Box(x, y, x + 100, y + 100));
           for (double e : {0.25, -d - 0.25})
           {
             list.AddRectangle(Box(x + e, y + 50, x + e + d, y + 50 + d));
             list.AddRectangle(Box(x + 100 - e - d, y + 20, x + 100 - e, y + 20 + d));
             list.AddRectangle(Box(x + 70, y + e, x + 70 + d, y + e + d));
             list.AddRectangle(Box(x + 30, y + 100 - e - d, x + 30 + d, y + 100 - e));
             list.AddRectangle(Box(x + e, y + e, x + e + d, y + e + d));
             list.AddRectangle(Box(x + 100 - e - d, y + 100 - e - d, x + 100 - e, y + 100 - e));
           }
         }
       }},
      {"copies, points and far coordinates",
       [](CDV_VrimPathList& list) {
         for (int k = 0; k < 3; ++k)
         {
           list.AddRectangle(Box(0, 0, 50, 50));
           AddPolygon(list, 25, 25, 10, 3);
         }
         list.MoveTo(0, 25, 25);
         list.EndSubpath(0);
         list.MoveTo(0, 25, 25);
         list.EndSubpath(1);
         list.AddRectangle(Box(30, 30, 30, 30));
         list.AddRectangle(Box(1e12, -1e12, 1e12 + 400, -1e12 + 400));
         AddPolygon(list, 1e12 + 200, -1e12 + 200, 100, 8);
         list.AddRectangle(Box(-1e15, -1e15, 1e15, 1e15));
       }},
      {"a box that is not a number",
       [](CDV_VrimPathList& list) {
         list.AddRectangle(Box(0, 0, 100, 100));
         AddPolygon(list, 50, 50, 10, 5);
         AddPolyline(list, {{40, 40}, {std::nan(""), 60}, {60, 60}}, 1);
         AddPolyline(list, {{std::nan(""), 200}, {100, 199}, {100, 300}, {0, 300}}, 1);
         list.AddRectangle(Box(40, 205, 60, 295));
         AddPolyline(list, {{std::nan(""), 45}, {55, 55}, {45, 55}}, 1);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDV_VrimPathList list;
    c.build(list);
    list.ComputeContainment();
    const std::vector<int64_t> kinds = KindsOf(list);
    MarkByEveryPair(list);
    EXPECT_EQ(kinds, KindsOf(list));
    // Both kinds occur in every case.
    EXPECT_NE(std::count(kinds.begin(), kinds.end(), CDV_VrimSubpath::kInner), 0);
    EXPECT_NE(std::count(kinds.begin(), kinds.end(), CDV_VrimSubpath::kUnclassified), 0);
  }
}

// One shape with 5,000 holes, islands in a hundred of them, and a hundred pieces in a notch of
// the outline (inside its box, outside the outline): the holes and the islands are inner, the
// outline and the pieces in the notch are not.
TEST(PathList, ContainmentOfOneShapeWithFiveThousandHoles)
{
  constexpr double kPitch = 24.0;
  constexpr int kCols = 80, kRows = 66;
  const auto inNotch = [](int col, int row) { return col >= 30 && col < 50 && row < 10; };
  CDV_VrimPathList list;
  const double w = kCols * kPitch, h = kRows * kPitch;
  AddPolyline(list,
              {{0, 0},
               {30 * kPitch, 0},
               {30 * kPitch, 10 * kPitch},
               {50 * kPitch, 10 * kPitch},
               {50 * kPitch, 0},
               {w, 0},
               {w, h},
               {0, h}},
              1);
  std::vector<int64_t> expected = {CDV_VrimSubpath::kUnclassified};
  int holes = 0, pieces = 0;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col)
    {
      const double cx = (col + 0.5) * kPitch, cy = (row + 0.5) * kPitch;
      if (inNotch(col, row))
      {
        if ((col + row) % 2 == 0)
        {
          AddPolygon(list, cx, cy, 0.3 * kPitch, 5);
          expected.push_back(CDV_VrimSubpath::kUnclassified);
          ++pieces;
        }
        continue;
      }
      if (holes == 5000)
        continue;
      AddPolygon(list, cx, cy, 0.3 * kPitch, 5, 0.3);
      expected.push_back(CDV_VrimSubpath::kInner);
      if (holes++ % 50 == 0)
      {
        AddPolygon(list, cx, cy, 2.0, 3);
        expected.push_back(CDV_VrimSubpath::kInner);
      }
    }
  ASSERT_EQ(holes, 5000);
  ASSERT_EQ(pieces, 100);
  list.ComputeContainment();
  EXPECT_EQ(KindsOf(list), expected);
}

TEST(PathList, AddSubpathIgnoresAZeroBoxUnlessFirst)
{
  CDV_VrimPathList list;
  list.AddRectangle(Box(5, 5, 10, 10));
  CDV_VrimSubpath* zero = new CDV_VrimSubpath(0);
  zero->MoveTo(0, 0);
  list.AddSubpath(zero);
  EXPECT_EQ(list.m_rcControlBounds.minX, 5.0);
  EXPECT_EQ(list.m_rcBounds.minY, 5.0);

  CDV_VrimPathList first;
  CDV_VrimSubpath* z = new CDV_VrimSubpath(0);
  z->MoveTo(0, 0);
  first.AddSubpath(z);
  first.AddRectangle(Box(5, 5, 10, 10));
  EXPECT_EQ(first.m_rcControlBounds.minX, 0.0);
  EXPECT_EQ(first.m_rcControlBounds.maxX, 10.0);
}

TEST(PathList, IndexesOutOfRangeGiveNothing)
{
  CDV_VrimPathList list;
  list.AddRectangle(Box(0, 0, 1, 1));
  EXPECT_FALSE(list.RemoveSubpathAt(-1));
  EXPECT_FALSE(list.RemoveSubpathAt(1));
  EXPECT_EQ(list.GetSubpath(list.GetSubpathCount()), nullptr);
  EXPECT_EQ(list.GetSubpath(-1), nullptr);
  EXPECT_TRUE(list.RemoveSubpathAt(0));
  EXPECT_EQ(list.m_rcBounds.maxX, 0.0);
}

TEST(PathList, FlatteningAStraightCubicKeepsOnlyItsEnd)
{
  CDV_VrimPathList list;
  list.MoveTo(0, 0, 0);
  list.CurveTo(0, 0, 50, 0, 50, 0);
  list.EndSubpath(0);
  list.FlattenAll(0, 5, 1);
  CDV_VrimSubpath* s = list.GetSubpath(0);
  ASSERT_EQ(s->GetPointCount(), 2);
  EXPECT_EQ(s->m_vecPoints[1]->m_dX, 50.0);
  EXPECT_FALSE(s->m_vecPoints[1]->IsControlPoint());
}

TEST(PathList, BuilderAcceptsPointRecords)
{
  CDV_VrimPathList list;
  list.AddPoint(new CDV_VrimPathPoint(1, 1));
  list.AddPoint(new CDV_VrimPathPoint(9, 1));
  EXPECT_TRUE(list.AddCurvePoints(new CDV_VrimPathPoint(9, 5, CDV_VrimPathPoint::kControl),
                                  new CDV_VrimPathPoint(5, 9, CDV_VrimPathPoint::kControl),
                                  new CDV_VrimPathPoint(1, 9)));
  double x = 0, y = 0;
  ASSERT_NE(list.GetCurrentPoint(&x, &y), nullptr);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 9.0);
  CDV_VrimSubpath* s = list.EndSubpath(1);
  EXPECT_EQ(s->GetPointCount(), 6);
  EXPECT_TRUE(s->m_bClosed);
  // Without a current subpath the records stay the caller's.
  std::unique_ptr<CDV_VrimPathPoint> a(new CDV_VrimPathPoint(0, 0, CDV_VrimPathPoint::kControl));
  std::unique_ptr<CDV_VrimPathPoint> b(new CDV_VrimPathPoint(0, 0, CDV_VrimPathPoint::kControl));
  std::unique_ptr<CDV_VrimPathPoint> c(new CDV_VrimPathPoint(0, 0));
  EXPECT_FALSE(list.AddCurvePoints(a.get(), b.get(), c.get()));
}

TEST(PathList, CopiesCountAndSkipInnerSubpaths)
{
  CDV_VrimPathList src;
  src.AddCircle(Box(0, 0, 100, 100));
  src.AddCircle(Box(30, 30, 70, 70));
  src.ComputeContainment();
  CDV_VrimPathList all, outerOnly;
  EXPECT_EQ(all.AppendCopy(&src, 0), 2);
  EXPECT_EQ(all.GetSubpathCount(), 2);
  EXPECT_EQ(outerOnly.AppendCopy(&src, 1), 2);
  EXPECT_EQ(outerOnly.GetSubpathCount(), 1);
  EXPECT_EQ(all.AppendCopy(nullptr, 0), 0);
  // Copying a list onto itself doubles it.
  EXPECT_EQ(all.AppendCopy(&all, 0), 2);
  EXPECT_EQ(all.GetSubpathCount(), 4);
}

TEST(PathList, ReferenceListSharesWithTheOwnersStrokeColour)
{
  CDV_VrimObject owner;
  owner.m_clrStroke.Edit().SetFromRgbValue(0x0000FF);
  owner.GetOwnPathList().AddRectangle(Box(0, 0, 10, 10));
  owner.GetOwnPathList().AddRectangle(Box(20, 0, 30, 10));
  {
    CDV_VrimPathListReference ref;
    owner.GetOwnPathList().ShareInto(&ref, 0);
    ASSERT_EQ(ref.GetSubpathCount(), 2);
    EXPECT_EQ(ref.GetSubpath(0), owner.GetOwnPathList().GetSubpath(0));
    EXPECT_EQ(ref.GetSubpath(0)->m_clrColor->fRed, 1.0);
    EXPECT_EQ(ref.GetSubpath(0)->m_clrColor->fGreen, 0.0);
    EXPECT_EQ(ref.m_rcBounds.maxX, 30.0);
    EXPECT_TRUE(ref.RemoveSubpath(ref.GetSubpath(1)));
    EXPECT_EQ(ref.m_rcBounds.maxX, 10.0);
  }
  // The reference list deleted nothing.
  EXPECT_EQ(owner.GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_EQ(owner.GetOwnPathList().GetSubpath(1)->GetPointCount(), 5);
}

TEST(PathList, RemoveNullPointersKeepsTheOrder)
{
  int a = 1, b = 2, c = 3;
  std::vector<int*> v = {nullptr, &a, nullptr, &b, &c, nullptr};
  CDV_VrimPathList::RemoveNullPointers(v);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], &a);
  EXPECT_EQ(v[1], &b);
  EXPECT_EQ(v[2], &c);
}

TEST(PathList, FinishingASubpathUpdatesTheOwnersBounds)
{
  CDV_VrimObject owner;
  owner.GetOwnPathList().AddRectangle(Box(96, 192, 288, 288));
  EXPECT_EQ(owner.GetBounds().minX, 96.0);
  EXPECT_EQ(owner.GetControlBounds().maxY, 288.0);
  EXPECT_DOUBLE_EQ(owner.GetLeft(), 1.0);
  EXPECT_DOUBLE_EQ(owner.GetWidth(), 2.0);
  owner.GetOwnPathList().Translate(96, 0);
  EXPECT_DOUBLE_EQ(owner.GetLeft(), 2.0);
}

// ---------------------------------------------------------------------------------------------
// Hit tests and point picking

TEST(PathListHitTest, PickToleranceWidensTheOutlineTest)
{
  const double saved = g_dPickTolerance;
  g_dPickTolerance = 1.0;
  CDV_VrimPathList list;
  AddPolyline(list, {{0, 0}, {100, 0}});
  EXPECT_FALSE(list.HitTest(0, 50, 4.5));
  EXPECT_TRUE(list.HitTest(2, 50, 4.5));
  EXPECT_TRUE(list.HitTest(0, 50, 3.9));
  g_dPickTolerance = 0.25;
  EXPECT_FALSE(list.HitTest(2, 50, 4.5));
  g_dPickTolerance = saved;
}

TEST(PathListHitTest, FilledRingsCountByTheEvenOddRule)
{
  CDV_VrimObject filled;
  CDV_VrimPathList& list = filled.GetOwnPathList();
  list.AddRectangle(Box(0, 0, 100, 100));
  list.AddRectangle(Box(30, 30, 70, 70));
  EXPECT_TRUE(list.HitTest(0, 10, 10));
  EXPECT_FALSE(list.HitTest(0, 50, 50));  // the hole
  EXPECT_TRUE(list.HitTest(8, 10, 10));   // filled: bit 3 changes nothing
  EXPECT_TRUE(list.HitTest(1, 50, 50));   // the inner ring is skipped
  EXPECT_FALSE(list.HitTest(0, 150, 50));

  CDV_VrimObject unfilled;
  unfilled.m_nFillType = 0;
  CDV_VrimPathList& rings = unfilled.GetOwnPathList();
  rings.AddRectangle(Box(0, 0, 100, 100));
  rings.AddRectangle(Box(30, 30, 70, 70));
  EXPECT_FALSE(rings.HitTest(8, 10, 10));
  EXPECT_TRUE(rings.HitTest(8, 2, 50));
  EXPECT_TRUE(rings.HitTest(8, 31, 50));
}

TEST(PathListHitTest, RectangleCollectsEachCornerOnce)
{
  const double saved = g_dUnitsPerInch;
  g_dUnitsPerInch = 96.0;
  CDV_VrimPathList list;
  list.AddRectangle(Box(96, 96, 192, 192));
  std::vector<CDV_VrimPathPoint*> points;
  EXPECT_EQ(list.CollectPointsInRect(points, 0, 0.5, 0.5, 2, 2), 4);
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j)
      EXPECT_NE(points[i], points[j]);
  // Bit 0x20 leaves each subpath's last point out.
  points.clear();
  EXPECT_EQ(list.CollectPointsInRect(points, 0x20, 0.5, 0.5, 2, 2), 3);
  g_dUnitsPerInch = saved;
}

TEST(PathListHitTest, ControlPointFilters)
{
  CDV_VrimPathList list;
  list.MoveTo(0, 0, 0);
  list.CurveTo(10, 0, 20, 0, 30, 0);
  CDV_VrimSubpath* s = list.EndSubpath(0);
  s->m_vecPoints[1]->m_bSelected = 1;
  s->m_vecPoints[3]->m_bActive = 1;
  struct Case
  {
    int flags;
    int count;
  } cases[] = {{0, 4}, {4, 2}, {8, 3}, {2, 3}, {2 | 4, 1}};
  for (const Case& c : cases)
  {
    std::vector<CDV_VrimPathPoint*> points;
    EXPECT_EQ(list.CollectPointsInRect(points, c.flags, -1, -1, 2, 2), c.count) << c.flags;
  }
}

TEST(PathListHitTest, NearestPointTieGoesToTheFirstFound)
{
  const double saved = g_dUnitsPerInch;
  g_dUnitsPerInch = 96.0;
  CDV_VrimPathList list;
  AddPolyline(list, {{94, 96}, {98, 96}});
  double d = -1;
  CDV_VrimPathPoint* p = list.FindNearestPoint(0, &d, 1.0, 1.0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p, list.GetSubpath(0)->m_vecPoints[0]);
  EXPECT_DOUBLE_EQ(d, 2.0);
  EXPECT_EQ(list.FindNearestPoint(0, &d, 3.0, 3.0), nullptr);
  EXPECT_EQ(list.FindPointAt(0, 98.0 / 96.0, 99.0 / 96.0), list.GetSubpath(0)->m_vecPoints[1]);
  EXPECT_EQ(list.FindPointAt(0, 98.0 / 96.0, 99.5 / 96.0), nullptr);
  g_dUnitsPerInch = saved;
}

TEST(PathListHitTest, NearestSegmentStopsWithinTheTolerance)
{
  CDV_VrimPathList list;
  AddPolyline(list, {{0, 0}, {100, 0}});
  AddPolyline(list, {{0, 10}, {100, 10}});
  CDV_VrimSegmentHit hit;
  double d = 0;
  ASSERT_TRUE(list.FindNearestSegment(&hit, 0, &d, 50, 8, 1.0));
  EXPECT_DOUBLE_EQ(d, 2.0);
  EXPECT_EQ(hit.start, list.GetSubpath(1)->m_vecPoints[0]);
}

// ---------------------------------------------------------------------------------------------
// Pen support

TEST(PathListPen, PopLastCurveOnALineKeepsTheSubpathCurrent)
{
  CDV_VrimPathList list;
  AddPolyline(list, {{0, 0}, {10, 0}, {10, 10}});
  CDV_VrimPathPoint c1, c2, end;
  EXPECT_FALSE(list.PopLastCurve(&c1, &c2, &end));
  EXPECT_EQ(list.m_pCurrentSubpath, list.GetSubpath(0));
  EXPECT_EQ(end.m_dY, 10.0);
  EXPECT_EQ(list.GetSubpath(0)->GetPointCount(), 3);
}

TEST(PathListPen, PopAndPushACurve)
{
  CDV_VrimPathList list;
  list.MoveTo(0, 0, 0);
  list.CurveTo(1, 2, 3, 4, 5, 6);
  list.EndSubpath(0);
  CDV_VrimPathPoint c1, c2, end;
  ASSERT_TRUE(list.PopLastCurve(&c1, &c2, &end));
  EXPECT_EQ(c1.m_dX, 1.0);
  EXPECT_EQ(c2.m_dY, 4.0);
  EXPECT_EQ(end.m_dX, 5.0);
  EXPECT_EQ(list.GetSubpath(0)->GetPointCount(), 1);
  EXPECT_TRUE(list.IsActivePoint(list.GetSubpath(0)->m_vecPoints[0]));
  list.PushCurve(c1, c2, end);
  EXPECT_EQ(list.GetSubpath(0)->GetPointCount(), 4);
  EXPECT_EQ(list.GetSubpath(0)->m_vecPoints[3]->m_nNodeType, 3u);
}

TEST(PathListPen, TryCloseNeedsSevenPoints)
{
  // A pen subpath of six points whose end meets its start does not close.
  CDV_VrimPathList list;
  list.BeginPenSubpath(0, 0);
  CDV_VrimSubpath* s = list.m_pCurrentSubpath;
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(list.GetSubpathCount(), 1);
  list.PenCommitPoint(0, 0, 0);
  ASSERT_EQ(s->GetPointCount(), 7);
  // Trim to six points by dropping the last anchor's handles (the end still meets the start).
  s->PopBackPoint();
  ASSERT_EQ(s->GetPointCount(), 6);
  EXPECT_FALSE(list.PenTryClose(1, 1));
  EXPECT_FALSE(s->m_bClosed);
  EXPECT_EQ(list.m_pCurrentSubpath, s);
}

TEST(PathListPen, DrawAndFinishUpdatesTheOwner)
{
  CDV_VrimObject owner;
  CDV_VrimPathList& list = owner.GetOwnPathList();
  list.BeginPenSubpath(10, 10);
  list.PenMoveEnd(0, 50, 10);
  list.PenCommitPoint(0, 50, 40);
  list.PenMoveEnd(0, 90, 40);
  EXPECT_EQ(list.GetSubpathCount(), 1);
  double x = 0, y = 0;
  ASSERT_NE(list.GetActivePoint(&x, &y), nullptr);
  list.FinishPenSubpath(0);
  EXPECT_EQ(list.m_pCurrentSubpath, nullptr);
  EXPECT_EQ(list.GetSubpathCount(), 1);
  EXPECT_EQ(owner.GetBounds().minX, 10.0);
  EXPECT_GE(owner.GetBounds().maxX, 50.0);
}

}  // namespace path_list_test
