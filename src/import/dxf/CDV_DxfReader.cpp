#include "import/dxf/CDV_DxfReader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/CDV_ArcFromBulge.h"
#include "import/dxf/internal/CDV_DxfSplineSampling.h"
#include "formats/dxfrw/CDV_DxfEntities.h"
#include "formats/dxfrw/CDV_DxfFileReader.h"

namespace {

constexpr double kBulgePi = 3.14159265358979323846;
constexpr double kHalfPi = kBulgePi / 2.0;

}  // namespace

bool CDV_DxfReader::Read(const CDV_Path& path)
{
  m_nEntityCount = 0;
  m_hiddenLayers.clear();
  CDV_DxfFileReader reader(path.GetPathString());
  const bool ok = reader.Read(this, true);
  m_nEntityCount = reader.GetEntityCount();
  return ok;
}

bool CDV_DxfReader::ReadBytes(const char* data, size_t size)
{
  m_nEntityCount = 0;
  m_hiddenLayers.clear();
  CDV_DxfFileReader reader(std::string{});
  const bool ok = reader.ReadBytes(data, size, this, true);
  m_nEntityCount = reader.GetEntityCount();
  return ok;
}

void CDV_DxfReader::AddHeader(const CDV_DxfHeader& header)
{
  if (m_pfnHeader)
    m_pfnHeader(header, m_pUser);
}

void CDV_DxfReader::AddDimStyle(const CDV_DxfDimStyle& style)
{
  if (m_pfnDimStyle)
    m_pfnDimStyle(style, m_pUser);
}

void CDV_DxfReader::AddBlock(const CDV_DxfBlock& block)
{
  if (m_pfnBeginBlock)
    m_pfnBeginBlock(block, m_pUser);
}

void CDV_DxfReader::EndBlock()
{
  if (m_pfnEndBlock)
    m_pfnEndBlock(m_pUser);
}

namespace {
std::string LayerKey(const std::string& name)
{
  std::string key = name;
  for (char& c : key)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return key;
}
}  // namespace

void CDV_DxfReader::AddLayerState(const std::string& name, bool shown)
{
  if (shown)
    m_hiddenLayers.erase(LayerKey(name));
  else
    m_hiddenLayers.insert(LayerKey(name));
}

bool CDV_DxfReader::Shows(const CDV_DxfEntity& entity) const
{
  return m_hiddenLayers.empty() || m_hiddenLayers.count(LayerKey(entity.m_strLayer)) == 0;
}

void CDV_DxfReader::AddLine(const CDV_DxfLine& line)
{
  if (!Shows(line))
    return;
  if (m_pfnMoveTo)
    m_pfnMoveTo(m_pUser, line.m_Start.x, line.m_Start.y);
  if (m_pfnLineTo)
    m_pfnLineTo(m_pUser, line.m_End.x, line.m_End.y);
}

void CDV_DxfReader::AddXLine(const CDV_DxfXLine& line)
{
  if (!Shows(line))
    return;
  // A construction line is drawn as one unit of its direction from its base point.
  if (m_pfnMoveTo)
    m_pfnMoveTo(m_pUser, line.m_BasePoint.x, line.m_BasePoint.y);
  if (m_pfnLineTo)
    m_pfnLineTo(m_pUser, line.m_BasePoint.x + line.m_Direction.x, line.m_BasePoint.y + line.m_Direction.y);
}

void CDV_DxfReader::AddArc(const CDV_DxfArc& arc)
{
  if (!Shows(arc))
    return;
  if (m_pfnArc)
    m_pfnArc(arc.m_bCounterClockwise ? 1 : 0, 1, m_pUser, arc.m_Center.x, arc.m_Center.y, arc.m_dRadius,
             arc.m_dStartAngle * kBulgePi / 180.0, arc.m_dEndAngle * kBulgePi / 180.0);
}

void CDV_DxfReader::AddCircle(const CDV_DxfCircle& circle)
{
  if (!Shows(circle))
    return;
  if (m_pfnCircle)
    m_pfnCircle(m_pUser, circle, circle.m_Center.x, circle.m_Center.y, circle.m_dRadius);
}

void CDV_DxfReader::AddEllipse(const CDV_DxfEllipse& ellipse)
{
  if (!Shows(ellipse))
    return;
  if (m_pfnEllipse)
    m_pfnEllipse(ellipse, m_pUser);
}

namespace {

// The segment from P to Q with the bulge stored at P, piece by piece: a line (for bulge 0, or
// when no curves are wanted) or the arc as cubic pieces of at most 90 degrees.
template <typename Line, typename Curve>
void ForEachBulgePiece(double px, double py, double qx, double qy, double bulge, bool curves, Line line, Curve curve)
{
  CDV_BulgeArc arc;
  if (bulge == 0.0 || !curves || !std::isfinite(bulge) || !ArcFromBulge(bulge, px, py, qx, qy, arc))
  {
    line(qx, qy);
    return;
  }
  const double radius = std::fabs(arc.radius);
  const double sweep = 4.0 * std::atan(bulge);  // signed: positive counter-clockwise
  // Pieces of at most 90 degrees (a rounding hair above a quarter still counts as one).
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kHalfPi - 1e-9)));
  const double delta = sweep / pieces;
  // The handle length that puts each cubic's middle on the circle (0.5522847498 for a quarter).
  const double k = 4.0 / 3.0 * std::tan(std::fabs(delta) / 4.0) * radius;
  const double direction = sweep > 0 ? 1.0 : -1.0;
  double a = std::atan2(py - arc.cy, px - arc.cx);
  double sx = px, sy = py;
  for (int i = 0; i < pieces; ++i)
  {
    const double b = a + delta;
    double ex = arc.cx + radius * std::cos(b);
    double ey = arc.cy + radius * std::sin(b);
    if (i + 1 == pieces)
      ex = qx, ey = qy;
    // Tangents in the arc's direction at both ends.
    const double t1x = -std::sin(a) * direction, t1y = std::cos(a) * direction;
    const double t2x = -std::sin(b) * direction, t2y = std::cos(b) * direction;
    curve(sx + k * t1x, sy + k * t1y, ex - k * t2x, ey - k * t2y, ex, ey);
    sx = ex, sy = ey;
    a = b;
  }
}

// A run of connected pieces of a hatch boundary: lines and cubic segments from a start point.
struct SDV_HatchPiece
{
  bool curve = false;
  CDV_Point c1, c2, end;
};

struct SDV_HatchRun
{
  CDV_Point start;
  std::vector<SDV_HatchPiece> pieces;

  bool Empty() const { return pieces.empty(); }
  CDV_Point End() const { return pieces.empty() ? start : pieces.back().end; }
  void Line(const CDV_Point& p) { pieces.push_back({false, {}, {}, p}); }
  void Curve(const CDV_Point& c1, const CDV_Point& c2, const CDV_Point& p) { pieces.push_back({true, c1, c2, p}); }
  // The same run walked from its end.
  SDV_HatchRun Reversed() const
  {
    SDV_HatchRun back;
    back.start = End();
    for (size_t i = pieces.size(); i-- > 0;)
    {
      const CDV_Point to = i > 0 ? pieces[i - 1].end : start;
      back.pieces.push_back({pieces[i].curve, pieces[i].c2, pieces[i].c1, to});
    }
    return back;
  }
  // Appends the run (bridging a gap with a line).
  void Append(const SDV_HatchRun& other)
  {
    if (!(other.start == End()))
      Line(other.start);
    pieces.insert(pieces.end(), other.pieces.begin(), other.pieces.end());
  }
};

bool Near(const CDV_Point& a, const CDV_Point& b)
{
  const double scale = std::max({1.0, std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
  return std::fabs(a.x - b.x) <= 1e-9 * scale && std::fabs(a.y - b.y) <= 1e-9 * scale;
}

// The counter-clockwise span from one angle to the other in (0, 2π], 0 for equal angles.
double CounterClockwiseSpan(double start, double end)
{
  if (std::fabs(end - start) < 1e-12)
    return 0.0;
  double span = std::fmod(end - start, 2.0 * kBulgePi);
  if (span <= 1e-12)
    span += 2.0 * kBulgePi;
  return span;
}

// The arc of c + u cos t + v sin t from t0 counter-clockwise over `span` radians, as cubic
// pieces of at most 90 degrees.
SDV_HatchRun EllipticArc(const CDV_Point& c, const CDV_Point& u, const CDV_Point& v, double t0, double span)
{
  const auto at = [&](double t) { return CDV_Point(c.x + u.x * std::cos(t) + v.x * std::sin(t), c.y + u.y * std::cos(t) + v.y * std::sin(t)); };
  const auto slope = [&](double t) { return CDV_Point(-u.x * std::sin(t) + v.x * std::cos(t), -u.y * std::sin(t) + v.y * std::cos(t)); };
  SDV_HatchRun run;
  run.start = at(t0);
  const int pieces = std::max(1, static_cast<int>(std::ceil(span / kHalfPi - 1e-9)));
  const double delta = span / pieces;
  const double k = 4.0 / 3.0 * std::tan(delta / 4.0);
  for (int i = 0; i < pieces; ++i)
  {
    const double a = t0 + delta * i, b = a + delta;
    const CDV_Point p = at(a), q = at(b), da = slope(a), db = slope(b);
    run.Curve({p.x + k * da.x, p.y + k * da.y}, {q.x - k * db.x, q.y - k * db.y}, q);
  }
  return run;
}

// The run of one edge of a boundary path (empty for an edge that draws nothing).
SDV_HatchRun EdgeRun(const CDV_DxfHatchEdge& edge)
{
  SDV_HatchRun run;
  const double degrees = kBulgePi / 180.0;
  // Clockwise arcs store the angles of the counter-clockwise arc over the same points as 360
  // minus their end and start.
  const double start = edge.m_bCounterClockwise ? edge.m_dStartAngle : 360.0 - edge.m_dEndAngle;
  const double end = edge.m_bCounterClockwise ? edge.m_dEndAngle : 360.0 - edge.m_dStartAngle;
  switch (edge.m_nType)
  {
    case 1:
      run.start = {edge.m_Point.x, edge.m_Point.y};
      run.Line({edge.m_Other.x, edge.m_Other.y});
      return run;
    case 2:
    {
      const double r = edge.m_dValue;
      const double span = CounterClockwiseSpan(start * degrees, end * degrees);
      if (!(r > 0.0) || !std::isfinite(r) || span <= 0.0)
        return run;
      return EllipticArc({edge.m_Point.x, edge.m_Point.y}, {r, 0}, {0, r}, start * degrees, span);
    }
    case 3:
    {
      const double q = edge.m_dValue;
      const CDV_Point u(edge.m_Other.x, edge.m_Other.y);
      if (!(q > 0.0) || !std::isfinite(q) || (u.x == 0.0 && u.y == 0.0))
        return run;
      // The angles are those of the points seen from the centre; the curve's parameters follow.
      const auto parameter = [q](double angle) { return std::atan2(std::sin(angle) / q, std::cos(angle)); };
      const double t0 = parameter(start * degrees);
      double span = CounterClockwiseSpan(t0, parameter(end * degrees));
      if (span <= 0.0 && start != end)
        span = 2.0 * kBulgePi;
      if (span <= 0.0)
        return run;
      return EllipticArc({edge.m_Point.x, edge.m_Point.y}, u, {-u.y * q, u.x * q}, t0, span);
    }
    case 4:
    {
      std::vector<CDV_Point> points;
      if (!SampleDxfSpline(edge.m_Spline, points))
        return run;
      run.start = points.front();
      for (size_t i = 1; i < points.size(); ++i)
        run.Line(points[i]);
      return run;
    }
    default: return run;
  }
}

// The closed loops of one boundary path.
std::vector<SDV_HatchRun> PathLoops(const CDV_DxfHatchPath& path)
{
  std::vector<SDV_HatchRun> loops;
  if (path.m_nFlags & kDxfHatchPathPolyline)
  {
    const auto& v = path.m_vVertices;
    if (v.size() < 2)
      return loops;
    SDV_HatchRun run;
    run.start = {v[0].x, v[0].y};
    const size_t segments = v.size();  // the closing segment too: a boundary is always closed
    for (size_t i = 0; i < segments; ++i)
    {
      const CDV_DxfVertex& p = v[i];
      const CDV_DxfVertex& q = v[(i + 1) % v.size()];
      if (i + 1 == segments && p.x == q.x && p.y == q.y)
        break;
      ForEachBulgePiece(
          p.x, p.y, q.x, q.y, p.bulge, true, [&](double x, double y) { run.Line({x, y}); },
          [&](double x1, double y1, double x2, double y2, double x, double y) { run.Curve({x1, y1}, {x2, y2}, {x, y}); });
    }
    loops.push_back(std::move(run));
    return loops;
  }
  SDV_HatchRun loop;
  bool open = false;
  for (const CDV_DxfHatchEdge& edge : path.m_vEdges)
  {
    SDV_HatchRun next = EdgeRun(edge);
    if (next.Empty())
      continue;
    if (!open)
    {
      loop = std::move(next);
      open = true;
    }
    else if (Near(loop.End(), next.start))
      loop.Append(next);
    else if (Near(loop.End(), next.End()))
      loop.Append(next.Reversed());
    else if (Near(loop.start, next.End()))
    {
      next.Append(loop);
      loop = std::move(next);
    }
    else if (Near(loop.start, next.start))
    {
      loop = loop.Reversed();
      loop.Append(next);
    }
    else if (Near(loop.start, loop.End()))
    {
      // A gap after a closed loop: the next edge starts another loop.
      loops.push_back(std::move(loop));
      loop = std::move(next);
    }
    else
      loop.Append(next);
  }
  if (open)
    loops.push_back(std::move(loop));
  return loops;
}

}  // namespace

void CDV_DxfReader::EmitBulgeSegment(double px, double py, double qx, double qy, double bulge)
{
  ForEachBulgePiece(
      px, py, qx, qy, bulge, m_pfnCurveTo != nullptr,
      [this](double x, double y) {
        if (m_pfnLineTo)
          m_pfnLineTo(m_pUser, x, y);
      },
      [this](double x1, double y1, double x2, double y2, double x, double y) {
        m_pfnCurveTo(m_pUser, x1, y1, x2, y2, x, y);
      });
}

void CDV_DxfReader::AddHatch(const CDV_DxfHatch& hatch)
{
  if (!Shows(hatch))
    return;
  std::vector<SDV_HatchRun> loops;
  for (const CDV_DxfHatchPath& path : hatch.m_vPaths)
    for (SDV_HatchRun& loop : PathLoops(path))
      if (!loop.Empty())
        loops.push_back(std::move(loop));
  if (loops.empty())
    return;
  const double* m = hatch.m_ToWorld;
  const auto world = [m](const CDV_Point& p) {
    return CDV_Point(m[0] * p.x + m[1] * p.y + m[2], m[3] * p.x + m[4] * p.y + m[5]);
  };
  if (m_pfnBeginPolyline)
    m_pfnBeginPolyline(m_pUser, hatch);
  for (const SDV_HatchRun& loop : loops)
  {
    const CDV_Point start = world(loop.start);
    if (m_pfnMoveTo)
      m_pfnMoveTo(m_pUser, start.x, start.y);
    for (const SDV_HatchPiece& piece : loop.pieces)
    {
      const CDV_Point end = world(piece.end);
      if (piece.curve && m_pfnCurveTo)
      {
        const CDV_Point c1 = world(piece.c1), c2 = world(piece.c2);
        m_pfnCurveTo(m_pUser, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
      }
      else if (m_pfnLineTo)
        m_pfnLineTo(m_pUser, end.x, end.y);
    }
    if (m_pfnCloseSubpath)
      m_pfnCloseSubpath(m_pUser);
  }
  if (m_pfnEndPolyline)
    m_pfnEndPolyline(1, m_pUser);
}

void CDV_DxfReader::AddLwPolyline(const CDV_DxfLwPolyline& polyline)
{
  if (!Shows(polyline))
    return;
  const auto& v = polyline.m_vVertices;
  if (v.empty())
    return;
  if (m_pfnBeginPolyline)
    m_pfnBeginPolyline(m_pUser, polyline);
  if (m_pfnMoveTo)
    m_pfnMoveTo(m_pUser, v[0].x, v[0].y);
  for (size_t i = 1; i < v.size(); ++i)
    EmitBulgeSegment(v[i - 1].x, v[i - 1].y, v[i].x, v[i].y, v[i - 1].bulge);
  const bool closed = (polyline.m_nFlags & kDxfPolylineClosed) != 0;
  // The closing segment carries the last vertex's bulge.
  if (closed && v.size() > 1 && v.back().bulge != 0.0)
    EmitBulgeSegment(v.back().x, v.back().y, v[0].x, v[0].y, v.back().bulge);
  if (m_pfnEndPolyline)
    m_pfnEndPolyline(closed ? 1 : 0, m_pUser);
}

void CDV_DxfReader::AddPolyline(const CDV_DxfPolyline& polyline)
{
  if (!Shows(polyline))
    return;
  const auto& v = polyline.m_vVertices;
  if (m_pfnBeginPolyline)
    m_pfnBeginPolyline(m_pUser, polyline);
  const bool closed = (polyline.m_nFlags & kDxfPolylineClosed) != 0;
  if (!v.empty())
  {
    if (m_pfnMoveTo)
      m_pfnMoveTo(m_pUser, v[0].x, v[0].y);
    for (size_t i = 1; i < v.size(); ++i)
      EmitBulgeSegment(v[i - 1].x, v[i - 1].y, v[i].x, v[i].y, v[i - 1].bulge);
    if (closed && v.size() > 1 && v.back().bulge != 0.0)
      EmitBulgeSegment(v.back().x, v.back().y, v[0].x, v[0].y, v.back().bulge);
  }
  if (m_pfnEndPolyline)
    m_pfnEndPolyline(closed ? 1 : 0, m_pUser);
}

void CDV_DxfReader::AddSpline(const CDV_DxfSpline& spline)
{
  if (!Shows(spline))
    return;
  EmitDxfSpline(spline, *this);
}

void CDV_DxfReader::AddInsert(const CDV_DxfInsert& insert)
{
  if (!Shows(insert))
    return;
  if (m_pfnInsert)
    m_pfnInsert(insert, m_pUser);
}

void CDV_DxfReader::AddText(const CDV_DxfText& text)
{
  if (!Shows(text))
    return;
  if (m_pfnText)
    m_pfnText(text, m_pUser);
}

void CDV_DxfReader::AddMText(const CDV_DxfMText& text)
{
  if (!Shows(text))
    return;
  if (m_pfnMText)
    m_pfnMText(text, m_pUser);
}

void CDV_DxfReader::AddLeader(const CDV_DxfLeader& leader)
{
  if (!Shows(leader))
    return;
  if (m_pfnLeader)
    m_pfnLeader(leader, m_pUser);
}

bool CDV_DwgReader::Read(const CDV_Path& path)
{
  (void)path;
  m_nEntityCount = 0;
  return false;
}
