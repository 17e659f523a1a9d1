// The entity readers: LINE, XLINE, ARC and CIRCLE forwarding, polyline bulges as cubic arcs
// (quarter circles exact to the circle constant, large bulges split, closing bulges drawn),
// closed flags as bits, spline sampling in thirtieths of the knot span up to the end point,
// refused splines, missing callbacks, and the DWG reader that reads nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "import/dxf/CDV_DxfReader.h"
#include "import/dxf/internal/CDV_DxfSplineSampling.h"
#include "geometry/CDV_BSplineSampler.h"
#include "formats/dxfrw/CDV_DxfEntities.h"
#include "DxfFixtures.h"

namespace dxf_reader_test {

namespace {

// One callback as the reader made it. The kind is a letter set in Wire: M move, L line, C cubic, A
// arc, O circle, B and E for the begin and end of a polyline. The values keep the callback's
// argument order, with integer flags turned into doubles so that one comparison fits all kinds.
struct Call
{
  std::string kind;
  std::vector<double> v;
};

// Calls stay in the order they arrive, so an index into them is also a position in the string that
// Kinds returns.
struct Log
{
  std::vector<Call> calls;
};

// The cast is unchecked: the user pointer has to be the Log that Wire stored.
Log* L(void* user)
{
  return static_cast<Log*>(user);
}

// The lambdas capture nothing, so they convert to plain function pointers and reach the log only
// through the user pointer. The reader keeps the log's address, so the log must live as long as
// entities are being added. Entity arguments are dropped.
void Wire(CDV_DxfReader& reader, Log& log)
{
  reader.m_pUser = &log;
  reader.m_pfnMoveTo = [](void* u, double x, double y) { L(u)->calls.push_back({"M", {x, y}}); };
  reader.m_pfnLineTo = [](void* u, double x, double y) { L(u)->calls.push_back({"L", {x, y}}); };
  reader.m_pfnCurveTo = [](void* u, double a, double b, double c, double d, double e, double f) {
    L(u)->calls.push_back({"C", {a, b, c, d, e, f}});
  };
  reader.m_pfnArc = [](int ccw, int finish, void* u, double cx, double cy, double r, double s, double e) {
    L(u)->calls.push_back({"A", {double(ccw), double(finish), cx, cy, r, s, e}});
  };
  reader.m_pfnCircle = [](void* u, const CDV_DxfEntity&, double cx, double cy, double r) {
    L(u)->calls.push_back({"O", {cx, cy, r}});
  };
  reader.m_pfnBeginPolyline = [](void* u, const CDV_DxfEntity&) { L(u)->calls.push_back({"B", {}}); };
  reader.m_pfnEndPolyline = [](int closed, void* u) { L(u)->calls.push_back({"E", {double(closed)}}); };
}

// The fourth number of a vertex is its bulge, the tangent of a quarter of the arc's angle, and it
// shapes the segment that starts at that vertex. With the default flags the polyline is open, so
// the last vertex's bulge has no segment to shape.
CDV_DxfLwPolyline Polyline(std::vector<CDV_DxfVertex> vertices, int flags = 0)
{
  CDV_DxfLwPolyline p;
  p.m_vVertices = std::move(vertices);
  p.m_nFlags = flags;
  return p;
}

std::string Kinds(const Log& log)
{
  std::string s;
  for (const Call& c : log.calls)
    s += c.kind;
  return s;
}

// A tolerance of 0 demands equal values. The size check guards the indexing below, but a failed
// ASSERT leaves only this helper and the calling test goes on.
void ExpectValues(const Call& call, const std::vector<double>& expected, double tolerance)
{
  ASSERT_EQ(call.v.size(), expected.size()) << call.kind;
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(call.v[i], expected[i], tolerance) << call.kind << " value " << i;
}

}  // namespace

TEST(DxfReader, BulgesGiveALineAndTwoQuarterCircleCubics)
{
  CDV_DxfReader reader;
  Log log;
  Wire(reader, log);
  // 0.41421356 is just under tan(22.5°), so each bulged segment turns by about 90° and fits in one
  // cubic. The sign gives the direction: positive is counter-clockwise.
  reader.AddLwPolyline(Polyline({{0, 0, 0, 0}, {1, 0, 0, 0.41421356}, {2, 1, 0, -0.41421356}, {3, 2, 0, 0}}));
  ASSERT_EQ(Kinds(log), "BMLCCE");
  ExpectValues(log.calls[1], {0, 0}, 0);
  ExpectValues(log.calls[2], {1, 0}, 0);
  // Handle length for a quarter of a unit circle, 4/3 · tan(22.5°). It and the bulges are rounded,
  // hence the tolerance of 1e-8 below.
  const double k = 0.5522847498;
  // Counter-clockwise about (1, 1), then clockwise about (3, 1).
  ExpectValues(log.calls[3], {1 + k, 0, 2, 1 - k, 2, 1}, 1e-8);
  ExpectValues(log.calls[4], {2, 1 + k, 3 - k, 2, 3, 2}, 1e-8);
  ExpectValues(log.calls[5], {0}, 0);
}

TEST(DxfReader, BulgesOfOneAndMoreAreSplitIntoQuarters)
{
  struct Case
  {
    double bulge;
    size_t pieces;
  };
  // The angle is 4 · atan(bulge), and a piece covers at most 90°: 1.0 gives 180° and two pieces,
  // 2.0 about 254° and three, 0.9 about 168° and two, 0.4 about 87° and one.
  for (const Case& c : {Case{1.0, 2}, Case{-1.0, 2}, Case{2.0, 3}, Case{0.9, 2}, Case{0.4, 1}})
  {
    CDV_DxfReader reader;
    Log log;
    Wire(reader, log);
    reader.AddLwPolyline(Polyline({{0, 0, 0, c.bulge}, {2, 0, 0, 0}}));
    ASSERT_EQ(Kinds(log), "BM" + std::string(c.pieces, 'C') + "E") << c.bulge;
    // The arc's middle lies on the right of the chord for a counter-clockwise arc.
    const double sagitta = c.bulge * 1.0;  // half chord × bulge
    // Only with two pieces does the joint between cubics fall on the arc's middle. For bulge 0.9
    // that is (1, -0.9). The first four values are compared with themselves, so just the end point
    // is tested.
    if (c.pieces == 2)
      ExpectValues(log.calls[2], {log.calls[2].v[0], log.calls[2].v[1], log.calls[2].v[2], log.calls[2].v[3],
                                  1.0, -sagitta},
                   1e-12);
    // B and M come first, so the last cubic is at index 1 + pieces. It must end on the vertex
    // itself, with no rounding left over from the arc's trigonometry.
    ExpectValues(log.calls[1 + c.pieces], {log.calls[1 + c.pieces].v[0], log.calls[1 + c.pieces].v[1],
                                           log.calls[1 + c.pieces].v[2], log.calls[1 + c.pieces].v[3], 2.0, 0.0},
                 0);
  }
}

TEST(DxfReader, HalfCircleBulgeStaysOnTheCircle)
{
  CDV_DxfReader reader;
  Log log;
  Wire(reader, log);
  reader.AddLwPolyline(Polyline({{0, 0, 0, 1.0}, {2, 0, 0, 0}}));
  ASSERT_EQ(Kinds(log), "BMCCE");
  // Each cubic's middle point lies on the unit circle about (1, 0).
  double sx = 0, sy = 0;
  for (int i = 2; i <= 3; ++i)
  {
    const std::vector<double>& v = log.calls[i].v;
    // A cubic at t = 1/2 weighs its four points 1/8, 3/8, 3/8 and 1/8. The start point isn't part
    // of the call, so sx and sy carry it over from the previous cubic, beginning at the first
    // vertex (0, 0).
    const double mx = 0.125 * sx + 0.375 * v[0] + 0.375 * v[2] + 0.125 * v[4];
    const double my = 0.125 * sy + 0.375 * v[1] + 0.375 * v[3] + 0.125 * v[5];
    EXPECT_NEAR(std::hypot(mx - 1, my), 1.0, 1e-12);
    sx = v[4], sy = v[5];
  }
}

TEST(DxfReader, ClosedMeansBitZeroAndTheClosingBulgeIsDrawn)
{
  struct Case
  {
    int flags;
    const char* kinds;
    int closed;
  };
  // 129 is 128 + 1 and counts as closed, while 128 alone is open, so comparing the whole number
  // with 1 or with 0 would fail. Each half circle takes two cubics; closing adds the second half
  // circle, from (2, 0) back to the start.
  for (const Case& c : {Case{1, "BMCCCCE", 1}, Case{129, "BMCCCCE", 1}, Case{128, "BMCCE", 0}, Case{0, "BMCCE", 0}})
  {
    CDV_DxfReader reader;
    Log log;
    Wire(reader, log);
    reader.AddLwPolyline(Polyline({{0, 0, 0, 1.0}, {2, 0, 0, 1.0}}, c.flags));
    EXPECT_EQ(Kinds(log), c.kinds) << c.flags;
    ExpectValues(log.calls.back(), {double(c.closed)}, 0);
    // The call before E is the last closing cubic, which has to land exactly on the first vertex.
    if (c.closed)
      ExpectValues(log.calls[log.calls.size() - 2], {log.calls[log.calls.size() - 2].v[0],
                                                     log.calls[log.calls.size() - 2].v[1],
                                                     log.calls[log.calls.size() - 2].v[2],
                                                     log.calls[log.calls.size() - 2].v[3], 0.0, 0.0},
                   0);
  }
}

TEST(DxfReader, PolylineVerticesCarryTheirBulgesToo)
{
  CDV_DxfReader reader;
  Log log;
  Wire(reader, log);
  CDV_DxfPolyline polyline;
  polyline.m_nFlags = 1;
  polyline.m_vVertices = {{0, 0, 0, 0.41421356}, {1, 1, 0, 0}, {2, 1, 0, 0}};
  reader.AddPolyline(polyline);
  // Three vertices, closed, yet only C and L appear: a straight closing side is not drawn but left
  // to the receiver, which learns of it from the closed value passed with E.
  EXPECT_EQ(Kinds(log), "BMCLE");
  ExpectValues(log.calls.back(), {1}, 0);
}

TEST(DxfReader, WithoutACurveCallbackBulgesAreLines)
{
  CDV_DxfReader reader;
  Log log;
  Wire(reader, log);
  reader.m_pfnCurveTo = nullptr;
  reader.AddLwPolyline(Polyline({{0, 0, 0, 0.5}, {1, 0, 0, 0}}));
  // The segment still reaches its end vertex, as a straight line, so the outline stays connected.
  EXPECT_EQ(Kinds(log), "BMLE");
}

TEST(DxfReader, PolylineWithoutVerticesDrawsNothing)
{
  CDV_DxfReader reader;
  Log log;
  Wire(reader, log);
  reader.AddLwPolyline(Polyline({}));
  // Not even the begin and end callbacks are made.
  EXPECT_EQ(Kinds(log), "");
}

TEST(DxfReader, LinesArcsAndCirclesAreForwarded)
{
  CDV_DxfReader reader;
  Log log;
  Wire(reader, log);
  CDV_DxfLine line;
  line.m_Start = {1, 2, 3};
  line.m_End = {4, 5, 6};
  reader.AddLine(line);
  CDV_DxfArc arc;
  arc.m_Center = {1, 1, 0};
  arc.m_dRadius = 2;
  arc.m_dStartAngle = 90;
  arc.m_dEndAngle = 180;
  reader.AddArc(arc);
  CDV_DxfCircle circle;
  circle.m_Center = {3, 4, 0};
  circle.m_dRadius = 5;
  reader.AddCircle(circle);
  CDV_DxfXLine xline;
  xline.m_BasePoint = {1, 1, 0};
  xline.m_Direction = {0, 1, 0};
  reader.AddXLine(xline);
  ASSERT_EQ(Kinds(log), "MLAOML");
  ExpectValues(log.calls[0], {1, 2}, 0);
  ExpectValues(log.calls[1], {4, 5}, 0);
  // Counter-clockwise and finish are both 1, and the angles given in degrees arrive in radians.
  // The z values of all these entities are dropped.
  ExpectValues(log.calls[2], {1, 1, 1, 1, 2, M_PI / 2, M_PI}, 1e-15);
  ExpectValues(log.calls[3], {3, 4, 5}, 0);
  // The line's far end is the base point plus the direction: (1, 1) + (0, 1) = (1, 2).
  ExpectValues(log.calls[5], {1, 2}, 0);
}

namespace {

// Four control points need 4 + degree + 1 knots, which is 8 for the default cubic. The default
// flags leave bit 0 clear, so the spline is open.
CDV_DxfSpline Spline(std::vector<double> knots, int degree = 3, int flags = 8)
{
  CDV_DxfSpline s;
  s.m_nDegree = degree;
  s.m_nFlags = flags;
  s.m_vKnots = std::move(knots);
  s.m_vControlPoints = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
  return s;
}

}  // namespace

TEST(DxfReader, SplineIsSampledInThirtiethsToItsEndPoint)
{
  CDV_DxfReader reader;
  Log log;
  Wire(reader, log);
  reader.AddSpline(Spline({0, 0, 0, 0, 1, 1, 1, 1}));
  // Thirty samples from t = 0 to 29/30, then the end point. There is no M: the first L carries the
  // start point.
  ASSERT_EQ(Kinds(log), "B" + std::string(31, 'L') + "E");
  double t = 0.0;
  for (int i = 0; i < 30; ++i)
  {
    const double u = 1 - t;
    // With these clamped knots the spline is a single Bézier cubic, so the Bernstein form gives
    // the expected values. The first control point is the origin and adds nothing; the last has y
    // = 0 and is missing from y.
    const double x = 3 * u * u * t * 1 + 3 * u * t * t * 3 + t * t * t * 4;
    const double y = 3 * u * u * t * 2 + 3 * u * t * t * 2;
    ExpectValues(log.calls[1 + i], {x, y}, 1e-12);
    t += 1.0 / 30.0;
  }
  ExpectValues(log.calls[1], {0, 0}, 0);
  ExpectValues(log.calls[31], {4, 0}, 1e-15);
  ExpectValues(log.calls[32], {0}, 0);
}

TEST(DxfReader, SplineClosedFlagIsABit)
{
  // The odd values are closed and the even ones open, whatever other bits are set.
  for (const auto& [flags, closed] : std::vector<std::pair<int, int>>{{9, 1}, {11, 1}, {1, 1}, {8, 0}, {10, 0}})
  {
    CDV_DxfReader reader;
    Log log;
    Wire(reader, log);
    reader.AddSpline(Spline({0, 0, 0, 0, 1, 1, 1, 1}, 3, flags));
    ASSERT_FALSE(log.calls.empty());
    ExpectValues(log.calls.back(), {double(closed)}, 0);
  }
}

TEST(DxfReader, SplinesThatCannotBeSampledDrawNothing)
{
  const std::vector<CDV_DxfSpline> refused = {
      Spline({0, 0, 0, 0, 1, 1, 1, 1}, 0),      // degree below 1
      Spline({}),                               // no knots
      Spline({0, 0, 0, 1, 1, 1, 1}),            // one knot short
      Spline({0, 0, 0, 0, 1, 0.5, 1, 1}),       // falling knots
      Spline({0, 0, 0, 0, 0, 0, 0, 0}),         // no parameter range
      Spline(std::vector<double>(31, 0.0), 26), // degree above 25
  };
  for (const CDV_DxfSpline& s : refused)
  {
    CDV_DxfReader reader;
    Log log;
    Wire(reader, log);
    reader.AddSpline(s);
    // The refusal comes before the begin callback, so the receiver never sees an empty polyline.
    EXPECT_EQ(Kinds(log), "");
  }
}

TEST(DxfReader, MakeSplineCurveCopiesTheEntityWithUnitWeights)
{
  const CDV_DxfSpline spline = Spline({0, 0, 0, 0, 1, 1, 1, 1});
  const auto curve = MakeSplineCurve(spline);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->m_nDegree, 3);
  EXPECT_EQ(curve->m_vKnots, spline.m_vKnots);
  ASSERT_EQ(curve->m_vControlPoints.size(), 4u);
  EXPECT_EQ(curve->m_vControlPoints[1].x, 1.0);
  EXPECT_EQ(curve->m_vControlPoints[1].y, 2.0);
  // The entity here sets no weights; the curve gets one per control point.
  EXPECT_EQ(curve->m_vWeights, std::vector<double>(4, 1.0));
}

// The layer table's states: a layer that is off (a negative colour) or frozen (flag 1) hides
// what is on it, whatever the case of the name an entity gives; a locked one (flag 4) shows.
TEST(DxfReader, EntitiesOnLayersThatAreOffOrFrozenAreLeftOut)
{
  using dxftest::operator+;
  // Each line gets its own x, which then tells in the log which layers came through.
  const auto line = [](const char* layer, double x) { return dxftest::OnLayer(dxftest::Line(x, 0, x, 1), layer); };
  const std::string drawing =
      dxftest::LayerTables({{"Shown", "0", "7"}, {"Locked", "4", "3"}, {"Off", "0", "-7"}, {"Frozen", "1", "7"}}) +
      dxftest::AsciiDrawing(line("SHOWN", 1) + line("locked", 2) + line("Off", 3) + line("FROZEN", 4) +
                            line("Unlisted", 5) + line("0", 6));
  CDV_DxfReader reader;
  Log log;
  Wire(reader, log);
  ASSERT_TRUE(reader.ReadBytes(drawing.data(), drawing.size()));
  std::vector<double> shown;
  for (const Call& c : log.calls)
    if (c.kind == "M")
      shown.push_back(c.v[0]);
  EXPECT_EQ(shown, (std::vector<double>{1, 2, 5, 6}));
}

TEST(DwgReader, ReadsNothing)
{
  CDV_DwgReader reader;
  Log log;
  // Wire accepts this reader as a CDV_DxfReader, so any drawing it did would reach the log.
  Wire(reader, log);
  EXPECT_FALSE(reader.Read(CDV_Path("/tmp/anything.dwg")));
  EXPECT_TRUE(log.calls.empty());
}

}  // namespace dxf_reader_test
