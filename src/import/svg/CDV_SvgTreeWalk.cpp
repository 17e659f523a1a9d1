// The walk of the element tree: each element reported to the client in document order, with its
// style, its clip path and mask, the markers at the vertices of its path, the runs of its texts,
// its pattern content, pictures and embedded documents, and the content of switches and uses.
#include "CDV_SvgParser.h"

#include "CDV_SvgStyle.h"
#include "document/CDV_VrimSvgStyleSheet.h"
#include "foundation/CDV_Thread.h"
#include "import/svg/internal/CDV_SvgElementRows.h"
#include "import/svg/internal/CDV_SvgImageRef.h"
#include "import/svg/internal/CDV_SvgRectLengths.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <utility>

namespace {

// Sets the inherited visibility for a walk below and restores it after.
class SvgVisibilityScope
{
public:
  SvgVisibilityScope(bool& walkVisible, bool visible) : m_walkVisible(walkVisible), m_saved(walkVisible)
  {
    m_walkVisible = visible;
  }
  ~SvgVisibilityScope() { m_walkVisible = m_saved; }
  SvgVisibilityScope(const SvgVisibilityScope&) = delete;
  SvgVisibilityScope& operator=(const SvgVisibilityScope&) = delete;

private:
  bool& m_walkVisible;
  bool m_saved;
};

// ---------------------------------------------------------------- markers

using MarkerVertex = CDV_SvgParser::MarkerVertex;

// The directions at the ends of an elliptical arc from the current point (x1, y1): its tangents,
// false when the arc is a straight line (a radius of zero) or nothing (the same end points).
bool ArcEndDirections(double x1, double y1, const double* p, double out[4])
{
  double rx = std::fabs(p[0]), ry = std::fabs(p[1]);
  const double x2 = p[5], y2 = p[6];
  if ((x1 == x2 && y1 == y2) || rx == 0 || ry == 0)
    return false;
  const double phi = p[2] * 3.141592653589793 / 180.0;
  const double cs = std::cos(phi), sn = std::sin(phi);
  const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
  const double x1p = cs * dx + sn * dy, y1p = -sn * dx + cs * dy;
  // Radii too small for the end points grow until they reach.
  const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
  if (lambda > 1)
  {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
  const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
  double k = den > 0 && num > 0 ? std::sqrt(num / den) : 0.0;
  const bool large = p[3] != 0, sweep = p[4] != 0;
  if (large == sweep)
    k = -k;
  const double cxp = k * rx * y1p / ry, cyp = -k * ry * x1p / rx;
  // The angles of the end points on the unit circle the ellipse is drawn from.
  const double t1 = std::atan2((y1p - cyp) / ry, (x1p - cxp) / rx);
  const double t2 = std::atan2((-y1p - cyp) / ry, (-x1p - cxp) / rx);
  // The tangent at angle t, turned by the ellipse's rotation, along the sweep.
  const double sign = sweep ? 1.0 : -1.0;
  auto tangent = [&](double t, double* d) {
    const double ux = -rx * std::sin(t) * sign, uy = ry * std::cos(t) * sign;
    d[0] = cs * ux - sn * uy;
    d[1] = sn * ux + cs * uy;
  };
  tangent(t1, out);
  tangent(t2, out + 2);
  return true;
}

// The vertices a path's markers are drawn at, as rsvg-convert finds them: the path is a list of
// segments (a closepath is one back to its subpath's start); the start marker goes to the first
// segment's start, a mid marker to the start of every further one, the end marker to the last
// one's end. So the end of a subpath that a move follows has no marker, and a path of a lone
// move has none. A marker's direction at a vertex halves the angle between the way in (the
// nearest segment before it with a direction) and the way out.
void CollectPathVertices(const SvgPathLists& path, std::vector<MarkerVertex>& out)
{
  struct Segment
  {
    double x1, y1, x2, y2;
    // The directions out of the start and into the end; none for a segment of no length.
    bool directed = false;
    double outX = 0, outY = 0, inX = 0, inY = 0;
  };
  std::vector<Segment> segments;
  double cx = 0, cy = 0, sx = 0, sy = 0;
  // A direction that is not zero among the candidates.
  auto pick = [](std::initializer_list<std::pair<double, double>> candidates, double& x, double& y) {
    for (const auto& c : candidates)
      if (c.first != 0 || c.second != 0)
      {
        x = c.first;
        y = c.second;
        return true;
      }
    return false;
  };
  auto straight = [&](double x, double y) {
    Segment segment{cx, cy, x, y};
    segment.directed = pick({{x - cx, y - cy}}, segment.outX, segment.outY);
    segment.inX = segment.outX;
    segment.inY = segment.outY;
    segments.push_back(segment);
  };
  size_t n = 0;
  const std::vector<double>& num = path.m_numbers;
  for (int command : path.m_commands)
  {
    const size_t arity = static_cast<size_t>(SvgPathCommandArity(command));
    if (n + arity > num.size())
      break;
    const double* p = num.data() + n;
    n += arity;
    double x = cx, y = cy;
    switch (command)
    {
      case kDV_SvgPathMove:
        cx = sx = p[0];
        cy = sy = p[1];
        continue;
      case kDV_SvgPathLine:
        straight(p[0], p[1]);
        x = p[0];
        y = p[1];
        break;
      case kDV_SvgPathCubic: {
        Segment segment{cx, cy, p[4], p[5]};
        segment.directed = pick({{p[0] - cx, p[1] - cy}, {p[2] - cx, p[3] - cy}, {p[4] - cx, p[5] - cy}}, segment.outX,
                                segment.outY) &&
                           pick({{p[4] - p[2], p[5] - p[3]}, {p[4] - p[0], p[5] - p[1]}, {p[4] - cx, p[5] - cy}},
                                segment.inX, segment.inY);
        segments.push_back(segment);
        x = p[4];
        y = p[5];
        break;
      }
      case kDV_SvgPathQuad: {
        Segment segment{cx, cy, p[2], p[3]};
        segment.directed = pick({{p[0] - cx, p[1] - cy}, {p[2] - cx, p[3] - cy}}, segment.outX, segment.outY) &&
                           pick({{p[2] - p[0], p[3] - p[1]}, {p[2] - cx, p[3] - cy}}, segment.inX, segment.inY);
        segments.push_back(segment);
        x = p[2];
        y = p[3];
        break;
      }
      case kDV_SvgPathArc: {
        double d[4];
        if (ArcEndDirections(cx, cy, p, d))
        {
          Segment segment{cx, cy, p[5], p[6], true, d[0], d[1], d[2], d[3]};
          segments.push_back(segment);
        }
        else
          straight(p[5], p[6]);
        x = p[5];
        y = p[6];
        break;
      }
      default:
        straight(sx, sy);
        x = sx;
        y = sy;
        break;
    }
    cx = x;
    cy = y;
  }
  if (segments.empty())
    return;
  // The way in to the start of segment i and the way out of it, searched past segments of no
  // length.
  auto wayIn = [&](size_t i, double& angle) {
    for (size_t j = i; j-- > 0;)
      if (segments[j].directed)
      {
        angle = std::atan2(segments[j].inY, segments[j].inX);
        return true;
      }
    return false;
  };
  auto wayOut = [&](size_t i, double& angle) {
    for (size_t j = i; j < segments.size(); ++j)
      if (segments[j].directed)
      {
        angle = std::atan2(segments[j].outY, segments[j].outX);
        return true;
      }
    return false;
  };
  const double pi = 3.141592653589793;
  for (size_t i = 0; i < segments.size(); ++i)
  {
    double in = 0, out2 = 0;
    const bool hasIn = wayIn(i, in), hasOut = wayOut(i, out2);
    double angle = 0;
    if (hasIn && hasOut)
    {
      const double half = std::remainder(out2 - in, 2 * pi) / 2;
      angle = in + half;
    }
    else if (hasOut)
      angle = out2;
    else if (hasIn)
      angle = in;
    out.push_back({segments[i].x1, segments[i].y1, angle, i == 0 ? 0 : 1});
  }
  double in = 0;
  wayIn(segments.size(), in);
  out.push_back({segments.back().x2, segments.back().y2, in, 2});
}

// The nearest record on the way up from the element that gives the property.
const SvgStyleRecord* InheritedStyle(const SvgElement& element, int bit)
{
  for (const SvgElement* e = &element; e; e = e->m_pParent)
    if (e->m_style.IsGiven(bit))
      return &e->m_style;
  return nullptr;
}

bool HasMarkers(const SvgElement& element)
{
  for (int i = 0; i < 3; ++i)
    if (const SvgStyleRecord* s = InheritedStyle(element, kDV_SvgBitMarkerStart + i); s && !s->GetMarker(i).empty())
      return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- walk

void CDV_SvgParser::ReportStyle(SvgStyleRecord& s, bool definitions)
{
  CDV_SvgCallbacks* c = m_pCallbacks;
  ResolveSvgLateReferences(s);
  if (s.IsGiven(kDV_SvgBitColor))
    c->SetColor(s.m_color);
  if (s.IsGiven(kDV_SvgBitFillOpacity))
    c->SetFillOpacity(s.m_dFillOpacity);
  if (s.IsGiven(kDV_SvgBitFill))
    c->SetFill(s.m_fill);
  if (s.IsGiven(kDV_SvgBitFillRule))
    c->SetFillRule(s.m_nFillRule);
  if (s.IsGiven(kDV_SvgBitClipRule))
    c->SetClipRule(s.m_nClipRule);
  if (s.IsGiven(kDV_SvgBitFontFamily))
    c->SetFontFamily(s.m_fontFamily.c_str());
  if (s.IsGiven(kDV_SvgBitFontSize))
    c->SetFontSizeLength(s.m_fontSize);
  if (s.IsGiven(kDV_SvgBitFontStyle))
    c->SetFontStyle(s.m_nFontStyle);
  if (s.IsGiven(kDV_SvgBitFontVariant))
    c->SetFontVariant(s.m_nFontVariant);
  if (s.IsGiven(kDV_SvgBitFontWeight) && s.m_nFontWeight > 0)
    c->SetFontWeight(s.m_nFontWeight);
  else if (s.IsGiven(kDV_SvgBitFontWeight))
    for (int i = 0; i < s.m_nFontWeightStepCount; ++i)
      c->SetFontWeight((s.m_nFontWeightSteps >> i) & 1 ? kDV_SvgFontWeightBolder : kDV_SvgFontWeightLighter);
  if (s.IsGiven(kDV_SvgBitOpacity))
    c->SetOpacity(s.m_dOpacity);
  if (s.IsGiven(kDV_SvgBitDashArray))
    c->SetDashArray(s.m_dashes.data(), static_cast<int>(s.m_dashes.size()));
  if (s.IsGiven(kDV_SvgBitDashOffset))
    c->SetDashOffset(s.m_dashOffset);
  if (s.IsGiven(kDV_SvgBitLineCap))
    c->SetLineCap(s.m_nLineCap);
  if (s.IsGiven(kDV_SvgBitLineJoin))
    c->SetLineJoin(s.m_nLineJoin);
  if (s.IsGiven(kDV_SvgBitMiterLimit))
    c->SetMiterLimit(s.m_dMiterLimit);
  if (s.IsGiven(kDV_SvgBitStrokeOpacity))
    c->SetStrokeOpacity(s.m_dStrokeOpacity);
  if (s.IsGiven(kDV_SvgBitStroke))
    c->SetStroke(s.m_stroke);
  if (s.IsGiven(kDV_SvgBitStrokeWidth))
    c->SetStrokeWidth(s.m_strokeWidth);
  c->SetVisibility(s.IsGiven(kDV_SvgBitVisible) ? 1 : 0);
  if (s.IsGiven(kDV_SvgBitTextAnchor))
    c->SetTextAnchor(s.m_nTextAnchor);
  if (definitions)
    ReportClipAndMask(s);
}

bool CDV_SvgParser::ClipApplies(const SvgStyleRecord& s) const
{
  return m_nClipContent == 0 && s.IsGiven(kDV_SvgBitClipPath) && s.m_pClipPath && !m_active.count(s.m_pClipPath);
}

bool CDV_SvgParser::MaskApplies(const SvgStyleRecord& s) const
{
  return m_nClipContent == 0 && s.IsGiven(kDV_SvgBitMask) && s.m_pMask && !m_active.count(s.m_pMask);
}

void CDV_SvgParser::ReportClipAndMask(SvgStyleRecord& s)
{
  if (ClipApplies(s))
    ReportDefinition(*s.m_pClipPath, kDV_SvgKindClipPath);
  if (MaskApplies(s))
    ReportDefinition(*s.m_pMask, kDV_SvgKindMask);
}

namespace {

bool IsShapeOrText(const SvgElement& e)
{
  switch (e.m_nKind)
  {
    case kDV_SvgKindPath:
    case kDV_SvgKindCircle:
    case kDV_SvgKindEllipse:
    case kDV_SvgKindLine:
    case kDV_SvgKindRect:
    case kDV_SvgKindText: return true;
    default: return false;
  }
}

// What a clip path's content may hold: shapes, texts and uses of one of them. Groups, switches
// and other containers (also through a use) clip nothing, as the renderers have it.
bool IsClipPathChild(const SvgElement& e)
{
  if (e.m_nKind == kDV_SvgKindUse)
    return e.m_container.m_children.size() == 1 && e.m_container.m_children[0] &&
           IsShapeOrText(*e.m_container.m_children[0]);
  return IsShapeOrText(e);
}

}  // namespace

void CDV_SvgParser::ReportDefinition(const SvgElement& definition, int kind)
{
  CDV_SvgCallbacks* c = m_pCallbacks;
  SvgElement* e = const_cast<SvgElement*>(&definition);
  const bool own = e->m_nKind == kind;
  if (kind == kDV_SvgKindClipPath)
  {
    c->BeginClipPathDef(e->HasId() ? e->GetId() : "");
    // The content's clip rule is inherited from the clip path's own ancestors.
    const SvgStyleRecord* rule = InheritedStyle(*e, kDV_SvgBitClipRule);
    c->SetClipRule(rule ? rule->m_nClipRule : 0);
    if (own)
      c->SetClipPathSpace(e->m_container.m_nContentUnits, e->m_transform);
  }
  else
  {
    c->BeginMaskDef(e->HasId() ? e->GetId() : "");
    if (own)
      c->SetMaskUnits(e->m_container.m_nUnits);
  }
  // A definition already being walked is not entered again.
  if (own && m_active.insert(e).second)
  {
    const SvgVisibilityScope visibility(m_bWalkVisible, true);
    if (kind == kDV_SvgKindClipPath)
    {
      // Only the outlines of a clip path's content count: their own clip paths and masks do not.
      ++m_nClipContent;
      for (auto& child : e->m_container.m_children)
        if (child && IsClipPathChild(*child))
          WalkElement(*child);
      --m_nClipContent;
    }
    else
      WalkChildren(e->m_container.m_children);
    m_active.erase(e);
  }
  if (kind == kDV_SvgKindClipPath)
    c->EndClipPathDef();
  else
    c->EndMaskDef();
}

namespace {

// The points the subpath that starts after commands[from - 1] takes up to the next move: an arc
// counted as two curves (it takes up to four).
int64_t SubpathPointCount(const std::vector<int>& commands, size_t from)
{
  int64_t points = 0;
  for (size_t i = from; i < commands.size() && commands[i] != kDV_SvgPathMove; ++i)
  {
    const int command = commands[i];
    points += command == kDV_SvgPathLine || command == kDV_SvgPathClose ? 1 : command == kDV_SvgPathArc ? 6 : 3;
  }
  return points;
}

}  // namespace

void CDV_SvgParser::EmitPath(const SvgPathLists& path)
{
  CDV_SvgCallbacks* c = m_pCallbacks;
  size_t n = 0;
  const std::vector<double>& v = path.m_numbers;
  const std::vector<int>& commands = path.m_commands;
  for (size_t i = 0; i < commands.size(); ++i)
  {
    const int command = commands[i];
    const double* p = v.data() + n;
    switch (command)
    {
      case kDV_SvgPathMove: c->MoveToWithRoom(p[0], p[1], SubpathPointCount(commands, i + 1)); break;
      case kDV_SvgPathLine: c->LineTo(p[0], p[1]); break;
      case kDV_SvgPathCubic: c->CurveTo(p[0], p[1], p[2], p[3], p[4], p[5]); break;
      case kDV_SvgPathQuad: c->QuadTo(p[0], p[1], p[2], p[3]); break;
      case kDV_SvgPathArc:
        c->ArcTo(static_cast<int>(p[3]), static_cast<int>(p[4]), p[0], p[1], p[2], p[5], p[6]);
        break;
      default: c->ClosePath(); break;
    }
    n += static_cast<size_t>(SvgPathCommandArity(command));
  }
  c->EndPath();
}

void CDV_SvgParser::WalkMarkers(const SvgElement& e, const CDV_SvgMatrix& m, const std::vector<MarkerVertex>& vertices)
{
  CDV_SvgCallbacks* c = m_pCallbacks;
  const SvgStyleRecord* width = InheritedStyle(e, kDV_SvgBitStrokeWidth);
  const double strokeWidth = width ? width->m_strokeWidth.m_dValue : 1.0;
  for (const MarkerVertex& v : vertices)
  {
    const SvgStyleRecord* s = InheritedStyle(e, kDV_SvgBitMarkerStart + v.which);
    if (!s || s->GetMarker(v.which).empty() || !e.m_pContext)
      continue;
    // display does not apply to a marker element (nor to the groups around it): it is drawn
    // wherever a path names it; only its content's display counts.
    SvgElement* marker = e.m_pContext->FindElement(s->GetMarker(v.which));
    if (!marker || marker->m_nKind != kDV_SvgKindMarker)
      continue;
    // A box without area shows nothing, whatever its overflow.
    const double mw = marker->m_lengths[2].m_dValue, mh = marker->m_lengths[3].m_dValue;
    if (!(mw > 0 && mh > 0))
      continue;
    // A marker inside its own content is not entered again.
    if (!m_active.insert(marker).second)
      continue;
    const SvgMarkerDef& def = marker->Marker();
    const double sw = def.m_nUnits == 0 ? strokeWidth : 1.0;
    double angle = def.m_dAngle * 3.141592653589793 / 180.0;
    if (def.m_nOrient != 0)
      angle = v.angle + (def.m_nOrient == 2 && v.which == 0 ? 3.141592653589793 : 0.0);
    // The viewBox into the marker's box (markerWidth x markerHeight) by its preserveAspectRatio.
    double scaleX = 1, scaleY = 1, tx = 0, ty = 0;
    const bool viewBox =
        marker->HasViewBox() && SvgViewBoxTransform(marker->m_container.m_viewBox, marker->m_container.m_nAlign, mw, mh,
                                                    scaleX, scaleY, tx, ty);
    if (!viewBox)
    {
      scaleX = scaleY = 1;
      tx = ty = 0;
    }
    const double rx = marker->m_lengths[0].m_dValue * scaleX + tx;
    const double ry = marker->m_lengths[1].m_dValue * scaleY + ty;
    // The marker's box turned by its angle and scaled by the stroke, its reference point on the
    // vertex; inside it the viewBox.
    const double cs = std::cos(angle), sn = std::sin(angle);
    CDV_SvgMatrix local;
    local.a = sw * cs;
    local.b = sw * sn;
    local.c = -sw * sn;
    local.d = sw * cs;
    local.e = v.x - sw * (cs * rx - sn * ry);
    local.f = v.y - sw * (sn * rx + cs * ry);
    CDV_SvgMatrix content = m;
    content.Multiply(local);
    CDV_SvgMatrix fit;
    fit.a = scaleX;
    fit.d = scaleY;
    fit.e = tx;
    fit.f = ty;
    content.Multiply(fit);
    // Unless its overflow is visible the content is clipped: to the viewBox where there is one
    // (so a viewBox that slices shows all of itself), else to the box.
    double clip[4] = {0, 0, mw, mh};
    if (viewBox)
      std::copy(marker->m_container.m_viewBox, marker->m_container.m_viewBox + 4, clip);
    const bool clips = (marker->m_container.m_nAlign & kDV_SvgAlignClips) != 0;
    if (content.IsFinite())
    {
      SvgStyleRecord& style = marker->m_style;
      const SvgVisibilityScope visibility(
          m_bWalkVisible, !style.IsGiven(kDV_SvgBitVisibilityGiven) || style.IsGiven(kDV_SvgBitVisible));
      c->BeginMarker(marker->GetId(), style, style.m_dOpacity, content, clips ? clip : nullptr);
      ReportStyle(style);
      WalkChildren(marker->m_container.m_children);
      c->EndMarker(style.m_dOpacity);
    }
    m_active.erase(marker);
  }
}

namespace {

// Whether a textPath refers to the element: its path is needed after it is drawn.
bool IsTextPathTarget(const SvgElement& e)
{
  return e.HasId() && e.m_pContext && !e.m_pContext->m_textPathTargets.empty() &&
         e.m_pContext->m_textPathTargets.count(e.m_pId->first) != 0;
}

}  // namespace

bool CDV_SvgParser::ReportTextPathGuide(const SvgElement& text, const SvgTextOnPath& path)
{
  // The path element the reference finds (a path of the document with commands); a text on a
  // path that follows nothing is not drawn.
  const SvgElement* target = path.m_href.size() > 1 && path.m_href[0] == '#'
                                 ? FindElement(text.m_pContext, std::string_view(path.m_href).substr(1))
                                 : nullptr;
  if (!target || target->m_nKind != kDV_SvgKindPath || target->m_path.m_commands.empty())
  {
    if (text.m_pContext)
      ++text.m_pContext->m_nTextPaths;
    return false;
  }
  const CDV_SvgMatrix& own =
      target->m_style.IsGiven(kDV_SvgBitTransform) ? target->m_style.m_transform : target->m_transform;
  bool drawn = true;
  for (const SvgElement* up = target; up && drawn; up = up->m_pParent)
    drawn = up->m_style.IsGiven(kDV_SvgBitDisplay) && up->m_nKind != kDV_SvgKindDefs &&
            up->m_nKind != kDV_SvgKindSymbol && up->m_nKind != kDV_SvgKindClipPath && up->m_nKind != kDV_SvgKindMask &&
            up->m_nKind != kDV_SvgKindMarker && up->m_nKind != kDV_SvgKindPattern;
  m_pCallbacks->BeginTextPathGuide(own, drawn);
  EmitPath(target->m_path);
  m_pCallbacks->EndTextPathGuide();
  return true;
}

int CDV_SvgParser::WalkText(SvgElement& text)
{
  // A flowed text's region: its shapes, reported before its runs.
  if (text.TextPart().m_bFlowed)
    for (auto& part : text.TextPart().m_runs)
      if (const uint8_t region = part ? part->m_container.m_nFlowRegion : 0;
          region > 0 && part->m_nKind != kDV_SvgKindRun)
      {
        m_pCallbacks->BeginFlowRegion(region == SvgContainer::kFlowExclusion ? -1 : region - 1);
        WalkElement(*part);
        m_pCallbacks->EndFlowRegion();
      }
  bool first = true;
  // The path the runs before followed, and whether it could be reported.
  const SvgTextOnPath* path = nullptr;
  bool pathReported = false;
  // A span without text of its own (its text is in spans inside it) gives its place to the run
  // after it: its x and y unless that run has its own, its shifts on top of that run's.
  const SvgElement* placeOf = nullptr;
  int carried = 0;
  CDV_SvgLength carriedShift[2];
  // The pieces of text a run shows: its own, or a tref's, the characters of the text it refers to
  // with white space taken as the tref's own place has it (xml:space of the tref).
  std::vector<const std::string*> pieces;
  std::vector<std::string> referred;
  std::vector<const std::string*> written;
  for (auto& run : text.TextPart().m_runs)
  {
    if (run->m_nKind != kDV_SvgKindRun)
      continue;
    pieces.clear();
    if (!run->Run().m_tref.empty())
    {
      const SvgElement* source = FindElement(text.m_pContext, run->Run().m_tref);
      if (source && source->m_nKind == kDV_SvgKindText && source != &text)
      {
        // Each run of the text laid out on its own, as renderers lay them out.
        written.clear();
        for (const auto& part : source->TextPart().m_runs)
          if (part && part->m_nKind == kDV_SvgKindRun && part->Run().m_tref.empty())
            written.push_back(&part->Run().m_characters);
        referred = svgread::SvgCharactersAsElementText(written, run->Run().m_bPreserveSpace);
        for (const std::string& piece : referred)
          pieces.push_back(&piece);
      }
    }
    else if (!run->Run().m_text.empty())
      pieces.push_back(&run->Run().m_text);
    if (pieces.empty())
    {
      const int own = run->Run().m_nPositionFlags & 15;
      for (int i = 0; i < 2; ++i)
        if (own & (4 << i))
        {
          CDV_SvgLength& shift = carriedShift[i];
          shift.m_dValue = (carried & (4 << i) ? shift.m_dValue : 0.0) + run->m_lengths[2 + i].m_dValue;
          shift.m_nUnit = run->m_lengths[2 + i].m_nUnit;
          shift.m_nAxis = run->m_lengths[2 + i].m_nAxis;
        }
      if (own & 3)
        placeOf = run.get();
      carried |= own;
      continue;
    }
    const SvgTextOnPath* onPath = run->Run().m_pOnPath.get();
    const bool startsPath = onPath && onPath != path;
    if (startsPath)
      pathReported = ReportTextPathGuide(text, *onPath);
    path = onPath;
    if (onPath && !pathReported)
      continue;
    // The run's own style holds for the run alone (the text's for those after it).
    m_pCallbacks->BeginTextRun();
    ReportStyle(run->m_style);
    const int flags = run->Run().m_nPositionFlags;
    SvgTextPlacement placement;
    placement.x = (flags & 1) ? &run->m_lengths[0] : (carried & 1) && placeOf ? &placeOf->m_lengths[0] : nullptr;
    placement.y = (flags & 2) ? &run->m_lengths[1] : (carried & 2) && placeOf ? &placeOf->m_lengths[1] : nullptr;
    placement.dx = (flags & 4) ? run->m_lengths[2] : CDV_SvgLength();
    placement.dy = (flags & 8) ? run->m_lengths[3] : CDV_SvgLength();
    for (int i = 0; i < 2 && carried; ++i)
      if (carried & (4 << i))
      {
        CDV_SvgLength& shift = i == 0 ? placement.dx : placement.dy;
        if (!(flags & (4 << i)))
          shift.m_nUnit = carriedShift[i].m_nUnit;
        shift.m_dValue += carriedShift[i].m_dValue;
      }
    carried = 0;
    placeOf = nullptr;
    placement.textX = &text.m_lengths[0];
    placement.textY = &text.m_lengths[1];
    placement.startsText = first;
    placement.flowed = text.TextPart().m_bFlowed;
    placement.startsParagraph = (flags & 16) != 0;
    // The text's own shift moves its first run.
    if (first)
    {
      placement.dx.m_dValue += text.m_lengths[2].m_dValue;
      placement.dy.m_dValue += text.m_lengths[3].m_dValue;
      if (!(flags & 4))
        placement.dx.m_nUnit = text.m_lengths[2].m_nUnit;
      if (!(flags & 8))
        placement.dy.m_nUnit = text.m_lengths[3].m_nUnit;
    }
    first = false;
    // A percentage of dx counts of the viewport's width, of dy of its height.
    placement.dx.m_nAxis = kDV_SvgAxisHorizontal;
    placement.dy.m_nAxis = kDV_SvgAxisVertical;
    placement.preserveSpaces = run->Run().m_bPreserveSpace;
    placement.vertical = text.TextPart().m_bVertical && !text.TextPart().m_bFlowed;
    placement.shiftEm = run->Run().m_dShiftEm;
    placement.shiftLength = run->Run().m_bShiftLength ? &run->Run().m_shiftLength : nullptr;
    placement.runPositions = run->Run().m_positions.IsEmpty() ? nullptr : &run->Run().m_positions;
    placement.textPositions = text.TextPart().m_positions.IsEmpty() ? nullptr : &text.TextPart().m_positions;
    placement.letterSpacing = run->Run().m_bLetterSpacing        ? &run->Run().m_letterSpacing
                              : text.TextPart().m_bLetterSpacing ? &text.TextPart().m_letterSpacing
                                                                 : nullptr;
    // The lines of the text's decoration and of every span the run lies in.
    const auto lines = [](const SvgStyleRecord& style) {
      return style.IsGiven(kDV_SvgBitTextDecoration) ? style.m_nTextDecoration : 0;
    };
    placement.decoration = lines(text.m_style) | lines(run->m_style) | run->Run().m_nOuterDecoration;
    placement.onPath = onPath != nullptr;
    placement.startsPath = startsPath;
    placement.startOffset = onPath ? &onPath->m_startOffset : nullptr;
    for (const std::string* piece : pieces)
    {
      m_pCallbacks->TextRun(placement, piece->c_str());
      // The pieces after the first go on from it.
      placement.x = placement.y = nullptr;
      placement.dx = placement.dy = CDV_SvgLength();
      placement.startsText = false;
    }
    m_pCallbacks->EndTextRun();
  }
  m_pCallbacks->EndText();
  return kDV_SvgOk;
}

int CDV_SvgParser::WalkPattern(SvgElement& pattern)
{
  // The children are those of the first pattern along the href chain that has any; a pattern
  // met twice ends the chain. They are walked in the pattern's own content space: the
  // importer places them (pattern transform, tile, viewBox and content units).
  SvgElement* p = FindPatternContent(pattern);
  if (!p)
    return kDV_SvgOk;
  if (!m_bWalking || !m_active.insert(p).second)
    return kDV_SvgOk;
  ++m_nDefinitionWalks;
  const SvgVisibilityScope visibility(m_bWalkVisible, true);
  const int result = WalkElement(*p->Pattern().m_pContent);
  --m_nDefinitionWalks;
  m_active.erase(p);
  return result;
}

SvgElement* CDV_SvgParser::FindPatternContent(const SvgElement& pattern) const
{
  std::set<const SvgElement*> seen;
  const SvgElement* p = &pattern;
  while (p && p->m_nKind == kDV_SvgKindPattern && seen.insert(p).second)
  {
    const SvgPatternDef& def = p->Pattern();
    if (def.m_pContent && !def.m_pContent->m_container.m_children.empty())
      return const_cast<SvgElement*>(p);
    if (def.m_href.size() < 2 || seen.size() > 64)
      break;
    p = FindElement(m_pContext.get(), def.m_href.substr(1));
  }
  return nullptr;
}

namespace {

// The bytes begin (after white space, a byte order mark, an XML declaration, comments or a
// doctype) with an svg element.
bool LooksLikeSvgDocument(const std::vector<uint8_t>& bytes)
{
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min<size_t>(bytes.size(), 4096));
  size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (at < text.size())
  {
    at = text.find('<', at);
    if (at == std::string_view::npos)
      return false;
    if (text.compare(at, 2, "<?") == 0 || text.compare(at, 2, "<!") == 0)
    {
      ++at;
      continue;
    }
    // The first element's name, without a prefix.
    const size_t end = text.find_first_of(" \t\r\n/>", at + 1);
    std::string_view name = text.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
    if (const size_t colon = name.find(':'); colon != std::string_view::npos)
      name = name.substr(colon + 1);
    return name == "svg";
  }
  return false;
}

}  // namespace

int CDV_SvgParser::WalkImage(SvgElement& e)
{
  if (!e.Picture().m_bDecoded)
  {
    e.Picture().m_bDecoded = true;
    std::vector<uint8_t> bytes;
    const std::string folder = e.m_pContext ? e.m_pContext->m_folder : std::string();
    int r = LoadSvgImageBytes(folder, e.Picture().m_href, bytes);
    if (r == kDV_SvgOk && LooksLikeSvgDocument(bytes))
    {
      // An SVG document read as one of its own; its pictures are found beside it.
      auto embedded = std::make_shared<SvgParseContext>(this);
      embedded->m_folder = folder;
      const std::string& href = e.Picture().m_href;
      if (href.compare(0, 5, "data:") != 0)
        if (const size_t slash = href.find_last_of('/'); slash != std::string::npos && !folder.empty())
          embedded->m_folder = folder + "/" + href.substr(0, slash);
      ReadMemoryInto(*embedded, reinterpret_cast<const char*>(bytes.data()), bytes.size());
      if (embedded->m_pRoot)
        e.Picture().m_pEmbedded = std::move(embedded);
      else
        r = kDV_SvgMalformed;
      e.Picture().m_nDecodeResult = r;
      return r == kDV_SvgOk ? WalkEmbeddedSvg(e) : r;
    }
    if (r == kDV_SvgOk)
      r = DecodeSvgImage(bytes, e.Picture().m_pixels, e.Picture().m_nPixelWidth, e.Picture().m_nPixelHeight);
    // Pictures of one document together stay under a pixel budget.
    const uint64_t pixels = uint64_t(e.Picture().m_nPixelWidth) * e.Picture().m_nPixelHeight;
    if (r == kDV_SvgOk && pixels > m_nPixelBudget)
    {
      r = kDV_SvgMalformed;
      e.Picture().m_pixels.clear();
    }
    if (r == kDV_SvgOk)
      m_nPixelBudget -= pixels;
    e.Picture().m_nDecodeResult = r;
  }
  if (e.Picture().m_nDecodeResult != kDV_SvgOk)
    return e.Picture().m_nDecodeResult;
  if (e.Picture().m_pEmbedded)
    return WalkEmbeddedSvg(e);
  CDV_SvgLength width = e.m_lengths[2], height = e.m_lengths[3];
  if (width.m_dValue == 0 || height.m_dValue == 0)
  {
    width.m_dValue = e.Picture().m_nPixelWidth;
    height.m_dValue = e.Picture().m_nPixelHeight;
  }
  if (e.Picture().m_nPixelWidth == 0 || height.m_dValue == 0)
    return kDV_SvgOk;
  m_pCallbacks->Image(e.Picture().m_pixels.data(), e.Picture().m_nPixelWidth, e.Picture().m_nPixelHeight,
                      e.m_lengths[0], e.m_lengths[1], width, height);
  return kDV_SvgOk;
}

int CDV_SvgParser::WalkEmbeddedSvg(SvgElement& e)
{
  // Pictures that are documents holding pictures that are documents end at a depth.
  if (m_nEmbeddedDepth >= kDV_SvgMaxEmbeddedDepth)
    return kDV_SvgOk;
  SvgElement& root = *e.Picture().m_pEmbedded->m_pRoot;
  SvgContainer& place = root.m_container;
  // The document's own viewport, given back after the walk.
  struct Viewport
  {
    CDV_SvgLength width, height, x, y;
    double viewBox[4];
    uint8_t align;
  };
  Viewport saved{place.m_width, place.m_height, place.m_x, place.m_y, {}, place.m_nAlign};
  std::copy(place.m_viewBox, place.m_viewBox + 4, saved.viewBox);
  // Without a width and height of its own the picture takes the document's size.
  CDV_SvgLength width = e.m_lengths[2], height = e.m_lengths[3];
  if (width.m_dValue <= 0 || height.m_dValue <= 0)
  {
    width = saved.width;
    height = saved.height;
  }
  if (width.m_nUnit == kDV_SvgUnitPercent || height.m_nUnit == kDV_SvgUnitPercent || !(width.m_dValue > 0) ||
      !(height.m_dValue > 0))
    return kDV_SvgOk;
  // A document without a viewBox shows its own width by height (in user units) in the place.
  uint8_t align = static_cast<uint8_t>(e.m_container.m_nAlign & 0x3F);
  if (!root.HasViewBox())
  {
    const bool sized = saved.width.m_nUnit != kDV_SvgUnitPercent && saved.height.m_nUnit != kDV_SvgUnitPercent &&
                       saved.width.m_dValue > 0 && saved.height.m_dValue > 0;
    place.m_viewBox[0] = place.m_viewBox[1] = 0;
    place.m_viewBox[2] = sized ? saved.width.m_dValue : width.m_dValue;
    place.m_viewBox[3] = sized ? saved.height.m_dValue : height.m_dValue;
  }
  if ((align & 0x0F) == kDV_SvgAlignNoViewBox)
    align = static_cast<uint8_t>(align | kDV_SvgAlignViewBoxOnly);
  place.m_nAlign = static_cast<uint8_t>(align | kDV_SvgAlignClips);
  place.m_x = e.m_lengths[0];
  place.m_y = e.m_lengths[1];
  place.m_width = width;
  place.m_height = height;
  // Walked as a viewport nested in the picture's place.
  SvgElement* const parent = root.m_pParent;
  root.m_pParent = &e;
  ++m_nEmbeddedDepth;
  const SvgVisibilityScope visibility(m_bWalkVisible, true);
  const int result = WalkElement(root);
  --m_nEmbeddedDepth;
  root.m_pParent = parent;
  place.m_width = saved.width;
  place.m_height = saved.height;
  place.m_x = saved.x;
  place.m_y = saved.y;
  place.m_nAlign = saved.align;
  std::copy(saved.viewBox, saved.viewBox + 4, place.m_viewBox);
  return result;
}

bool CDV_SvgParser::IsDoneAfterWalk(const SvgElement& e) const
{
  // Outside definitions and use copies a shape of the drawing is reported once. With no extra
  // record and only drawing groups above it, nothing leads the walk to it again: what the
  // walk looks up by id is a clip path, mask, pattern or gradient, and every use copied its
  // target while the document was read. So the tree need not keep it (nor its id's entry)
  // while the rest is reported.
  if (!m_active.empty() || m_bInUse || m_nDefinitionWalks != 0 || e.m_pExtra)
    return false;
  if (e.m_nKind != kDV_SvgKindPath && e.m_nKind != kDV_SvgKindCircle && e.m_nKind != kDV_SvgKindEllipse &&
      e.m_nKind != kDV_SvgKindLine && e.m_nKind != kDV_SvgKindRect)
    return false;
  if (!e.m_container.m_children.empty() || e.HasTextRuns() || IsTextPathTarget(e))
    return false;
  for (const SvgElement* up = e.m_pParent; up; up = up->m_pParent)
    if (up->m_nKind != kDV_SvgKindSvg && up->m_nKind != kDV_SvgKindGroup)
      return false;
  return true;
}

int CDV_SvgParser::WalkSwitch(SvgElement& e)
{
  // The first drawn child whose conditions hold; when it is not displayed nothing shows.
  for (auto& child : e.m_container.m_children)
  {
    if (!child || !child->m_bPassesTests)
      continue;
    switch (child->m_nKind)
    {
      case kDV_SvgKindSvg:
      case kDV_SvgKindGroup:
      case kDV_SvgKindUse:
      case kDV_SvgKindPath:
      case kDV_SvgKindCircle:
      case kDV_SvgKindEllipse:
      case kDV_SvgKindLine:
      case kDV_SvgKindRect:
      case kDV_SvgKindText:
      case kDV_SvgKindImage: return WalkElement(*child);
      default: break;
    }
  }
  return kDV_SvgOk;
}

int CDV_SvgParser::WalkChildren(CDV_SvgElementList& children)
{
  int result = kDV_SvgOk;
  for (size_t i = 0; i < children.size(); ++i)
  {
    if (!children[i])
      continue;
    const int r = WalkElement(*children[i]);
    if (result == kDV_SvgOk)
      result = r;
    if (IsDoneAfterWalk(*children[i]))
    {
      if (children[i]->m_pContext)
        children[i]->m_pContext->ForgetId(children[i].get());
      children[i].reset();
    }
  }
  return result;
}

int CDV_SvgParser::WalkElement(SvgElement& e)
{
  SvgStyleRecord& style = e.m_style;
  if (!m_pCallbacks)
    return kDV_SvgNotHandled;
  if (!style.IsGiven(kDV_SvgBitDisplay))
    return kDV_SvgBadKeyword;
  // Nor when the user stopped the import.
  if (m_nWalkDepth >= kDV_SvgMaxWalkDepth || IsWorkCancelled())
    return kDV_SvgNotHandled;
  struct DepthGuard
  {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(m_nWalkDepth);

  CDV_SvgCallbacks* c = m_pCallbacks;
  // References to elements that came later in the document find them now.
  ResolveSvgLateReferences(style);
  // Style-element rules read after the element apply now (those with attribute conditions only
  // to elements read after them; the class rules all again); its own `style` still wins.
  const SvgCssSheet* sheet = e.m_pContext ? e.m_pContext->m_pTextSheet.get() : nullptr;
  const bool laterRules = sheet && sheet->RuleCount() > e.m_nRulesSeen;
  const char* classValue = e.m_bHasClass ? e.m_class.c_str() : nullptr;
  if (laterRules)
    ApplySvgDeclarations(style,
                         sheet->MatchRules(e.m_pTag, e.GetId(), classValue, nullptr, true, e.m_nRulesSeen).c_str());
  if (e.m_bHasClass && sheet)
    ApplySvgDeclarations(style, sheet->Lookup(e.m_class).c_str());
  // The rules stronger than a class win over the class rules applied again, also those read
  // before the element.
  if (laterRules || (e.m_bHasClass && sheet))
    ApplySvgDeclarations(
        style,
        sheet->MatchRules(e.m_pTag, e.GetId(), classValue, nullptr, false, e.m_bHasClass ? 0 : e.m_nRulesSeen).c_str());
  if ((laterRules || (e.m_bHasClass && sheet)) && e.m_bHasInlineStyle)
    ApplySvgDeclarations(style, e.m_inlineStyle.c_str());
  // "visibility" is inherited: an element that does not declare it takes its parent's. A group
  // draws nothing itself, so a shape in a hidden group may declare itself visible again.
  if (!style.IsGiven(kDV_SvgBitVisibilityGiven))
  {
    if (m_bWalkVisible)
      style.SetGiven(kDV_SvgBitVisible);
    else
      style.ClearGiven(kDV_SvgBitVisible);
  }
  const SvgVisibilityScope visibility(m_bWalkVisible, style.IsGiven(kDV_SvgBitVisible));
  // A clip path or mask that the walk is inside already (one that refers to itself, or two that
  // refer to each other) is left out, as renderers leave it out, and the element is drawn.
  const bool clip = ClipApplies(style);
  const bool mask = MaskApplies(style);
  const char* id = e.GetId();
  // The CSS transform property takes the place of the attribute.
  const CDV_SvgMatrix own = style.IsGiven(kDV_SvgBitTransform) ? style.m_transform : e.m_transform;
  CDV_SvgMatrix m = own;
  bool transformSent = false;
  bool leaf = false;
  switch (e.m_nKind)
  {
    case kDV_SvgKindSvg:
    case kDV_SvgKindGroup:
      if (clip || mask)
      {
        c->PushTransform(m.a, m.b, m.c, m.d, m.e, m.f);
        transformSent = true;
        if (clip)
          c->BeginClipped(id);
        else
          c->BeginMasked(id);
      }
      c->BeginGroup(e.m_bHasDataName ? e.m_dataName.c_str() : id, style, style.m_dOpacity);
      break;
    case kDV_SvgKindUse:
      if (clip)
        c->BeginClipped(id);
      else if (mask)
        c->BeginMasked(id);
      c->BeginGroup(id, style, style.m_dOpacity);
      break;
    case kDV_SvgKindDefs: break;
    case kDV_SvgKindPattern:
      if (m_bWalking)
        c->BeginPatternDef(id, style, style.m_dOpacity);
      break;
    case kDV_SvgKindClipPath:
    case kDV_SvgKindMask:
    case kDV_SvgKindMarker: return kDV_SvgOk;
    default:
      leaf = true;
      if (clip || mask)
      {
        c->PushTransform(m.a, m.b, m.c, m.d, m.e, m.f);
        transformSent = true;
        if (clip)
          c->BeginClipped(id);
        else
          c->BeginMasked(id);
      }
      else
        c->BeginShape(id, style);
      break;
  }
  if (e.m_nKind == kDV_SvgKindSvg)
  {
    c->SetViewportSize(e.m_container.m_width, e.m_container.m_height);
    // The clip path and mask of an svg element are in the space it stands in, outside its
    // viewBox.
    ReportClipAndMask(style);
  }
  // A nested svg places (and clips) its content also without a viewBox.
  const bool nestedSvg = e.m_nKind == kDV_SvgKindSvg && e.m_pParent;
  if ((e.m_nKind == kDV_SvgKindSvg || e.m_nKind == kDV_SvgKindGroup) && (e.HasViewBox() || nestedSvg))
  {
    c->SetViewport(e.m_container.m_x, e.m_container.m_y, e.m_container.m_width, e.m_container.m_height,
                   e.m_container.m_nAlign, e.m_container.m_viewBox);
    transformSent = true;
  }
  if (e.m_nKind == kDV_SvgKindUse)
  {
    CDV_SvgMatrix shifted = m;
    CDV_SvgMatrix t;
    t.e = e.m_container.m_x.m_dValue;
    t.f = e.m_container.m_y.m_dValue;
    shifted.Multiply(t);
    m = shifted;
  }
  if (!transformSent && e.m_nKind != kDV_SvgKindDefs)
    c->PushTransform(m.a, m.b, m.c, m.d, m.e, m.f);
  ReportStyle(style, e.m_nKind != kDV_SvgKindSvg);
  if (leaf && (clip || mask))
    c->BeginShape(id, style);

  // The vertices markers go to, taken before a path's commands are let go.
  std::vector<MarkerVertex> markerVertices;
  if ((e.m_nKind == kDV_SvgKindPath || e.m_nKind == kDV_SvgKindLine) && style.IsGiven(kDV_SvgBitVisible) &&
      HasMarkers(e))
  {
    if (e.m_nKind == kDV_SvgKindPath)
      CollectPathVertices(e.m_path, markerVertices);
    else
    {
      const double x1 = e.m_lengths[0].m_dValue, y1 = e.m_lengths[1].m_dValue;
      const double x2 = e.m_lengths[2].m_dValue, y2 = e.m_lengths[3].m_dValue;
      const double angle = std::atan2(y2 - y1, x2 - x1);
      markerVertices = {{x1, y1, angle, 0}, {x2, y2, angle, 2}};
    }
  }

  int result = kDV_SvgOk;
  switch (e.m_nKind)
  {
    case kDV_SvgKindSvg:
    case kDV_SvgKindGroup:
      result = e.m_container.m_bSwitch ? WalkSwitch(e) : WalkChildren(e.m_container.m_children);
      break;
    case kDV_SvgKindUse:
      m_bInUse = true;
      result = WalkChildren(e.m_container.m_children);
      m_bInUse = false;
      break;
    default:
      if (!style.IsGiven(kDV_SvgBitVisible))
      {
        result = kDV_SvgBadKeyword;
        break;
      }
      switch (e.m_nKind)
      {
        case kDV_SvgKindSymbol:
          if (m_bInUse)
            result = WalkChildren(e.m_container.m_children);
          break;
        case kDV_SvgKindPath:
          EmitPath(e.m_path);
          // Outside definitions an element is reported once: its commands are not needed again
          // (unless a text follows it).
          if (m_active.empty() && !m_bInUse && m_nDefinitionWalks == 0 && !IsTextPathTarget(e))
            e.m_path = SvgPathLists();
          break;
        // A circle or ellipse without a positive radius draws nothing (as a rect without a
        // positive size).
        case kDV_SvgKindCircle:
          if (e.m_lengths[2].m_dValue > 0)
          {
            CDV_SvgLength rx = e.m_lengths[2];
            rx.m_nAxis = kDV_SvgAxisHorizontal;
            c->Ellipse(e.m_lengths[0], e.m_lengths[1], rx, rx);
          }
          break;
        case kDV_SvgKindEllipse:
          if (e.m_lengths[2].m_dValue > 0 && e.m_lengths[3].m_dValue > 0)
            c->Ellipse(e.m_lengths[0], e.m_lengths[1], e.m_lengths[2], e.m_lengths[3]);
          break;
        case kDV_SvgKindLine: c->Line(e.m_lengths[0], e.m_lengths[1], e.m_lengths[2], e.m_lengths[3]); break;
        case kDV_SvgKindRect: EmitSvgRect(e.m_lengths, *c); break;
        case kDV_SvgKindText: result = WalkText(e); break;
        case kDV_SvgKindPattern: result = WalkPattern(e); break;
        case kDV_SvgKindImage: result = WalkImage(e); break;
        case kDV_SvgKindStyle: result = kDV_SvgNotHandled; break;
        default: break;
      }
      break;
  }

  switch (e.m_nKind)
  {
    case kDV_SvgKindSvg:
    case kDV_SvgKindGroup:
    case kDV_SvgKindUse:
      c->EndGroup(style.m_dOpacity);
      if (clip)
        c->EndClipped();
      if (mask)
        c->EndMasked();
      break;
    case kDV_SvgKindDefs: break;
    case kDV_SvgKindPattern:
      if (m_bWalking)
        c->EndPatternDef(style.m_dOpacity);
      break;
    default:
      c->EndShape();
      if (clip)
        c->EndClipped();
      if (mask)
        c->EndMasked();
      if (!markerVertices.empty())
        WalkMarkers(e, own, markerVertices);
      break;
  }
  return result;
}
