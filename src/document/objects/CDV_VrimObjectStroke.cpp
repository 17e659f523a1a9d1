/*
 * Collects pointer positions, scaled by g_dUnitsPerInch, and turns the finished stroke into a
 * shape in one of three ways: a fitted curve for the pencil, an outline traced from nib stamps for
 * the brush and eraser, and a polygon for the lasso. The brush's AddPoint also lays stamps along
 * the stroke, which wait in a pending list. DrawPendingStamps moves them to the drawn list, and
 * the brush's BuildShape reads only that list, so stamps have to be drawn before the shape is
 * built.
 */
#include "document/objects/CDV_VrimObjectStroke.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_CurveFit.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"

namespace
{
constexpr int64_t kMaxRasterSide = 32767;
constexpr double kMaxRasterArea = 64.0 * 1024 * 1024;
// Used both to size the raster and to place its origin in the brush's BuildShape. The two must
// agree, or the traced outline lands beside the stroke.
constexpr double kRasterMargin = 10.0;

// Marks in keep the points between first and last that the tolerance requires; the caller marks
// the two ends. With (0,0), (5,3), (10,0) and tolerance 1, the middle point lies 3 from the chord,
// so it is kept. The order in which ranges are popped doesn't matter, because the result is a set
// of flags.
void SimplifyRange(const std::vector<CDV_Point>& p, size_t first, size_t last, double tolerance,
                   std::vector<bool>& keep)
{
  // Iterative to stay safe on long strokes.
  std::vector<std::pair<size_t, size_t>> stack{{first, last}};
  while (!stack.empty())
  {
    auto [a, b] = stack.back();
    stack.pop_back();
    if (b <= a + 1)
      continue;
    const double dx = p[b].x - p[a].x, dy = p[b].y - p[a].y;
    const double len = std::hypot(dx, dy);
    double worst = -1.0;
    size_t index = a;
    for (size_t i = a + 1; i < b; ++i)
    {
      // Distance from the chord a-b, by cross product over its length. When both ends coincide, as
      // in a closed loop, there is no chord to measure from and the distance to the end point is
      // used instead.
      const double d = len > 0 ? std::fabs((p[i].x - p[a].x) * dy - (p[i].y - p[a].y) * dx) / len
                               : std::hypot(p[i].x - p[a].x, p[i].y - p[a].y);
      if (d > worst)
      {
        worst = d;
        index = i;
      }
    }
    if (worst > tolerance)
    {
      // The farthest point becomes an end of both halves. It lies strictly between a and b, so the
      // ranges shrink and the loop ends.
      keep[index] = true;
      stack.push_back({a, index});
      stack.push_back({index, b});
    }
  }
}
}  // namespace

std::vector<CDV_Point> SimplifyStrokePolyline(const std::vector<CDV_Point>& points, double tolerance)
{
  // Fewer than three points have nothing to drop. Returning here also keeps size() - 1 below from
  // wrapping on an empty list.
  if (points.size() < 3)
    return points;
  std::vector<bool> keep(points.size(), false);
  keep.front() = keep.back() = true;
  SimplifyRange(points, 0, points.size() - 1, tolerance, keep);
  std::vector<CDV_Point> out;
  for (size_t i = 0; i < points.size(); ++i)
    if (keep[i])
      out.push_back(points[i]);
  return out;
}

CDV_StampTracer& GetStampTracer()
{
  // Created on first use, so a tracer can be set during static initialisation. Until one is set
  // the function is empty and tests false, which BuildShape checks before calling it.
  static CDV_StampTracer tracer;
  return tracer;
}

bool ComputeStampRaster(const CDV_Box2d& b, CDV_StampRaster& out)
{
  const double w = (b.maxX + kRasterMargin) - (b.minX - kRasterMargin);
  const double h = (b.maxY + kRasterMargin) - (b.minY - kRasterMargin);
  // Written as negated comparisons so that NaN sizes are refused along with zero and negative
  // ones.
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
    return false;
  // The scale starts at 1 and each limit can only lower it, so small strokes are never enlarged.
  // Bounds 65514 wide and 80 high give w = 65534 and h = 100; the side limit makes the scale 0.5
  // and the raster 32767 by 50.
  double scale = 1.0;
  scale = std::min(scale, double(kMaxRasterSide) / w);
  scale = std::min(scale, double(kMaxRasterSide) / h);
  scale = std::min(scale, std::sqrt(kMaxRasterArea / (w * h)));
  out.m_dScale = scale;
  // The clamp guards against rounding past the side limit, and against a very thin stroke
  // shrinking to zero pixels.
  out.m_nWidth = std::max<int64_t>(1, std::min<int64_t>(kMaxRasterSide, int64_t(std::floor(w * scale))));
  out.m_nHeight = std::max<int64_t>(1, std::min<int64_t>(kMaxRasterSide, int64_t(std::floor(h * scale))));
  return true;
}

// ---------------------------------------------------------------------- freehand

CDV_VrimObjectShapeFreehand::CDV_VrimObjectShapeFreehand()
{
  m_nKind = kVrimKindShape;
}

CDV_VrimObjectShapeFreehand::~CDV_VrimObjectShapeFreehand() = default;

void CDV_VrimObjectShapeFreehand::ReleaseContent()
{
  CDV_VrimObject::ReleaseContent();
}

CDV_VrimObject* CDV_VrimObjectShapeFreehand::NewInstance()
{
  return new CDV_VrimObjectShapeFreehand();
}

bool CDV_VrimObjectShapeFreehand::SetSmoothing(double value)
{
  // Negative values are raised to 0 rather than refused, so the call returns true for them too.
  m_dSmoothing = value < 0 ? 0 : value;
  return true;
}

const CDV_Point* CDV_VrimObjectShapeFreehand::GetLastStrokePoint() const
{
  // The pointer goes into the vector, so the next AddPoint can invalidate it. Null means no point
  // has been recorded.
  return m_vecStrokePoints.empty() ? nullptr : &m_vecStrokePoints.back();
}

void CDV_VrimObjectShapeFreehand::AddPoint(double x, double y)
{
  m_vecStrokePoints.emplace_back(x * g_dUnitsPerInch, y * g_dUnitsPerInch);
}

CDV_VrimObjectShape* CDV_VrimObjectShapeFreehand::BuildShape()
{
  if (m_vecStrokePoints.empty())
    return nullptr;
  auto* shape = new CDV_VrimObjectShape();
  // Points within one internal unit of the line are dropped before fitting. If the fit yields
  // nothing, the shape is still returned, with no subpath.
  const std::vector<CDV_Point> reduced = SimplifyStrokePolyline(m_vecStrokePoints, 1.0);
  CDV_VrimSubpath* fitted = FitFreehandPoints(reduced, m_dSmoothing);
  if (fitted)
    shape->GetOwnPathList().AddSubpath(fitted);
  shape->ReapplyTransform(0);
  return shape;
}

// ---------------------------------------------------------------------- brush

CDV_VrimObjectShapeFreehandBrush::CDV_VrimObjectShapeFreehandBrush() : m_dNibSize(96.0 * g_dUnitsPerInch)
{
  // No nib exists yet, so this call builds one even though the size already equals the initial
  // value.
  SetNib(0, 96);
}

CDV_VrimObjectShapeFreehandBrush::~CDV_VrimObjectShapeFreehandBrush()
{
  delete m_pNib;
}

CDV_VrimObject* CDV_VrimObjectShapeFreehandBrush::NewInstance()
{
  return new CDV_VrimObjectShapeFreehandBrush();
}

bool CDV_VrimObjectShapeFreehandBrush::SetNib(int shape, double size)
{
  return SetNibInternal(shape, size * g_dUnitsPerInch);
}

bool CDV_VrimObjectShapeFreehandBrush::SetNibInternal(int shape, double size)
{
  // An unchanged nib is kept only when one has been built; size is in internal units here.
  if (m_pNib && shape == m_nNibShape && size == m_dNibSize)
    return true;
  m_nNibShape = shape;
  m_dNibSize = size;
  delete m_pNib;
  m_pNib = nullptr;
  if (shape == 0)
  {
    CDV_VrimSubpath circle;
    circle.AddCircle(CDV_Box2d{0, 0, size, size});
    circle.ClosePath();
    // The nib outline lies in the box 0..size, not around a centre, so BuildShape can place it by
    // adding a stamp's minimum corner. This object owns the flattened copy.
    m_pNib = circle.FlattenCurrent(false, 5, 1);
  }
  // Reached for square nibs, and for a circle whose flattening gave nothing. m_pNib is therefore
  // set whenever this method returns, and BuildShape relies on that.
  if (!m_pNib)
  {
    m_pNib = new CDV_VrimSubpath();
    m_pNib->MoveTo(0, 0);
    m_pNib->LineTo(size, 0);
    m_pNib->LineTo(size, size);
    m_pNib->LineTo(0, size);
    m_pNib->ClosePath();
  }
  return true;
}

void CDV_VrimObjectShapeFreehandBrush::AddStamp(double cx, double cy, bool widenBounds)
{
  const double h = m_dNibSize / 2;
  const CDV_Box2d box{cx - h, cy - h, cx - h + m_dNibSize, cy - h + m_dNibSize};
  m_vecPendingStamps.push_back(box);
  if (!widenBounds)
    return;
  // The first box replaces the bounds instead of widening them; otherwise their initial value
  // would be counted as part of the stroke.
  if (!m_bHaveBounds)
  {
    m_rcStampBounds = box;
    m_bHaveBounds = true;
    return;
  }
  m_rcStampBounds.minX = std::min(m_rcStampBounds.minX, box.minX);
  m_rcStampBounds.minY = std::min(m_rcStampBounds.minY, box.minY);
  m_rcStampBounds.maxX = std::max(m_rcStampBounds.maxX, box.maxX);
  m_rcStampBounds.maxY = std::max(m_rcStampBounds.maxY, box.maxY);
}

void CDV_VrimObjectShapeFreehandBrush::AddPoint(double x, double y)
{
  const CDV_Point p(x * g_dUnitsPerInch, y * g_dUnitsPerInch);
  // With bounds kept, only the first point is stamped on its own. Without them, as for the lasso,
  // the first two points each get a single stamp and filling in starts with the third.
  const bool first = m_bKeepBounds ? m_vecStrokePoints.empty() : m_vecStrokePoints.size() < 2;
  if (first)
    AddStamp(p.x, p.y, m_bKeepBounds);
  else
  {
    CDV_Point last = m_vecStrokePoints.back();
    double d = std::hypot(p.x - last.x, p.y - last.y);
    if (d > 0)
    {
      // The floor of half a unit keeps the loop finite in practice for tiny nibs, where a share of
      // the size would approach zero.
      const double step = std::max(0.5, m_dStepShare * m_dNibSize);
      const double ux = (p.x - last.x) / d, uy = (p.y - last.y) / d;
      // Stamps start at the previous point and the new point always gets the last one. With a nib
      // of 100 and share 0.05 the step is 5, so a segment from 0 to 12 is stamped at 0, 5 and 12.
      // A repeated position adds no stamp but is still recorded as a stroke point.
      while (d > step)
      {
        AddStamp(last.x, last.y, m_bKeepBounds);
        d -= step;
        last.x += ux * step;
        last.y += uy * step;
      }
      if (d > 0)
        AddStamp(p.x, p.y, m_bKeepBounds);
    }
  }
  m_vecStrokePoints.push_back(p);
}

void CDV_VrimObjectShapeFreehandBrush::AddStampPaths(CDV_DrawContext& ctx, const std::vector<CDV_Box2d>& stamps)
{
  for (const CDV_Box2d& b : stamps)
  {
    if (m_nNibShape != 0)
      ctx.AddRect(b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY);
    else
      ctx.AddCircle((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, m_dNibSize / 2);
  }
}

void CDV_VrimObjectShapeFreehandBrush::DrawPendingStamps(CDV_DrawContext& ctx)
{
  AddStampPaths(ctx, m_vecPendingStamps);
  ctx.Fill(0);
  // Appending and then clearing makes each stamp count once: the next call draws only what
  // AddPoint has added since.
  m_vecStamps.insert(m_vecStamps.end(), m_vecPendingStamps.begin(), m_vecPendingStamps.end());
  m_vecPendingStamps.clear();
}

CDV_VrimObjectShape* CDV_VrimObjectShapeFreehandBrush::BuildShape()
{
  if (m_vecStamps.empty())
    return nullptr;
  if (m_vecStamps.size() == 1)
  {
    // One stamp needs no tracing: the nib outline is copied to the stamp's corner. For a nib of 10
    // centred on (50,50) the box starts at (45,45), so nib point (10,5) becomes (55,50).
    auto* shape = new CDV_VrimObjectShape();
    const CDV_Box2d& b = m_vecStamps.front();
    auto* outline = new CDV_VrimSubpath();
    for (int i = 0; i < m_pNib->GetPointCount(); ++i)
    {
      const CDV_VrimPathPoint* p = m_pNib->GetPoint(i);
      outline->AppendPoint(new CDV_VrimPathPoint(p->m_dX + b.minX, p->m_dY + b.minY, p->m_nType, p->m_nNodeType));
    }
    outline->ClosePath();
    shape->GetOwnPathList().AddSubpath(outline);
    shape->ReapplyTransform(0);
    return shape;
  }
  // Two or more stamps: the outline is traced from a raster of the stamps, reduced when the
  // stroke is too large for one surface.
  CDV_StampRaster raster;
  if (!ComputeStampRaster(m_rcStampBounds, raster) || !GetStampTracer())
    return nullptr;
  CDV_DrawContext bitmap;
  if (!bitmap.Create(raster.m_nWidth, raster.m_nHeight, 1))
    return nullptr;
  bitmap.Clear();
  const double left = m_rcStampBounds.minX - kRasterMargin;
  const double top = m_rcStampBounds.minY - kRasterMargin;
  bitmap.Save();
  // Stamps stay in internal units while drawing, and a coordinate u lands on pixel (u - left) *
  // scale. The steps after tracing undo exactly this mapping.
  bitmap.Scale(raster.m_dScale, raster.m_dScale);
  bitmap.Translate(-left, -top);
  bitmap.SetColor(0x000000u);
  AddStampPaths(bitmap, m_vecStamps);
  bitmap.Fill(0);
  bitmap.Restore();
  std::unique_ptr<CDV_VrimObject> traced(GetStampTracer()(bitmap, raster.m_nWidth, raster.m_nHeight));
  if (!traced)
    return nullptr;
  // The tracer's result is held by the unique_ptr until it proves to be a shape, so any other
  // object is deleted on return. After release() the caller owns it.
  auto* shape = dynamic_cast<CDV_VrimObjectShape*>(traced.get());
  if (!shape)
    return nullptr;
  traced.release();
  // Back from pixels to stroke position: at scale 0.5, pixel 100 becomes 200 units, and left is
  // then added. Scaling has to come before the move, or the offset would be scaled too.
  if (raster.m_dScale != 1.0)
    shape->Scale(4, 1.0 / raster.m_dScale, 1.0 / raster.m_dScale);
  shape->Translate(4, left / g_dUnitsPerInch, top / g_dUnitsPerInch);
  return shape;
}

// ---------------------------------------------------------------------- eraser

CDV_VrimObjectShapeFreehandErase::CDV_VrimObjectShapeFreehandErase() = default;

CDV_VrimObject* CDV_VrimObjectShapeFreehandErase::NewInstance()
{
  return new CDV_VrimObjectShapeFreehandErase();
}

bool CDV_VrimObjectShapeFreehandErase::SetNib(int shape, int mode, double size)
{
  m_nEraseMode = mode;
  return CDV_VrimObjectShapeFreehandBrush::SetNib(shape, size);
}

void CDV_VrimObjectShapeFreehandErase::AddPoint(double x, double y)
{
  CDV_VrimObjectShapeFreehandBrush::AddPoint(x, y);
  // Half the nib plus a margin of 10 internal units, divided into document units because x and y
  // arrive in those. The box surrounds the newest pointer position.
  const double r = (10.0 + m_dNibSize / 2) / g_dUnitsPerInch;
  m_rcRedraw = CDV_Box2d{x - r, y - r, x + r, y + r};
}

// Hides the brush's method rather than overriding it, so the caller's static type decides which
// one runs. In modes other than 1 the stamp paths are added to the context but not filled here.
void CDV_VrimObjectShapeFreehandErase::DrawPendingStamps(CDV_DrawContext& ctx)
{
  AddStampPaths(ctx, m_vecPendingStamps);
  if (m_nEraseMode == 1)
    ctx.Fill(0);
  m_vecStamps.insert(m_vecStamps.end(), m_vecPendingStamps.begin(), m_vecPendingStamps.end());
  m_vecPendingStamps.clear();
}

// ---------------------------------------------------------------------- lasso

CDV_VrimObjectShapeFreehandLasso::CDV_VrimObjectShapeFreehandLasso()
{
  // Stamps lie twice as far apart as the brush's and do not widen the bounds, which this class's
  // BuildShape never reads.
  m_dStepShare = 0.1;
  m_bKeepBounds = false;
  SetNibInternal(0, 96);
}

CDV_VrimObject* CDV_VrimObjectShapeFreehandLasso::NewInstance()
{
  return new CDV_VrimObjectShapeFreehandLasso();
}

bool CDV_VrimObjectShapeFreehandLasso::SetNib(int shape, double size)
{
  // The size is passed on unscaled, unlike in the brush's SetNib, which multiplies it by
  // g_dUnitsPerInch.
  return SetNibInternal(shape, size);
}

void CDV_VrimObjectShapeFreehandLasso::AddPoint(double x, double y)
{
  CDV_VrimObjectShapeFreehandBrush::AddPoint(x, y);
}

CDV_VrimObjectShape* CDV_VrimObjectShapeFreehandLasso::BuildShape()
{
  if (m_vecStrokePoints.empty())
    return nullptr;
  auto* shape = new CDV_VrimObjectShape();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  // The area comes from the pointer track alone, not from the stamps. Straight lines join the
  // reduced points, with no curve fitting.
  const std::vector<CDV_Point> reduced = SimplifyStrokePolyline(m_vecStrokePoints, 1.0);
  for (size_t i = 0; i < reduced.size(); ++i)
  {
    if (i == 0)
      list.MoveTo(0, reduced[i].x, reduced[i].y);
    else
      list.LineTo(reduced[i].x, reduced[i].y);
  }
  list.EndSubpath(1);
  shape->ReapplyTransform(0);
  return shape;
}
