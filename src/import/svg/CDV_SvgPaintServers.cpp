// The SVG importer's paint servers: gradient fills, and pattern paints laid out over their shapes
// as the program's pattern fills or, where those cannot carry them, as tiles.
#include "internal/CDV_SvgPaintServers.h"

#include "CDV_SvgParser.h"
#include "CDV_VrimObjectImporterSvg.h"
#include "internal/CDV_SvgImportSupport.h"

#include "document/fills/CDV_VrimGradient.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "image/CDV_Image.h"
#include "import/CDV_ImportedTree.h"
#include "ui/CDV_DrawContext.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <set>

#include <cairo.h>

using namespace svgimport;

CDV_SvgPaintServers::CDV_SvgPaintServers(SDV_SvgImportContext& context) : m_ctx(context) {}

CDV_SvgPaintServers::~CDV_SvgPaintServers() = default;

void CDV_SvgPaintServers::Reset()
{
  m_pendingPatterns.clear();
  m_patternFills.clear();
}

void CDV_SvgPaintServers::FinishShape(CDV_VrimObject* shape, bool drawn, std::vector<CDV_VrimObject*>& companions)
{
  const auto patterns = m_pendingPatterns.find(shape);
  if (patterns == m_pendingPatterns.end())
    return;
  std::vector<SDV_SvgPatternPaint> paints = std::move(patterns->second);
  m_pendingPatterns.erase(patterns);
  if (drawn)
  {
    RefreshImportedBounds(shape);
    for (const SDV_SvgPatternPaint& paint : paints)
      FinishPatternPaint(shape, paint, companions);
  }
}

void CDV_SvgPaintServers::ApplyGradientFill(const SDV_SvgImportStyle& s)
{
  const SvgElement* element = s.m_fill.m_pElement;
  if (!element || element->m_nKind != kDV_SvgKindGradient)
    return;
  const SvgGradient& source = element->Gradient();
  if (source.m_nType != 0 && source.m_nType != 1)
    return;
  const CDV_SvgMatrix& gm = source.m_matrix;
  auto map = [&](int ix, int iy) {
    double x = 0, y = 0;
    gm.Apply(source.m_coords[ix].m_dValue, source.m_coords[iy].m_dValue, x, y);
    return CDV_Point(x, y);
  };
  CDV_VrimGradient gradient;
  gradient.ClearStops();
  gradient.SetKind(source.m_nType);
  if (source.m_nType == 0)
  {
    const CDV_Point a = map(0, 1), b = map(2, 3);
    gradient.SetLinearPoints(a.x, a.y, b.x, b.y);
  }
  else
  {
    // The focus as a circle of radius 0, then the outer circle; its radius is not mapped.
    const CDV_Point focus = map(3, 4), centre = map(0, 1);
    const double r = source.m_coords[2].m_dValue;
    for (int i = 0; i < 3; ++i)
    {
      CDV_Point* pts = i == 0 ? gradient.m_ptOrigin : i == 1 ? gradient.m_ptBase : gradient.m_ptDraw;
      CDV_Point* rad = i == 0 ? gradient.m_ptOriginRadius : i == 1 ? gradient.m_ptBaseRadius : gradient.m_ptDrawRadius;
      pts[0] = focus;
      rad[0] = focus;
      pts[1] = centre;
      rad[1] = CDV_Point(centre.x + r, centre.y);
    }
  }
  for (const SvgGradientStop& stop : source.m_stops)
    gradient.SetStop(ColorOf(stop.m_color.m_nValue), static_cast<float>(stop.m_dOffset),
                     static_cast<float>(stop.m_dOpacity));
  // The shape's points are baked with the element's matrix at its end; its gradient follows now.
  if (!m_ctx.m_matrixStack.empty())
    TransformGradientPoints(&gradient, m_ctx.m_matrixStack.back());
  m_ctx.m_pCurrentShape->SetFillType(3);
  m_ctx.m_pCurrentShape->SetGradient(&gradient, nullptr);
  ++m_ctx.m_nGradientFills;
}

namespace {

// SVG's matrix in the importer's row form.
Matrix FromSvg(const CDV_SvgMatrix& m)
{
  return {m.a, m.b, 0, m.c, m.d, 0, m.e, m.f, 1};
}

Matrix Translation(double x, double y)
{
  return {1, 0, 0, 0, 1, 0, x, y, 1};
}

Matrix Scaling(double x, double y)
{
  return {x, 0, 0, 0, y, 0, 0, 0, 1};
}

cairo_matrix_t ToCairo(const Matrix& m)
{
  cairo_matrix_t c;
  cairo_matrix_init(&c, m[0], m[1], m[3], m[4], m[6], m[7]);
  return c;
}

// A pattern's attributes, each from the pattern itself or else the first one along its href
// chain that gives it; its children from the first one that has any.
struct ResolvedPattern
{
  CDV_SvgLength lengths[4];
  int units = 1;  // 0 userSpaceOnUse, 1 objectBoundingBox
  int contentUnits = 0;
  CDV_SvgMatrix matrix;
  bool hasViewBox = false;
  double viewBox[4] = {0, 0, 0, 0};
  uint8_t align = kDV_SvgAlignViewBoxOnly;
  bool alignGiven = false;
  const SvgElement* content = nullptr;
};

ResolvedPattern ResolvePattern(const CDV_SvgParser& parser, const SvgElement& pattern)
{
  ResolvedPattern r;
  for (int i = 0; i < 4; ++i)
    r.lengths[i] = CDV_SvgLength{0.0, kDV_SvgUnitPx, i % 2 == 0 ? kDV_SvgAxisHorizontal : kDV_SvgAxisVertical};
  uint32_t taken = 0;
  std::set<const SvgElement*> seen;
  const SvgElement* p = &pattern;
  while (p && p->m_nKind == kDV_SvgKindPattern && seen.insert(p).second && seen.size() <= 64)
  {
    const SvgPatternDef& def = p->Pattern();
    const uint32_t fresh = def.m_nGiven & ~taken;
    for (int i = 0; i < 4; ++i)
      if (fresh & (kDV_SvgPatternGivesX << i))
        r.lengths[i] = p->m_lengths[i];
    if (fresh & kDV_SvgPatternGivesUnits)
      r.units = def.m_nPatternUnits;
    if (fresh & kDV_SvgPatternGivesContentUnits)
      r.contentUnits = def.m_nContentUnits;
    if (fresh & kDV_SvgPatternGivesTransform)
      r.matrix = def.m_matrix;
    if (fresh & kDV_SvgPatternGivesViewBox)
    {
      r.hasViewBox = true;
      for (int i = 0; i < 4; ++i)
        r.viewBox[i] = p->m_container.m_viewBox[i];
    }
    if (fresh & kDV_SvgPatternGivesAspectRatio)
    {
      r.align = def.m_nAspect;
      r.alignGiven = true;
    }
    taken |= def.m_nGiven;
    if (!r.content && def.m_pContent && !def.m_pContent->m_container.m_children.empty())
      r.content = p;
    if (def.m_href.size() < 2)
      break;
    p = CDV_SvgParser::FindElement(parser.GetContext(), def.m_href.substr(1));
  }
  if (!r.alignGiven)
    ReadSvgAspectRatio(nullptr, r.align);
  return r;
}

// The most copies of the pattern's content one tile picture draws, and the most tiles made as
// objects where the program's pattern fill cannot carry a pattern.
constexpr int kMaxPictureCopies = 4096;

// The cut actions of a shape: cut (and printed), and cut only (the outline of a pattern's tiles).
constexpr int kCutAction = 0;
constexpr int kCutOnlyAction = 3;

}  // namespace

bool CDV_SvgPaintServers::PreparePatternPaint(const SvgPaint& paint, bool stroke)
{
  CDV_VrimObject* shape = m_ctx.m_pCurrentShape;
  const SvgElement* pattern = paint.m_pElement;
  if (!m_ctx.m_pParser || !shape || !pattern || pattern->m_nKind != kDV_SvgKindPattern || !pattern->HasId() ||
      !CDV_SvgParser::FindElement(m_ctx.m_pParser->GetContext(), pattern->GetId()))
    return false;
  const ResolvedPattern r = ResolvePattern(*m_ctx.m_pParser, *pattern);
  if (!r.content)
    return false;
  // The painted object's bounding box, in its user space; a text run's points are on the page
  // already.
  const bool baked = m_ctx.m_shapeStack.empty() || m_ctx.m_shapeStack.back() != shape;
  const Matrix ctm = baked || m_ctx.m_matrixStack.empty() ? Identity() : m_ctx.m_matrixStack.back();
  RefreshImportedBounds(shape);
  const CDV_Box2d b = shape->GetBounds();
  const double bw = b.maxX - b.minX, bh = b.maxY - b.minY;
  // The tile in the pattern's space.
  double tile[4];
  for (int i = 0; i < 4; ++i)
  {
    const CDV_SvgLength& l = r.lengths[i];
    if (r.units == 1)
    {
      const double share = l.m_nUnit == kDV_SvgUnitPercent ? l.m_dValue / 100 : l.m_dValue;
      tile[i] = i == 0 ? b.minX + share * bw : i == 1 ? b.minY + share * bh : share * (i == 2 ? bw : bh);
    }
    else
      tile[i] = m_ctx.ToUserUnits(l);
  }
  // A tile without area paints nothing (SVG's rule), as does a box without area measured in it.
  if (!(tile[2] > 0) || !(tile[3] > 0) || !std::isfinite(tile[0]) || !std::isfinite(tile[1]) ||
      !std::isfinite(tile[2]) || !std::isfinite(tile[3]))
    return false;
  if ((r.units == 1 || (r.contentUnits == 1 && !r.hasViewBox)) && (!(bw > 0) || !(bh > 0)))
    return false;
  // The content's space: the viewBox fitted into the tile, else the box's size as its unit
  // (objectBoundingBox content), else user units; from the tile's corner.
  Matrix content = Identity();
  if (r.hasViewBox)
  {
    double sx = 1, sy = 1, tx = 0, ty = 0;
    if (!SvgViewBoxTransform(r.viewBox, r.align, tile[2], tile[3], sx, sy, tx, ty))
      return false;
    content = {sx, 0, 0, 0, sy, 0, tx, ty, 1};
  }
  else if (r.contentUnits == 1)
    content = Scaling(bw, bh);
  content = Multiply(content, Translation(tile[0], tile[1]));

  // The content drawn once, in its own space: the template.
  CDV_VrimObject* templ = m_ctx.FindDefinitionGroup(pattern->GetId(), false);
  std::shared_ptr<CDV_VrimObject> owned;
  if (!templ)
  {
    // Walk the pattern's content now, in its own space: the matrices of the element being
    // painted are set aside meanwhile.
    std::vector<Matrix> matrices;
    matrices.swap(m_ctx.m_matrixStack);
    std::vector<CDV_VrimObject*> groups;
    groups.swap(m_ctx.m_groupStack);
    std::vector<SDV_SvgImportStyle> styles(1);
    styles.swap(m_ctx.m_styleStack);
    std::vector<CDV_VrimObject*> shapes;
    shapes.swap(m_ctx.m_shapeStack);
    CDV_VrimObject* current = m_ctx.m_pCurrentGroup;
    m_ctx.m_pCurrentGroup = nullptr;
    m_ctx.PushMode(1);
    m_ctx.m_pParser->WalkElement(*CDV_SvgParser::FindElement(m_ctx.m_pParser->GetContext(), pattern->GetId()));
    m_ctx.PopMode();
    m_ctx.m_matrixStack.swap(matrices);
    m_ctx.m_groupStack.swap(groups);
    m_ctx.m_styleStack.swap(styles);
    m_ctx.m_shapeStack.swap(shapes);
    m_ctx.m_pCurrentGroup = current;
    m_ctx.m_pCurrentShape = shape;
    owned.reset(m_ctx.FindDefinitionGroup(pattern->GetId(), true));
    templ = owned.get();
  }
  if (!templ)
    return false;
  RefreshImportedBounds(templ);
  // Content that draws nothing paints nothing.
  if (templ->GetChildCount() == 0)
    return false;
  SDV_SvgPatternPaint p;
  p.toPage = Multiply(FromSvg(r.matrix), ctm);
  p.content = content;
  for (int i = 0; i < 4; ++i)
    p.tile[i] = tile[i];
  p.templ = templ;
  p.owned = owned;
  p.id = pattern->GetId();
  p.stroke = stroke;
  if (stroke)
  {
    if (baked)
      return false;
    const SDV_SvgImportStyle* s = m_ctx.TopStyle();
    const double scale = std::sqrt(std::fabs(ctm[0] * ctm[4] - ctm[1] * ctm[3]));
    p.strokeWidth = (s ? m_ctx.ToUserUnits(s->m_strokeWidth) : 1.0) * scale;
    p.strokeOpacity = s ? std::max(0.0, s->m_dStrokeOpacity) : 1.0;
    if (s)
    {
      p.lineCap = s->m_nLineCap;
      p.lineJoin = s->m_nLineJoin;
      p.miterLimit = s->m_dMiterLimit;
    }
    if (!(p.strokeWidth > 0) || !std::isfinite(p.strokeWidth))
      return false;
  }
  if (!IsFiniteMatrix(p.toPage) || !IsFiniteMatrix(p.content))
    return false;
  if (baked)
  {
    std::vector<CDV_VrimObject*> companions;
    FinishPatternPaint(shape, p, companions);
    for (CDV_VrimObject* c : companions)
      delete c;
  }
  else
    m_pendingPatterns[shape].push_back(std::move(p));
  return true;
}

void CDV_SvgPaintServers::FinishPatternPaint(CDV_VrimObject* shape, const SDV_SvgPatternPaint& p,
                                             std::vector<CDV_VrimObject*>& companions)
{
  CDV_VrimObject* owner = shape;
  if (p.stroke)
  {
    // The document model has no pattern strokes: the stroke's outline becomes an object of its
    // own that the pattern fills, drawn but never cut (the shape's outline stays the cut line).
    owner = MakeStrokeOutline(shape, p);
    if (!owner)
      return;
    owner->SetCutDrawType(9);
    owner->SetStrokeType(0);
    owner->SetStrokeColor(White());
    owner->SetFillAlpha(p.strokeOpacity);
    shape->SetStrokeType(0);
  }
  RefreshImportedBounds(owner);
  if (ApplyPatternAsFill(p, owner))
  {
    if (p.stroke)
      companions.push_back(owner);
    return;
  }
  // Where the program's pattern fill cannot carry the pattern: the tiles, clipped by the owner.
  CDV_VrimObject* tiles = MakePatternTiles(p, owner);
  if (!tiles)
  {
    if (p.stroke)
      delete owner;
    return;
  }
  tiles->SetClip(1);
  if (p.stroke)
  {
    tiles->AddChild(owner);
    companions.push_back(tiles);
    return;
  }
  // The tiles take the shape's place; the shape joins them as their last child when it ends. It
  // is their cut line: cut, never printed (a shape that is not cut stays so).
  SDV_SvgImportContext::PendingParent* pending = m_ctx.FindPendingParent(shape);
  if (!pending || !pending->second)
  {
    delete tiles;
    return;
  }
  int action = 0;
  shape->GetCutDrawType(action);
  if (action == kCutAction)
    shape->SetCutDrawType(kCutOnlyAction);
  pending->second->AddChild(tiles);
  pending->second = tiles;
}

CDV_VrimObject* CDV_SvgPaintServers::MakeStrokeOutline(CDV_VrimObject* shape, const SDV_SvgPatternPaint& paint)
{
  // The stroke as polygons of one orientation filled by the non-zero rule: a quadrilateral for
  // each flattened segment, a wedge at each corner by the join (mitred within the miter limit,
  // else bevelled; round) and the ends by the cap (butt, square, round). Their union is the
  // stroked area. Dashes are not followed.
  CDV_VrimPathList& list = shape->GetOwnPathList();
  CDV_VrimObject* out = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& target = out->GetOwnPathList();
  const double half = paint.strokeWidth / 2;
  auto polygon = [&](std::vector<CDV_Point> pts) {
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i)
    {
      const CDV_Point& a = pts[i];
      const CDV_Point& c = pts[(i + 1) % pts.size()];
      area += a.x * c.y - c.x * a.y;
    }
    if (!(std::fabs(area) > 1e-12))
      return;
    if (area < 0)
      std::reverse(pts.begin(), pts.end());
    target.MoveTo(2, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i)
      target.LineTo(pts[i].x, pts[i].y);
    target.EndSubpath(1);
  };
  // A disc of the stroke's half width: a polygon of 48 sides whose edges touch the circle.
  constexpr int kDiscSides = 48;
  auto disc = [&](const CDV_Point& c) {
    std::vector<CDV_Point> pts;
    const double r = half / std::cos(kPi / kDiscSides);
    for (int i = 0; i < kDiscSides; ++i)
    {
      const double a = 2 * kPi * i / kDiscSides;
      pts.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
    polygon(std::move(pts));
  };
  // Curves become segments a quarter of the half width long, at most some 20,000 across the
  // shape.
  RefreshImportedBounds(shape);
  const CDV_Box2d box = shape->GetBounds();
  const double step = std::max({0.05, half / 4, std::hypot(box.maxX - box.minX, box.maxY - box.minY) / 20000});
  int64_t made = 0;
  for (int64_t i = 0; i < list.GetSubpathCount() && made < 200000; ++i)
  {
    CDV_VrimSubpath* sub = list.GetSubpath(i);
    if (!sub || sub->GetPointCount() < 2)
      continue;
    std::unique_ptr<CDV_VrimSubpath> flat(sub->FlattenCurrent(false, std::isfinite(step) ? step : 1.0, 1.0));
    if (!flat)
      continue;
    std::vector<CDV_Point> pts;
    for (int k = 0; k < flat->GetPointCount(); ++k)
    {
      const CDV_VrimPathPoint* q = flat->GetPoint(k);
      const CDV_Point pt(q->m_dX, q->m_dY);
      if (pts.empty() || std::hypot(pt.x - pts.back().x, pt.y - pts.back().y) > 1e-9)
        pts.push_back(pt);
    }
    const bool closed = sub->m_bClosed;
    if (closed && pts.size() > 2 && std::hypot(pts.front().x - pts.back().x, pts.front().y - pts.back().y) <= 1e-9)
      pts.pop_back();
    const size_t n = pts.size();
    if (n < 2)
      continue;
    const size_t segments = closed ? n : n - 1;
    auto direction = [&](size_t s) {
      const CDV_Point& a = pts[s];
      const CDV_Point& c = pts[(s + 1) % n];
      const double len = std::hypot(c.x - a.x, c.y - a.y);
      return CDV_Point((c.x - a.x) / len, (c.y - a.y) / len);
    };
    auto normal = [&](size_t s) {
      const CDV_Point d = direction(s);
      return CDV_Point(-d.y * half, d.x * half);
    };
    for (size_t s = 0; s < segments; ++s, ++made)
    {
      CDV_Point a = pts[s];
      CDV_Point c = pts[(s + 1) % n];
      // Square ends reach half the width past the ends of an open subpath.
      if (!closed && paint.lineCap == 2)
      {
        const CDV_Point d = direction(s);
        if (s == 0)
          a = CDV_Point(a.x - d.x * half, a.y - d.y * half);
        if (s + 1 == segments)
          c = CDV_Point(c.x + d.x * half, c.y + d.y * half);
      }
      const CDV_Point nv = normal(s);
      polygon({CDV_Point(a.x + nv.x, a.y + nv.y), CDV_Point(c.x + nv.x, c.y + nv.y), CDV_Point(c.x - nv.x, c.y - nv.y),
               CDV_Point(a.x - nv.x, a.y - nv.y)});
    }
    if (!closed && paint.lineCap == 1)
    {
      disc(pts.front());
      disc(pts.back());
    }
    // The corners between segments.
    for (size_t s = 0; s + (closed ? 0 : 1) < segments; ++s)
    {
      const size_t next = (s + 1) % segments;
      const CDV_Point& v = pts[(s + 1) % n];
      if (paint.lineJoin == 2)
      {
        disc(v);
        continue;
      }
      const CDV_Point n1 = normal(s), n2 = normal(next);
      const double turn = n1.x * n2.y - n1.y * n2.x;
      if (std::fabs(turn) < 1e-12 * half * half)
        continue;
      // The outer side is the one the path turns away from.
      const double side = turn > 0 ? -1.0 : 1.0;
      const CDV_Point p1(v.x + side * n1.x, v.y + side * n1.y), p2(v.x + side * n2.x, v.y + side * n2.y);
      // The miter's length over the stroke's width: 1 / sin(half the angle between the segments).
      const double cosHalf = std::sqrt(std::max(0.0, (1 + (n1.x * n2.x + n1.y * n2.y) / (half * half)) / 2));
      const double miterRatio = cosHalf > 0 ? 1 / cosHalf : 1e300;
      if (paint.lineJoin == 1 && miterRatio <= paint.miterLimit)
      {
        const CDV_Point mid((p1.x + p2.x) / 2 - v.x, (p1.y + p2.y) / 2 - v.y);
        const double ml = std::hypot(mid.x, mid.y);
        if (ml > 0)
        {
          const double reach = half * miterRatio;
          const CDV_Point tip(v.x + mid.x / ml * reach, v.y + mid.y / ml * reach);
          polygon({v, p1, tip, p2});
          continue;
        }
      }
      polygon({v, p1, p2});
    }
  }
  if (target.GetSubpathCount() == 0)
  {
    delete out;
    return nullptr;
  }
  out->SetFillRule(1);  // the object's non-zero winding
  out->SetFillType(1);
  out->SetName(shape->m_strName.GetBuffer() ? shape->m_strName.GetBuffer() : "");
  return out;
}

bool CDV_SvgPaintServers::ApplyPatternAsFill(const SDV_SvgPatternPaint& p, CDV_VrimObject* owner)
{
  // The program's pattern fill: one picture repeated on a grid of tiles that may be turned and
  // skewed. It carries any pattern whose tiles it can lay out: the tile's two sides
  // on the page are a basis of the grid, reduced so that its skew is one the fill takes; the
  // picture holds the pattern's drawing over that tile. Without pattern objects in the program
  // (a build without them) there is no such fill.
  if (!GetObjectHooks().newPatternObject)
    return false;
  const double upiX = m_ctx.m_unitsPerInchX, upiY = m_ctx.m_unitsPerInchY;
  const Matrix toInches = Multiply(p.toPage, Scaling(1 / upiX, 1 / upiY));
  auto apply = [](const Matrix& m, double x, double y) { return MapPoint(m, CDV_Point(x, y)); };
  const CDV_Point p0 = apply(toInches, p.tile[0], p.tile[1]);
  const CDV_Point e1 = apply(toInches, p.tile[0] + p.tile[2], p.tile[1]);
  const CDV_Point e2 = apply(toInches, p.tile[0], p.tile[1] + p.tile[3]);
  const CDV_Point a1(e1.x - p0.x, e1.y - p0.y), a2(e2.x - p0.x, e2.y - p0.y);
  // The basis (b1, b2) = (i11 a1 + i21 a2, i12 a1 + i22 a2), turning counter to the page's y.
  int64_t i11 = 1, i21 = 0, i12 = 0, i22 = 1;
  double det = a1.x * a2.y - a1.y * a2.x;
  if (!(std::fabs(det) > 1e-18) || !std::isfinite(det))
    return false;
  if (det < 0)
    i22 = -1;
  double W = 0, H = 0, theta = 0, k = 0;
  bool found = false;
  for (int attempt = 0; attempt < 2 && !found; ++attempt)
  {
    if (attempt == 1)
    {
      // Start from the other side: (b2, -b1).
      const int64_t t11 = i12, t21 = i22;
      i12 = -i11;
      i22 = -i21;
      i11 = t11;
      i21 = t21;
    }
    const CDV_Point b1(i11 * a1.x + i21 * a2.x, i11 * a1.y + i21 * a2.y);
    const CDV_Point b2(i12 * a1.x + i22 * a2.x, i12 * a1.y + i22 * a2.y);
    W = std::hypot(b1.x, b1.y);
    if (!(W > 0))
      continue;
    const CDV_Point u1(b1.x / W, b1.y / W);
    const double along = u1.x * b2.x + u1.y * b2.y;
    H = u1.x * b2.y - u1.y * b2.x;
    if (!(H > 0))
      continue;
    theta = std::atan2(u1.y, u1.x);
    k = along / H;
    if (std::fabs(k) < 1e-9)
      k = 0;
    // The fill takes skews of 0 to 360 "degrees" whose number of radians is the shear: b2 moves
    // by whole b1 until the shear lies in [0, W / H), the same grid.
    const double m = k < 0 || k >= 2 * kPi ? -std::floor(k * H / W) : 0.0;
    if (std::fabs(m) > 1e6)
      continue;
    const int64_t mi = int64_t(m);
    k += double(mi) * W / H;
    if (std::fabs(k) < 1e-9)
      k = 0;
    if (!(k >= 0 && k < 2 * kPi * (1 - 1e-12)))
    {
      k -= double(mi) * W / H;
      continue;
    }
    i12 += mi * i11;
    i22 += mi * i21;
    found = true;
  }
  if (!found)
    return false;
  const CDV_Point b1(i11 * a1.x + i21 * a2.x, i11 * a1.y + i21 * a2.y);
  const CDV_Point b2(i12 * a1.x + i22 * a2.x, i12 * a1.y + i22 * a2.y);
  if (!(W > 1e-5) || !(H > 1e-5) || !std::isfinite(W) || !std::isfinite(H))
    return false;
  // The tile picture at 300 pixels an inch, no side over 2048 pixels.
  const double dpi = std::min({300.0, 2048.0 / W, 2048.0 / H});
  const int64_t pw = std::max<int64_t>(1, std::llround(W * dpi));
  const int64_t ph = std::max<int64_t>(1, std::llround(H * dpi));
  // Picture pixels from inches: the picture spans b1 and b2 from p0.
  const Matrix pixelsToInches = {
      b1.x / double(pw), b1.y / double(pw), 0, b2.x / double(ph), b2.y / double(ph), 0, p0.x, p0.y, 1};
  Matrix inchesToPixels;
  if (!Invert(pixelsToInches, inchesToPixels))
    return false;
  const Matrix patternToPixels = Multiply(toInches, inchesToPixels);

  // Pictures already made for the same drawing (the same pattern's content in the same place
  // on the picture) are shared.
  char numbers[512];
  std::snprintf(numbers, sizeof numbers,
                " %lld %lld %.12g %.12g %.12g %.12g %.12g %.12g %.12g %.12g %.12g %.12g %.12g %.12g",
                static_cast<long long>(pw), static_cast<long long>(ph), patternToPixels[0], patternToPixels[1],
                patternToPixels[3], patternToPixels[4], patternToPixels[6], patternToPixels[7], p.content[0],
                p.content[1], p.content[3], p.content[4], p.content[6], p.content[7]);
  const std::string key = p.id + numbers;
  CDV_VrimPatternFill fill;
  const auto cached = m_patternFills.find(key);
  if (cached != m_patternFills.end() && cached->second)
    fill = *cached->second;
  else
  {
    CDV_DrawContext tile;
    if (!tile.Create(pw, ph, 1) || !tile.GetCairo())
      return false;
    tile.Clear();
    tile.m_fDotPathPixels = 0.0;
    cairo_t* cr = tile.GetCairo();
    // Every copy of the content whose tile reaches into the picture: the picture's corners in
    // the grid of (a1, a2) tell which.
    double lo1 = 1e300, hi1 = -1e300, lo2 = 1e300, hi2 = -1e300;
    for (int corner = 0; corner < 4; ++corner)
    {
      const double s = (corner & 1) ? 1.0 : 0.0, t = (corner & 2) ? 1.0 : 0.0;
      const double n1 = s * double(i11) + t * double(i12), n2 = s * double(i21) + t * double(i22);
      lo1 = std::min(lo1, n1);
      hi1 = std::max(hi1, n1);
      lo2 = std::min(lo2, n2);
      hi2 = std::max(hi2, n2);
    }
    if ((hi1 - lo1 + 2) * (hi2 - lo2 + 2) > kMaxPictureCopies)
      return false;
    const double scale =
        std::sqrt(std::fabs(patternToPixels[0] * patternToPixels[4] - patternToPixels[1] * patternToPixels[3]));
    for (int64_t n2 = int64_t(std::floor(lo2)) - 1; n2 <= int64_t(std::ceil(hi2)); ++n2)
      for (int64_t n1 = int64_t(std::floor(lo1)) - 1; n1 <= int64_t(std::ceil(hi1)); ++n1)
      {
        const double dx = double(n1) * p.tile[2], dy = double(n2) * p.tile[3];
        // The content is clipped to its tile: a tile that misses the picture adds nothing.
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (int corner = 0; corner < 4; ++corner)
        {
          const CDV_Point q = MapPoint(patternToPixels, CDV_Point(p.tile[0] + dx + ((corner & 1) ? p.tile[2] : 0),
                                                                  p.tile[1] + dy + ((corner & 2) ? p.tile[3] : 0)));
          minX = std::min(minX, q.x);
          maxX = std::max(maxX, q.x);
          minY = std::min(minY, q.y);
          maxY = std::max(maxY, q.y);
        }
        if (maxX <= 0.01 || maxY <= 0.01 || minX >= double(pw) - 0.01 || minY >= double(ph) - 0.01)
          continue;
        tile.Save();
        // The content is clipped to its tile.
        const cairo_matrix_t toPixels = ToCairo(patternToPixels);
        cairo_set_matrix(cr, &toPixels);
        cairo_new_path(cr);
        cairo_rectangle(cr, p.tile[0] + dx, p.tile[1] + dy, p.tile[2], p.tile[3]);
        cairo_clip(cr);
        const cairo_matrix_t contentToPixels =
            ToCairo(Multiply(Multiply(p.content, Translation(dx, dy)), patternToPixels));
        cairo_set_matrix(cr, &contentToPixels);
        const double unit =
            std::sqrt(std::fabs(contentToPixels.xx * contentToPixels.yy - contentToPixels.xy * contentToPixels.yx));
        tile.m_fUserFactor = unit > 0 ? unit : scale;
        for (int64_t i = 0; i < p.templ->GetChildCount(); ++i)
          p.templ->GetChild(i)->Draw(&tile, kVrimDrawFill | kVrimDrawStroke | kVrimDrawChildren, nullptr, nullptr);
        tile.Restore();
      }
    tile.Flush();
    // Content that leaves the tile empty paints nothing.
    DV_SURFACEPIXELS pixels;
    bool drawn = false;
    if (tile.GetSurfacePixels(pixels) && pixels.data)
      for (int64_t y = 0; y < pixels.height && !drawn; ++y)
      {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(pixels.data + y * pixels.stride);
        for (int64_t x = 0; x < pixels.width && !drawn; ++x)
          drawn = (row[x] >> 24) != 0;
      }
    if (!drawn)
    {
      owner->SetFillType(0);
      return true;
    }
    std::unique_ptr<CDV_Image> picture(tile.CreateImage());
    if (!picture || picture->IsEmpty())
      return false;
    // The picture goes to this import's own folder, as pictures do.
    if (!m_ctx.m_pPictureFolder)
      m_ctx.m_pPictureFolder = std::make_unique<CDV_ImportPictureFolder>();
    if (!fill.TakePicture(*picture, std::max<int64_t>(1, std::llround(dpi))))
      return false;
    m_patternFills[key] = std::make_unique<CDV_VrimPatternFill>(fill);
  }
  fill.m_dWidth = W;
  fill.m_dHeight = H;
  double degrees = theta * 180 / kPi;
  if (std::fabs(degrees) < 1e-9)
    degrees = 0;
  if (degrees < 0)
    degrees += 360;
  fill.m_dRotate = degrees;
  fill.m_dSkew = k * 180 / kPi;
  // The grid's origin: an object's grid turns about the centre of its box (at least a tenth of
  // an inch a side) and is skewed there; the corner p0 of a tile, from the box's top-left
  // corner, taken back through that turn. A group (a text's glyphs) gives each of its objects
  // the fill from its own box, so that one grid runs through them all.
  const auto fillFrom = [&](CDV_VrimObject* o) {
    const CDV_Box2d box = o->GetBounds();
    const double left = box.minX / upiX, top = box.minY / upiY;
    const double cx = std::max(0.1, (box.maxX - box.minX) / upiX) / 2;
    const double cy = std::max(0.1, (box.maxY - box.minY) / upiY) / 2;
    const double rx = p0.x - left - cx, ry = p0.y - top - cy;
    const double c = std::cos(-theta), sn = std::sin(-theta);
    const double ux = c * rx - sn * ry, uy = sn * rx + c * ry;  // R^-1
    fill.m_dOriginX = cx + ux - k * uy;                         // S^-1
    fill.m_dOriginY = cy + uy;
    o->SetFillType(2);
    o->SetPatternFill(&fill);
  };
  const std::function<void(CDV_VrimObject*)> fillLeaves = [&](CDV_VrimObject* o) {
    if (o->GetChildCount() == 0)
    {
      fillFrom(o);
      return;
    }
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
      fillLeaves(o->GetChild(i));
  };
  fillLeaves(owner);
  return true;
}

CDV_VrimObject* CDV_SvgPaintServers::MakePatternTiles(const SDV_SvgPatternPaint& p, CDV_VrimObject* owner)
{
  // The tiles over the owner's box, each a copy of the content in its place; the copies of one
  // content shape become one object (its subpaths over all tiles), so the tiles add as many
  // objects as the content has shapes, not as many as there are tiles. They are drawn, never
  // cut: the owner's outline is the cut line. Content that reaches past its tile is not cut
  // back to it here.
  const CDV_Box2d b = owner->GetBounds();
  Matrix fromPage;
  if (!Invert(p.toPage, fromPage))
    return nullptr;
  // The owner's box in the grid of tiles.
  double lo1 = 1e300, hi1 = -1e300, lo2 = 1e300, hi2 = -1e300;
  for (int corner = 0; corner < 4; ++corner)
  {
    const CDV_Point q = MapPoint(fromPage, CDV_Point((corner & 1) ? b.maxX : b.minX, (corner & 2) ? b.maxY : b.minY));
    const double n1 = (q.x - p.tile[0]) / p.tile[2], n2 = (q.y - p.tile[1]) / p.tile[3];
    lo1 = std::min(lo1, n1);
    hi1 = std::max(hi1, n1);
    lo2 = std::min(lo2, n2);
    hi2 = std::max(hi2, n2);
  }
  if (!std::isfinite(lo1) || !std::isfinite(hi1) || !std::isfinite(lo2) || !std::isfinite(hi2))
    return nullptr;
  // Tiles n with n <= the box's far side < n + 1 (a tile that starts on the far side covers
  // nothing).
  const double first1 = std::floor(lo1), first2 = std::floor(lo2);
  const double last1 = std::max(first1, std::ceil(hi1 - 1e-9) - 1);
  const double last2 = std::max(first2, std::ceil(hi2 - 1e-9) - 1);
  const double columns = last1 - first1 + 1, rows = last2 - first2 + 1;
  if (!(columns * rows <= double(kMaxPatternTiles)))
    return nullptr;
  // The template's leaves in order, each with the content's objects it is drawn through.
  std::vector<CDV_VrimObject*> leaves;
  std::vector<CDV_VrimObject*> work{p.templ};
  while (!work.empty())
  {
    CDV_VrimObject* o = work.back();
    work.pop_back();
    if (o != p.templ && o->GetChildCount() == 0)
    {
      // What neither fills nor strokes draws nothing in any tile.
      int fill = 0, stroke = 0;
      o->GetFillType(fill);
      o->GetStrokeType(stroke);
      if (fill != 0 || stroke != 0 || o->m_nKind != kVrimKindShape)
        leaves.push_back(o);
      continue;
    }
    for (int64_t i = o->GetChildCount() - 1; i >= 0; --i)
      work.push_back(o->GetChild(i));
  }
  // As many copies as a page of small tiles needs, no more.
  if (leaves.empty() || columns * rows * double(leaves.size()) > 4.0 * kMaxPatternTiles)
    return nullptr;
  CDV_VrimObject* tiles = new CDV_VrimObjectGroup();
  tiles->SetName(p.id.c_str());
  std::vector<CDV_VrimObject*> merged(leaves.size(), nullptr);
  for (int64_t n2 = int64_t(first2); n2 <= int64_t(last2); ++n2)
    for (int64_t n1 = int64_t(first1); n1 <= int64_t(last1); ++n1)
    {
      const Matrix place =
          Multiply(Multiply(p.content, Translation(double(n1) * p.tile[2], double(n2) * p.tile[3])), p.toPage);
      for (size_t i = 0; i < leaves.size(); ++i)
      {
        CDV_VrimObject* copy = leaves[i]->Clone(1, 0xFFFF);
        if (!copy)
          continue;
        copy->ApplyMatrix(place.data(), 2);
        TransformTreeGradients(copy, place);
        copy->SetCutDrawType(9);
        const bool plain = copy->m_nKind == kVrimKindShape && copy->GetChildCount() == 0 && copy->m_nFillType != 2 &&
                           copy->m_nFillType != 3;
        if (plain && merged[i])
        {
          copy->GetOwnPathList().MoveSubpathsTo(&merged[i]->GetOwnPathList());
          delete copy;
          continue;
        }
        tiles->AddChild(copy);
        if (plain)
          merged[i] = copy;
      }
    }
  for (CDV_VrimObject* m : merged)
    if (m)
      m->ReapplyTransform(0);
  if (tiles->GetChildCount() == 0)
  {
    delete tiles;
    return nullptr;
  }
  RefreshImportedBounds(tiles);
  return tiles;
}
