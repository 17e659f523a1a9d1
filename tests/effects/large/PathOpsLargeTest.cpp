// The path operations at the sizes users reach: the weld command over 20,000 paths of an
// imported drawing, over rows of 20,000 and 100,000 small shapes and (refitted) over 100,000
// random polygons, and every path operation over 20,000 shapes, each held against one Clipper
// union (or combination) of the same outlines at the routes' scale (100 Clipper units to the
// unit). The results are taken as Clipper's polygons (no refitting, or none needed), so that
// they lie on the same grid as the reference.
//
// Cost in a Debug build: about a minute for the weld cases and for the operations together, most
// of it in Clipper (the operations themselves and the references' sweeps); each case is a test of
// its own and prints its areas.
#include <gtest/gtest.h>

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectUtilsBase.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "effects/CDV_VrimVisibleParts.h"
#include "EffectsTestSupport.h"
#include "PathOpsTestSupport.h"

namespace path_ops_large_test {

using namespace effectstest;

namespace {

constexpr double kPi = 3.141592653589793;

// The drawing of the import cases: n paths, half stars of 3 to 12 points, half closed loops of
// 3 to 8 cubics, radius 4 to 15 mm, at random on a page 20·sqrt(n) mm a side, in path units (96
// to the inch). Without `curves` the loops are polygons through their ends (small shapes); with a
// `stretch` the page is that many times higher and as many times narrower (the same density);
// `size` scales the radii.
std::vector<std::unique_ptr<CDV_VrimObject>> ImportedDrawing(int n, bool curves = true, double stretch = 1.0,
                                                             double size = 1.0)
{
  const double unitsPerMm = 96.0 / 25.4;
  std::mt19937 random(1234);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double side = 20.0 * std::sqrt(static_cast<double>(n));
  std::vector<std::unique_ptr<CDV_VrimObject>> shapes;
  shapes.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    const double cx = unit(random) * side / stretch * unitsPerMm, cy = unit(random) * side * stretch * unitsPerMm;
    const double r = (4 + unit(random) * 11) * size * unitsPerMm;
    auto* s = new CDV_VrimSubpath(0);
    if (i % 2 == 0)
    {
      const int points = 3 + static_cast<int>(unit(random) * 10);
      for (int k = 0; k < points * 2; ++k)
      {
        const double a = k * kPi / points;
        const double rr = k % 2 ? r * 0.45 : r;
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (k == 0)
          s->MoveTo(x, y);
        else
          s->LineTo(x, y);
      }
    }
    else
    {
      const int curves = 3 + static_cast<int>(unit(random) * 6);
      s->MoveTo(cx + r, cy);
      for (int k = 1; k <= curves; ++k)
      {
        const double a0 = (k - 1) * 2 * kPi / curves, a1 = k * 2 * kPi / curves;
        const double t = 4.0 / 3 * std::tan((a1 - a0) / 4) * r;
        if (!curves)
        {
          s->LineTo(cx + r * std::cos(a1), cy + r * std::sin(a1));
          continue;
        }
        s->CurveTo(cx + r * std::cos(a0) - t * std::sin(a0), cy + r * std::sin(a0) + t * std::cos(a0),
                   cx + r * std::cos(a1) + t * std::sin(a1), cy + r * std::sin(a1) - t * std::cos(a1),
                   cx + r * std::cos(a1), cy + r * std::sin(a1));
      }
    }
    s->ClosePath();
    s->RecomputeBounds();
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddSubpath(s);
    shape->RecomputeBoundsFromPaths();
    shapes.emplace_back(shape);
  }
  return shapes;
}

// The weld benchmarks' random polygons: n simple polygons of 3 to 12 corners, corner k at a random
// angle within the middle half of its k-th equal sector round the centre and 0.35 to 1 of the
// radius out, radius 4 to 15 mm, centred at random on a square 20·sqrt(n) mm a side (most overlap
// one or more others), in path units.
std::vector<std::unique_ptr<CDV_VrimObject>> RandomPolygons(int n)
{
  const double unitsPerMm = 96.0 / 25.4;
  std::mt19937 random(4711);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double side = 20.0 * std::sqrt(static_cast<double>(n));
  std::vector<std::unique_ptr<CDV_VrimObject>> shapes;
  shapes.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    const double cx = unit(random) * side, cy = unit(random) * side;
    const double r = 4 + unit(random) * 11;
    const int corners = 3 + static_cast<int>(unit(random) * 10);
    std::vector<CDV_Point> points;
    for (int k = 0; k < corners; ++k)
    {
      const double a = (k + 0.25 + 0.5 * unit(random)) * 2 * kPi / corners;
      const double rr = r * (0.35 + 0.65 * unit(random));
      points.emplace_back((cx + rr * std::cos(a)) * unitsPerMm, (cy + rr * std::sin(a)) * unitsPerMm);
    }
    shapes.emplace_back(NewPolylineShape({points}, true));
  }
  return shapes;
}

std::vector<CDV_VrimObject*> Pointers(const std::vector<std::unique_ptr<CDV_VrimObject>>& owned)
{
  std::vector<CDV_VrimObject*> objects;
  for (const auto& o : owned)
    objects.push_back(o.get());
  return objects;
}

// Rows of small shapes, `perRow` to a row, each overlapping its neighbours in the row; a gap of
// two units between rows. Rows of rectangles 10 by 6 and rows of diamonds 10 by 6 alternate.
std::vector<std::unique_ptr<CDV_VrimObject>> Rows(int n, int perRow)
{
  std::vector<std::unique_ptr<CDV_VrimObject>> shapes;
  shapes.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    const int row = i / perRow;
    const double x = (i % perRow) * 8.0, y = row * 8.0;
    if (row % 2 == 0)
      shapes.emplace_back(NewRect(x, y, x + 10.0, y + 6.0));
    else
      shapes.emplace_back(
          NewPolylineShape({{{x, y + 3.0}, {x + 5.0, y}, {x + 10.0, y + 3.0}, {x + 5.0, y + 6.0}}}, true));
  }
  return shapes;
}

// Each leaf's closed outline in Clipper units as the routes take it in (flattened).
std::vector<ClipperLib::Paths> LeafOutlines(const std::vector<CDV_VrimObject*>& objects)
{
  ClipperShapeParams params;
  std::vector<ClipperLib::Paths> outlines;
  for (CDV_VrimObject* object : objects)
  {
    std::vector<CDV_VrimObject*> leaves;
    CDV_VrimObjectUtilsBase::CollectPathObjectsOf(object, leaves, 0xFFFF);
    for (CDV_VrimObject* leaf : leaves)
    {
      ClipperLib::Paths outline, lines;
      ObjectToClipperPaths(leaf, outline, lines, params);
      outlines.push_back(std::move(outline));
    }
  }
  return outlines;
}

// All the leaves' outlines together, as they come.
ClipperLib::Paths RawOutlines(const std::vector<CDV_VrimObject*>& objects)
{
  ClipperLib::Paths all;
  for (const ClipperLib::Paths& outline : LeafOutlines(objects))
    all.insert(all.end(), outline.begin(), outline.end());
  return all;
}

// What leaves cover: each leaf's rings read with the even-odd rule (Clipper's union of them gives
// outer rings the positive way round and holes the other), all leaves together in one Clipper
// union under the non-zero rule.
ClipperLib::Paths UnionOfLeaves(const std::vector<ClipperLib::Paths>& leaves)
{
  ClipperLib::Clipper all;
  for (const ClipperLib::Paths& rings : leaves)
  {
    ClipperLib::Paths wound;
    ClipperLib::Clipper one;
    one.AddPaths(rings, ClipperLib::ptSubject, true);
    one.Execute(ClipperLib::ctUnion, wound, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    if (leaves.size() == 1)
      return wound;
    all.AddPaths(wound, ClipperLib::ptSubject, true);
  }
  ClipperLib::Paths covered;
  EXPECT_TRUE(all.Execute(ClipperLib::ctUnion, covered, ClipperLib::pftNonZero, ClipperLib::pftNonZero));
  return covered;
}

// What the objects cover, their outlines taken as the routes take them in.
ClipperLib::Paths Covered(const std::vector<CDV_VrimObject*>& objects)
{
  return UnionOfLeaves(LeafOutlines(objects));
}

// What a result of Clipper's polygons (not refitted) covers: its leaves' closed subpaths with
// their points back in Clipper units.
ClipperLib::Paths ResultCovers(CDV_VrimObject* result)
{
  std::vector<CDV_VrimObject*> leaves;
  CDV_VrimObjectUtilsBase::CollectPathObjectsOf(result, leaves, 0xFFFF);
  std::vector<ClipperLib::Paths> rings;
  for (CDV_VrimObject* leaf : leaves)
  {
    rings.emplace_back();
    for (const CDV_VrimSubpath* s : leaf->GetOwnPathList().m_vecSubpaths)
    {
      if (!s->m_bClosed)
        continue;
      ClipperLib::Path ring;
      for (const CDV_VrimPathPoint* p : s->m_vecPoints)
        ring.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p->m_dX * 100.0)),
                          static_cast<ClipperLib::cInt>(std::llround(p->m_dY * 100.0)));
      rings.back().push_back(std::move(ring));
    }
  }
  return UnionOfLeaves(rings);
}

double Perimeter(const ClipperLib::Paths& rings)
{
  double sum = 0.0;
  for (const ClipperLib::Path& p : rings)
    for (size_t i = 0; i < p.size(); ++i)
    {
      const ClipperLib::IntPoint& a = p[i];
      const ClipperLib::IntPoint& b = p[(i + 1) % p.size()];
      sum += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
    }
  return sum;
}

ClipperLib::Paths Combined(ClipperLib::ClipType type, const ClipperLib::Paths& a, const ClipperLib::Paths& b,
                           ClipperLib::PolyFillType fillB = ClipperLib::pftNonZero)
{
  ClipperLib::Clipper clipper;
  clipper.AddPaths(a, ClipperLib::ptSubject, true);
  clipper.AddPaths(b, ClipperLib::ptClip, true);
  ClipperLib::Paths out;
  EXPECT_TRUE(clipper.Execute(type, out, ClipperLib::pftNonZero, fillB));
  return out;
}

// The widest piece of the region covered by one of the two only, as its mean width: twice its
// area over its outline's length (holes taken off the area and added to the outline). A sliver
// along an edge that moved by w is w wide, however long; a shape missing from one side is as wide
// as the shape. (Clipper's own tree of outlines and holes takes quadratic time over the many
// slivers of a large region, so each hole is found its outline here through a grid.)
double WidestPieceCoveredByOneOnly(const ClipperLib::Paths& a, const ClipperLib::Paths& b)
{
  ClipperLib::Clipper clipper;
  clipper.AddPaths(a, ClipperLib::ptSubject, true);
  clipper.AddPaths(b, ClipperLib::ptClip, true);
  ClipperLib::Paths rings;
  clipper.Execute(ClipperLib::ctXor, rings, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  struct Piece
  {
    const ClipperLib::Path* ring;
    double area, outline;
    ClipperLib::cInt minX, minY, maxX, maxY;
  };
  std::vector<Piece> outers, holes;
  ClipperLib::cInt allMinX = 0, allMinY = 0, allMaxX = 0, allMaxY = 0;
  for (const ClipperLib::Path& ring : rings)
  {
    if (ring.size() < 3)
      continue;
    Piece piece{&ring,    std::fabs(ClipperLib::Area(ring)), Perimeter({ring}), ring[0].X, ring[0].Y, ring[0].X,
                ring[0].Y};
    for (const ClipperLib::IntPoint& p : ring)
    {
      piece.minX = std::min(piece.minX, p.X), piece.maxX = std::max(piece.maxX, p.X);
      piece.minY = std::min(piece.minY, p.Y), piece.maxY = std::max(piece.maxY, p.Y);
    }
    const bool first = outers.empty() && holes.empty();
    allMinX = first ? piece.minX : std::min(allMinX, piece.minX),
    allMaxX = first ? piece.maxX : std::max(allMaxX, piece.maxX);
    allMinY = first ? piece.minY : std::min(allMinY, piece.minY),
    allMaxY = first ? piece.maxY : std::max(allMaxY, piece.maxY);
    (ClipperLib::Orientation(ring) ? outers : holes).push_back(piece);
  }
  const ClipperLib::cInt cell = std::max<ClipperLib::cInt>(1, std::max(allMaxX - allMinX, allMaxY - allMinY) / 256);
  std::map<std::pair<ClipperLib::cInt, ClipperLib::cInt>, std::vector<size_t>> grid;
  for (size_t i = 0; i < outers.size(); ++i)
    for (ClipperLib::cInt x = (outers[i].minX - allMinX) / cell; x <= (outers[i].maxX - allMinX) / cell; ++x)
      for (ClipperLib::cInt y = (outers[i].minY - allMinY) / cell; y <= (outers[i].maxY - allMinY) / cell; ++y)
        grid[{x, y}].push_back(i);
  std::vector<double> area(outers.size()), outline(outers.size());
  for (size_t i = 0; i < outers.size(); ++i)
    area[i] = outers[i].area, outline[i] = outers[i].outline;
  for (const Piece& hole : holes)
  {
    const ClipperLib::IntPoint& at = (*hole.ring)[0];
    const auto found = grid.find({(at.X - allMinX) / cell, (at.Y - allMinY) / cell});
    if (found == grid.end())
      continue;
    size_t owner = outers.size();
    for (size_t i : found->second)
    {
      const Piece& o = outers[i];
      if (o.minX <= hole.minX && hole.maxX <= o.maxX && o.minY <= hole.minY && hole.maxY <= o.maxY &&
          o.area > hole.area && ClipperLib::PointInPolygon(at, *o.ring) != 0 &&
          (owner == outers.size() || o.area < outers[owner].area))
        owner = i;
    }
    if (owner < outers.size())
      area[owner] -= hole.area, outline[owner] += hole.outline;
  }
  double widest = 0.0;
  for (size_t i = 0; i < outers.size(); ++i)
    if (outline[i] > 0.0)
      widest = std::max(widest, 2.0 * area[i] / outline[i]);
  return widest;
}

// The region `got` against the reference: the areas, and the area covered by one only, within a
// grid step along both outlines (every corner of a union re-swept from rounded corners lies within
// one step of the single sweep's). With `widest`, also every piece covered by one only no wider
// than that: the totals of a large region hide a missing shape within its whole outline.
void ExpectSameRegion(const std::string& what, const ClipperLib::Paths& got, const ClipperLib::Paths& reference,
                      double steps = 1.0, double widest = -1.0)
{
  const double area = RingsArea(reference);
  ASSERT_GT(area, 0.0) << what;
  const double bound = steps * (Perimeter(reference) + Perimeter(got));
  EXPECT_NEAR(RingsArea(got), area, bound) << what;
  EXPECT_LT(DifferenceArea(got, reference), bound) << what;
  std::cout << what << ": area " << RingsArea(got) << " reference " << area << " xor " << DifferenceArea(got, reference)
            << " bound " << bound;
  if (widest >= 0.0)
  {
    const double piece = WidestPieceCoveredByOneOnly(got, reference);
    EXPECT_LE(piece, widest) << what;
    std::cout << " widest piece of the xor " << piece;
  }
  std::cout << std::endl;
}

}  // namespace

// The weld command over many objects on a page gives their union in their place. Rows of shapes
// with a gap between them used to give nothing: where the union split the objects in the gap,
// Clipper refused the sweep over the (empty) meeting of the two halves.
struct WeldCase
{
  const char* name;
  std::function<std::vector<std::unique_ptr<CDV_VrimObject>>()> make;
};

class PathOpsLargeWeld : public ::testing::TestWithParam<WeldCase>
{
};

TEST_P(PathOpsLargeWeld, WeldGivesTheUnionOfManyObjects)
{
  const WeldCase& c = GetParam();
  PolygonBoolSettings settings;
  std::vector<std::unique_ptr<CDV_VrimObject>> shapes = c.make();
  const std::vector<CDV_VrimObject*> objects = Pointers(shapes);
  const ClipperLib::Paths reference = Covered(objects);
  CDV_VrimPage page(nullptr);
  for (std::unique_ptr<CDV_VrimObject>& shape : shapes)
    page.GetRoot()->AddChild(shape.release());
  CDV_VrimObject* result = RunBoolCommand(&page, objects, kVrimBoolCommandUnion, settings);
  ASSERT_NE(result, nullptr) << c.name;
  ASSERT_EQ(page.GetRoot()->GetChildCount(), 1) << c.name;
  EXPECT_EQ(page.GetRoot()->GetChild(0), result) << c.name;
  // A union re-swept from its pieces moves an edge by up to a step: a piece covered by one only
  // is at most two steps wide (a shape left out is as wide as the shape, some hundred steps).
  ExpectSameRegion(c.name, ResultCovers(result), reference, 1.0, 2.0);
}

const WeldCase kWeldCases[] = {
    {"20,000 paths of an imported drawing", [] { return ImportedDrawing(20000); }},
    {"20,000 small shapes in rows", [] { return Rows(20000, 50); }},
    {"100,000 small shapes in rows", [] { return Rows(100000, 400); }},
};

std::string WeldCaseName(const ::testing::TestParamInfo<WeldCase>& info)
{
  const char* names[] = {"ImportedDrawing20000", "Rows20000", "Rows100000"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Sizes, PathOpsLargeWeld, ::testing::ValuesIn(kWeldCases), WeldCaseName);

// Path > Weld as a fresh installation has it (the result refitted) over 100,000 random polygons
// gives their union: its area is that of one Clipper union of the same outlines to a millionth
// (one polygon left out would take a hundred thousandth), and no piece covered by only one of the
// two is wider than the refit's accuracy (0.2 units, 20 grid steps) and a few steps more.
TEST(PathOpsLargeWeldRefitted, RandomPolygonsAt100000GiveTheirUnion)
{
  class Defaults : public CDV_VrimBoolOpSettings
  {
  public:
    bool GetBool(const char*, bool defaultValue) const override { return defaultValue; }
    int64_t GetInteger(const char*, int64_t defaultValue) const override { return defaultValue; }
  } settings;
  std::vector<std::unique_ptr<CDV_VrimObject>> shapes = RandomPolygons(100000);
  const std::vector<CDV_VrimObject*> objects = Pointers(shapes);
  const ClipperLib::Paths reference = Covered(objects);
  CDV_VrimPage page(nullptr);
  for (std::unique_ptr<CDV_VrimObject>& shape : shapes)
    page.GetRoot()->AddChild(shape.release());
  CDV_VrimObject* result = RunBoolCommand(&page, objects, kVrimBoolCommandUnion, settings);
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(page.GetRoot()->GetChildCount(), 1);
  const ClipperLib::Paths got = ResultCovers(result);
  const double area = RingsArea(reference);
  EXPECT_NEAR(RingsArea(got), area, area * 1e-6);
  ExpectSameRegion("100,000 random polygons, refitted weld", got, reference, 1.0, 25.0);
}

// Every path operation over a group of 20,000 small shapes (the imported drawing with its loops
// as polygons at half their size, on a page eight times higher than wide, which keeps the
// references' single sweeps short) and a rectangle over the left half of its middle (in front),
// against Clipper's combination of their covered regions: the two-object commands as the Path
// menu runs them, the offset utility over the group.
struct Operation
{
  const char* name;
  int command;  // a boolean command, or -1 for the offset
};

class PathOpsLargeOperation : public ::testing::TestWithParam<Operation>
{
};

TEST_P(PathOpsLargeOperation, GivesItsResultAt20000Shapes)
{
  const Operation& op = GetParam();
  constexpr int kPaths = 20000;
  constexpr double kStretch = 8.0, kSize = 0.5;
  const double side = 20.0 * std::sqrt(static_cast<double>(kPaths)) * 96.0 / 25.4;
  const double width = side / kStretch, height = side * kStretch;
  const CDV_Box2d square{-100.0, height / 4, width / 2, 3 * height / 4};
  ClipperLib::Paths drawing, raw, squareRegion;
  {
    const std::vector<std::unique_ptr<CDV_VrimObject>> shapes = ImportedDrawing(kPaths, false, kStretch, kSize);
    drawing = Covered(Pointers(shapes));
    if (op.command == kVrimBoolCommandExclude)
      raw = RawOutlines(Pointers(shapes));
    std::unique_ptr<CDV_VrimObject> rect(NewRect(square.minX, square.minY, square.maxX, square.maxY));
    squareRegion = Covered({rect.get()});
  }
  const double distance = 2.0;
  ClipperLib::Paths reference;
  switch (op.command)
  {
    case kVrimBoolCommandUnion: reference = Combined(ClipperLib::ctUnion, drawing, squareRegion); break;
    case kVrimBoolCommandIntersect: reference = Combined(ClipperLib::ctIntersection, drawing, squareRegion); break;
    case kVrimBoolCommandFrontMinusBack: reference = Combined(ClipperLib::ctDifference, squareRegion, drawing); break;
    case kVrimBoolCommandBackMinusFront: reference = Combined(ClipperLib::ctDifference, drawing, squareRegion); break;
    case kVrimBoolCommandExclude:
      // Exclude merges the group into one outline read with the even-odd rule.
      reference = Combined(ClipperLib::ctXor, squareRegion, raw, ClipperLib::pftEvenOdd);
      break;
    default: {
      ClipperLib::ClipperOffset offsetter(8.0, 0.25);
      offsetter.AddPaths(drawing, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
      offsetter.Execute(reference, distance * 100.0);
      break;
    }
  }
  PolygonBoolSettings settings;
  CDV_VrimPage page(nullptr);
  auto* group = new CDV_VrimObjectGroup();
  for (std::unique_ptr<CDV_VrimObject>& shape : ImportedDrawing(kPaths, false, kStretch, kSize))
    group->AddChild(shape.release());
  page.GetRoot()->AddChild(group);
  CDV_VrimObject* front = NewRect(square.minX, square.minY, square.maxX, square.maxY);
  page.GetRoot()->AddChild(front);
  ClipperLib::Paths got;
  if (op.command >= 0)
  {
    CDV_VrimObject* result = RunBoolCommand(&page, {group, front}, op.command, settings);
    ASSERT_NE(result, nullptr) << op.name;
    got = ResultCovers(result);
  }
  else
  {
    CDV_VrimObjectUtilsOffset utility;
    utility.AddInput(group, 0);
    PathOffsetParams params;
    params.m_dDistance = distance;
    params.m_nCornerStyle = 2;
    params.m_bSmooth = 0;
    std::unique_ptr<CDV_VrimObject> result(utility.OffsetObject(params));
    ASSERT_NE(result, nullptr) << op.name;
    got = ResultCovers(result.get());
  }
  // The offset's input is cleaned first (corners move by up to 1.415 units).
  ExpectSameRegion(op.name, got, reference, op.command >= 0 ? 1.0 : 2.5);
}

const Operation kOperations[] = {
    {"weld", kVrimBoolCommandUnion},
    {"intersect", kVrimBoolCommandIntersect},
    {"front minus back", kVrimBoolCommandFrontMinusBack},
    {"back minus front", kVrimBoolCommandBackMinusFront},
    {"exclude", kVrimBoolCommandExclude},
    {"offset", -1},
};

std::string OperationName(const ::testing::TestParamInfo<Operation>& info)
{
  const char* names[] = {"Weld", "Intersect", "FrontMinusBack", "BackMinusFront", "Exclude", "Offset"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Commands, PathOpsLargeOperation, ::testing::ValuesIn(kOperations), OperationName);

}  // namespace path_ops_large_test

namespace path_ops_large_test {

// A drawing of 100,000 squares of 0.05 inch on a 0.1-inch grid (316 columns by 317 rows) clipped
// by a page 29.95 inches wide: the first 299 columns show whole, the next is cut at the page's
// edge, the rest are hidden. The cut's parts are the 94,783 squares inside as they are and the
// 317 of the column across the edge cut to it; the weld is one shape of their 95,100 outlines,
// as wide as the page shows them.
TEST(PathOpsLarge, AHundredThousandSquaresClippedByThePageAreCutAndWeldedByWhatShows)
{
  constexpr int kColumns = 316, kRows = 317, kInside = 299;
  const double u = 96.0, pageRight = 29.95 * u, side = 0.05 * u;
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kColumns; ++col)
    {
      const double x = (0.1 * col + 0.02) * u, y = (0.1 * row + 0.02) * u;
      CDV_VrimObjectShape* square = CDV_VrimObjectShape::Create();
      square->GetOwnPathList().AddRectangle(CDV_Box2d{x, y, x + side, y + side});
      square->RecomputeBoundsFromPaths();
      group->AddChild(square);
    }
  CDV_VrimObjectShape* clip = CDV_VrimObjectShape::Create();
  clip->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, pageRight, kRows * 0.1 * u});
  clip->RecomputeBoundsFromPaths();
  group->AddChild(clip);
  group->SetClip(1);
  const CDV_Box2d box = group->GetBounds();
  EXPECT_NEAR(box.minX, 0.02 * u, 1e-9);
  EXPECT_NEAR(box.maxX, pageRight, 1e-9);
  EXPECT_NEAR(box.maxY, (0.1 * (kRows - 1) + 0.07) * u, 1e-9);

  std::vector<CDV_VrimObject*> parts{group.get()};
  TDV_VrimMadeObjects made;
  VrimExpandClipContainers(
      parts, [](CDV_VrimObject* o, std::vector<CDV_VrimObject*>& out) { o->CollectCuttable(out); }, made);
  ASSERT_EQ(parts.size(), static_cast<size_t>((kInside + 1) * kRows));
  ASSERT_EQ(made.size(), static_cast<size_t>(kRows));
  for (const std::unique_ptr<CDV_VrimObject>& piece : made)
  {
    const CDV_Box2d b = piece->GetBounds();
    EXPECT_NEAR(b.minX, (0.1 * kInside + 0.02) * u, 0.01);
    EXPECT_NEAR(b.maxX, pageRight, 0.01);
    EXPECT_NEAR(b.maxY - b.minY, side, 0.01);
  }
  EXPECT_EQ(std::count(parts.begin(), parts.end(), clip), 0);

  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(group.get(), 0);
  std::unique_ptr<CDV_VrimObject> welded(op.Union(0, 0.0));
  ASSERT_NE(welded, nullptr);
  EXPECT_EQ(welded->GetOwnPathList().GetSubpathCount(), (kInside + 1) * kRows);
  const CDV_Box2d w = welded->GetBounds();
  EXPECT_NEAR(w.minX, 0.02 * u, 0.01);
  EXPECT_NEAR(w.maxX, pageRight, 0.01);
}

}  // namespace path_ops_large_test
