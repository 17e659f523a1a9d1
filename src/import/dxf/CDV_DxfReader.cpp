#include "import/dxf/CDV_DxfReader.h"

#include <cmath>

#include "geometry/CDV_ArcFromBulge.h"
#include "import/dxfrw/CDV_DxfEntities.h"
#include "import/dxfrw/CDV_DxfFileReader.h"

namespace {

constexpr double kBulgePi = 3.14159265358979323846;
constexpr double kHalfPi = kBulgePi / 2.0;

}  // namespace

bool CDV_DxfReader::Read(const CDV_Path& path)
{
  m_nEntityCount = 0;
  CDV_DxfFileReader reader(path.GetPathString());
  const bool ok = reader.Read(this, true);
  m_nEntityCount = reader.GetEntityCount();
  return ok;
}

bool CDV_DxfReader::ReadBytes(const char* data, size_t size)
{
  m_nEntityCount = 0;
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

void CDV_DxfReader::AddLine(const CDV_DxfLine& line)
{
  if (m_pfnMoveTo)
    m_pfnMoveTo(m_pUser, line.m_Start.x, line.m_Start.y);
  if (m_pfnLineTo)
    m_pfnLineTo(m_pUser, line.m_End.x, line.m_End.y);
}

void CDV_DxfReader::AddXLine(const CDV_DxfXLine& line)
{
  // A construction line is drawn as one unit of its direction from its base point.
  if (m_pfnMoveTo)
    m_pfnMoveTo(m_pUser, line.m_BasePoint.x, line.m_BasePoint.y);
  if (m_pfnLineTo)
    m_pfnLineTo(m_pUser, line.m_BasePoint.x + line.m_Direction.x, line.m_BasePoint.y + line.m_Direction.y);
}

void CDV_DxfReader::AddArc(const CDV_DxfArc& arc)
{
  if (m_pfnArc)
    m_pfnArc(arc.m_bCounterClockwise ? 1 : 0, 1, m_pUser, arc.m_Center.x, arc.m_Center.y, arc.m_dRadius,
             arc.m_dStartAngle * kBulgePi / 180.0, arc.m_dEndAngle * kBulgePi / 180.0);
}

void CDV_DxfReader::AddCircle(const CDV_DxfCircle& circle)
{
  if (m_pfnCircle)
    m_pfnCircle(m_pUser, circle, circle.m_Center.x, circle.m_Center.y, circle.m_dRadius);
}

void CDV_DxfReader::AddEllipse(const CDV_DxfEllipse& ellipse)
{
  if (m_pfnEllipse)
    m_pfnEllipse(ellipse, m_pUser);
}

void CDV_DxfReader::EmitBulgeSegment(double px, double py, double qx, double qy, double bulge)
{
  CDV_BulgeArc arc;
  if (bulge == 0.0 || !m_pfnCurveTo || !std::isfinite(bulge) || !ArcFromBulge(bulge, px, py, qx, qy, arc))
  {
    if (m_pfnLineTo)
      m_pfnLineTo(m_pUser, qx, qy);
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
    m_pfnCurveTo(m_pUser, sx + k * t1x, sy + k * t1y, ex - k * t2x, ey - k * t2y, ex, ey);
    sx = ex, sy = ey;
    a = b;
  }
}

void CDV_DxfReader::AddLwPolyline(const CDV_DxfLwPolyline& polyline)
{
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
  EmitDxfSpline(spline, *this);
}

void CDV_DxfReader::AddInsert(const CDV_DxfInsert& insert)
{
  if (m_pfnInsert)
    m_pfnInsert(insert, m_pUser);
}

void CDV_DxfReader::AddText(const CDV_DxfText& text)
{
  if (m_pfnText)
    m_pfnText(text, m_pUser);
}

void CDV_DxfReader::AddMText(const CDV_DxfMText& text)
{
  if (m_pfnMText)
    m_pfnMText(text, m_pUser);
}

void CDV_DxfReader::AddLeader(const CDV_DxfLeader& leader)
{
  if (m_pfnLeader)
    m_pfnLeader(leader, m_pUser);
}

bool CDV_DwgReader::Read(const CDV_Path& path)
{
  (void)path;
  m_nEntityCount = 0;
  return false;
}
