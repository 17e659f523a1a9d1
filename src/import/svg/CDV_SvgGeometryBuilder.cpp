// The SVG importer's geometry: path segments, arcs as curves, the basic shapes and pictures in
// their boxes.
#include "internal/CDV_SvgGeometryBuilder.h"

#include "CDV_SvgParser.h"
#include "internal/CDV_SvgImportSupport.h"
#include "internal/CDV_SvgStyleResolver.h"

#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPointBlocks.h"
#include "image/CDV_Image.h"
#include "import/CDV_ImportedTree.h"

#include <algorithm>
#include <cmath>

using namespace svgimport;

namespace {

constexpr double kKappa = 0.5522847498308;

// A new point of the import: from the run's blocks, or a point of its own outside a run.
CDV_VrimPathPoint* NewPoint(CDV_VrimPathPointBlocks* blocks, double x, double y, int64_t type)
{
  return blocks ? blocks->Make(x, y, type) : new CDV_VrimPathPoint(x, y, type, 0);
}

// What CDV_VrimPathList::MoveTo(2, x, y), LineTo and CurveTo do, with the points made by NewPoint;
// the new subpath's list of points has room for `capacity` points (none made ahead for 0).
void AddMove(CDV_VrimPathList& list, CDV_VrimPathPointBlocks* blocks, double x, double y, size_t capacity = 0)
{
  list.BeginSubpathAt(NewPoint(blocks, x, y, CDV_VrimPathPoint::kAnchor), 2, capacity);
}

void AddLine(CDV_VrimPathList& list, CDV_VrimPathPointBlocks* blocks, double x, double y)
{
  CDV_VrimSubpath* subpath = list.GetCurrentSubpath();
  if (!subpath)
    AddMove(list, blocks, x, y);
  else if (!subpath->m_vecPoints.empty())
    subpath->AppendPolylinePoint(NewPoint(blocks, x, y, CDV_VrimPathPoint::kAnchor));
}

void AddCurve(CDV_VrimPathList& list, CDV_VrimPathPointBlocks* blocks, double x1, double y1, double x2, double y2,
              double x, double y)
{
  CDV_VrimSubpath* subpath = list.GetCurrentSubpath();
  if (!subpath || subpath->m_vecPoints.empty())
    return;
  subpath->AppendCurvePoints(NewPoint(blocks, x1, y1, CDV_VrimPathPoint::kControl),
                             NewPoint(blocks, x2, y2, CDV_VrimPathPoint::kControl),
                             NewPoint(blocks, x, y, CDV_VrimPathPoint::kAnchor));
}

// The shape's path list when its path has a current point (a curve or an arc starts there), with
// that point; else null (no shape, or no segment yet), and the segment is left out.
CDV_VrimPathList* ListWithCurrentPoint(CDV_VrimObject* shape, double& x0, double& y0)
{
  if (!shape)
    return nullptr;
  CDV_VrimPathList& list = shape->GetOwnPathList();
  return list.GetCurrentPoint(&x0, &y0) ? &list : nullptr;
}

// Applies the style when the outline is done: a pattern fill is laid out over its bounds.
struct StyleAtEnd
{
  CDV_SvgStyleResolver& style;
  ~StyleAtEnd() { style.ApplyStyle(); }
};

}  // namespace

CDV_SvgGeometryBuilder::CDV_SvgGeometryBuilder(SDV_SvgImportContext& context, CDV_SvgStyleResolver& style,
                                               CDV_SvgCallbacks& walk)
    : m_ctx(context), m_style(style), m_walk(walk)
{
}

void CDV_SvgGeometryBuilder::MoveTo(double x, double y)
{
  MoveToWithRoom(x, y, 0);
}

void CDV_SvgGeometryBuilder::MoveToWithRoom(double x, double y, int64_t points)
{
  if (!m_ctx.m_pCurrentShape)
  {
    m_walk.BeginShape(nullptr, SvgStyleRecord());
    if (!m_ctx.m_pCurrentShape)
      return;
  }
  // Room for the first point, the points to come and the closing one, made with the subpath; a
  // hint, so it stays within reason.
  const size_t capacity = points > 0 ? static_cast<size_t>(std::min<int64_t>(points, 4096)) + 2 : 0;
  AddMove(m_ctx.m_pCurrentShape->GetOwnPathList(), m_ctx.m_pPointBlocks, x, y, capacity);
}

void CDV_SvgGeometryBuilder::LineTo(double x, double y)
{
  if (m_ctx.m_pCurrentShape)
    AddLine(m_ctx.m_pCurrentShape->GetOwnPathList(), m_ctx.m_pPointBlocks, x, y);
}

void CDV_SvgGeometryBuilder::CurveTo(double x1, double y1, double x2, double y2, double x, double y)
{
  if (m_ctx.m_pCurrentShape)
    AddCurve(m_ctx.m_pCurrentShape->GetOwnPathList(), m_ctx.m_pPointBlocks, x1, y1, x2, y2, x, y);
}

void CDV_SvgGeometryBuilder::QuadTo(double x1, double y1, double x, double y)
{
  double x0 = 0, y0 = 0;
  CDV_VrimPathList* list = ListWithCurrentPoint(m_ctx.m_pCurrentShape, x0, y0);
  if (!list)
    return;
  // The cubic with the same curve.
  AddCurve(*list, m_ctx.m_pPointBlocks, x0 + 2.0 / 3 * (x1 - x0), y0 + 2.0 / 3 * (y1 - y0), x + 2.0 / 3 * (x1 - x),
           y + 2.0 / 3 * (y1 - y), x, y);
}

void CDV_SvgGeometryBuilder::ClosePath()
{
  if (m_ctx.m_pCurrentShape)
    m_ctx.m_pCurrentShape->GetOwnPathList().EndSubpath(1);
}

void CDV_SvgGeometryBuilder::ArcTo(int largeArc, int sweep, double rx, double ry, double rotation, double x, double y)
{
  double x0 = 0, y0 = 0;
  CDV_VrimPathList* list = ListWithCurrentPoint(m_ctx.m_pCurrentShape, x0, y0);
  if (!list)
    return;
  // The endpoints meet: no arc. A zero radius: a straight line.
  if (x0 == x && y0 == y)
    return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry))
  {
    AddLine(*list, m_ctx.m_pPointBlocks, x, y);
    return;
  }
  const double phi = rotation * kPi / 180.0;
  const double cp = std::cos(phi), sp = std::sin(phi);
  const double hx = (x0 - x) / 2, hy = (y0 - y) / 2;
  const double x1p = cp * hx + sp * hy;
  const double y1p = -sp * hx + cp * hy;
  const double lambda = (x1p / rx) * (x1p / rx) + (y1p / ry) * (y1p / ry);
  if (lambda > 1)
  {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  // Both end points in the unit-circle space of the ellipse.
  auto toUnit = [&](double px, double py, double& ux, double& uy) {
    ux = (cp * px + sp * py) / rx;
    uy = (-sp * px + cp * py) / ry;
  };
  double ax, ay, bx, by;
  toUnit(x0, y0, ax, ay);
  toUnit(x, y, bx, by);
  const double dx = bx - ax, dy = by - ay;
  const double d2 = dx * dx + dy * dy;
  if (d2 == 0)
    return;
  double s = std::sqrt(std::max(0.0, 1.0 / d2 - 0.25));
  if ((largeArc != 0) == (sweep != 0))
    s = -s;
  const double cx = (ax + bx) / 2 - s * dy;
  const double cy = (ay + by) / 2 + s * dx;
  const double theta1 = std::atan2(ay - cy, ax - cx);
  double delta = std::atan2(by - cy, bx - cx) - theta1;
  if (sweep && delta < 0)
    delta += 2 * kPi;
  else if (!sweep && delta > 0)
    delta -= 2 * kPi;
  // Coordinates so far apart against the radii that the centre overflows: a straight line.
  if (!std::isfinite(delta))
  {
    AddLine(*list, m_ctx.m_pPointBlocks, x, y);
    return;
  }
  const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (kPi / 2 + 0.001))));
  auto toUser = [&](double ux, double uy, double& px, double& py) {
    px = rx * cp * ux - ry * sp * uy;
    py = rx * sp * ux + ry * cp * uy;
  };
  for (int i = 0; i < n; ++i)
  {
    const double t0 = theta1 + i * delta / n;
    const double t1 = theta1 + (i + 1) * delta / n;
    const double seg = t1 - t0;
    const double t = 8.0 / 3.0 * std::sin(seg / 4) * std::sin(seg / 4) / std::sin(seg / 2);
    const double c0x = std::cos(t0), c0y = std::sin(t0);
    const double c1x = std::cos(t1), c1y = std::sin(t1);
    double p1x, p1y, p2x, p2y, p3x, p3y;
    toUser(cx + c0x - t * c0y, cy + c0y + t * c0x, p1x, p1y);
    toUser(cx + c1x + t * c1y, cy + c1y - t * c1x, p2x, p2y);
    toUser(cx + c1x, cy + c1y, p3x, p3y);
    if (i == n - 1)
    {
      p3x = x;
      p3y = y;
    }
    AddCurve(*list, m_ctx.m_pPointBlocks, p1x, p1y, p2x, p2y, p3x, p3y);
  }
}

void CDV_SvgGeometryBuilder::EndPath()
{
  // The outline a text follows takes no style: it is the text's guide.
  if (m_ctx.m_pCurrentShape && m_ctx.m_pCurrentShape == m_ctx.m_pPathGuide)
    return;
  m_style.ApplyStyle();
}

void CDV_SvgGeometryBuilder::Line(const CDV_SvgLength& x1, const CDV_SvgLength& y1, const CDV_SvgLength& x2,
                                  const CDV_SvgLength& y2)
{
  if (!m_ctx.m_pCurrentShape)
    return;
  MoveTo(m_ctx.ToUserUnits(x1), m_ctx.ToUserUnits(y1));
  LineTo(m_ctx.ToUserUnits(x2), m_ctx.ToUserUnits(y2));
  m_style.ApplyStyle();
}

void CDV_SvgGeometryBuilder::Ellipse(const CDV_SvgLength& cxl, const CDV_SvgLength& cyl, const CDV_SvgLength& rxl,
                                     const CDV_SvgLength& ryl)
{
  if (!m_ctx.m_pCurrentShape)
    return;
  StyleAtEnd styleAtEnd{m_style};
  const double cx = m_ctx.ToUserUnits(cxl), cy = m_ctx.ToUserUnits(cyl), rx = m_ctx.ToUserUnits(rxl),
               ry = m_ctx.ToUserUnits(ryl);
  if (rx <= 0 || ry <= 0)
    return;
  const double kx = rx * kKappa, ky = ry * kKappa;
  CDV_VrimPathList& list = m_ctx.m_pCurrentShape->GetOwnPathList();
  list.MoveTo(2, cx - rx, cy);
  list.CurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  list.CurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  list.CurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  list.CurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  list.EndSubpath(1);
}

void CDV_SvgGeometryBuilder::Rect(const CDV_SvgLength& xl, const CDV_SvgLength& yl, const CDV_SvgLength& wl,
                                  const CDV_SvgLength& hl, const CDV_SvgLength& rxl, const CDV_SvgLength& ryl)
{
  if (!m_ctx.m_pCurrentShape)
    return;
  StyleAtEnd styleAtEnd{m_style};
  const double w = m_ctx.ToUserUnits(wl), h = m_ctx.ToUserUnits(hl);
  const double x = m_ctx.ToUserUnits(xl), y = m_ctx.ToUserUnits(yl);
  const double rx = m_ctx.ToUserUnits(rxl), ry = m_ctx.ToUserUnits(ryl);
  // A rect without a positive width and height draws nothing (not a line to cut).
  if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)))
    return;
  CDV_VrimPathList& list = m_ctx.m_pCurrentShape->GetOwnPathList();
  if (rx == 0 && ry == 0)
  {
    AddRectangle(list, x, y, w, h);
    return;
  }
  CDV_Box2d box;
  box.minX = x;
  box.minY = y;
  box.maxX = x + w;
  box.maxY = y + h;
  list.AddRoundedRectangle(box, rx, ry);
}

void CDV_SvgGeometryBuilder::Image(const uint8_t* pixels, uint32_t pixelWidth, uint32_t pixelHeight,
                                   const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                                   const CDV_SvgLength& height)
{
  if (!pixels || pixelWidth == 0 || pixelHeight == 0 || !m_ctx.m_pCurrentGroup)
    return;
  CDV_Image picture;
  if (!picture.Create(pixelWidth, pixelHeight, 32, const_cast<uint8_t*>(pixels), true))
    return;
  // The pictures of this import go to a folder of its own, made at the first picture.
  if (!m_ctx.m_pPictureFolder)
    m_ctx.m_pPictureFolder = std::make_unique<CDV_ImportPictureFolder>();
  auto* image = new CDV_VrimObjectImage();
  image->SetFromImage(picture, 1);
  if (!m_ctx.m_matrixStack.empty())
  {
    const Matrix place{m_ctx.ToUserUnits(width) / pixelWidth,
                       0,
                       0,
                       0,
                       m_ctx.ToUserUnits(height) / pixelHeight,
                       0,
                       m_ctx.ToUserUnits(x),
                       m_ctx.ToUserUnits(y),
                       1};
    const Matrix m = Multiply(place, m_ctx.m_matrixStack.back());
    if (!IsFiniteMatrix(m))
    {
      delete image;
      return;
    }
    BakeImportedMatrix(image, m.data());
  }
  m_ctx.m_pCurrentGroup->AddChild(image);
}
