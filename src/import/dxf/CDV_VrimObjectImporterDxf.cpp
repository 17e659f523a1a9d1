#include "import/dxf/CDV_VrimObjectImporterDxf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimObjectUtilsPathSegmentJoin.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimBezier.h"
#include "import/dxf/CDV_DxfReader.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kCircleHandle = 0.5522847498;
// The arrowhead's half angle and the ratio of a dimension style's arrow size to the arrow's side.
constexpr double kArrowHalfAngle = 0.165;
constexpr double kArrowSizeRatio = 0.7960837985490559;

CDV_VrimObjectImporterDxf* Self(void* user)
{
  return static_cast<CDV_VrimObjectImporterDxf*>(user);
}

int64_t CountObjects(CDV_VrimObject* object)
{
  int64_t count = 1;
  const int64_t children = object->GetChildCount();
  for (int64_t i = 0; i < children; ++i)
    count += CountObjects(object->GetChild(i));
  return count;
}

// The code points of a UTF-8 text (invalid bytes were replaced by the reader).
std::vector<char32_t> CodePoints(const std::string& text)
{
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < text.size())
  {
    const auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80 ? 1 : (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size())
    {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t code = length == 1 ? byte : length == 2 ? (byte & 0x1F) : length == 3 ? (byte & 0x0F) : (byte & 0x07);
    for (int k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(code);
    i += static_cast<size_t>(length);
  }
  return out;
}

CDV_Color Black()
{
  return CDV_Color(0.0, 0.0, 0.0);
}

}  // namespace

CDV_VrimObjectImporterDxf::CDV_VrimObjectImporterDxf() : m_pDefaultDimStyle(std::make_unique<CDV_DxfDimStyle>()) {}

CDV_VrimObjectImporterDxf::~CDV_VrimObjectImporterDxf()
{
  delete m_pCurrentShape;
}

bool CDV_VrimObjectImporterDxf::CanImportFile(const CDV_Path& path)
{
  std::string extension = path.GetExtension();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == "dxf";
}

double CDV_VrimObjectImporterDxf::UnitFactor(int code, double resolution)
{
  // Inches per drawing unit of each "$INSUNITS" code.
  static const double kInches[] = {
      1.0,                      // 0 unitless: read as inches
      1.0,                      // 1 inches
      12.0,                     // 2 feet
      63360.0,                  // 3 miles
      1.0 / 25.4,               // 4 millimetres
      1.0 / 2.54,               // 5 centimetres
      1000.0 / 25.4,            // 6 metres
      1000000.0 / 25.4,         // 7 kilometres
      1e-6,                     // 8 microinches
      1e-3,                     // 9 mils
      36.0,                     // 10 yards
      1e-7 / 25.4,              // 11 angstroms
      1e-6 / 25.4,              // 12 nanometres
      1e-3 / 25.4,              // 13 micrometres
      100.0 / 25.4,             // 14 decimetres
      10000.0 / 25.4,           // 15 decametres
      100000.0 / 25.4,          // 16 hectometres
      1e12 / 25.4,              // 17 gigametres
      1.495978707e14 / 25.4,    // 18 astronomical units
      9.4607304725808e18 / 25.4,  // 19 light years
      3.0856775814913673e19 / 25.4,  // 20 parsecs
      12.0 * 1200.0 / 3937.0 / 0.3048,  // 21 US survey feet
  };
  if (code < 0 || code >= static_cast<int>(sizeof(kInches) / sizeof(kInches[0])))
    return resolution;
  return kInches[code] * resolution;
}

void CDV_VrimObjectImporterDxf::SetUnits(int code, bool locked)
{
  m_nUnits = code;
  m_bUnitsLocked = locked;
}

CDV_VrimObject* CDV_VrimObjectImporterDxf::ImportDwg(const CDV_Path& path, uint64_t flags)
{
  (void)flags;
  CDV_DwgReader reader;
  reader.Read(path);
  m_nError = kDxfErrorUnreadable;
  return nullptr;
}

CDV_VrimObject* CDV_VrimObjectImporterDxf::ImportFile(const CDV_Path& path, uint64_t flags)
{
  m_nImportFlags = flags;
  SetSourcePath(path);
  m_nError = 0;
  const std::string name = path.GetFileName();
  std::string extension = path.GetExtension();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "dwg")
    return ImportDwg(path, flags);

  m_pCurrentBlock.reset();
  m_pBlockGroup = nullptr;
  m_pSavedContainer = nullptr;
  m_bInPolyline = false;
  m_BlockGroups.clear();
  m_BlockInfo.clear();
  m_DimStyles.clear();
  m_nClonedObjects = 0;
  delete m_pCurrentShape;
  m_pCurrentShape = nullptr;

  auto* folder = new CDV_VrimObjectGroupFolder();
  folder->SetName(name.c_str());
  m_pContainer = folder;

  CDV_DxfReader reader;
  reader.m_pUser = this;
  reader.m_pfnHeader = [](const CDV_DxfHeader& h, void* u) { Self(u)->OnHeader(h); };
  reader.m_pfnBeginBlock = [](const CDV_DxfBlock& b, void* u) { Self(u)->OnBeginBlock(b); };
  reader.m_pfnEndBlock = [](void* u) { Self(u)->OnEndBlock(); };
  reader.m_pfnInsert = [](const CDV_DxfInsert& i, void* u) { Self(u)->OnInsert(i); };
  reader.m_pfnMoveTo = [](void* u, double x, double y) { Self(u)->OnMoveTo(x, y); };
  reader.m_pfnLineTo = [](void* u, double x, double y) { Self(u)->OnLineTo(x, y); };
  reader.m_pfnCurveTo = [](void* u, double x1, double y1, double x2, double y2, double x, double y) {
    Self(u)->OnCurveTo(x1, y1, x2, y2, x, y);
  };
  reader.m_pfnArc = [](int ccw, int finish, void* u, double cx, double cy, double r, double a, double b) {
    Self(u)->AddArc(ccw == 0, finish != 0, cx, cy, r, a, b);
  };
  reader.m_pfnCircle = [](void* u, const CDV_DxfEntity&, double cx, double cy, double r) {
    Self(u)->OnCircle(cx, cy, r);
  };
  reader.m_pfnEllipse = [](const CDV_DxfEllipse& e, void* u) { Self(u)->OnEllipse(e); };
  reader.m_pfnBeginPolyline = [](void* u, const CDV_DxfEntity& e) { Self(u)->OnBeginPolyline(e); };
  reader.m_pfnEndPolyline = [](int closed, void* u) { Self(u)->OnEndPolyline(closed); };
  reader.m_pfnCloseSubpath = [](void* u) { Self(u)->OnCloseSubpath(); };
  reader.m_pfnText = [](const CDV_DxfText& t, void* u) { Self(u)->OnText(t); };
  reader.m_pfnMText = [](const CDV_DxfMText& t, void* u) { Self(u)->OnMText(t); };
  reader.m_pfnLeader = [](const CDV_DxfLeader& l, void* u) { Self(u)->OnLeader(l); };
  reader.m_pfnDimStyle = [](const CDV_DxfDimStyle& s, void* u) { Self(u)->OnDimStyle(s); };
  bool read = false;
  {
    // The containers' bounds are brought up to date once, when the batch ends; nothing may be
    // deleted before then but the objects the join removes.
    CDV_VrimParentBoundsBatch batch;
    read = reader.Read(path) && reader.m_nEntityCount > 0;
    if (m_pCurrentShape)
    {
      m_pCurrentShape->GetOwnPathList().EndSubpath(0);
      m_pCurrentShape = nullptr;
    }
    if (read)
      FinishDrawing(folder);
  }
  m_pContainer = nullptr;
  m_pSavedContainer = nullptr;
  m_pBlockGroup = nullptr;
  m_pCurrentBlock.reset();
  m_BlockGroups.clear();
  m_RetiredBlockGroups.clear();
  if (!read)
  {
    delete folder;
    m_nError = kDxfErrorUnreadable;
    return nullptr;
  }

  if (folder->GetChildCount() == 1)
  {
    CDV_VrimObject* child = folder->GetChild(0);
    folder->RemoveChild(child, false, nullptr);
    delete folder;
    child->SetName(name.c_str());
    child->m_pathSource = path;
    child->RecomputeBoundsRecursive(true);
    return child;
  }
  folder->SetSourceName(name.c_str());
  folder->m_pathSource = path;
  folder->RecomputeBoundsRecursive(true);
  return folder;
}

void CDV_VrimObjectImporterDxf::FinishDrawing(CDV_VrimObject* folder)
{
  // Units and the vertical mirror in one step (mirroring before the join changes nothing that
  // the join sees: it compares distances).
  const double factor = UnitFactor(m_nUnits, g_dUnitsPerInch);
  folder->Scale(4, factor, -factor);
  double identity[9];
  SetIdentityMatrix(identity);
  folder->ApplyMatrix(identity, 2);
  if (folder->GetChildCount() > 1)
  {
    CDV_VrimObjectUtilsPathSegmentJoin join;
    std::vector<CDV_VrimObject*> children;
    for (int64_t i = 0; i < folder->GetChildCount(); ++i)
      children.push_back(folder->GetChild(i));
    join.AddInputs(children, 0);
    join.JoinOpenSegments();
  }
}

// ---- Containers and shapes

void CDV_VrimObjectImporterDxf::EnterBlockGroup()
{
  if (!m_pCurrentBlock || m_pBlockGroup)
    return;
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  m_pBlockGroup = group.get();
  std::unique_ptr<CDV_VrimObjectGroup>& slot = m_BlockGroups[m_pCurrentBlock->m_strName];
  // A block defined again replaces the earlier definition; the earlier group lives on until the
  // import ends (the bounds batch may still refer to it).
  if (slot)
    m_RetiredBlockGroups.push_back(std::move(slot));
  slot = std::move(group);
  m_pSavedContainer = m_pContainer;
  m_pContainer = m_pBlockGroup;
}

CDV_VrimObjectShape* CDV_VrimObjectImporterDxf::NewShape()
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->SetFillType(0);
  shape->SetStrokeType(1);
  shape->SetStrokeColor(Black());
  EnterBlockGroup();
  return shape;
}

void CDV_VrimObjectImporterDxf::OnBeginPolyline(const CDV_DxfEntity& entity)
{
  (void)entity;
  if (m_pCurrentShape)
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
  m_bInPolyline = true;
  m_pCurrentShape = NewShape();
  m_pContainer->AddChild(m_pCurrentShape);
}

void CDV_VrimObjectImporterDxf::OnEndPolyline(int closed)
{
  if (m_pCurrentShape)
    m_pCurrentShape->GetOwnPathList().EndSubpath(closed == 1 ? 1 : 0);
  m_pCurrentShape = nullptr;
  m_bInPolyline = false;
}

void CDV_VrimObjectImporterDxf::OnCloseSubpath()
{
  if (m_pCurrentShape)
    m_pCurrentShape->GetOwnPathList().EndSubpath(1);
}

void CDV_VrimObjectImporterDxf::OnMoveTo(double x, double y)
{
  if (!m_pCurrentShape)
  {
    m_pCurrentShape = NewShape();
    m_pContainer->AddChild(m_pCurrentShape);
  }
  m_pCurrentShape->GetOwnPathList().MoveTo(0, x, y);
}

void CDV_VrimObjectImporterDxf::OnLineTo(double x, double y)
{
  if (m_pCurrentShape)
  {
    CDV_VrimPathList& paths = m_pCurrentShape->GetOwnPathList();
    // The first sampled point of a spline starts the subpath.
    if (!paths.GetCurrentSubpath())
      paths.MoveTo(0, x, y);
    else
      paths.LineTo(x, y);
  }
  if (!m_bInPolyline && m_pCurrentShape)
  {
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
    m_pCurrentShape = nullptr;
  }
}

void CDV_VrimObjectImporterDxf::OnCurveTo(double x1, double y1, double x2, double y2, double x, double y)
{
  if (m_pCurrentShape)
    m_pCurrentShape->GetOwnPathList().CurveTo(x1, y1, x2, y2, x, y);
}

void CDV_VrimObjectImporterDxf::OnCircle(double cx, double cy, double r)
{
  if (!(r > 0.0) || !std::isfinite(r) || !std::isfinite(cx) || !std::isfinite(cy))
    return;
  if (m_pCurrentShape)
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
  CDV_VrimObjectShape* shape = NewShape();
  m_pContainer->AddChild(shape);
  shape->GetOwnPathList().AddEllipse(CDV_Box2d{cx - r, cy - r, cx + r, cy + r});
  m_pCurrentShape = nullptr;
}

void CDV_VrimObjectImporterDxf::AddArcSegment(double cx, double cy, double r, double a, double b)
{
  if (!m_pCurrentShape)
  {
    m_pCurrentShape = NewShape();
    m_pContainer->AddChild(m_pCurrentShape);
    m_pCurrentShape->GetOwnPathList().MoveTo(0, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  const double k = kCircleHandle * std::tan((b - a) / 2.0) * r;
  const double sx = cx + r * std::cos(a), sy = cy + r * std::sin(a);
  const double ex = cx + r * std::cos(b), ey = cy + r * std::sin(b);
  m_pCurrentShape->GetOwnPathList().CurveTo(sx - k * std::sin(a), sy + k * std::cos(a), ex + k * std::sin(b),
                                            ey - k * std::cos(b), ex, ey);
}

void CDV_VrimObjectImporterDxf::AddArc(bool clockwise, bool finish, double cx, double cy, double r, double start,
                                       double end)
{
  if (!(r > 0.0) || !std::isfinite(r) || !std::isfinite(start) || !std::isfinite(end) || !std::isfinite(cx) ||
      !std::isfinite(cy))
    return;
  start = std::fmod(start, kTwoPi);
  end = std::fmod(end, kTwoPi);
  if (start < 0)
    start += kTwoPi;
  if (end < 0)
    end += kTwoPi;
  if (end == 0.0)
    end = kTwoPi;
  double sweep;
  double direction;
  if (!clockwise)
  {
    sweep = end >= start ? end - start : kTwoPi - start + end;
    direction = 1.0;
  }
  else
  {
    sweep = start >= end ? start - end : kTwoPi - end + start;
    direction = -1.0;
  }
  double a = start;
  double remaining = sweep;
  while (remaining > 1e-5)
  {
    const double b = a + direction * std::min(kPi / 16.0, remaining);
    AddArcSegment(cx, cy, r, a, b);
    remaining -= std::fabs(b - a);
    a = b;
  }
  if (finish && m_pCurrentShape)
  {
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
    m_pCurrentShape = nullptr;
  }
}

// ---- Ellipses

void CDV_VrimObjectImporterDxf::OnEllipse(const CDV_DxfEllipse& ellipse)
{
  const double vx = ellipse.m_MajorAxis.x, vy = ellipse.m_MajorAxis.y;
  const double a = std::hypot(vx, vy);
  const double q = ellipse.m_dRatio;
  // A zero major axis or ratio has no outline.
  if (!(a > 0.0) || !std::isfinite(a) || !(q > 0.0) || !std::isfinite(q) || !std::isfinite(ellipse.m_Center.x) ||
      !std::isfinite(ellipse.m_Center.y))
    return;
  const double b = q * a;
  const CDV_Point c(ellipse.m_Center.x, ellipse.m_Center.y);
  const CDV_Point u(vx / a, vy / a);
  const CDV_Point w(u.y, -u.x);
  const auto at = [&](double su, double sw) { return CDV_Point(c.x + su * u.x + sw * w.x, c.y + su * u.y + sw * w.y); };
  const double ka = kCircleHandle * a, kb = kCircleHandle * b;
  CDV_VrimBezier quarters[4];
  quarters[0].SetPoints(at(0, -b), at(-ka, -b), at(-a, -kb), at(-a, 0));
  quarters[1].SetPoints(at(-a, 0), at(-a, kb), at(-ka, b), at(0, b));
  quarters[2].SetPoints(at(0, b), at(ka, b), at(a, kb), at(a, 0));
  quarters[3].SetPoints(at(a, 0), at(a, -kb), at(ka, -b), at(0, -b));

  if (m_pCurrentShape)
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
  CDV_VrimObjectShape* shape = NewShape();
  m_pContainer->AddChild(shape);
  CDV_VrimPathList& paths = shape->GetOwnPathList();
  const auto curve = [&](const CDV_VrimBezier& z) { paths.CurveTo(z.p1.x, z.p1.y, z.p2.x, z.p2.y, z.p3.x, z.p3.y); };
  const auto whole = [&]() {
    paths.MoveTo(0, quarters[0].p0.x, quarters[0].p0.y);
    for (const CDV_VrimBezier& z : quarters)
      curve(z);
    paths.EndSubpath(0);
    m_pCurrentShape = nullptr;
  };

  const double s = ellipse.m_dStartParam, e = ellipse.m_dEndParam;
  const bool complete = (std::fabs(e - kTwoPi) < 1e-10 && std::fabs(s) < 1e-10) || std::fabs(e - s - kTwoPi) < 1e-10;
  // The arc's ends, as the first and last vertex of the ellipse's polyline would give them.
  CDV_DxfCoord S, E;
  if (complete || !ellipse.ArcEnds(S, E))
    return whole();

  // Where a ray from the centre through a point meets a quarter: its parameter, or -1.
  const double reach = 10000.0 + 4.0 * a;
  const auto hit = [&](const CDV_VrimBezier& z, const CDV_DxfCoord& p) {
    const double dx = p.x - c.x, dy = p.y - c.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0))
      return -1.0;
    std::vector<CDV_Point> points;
    std::vector<double> params;
    z.IntersectLine(c, CDV_Point(c.x + dx / length * reach, c.y + dy / length * reach), points, params);
    double best = -1.0;
    for (size_t k = 0; k < params.size() && k < points.size(); ++k)
    {
      const double t = params[k];
      // Only the ray's side of the centre counts.
      if ((points[k].x - c.x) * dx + (points[k].y - c.y) * dy <= 0.0)
        continue;
      if (t >= -1e-9 && t <= 1.0 + 1e-9 && (best < 0 || t < best))
        best = std::clamp(t, 0.0, 1.0);
    }
    return best;
  };
  int first = -1;
  double ts = -1.0;
  for (int i = 0; i < 4 && first < 0; ++i)
  {
    ts = hit(quarters[i], S);
    if (ts >= 0)
      first = i;
  }
  if (first < 0)
    return whole();
  // A start at a quarter's very end is the next quarter's beginning.
  if (ts >= 1.0 - 1e-6)
  {
    first = (first + 1) % 4;
    ts = 0.0;
  }
  CDV_VrimBezier left, right;
  // An arc that ends inside its start quarter after its start is one piece of that quarter.
  const double tSame = hit(quarters[first], E);
  if (tSame > ts + 1e-6)
  {
    CDV_VrimBezier middle;
    quarters[first].SplitInThree(left, middle, right, ts, tSame);
    paths.MoveTo(0, middle.p0.x, middle.p0.y);
    curve(middle);
    paths.EndSubpath(0);
    m_pCurrentShape = nullptr;
    return;
  }
  quarters[first].SplitAt(left, right, ts);
  paths.MoveTo(0, right.p0.x, right.p0.y);
  curve(right);
  // The following quarters up to the one the end ray meets; past three of them the arc ends in
  // the start quarter, before its start.
  for (int k = 1; k <= 4; ++k)
  {
    const CDV_VrimBezier& z = quarters[(first + k) % 4];
    const double te = hit(z, E);
    if (te >= 0 && te <= 1e-6)
      break;  // the arc ended with the quarter before
    if (te >= 0 && (k < 4 || te <= ts))
    {
      z.SplitAt(left, right, te);
      curve(left);
      break;
    }
    if (k < 4)
      curve(z);
  }
  paths.EndSubpath(0);
  m_pCurrentShape = nullptr;
}

// ---- Texts and leaders

void CDV_VrimObjectImporterDxf::OnText(const CDV_DxfText& text)
{
  const double x = text.m_InsertionPoint.x, y = text.m_InsertionPoint.y;
  if (!std::isfinite(x) || !std::isfinite(y))
    return;
  CDV_VrimFont* font = nullptr;
  if (CDV_VrimFontList* fonts = CDV_VrimFont::GetCurrentFontList())
  {
    font = fonts->FindFont(CDV_String("arial"), kVrimFontListAll);
    if (!font)
      font = fonts->GetDefaultFont(kVrimFontListAll);
  }
  EnterBlockGroup();
  auto* object = new CDV_VrimObjectGroupText();
  m_pContainer->AddChild(object);
  object->SetPosition(x, y);
  const double size = std::isfinite(text.m_dHeight) && text.m_dHeight > 0 ? text.m_dHeight / g_dUnitsPerInch : 0.0;
  if (font && size > 0.0)
  {
    for (char32_t code : CodePoints(text.m_strText))
    {
      if (code > 0xFFFF)
        continue;  // beyond what a glyph's character holds
      CDV_VrimGlyphParams params;
      params.m_nCharacter = static_cast<uint16_t>(code);
      params.m_pFont = font;
      params.m_dSize = size;
      auto* glyph = new CDV_VrimObjectGlyph();
      if (glyph->SetGlyph(params))
        object->AddChild(glyph);
      else
        delete glyph;
    }
  }
  object->Scale(4, 1.0, -1.0);
  object->SetStrokeType(0);
  object->SetFillType(1);
  object->SetFillColor(Black());
  object->SetPosition(x, y);
  object->SetName("TEXT");
  if (m_pCurrentShape)
  {
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
    m_pCurrentShape = nullptr;
  }
}

void CDV_VrimObjectImporterDxf::OnMText(const CDV_DxfMText& text)
{
  (void)text;
}

void CDV_VrimObjectImporterDxf::OnLeader(const CDV_DxfLeader& leader)
{
  const auto& v = leader.m_vVertices;
  if (v.size() < 2)
    return;
  for (const CDV_DxfCoord& p : v)
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      return;
  if (m_pCurrentShape)
  {
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
    m_pCurrentShape = nullptr;
  }
  EnterBlockGroup();
  auto* group = new CDV_VrimObjectGroup();
  m_pContainer->AddChild(group);
  CDV_VrimObjectShape* line = NewShape();
  line->GetOwnPathList().MoveTo(0, v[0].x, v[0].y);
  for (size_t i = 1; i < v.size(); ++i)
    line->GetOwnPathList().LineTo(v[i].x, v[i].y);
  line->GetOwnPathList().EndSubpath(0);
  group->AddChild(line);
  if (leader.m_bArrow)
  {
    // The arrow sits at the leader's start and points away from the next vertex.
    const CDV_DxfCoord& t = v[0];
    const CDV_DxfCoord& f = v[1];
    const double phi = std::atan2(t.y - f.y, t.x - f.x);
    const double size = FindDimStyle(leader.m_strStyleName)->m_dArrowSize / kArrowSizeRatio;
    CDV_VrimObjectShape* arrow = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& paths = arrow->GetOwnPathList();
    paths.MoveTo(0, t.x, t.y);
    paths.LineTo(t.x - size * std::cos(phi + kArrowHalfAngle), t.y - size * std::sin(phi + kArrowHalfAngle));
    paths.LineTo(t.x - size * std::cos(phi - kArrowHalfAngle), t.y - size * std::sin(phi - kArrowHalfAngle));
    paths.EndSubpath(1);
    arrow->SetFillType(1);
    arrow->SetFillColor(Black());
    arrow->SetStrokeType(0);
    group->AddChild(arrow);
  }
}

void CDV_VrimObjectImporterDxf::OnDimStyle(const CDV_DxfDimStyle& style)
{
  m_DimStyles[style.m_strName] = std::make_unique<CDV_DxfDimStyle>(style);
}

const CDV_DxfDimStyle* CDV_VrimObjectImporterDxf::FindDimStyle(const std::string& name) const
{
  const auto found = m_DimStyles.find(name);
  return found != m_DimStyles.end() ? found->second.get() : m_pDefaultDimStyle.get();
}

void CDV_VrimObjectImporterDxf::OnHeader(const CDV_DxfHeader& header)
{
  int units = 0;
  if (!m_bUnitsLocked && header.GetInt("$INSUNITS", units))
    m_nUnits = units;
}

// ---- Blocks

void CDV_VrimObjectImporterDxf::OnBeginBlock(const CDV_DxfBlock& block)
{
  if (m_pCurrentShape)
  {
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
    m_pCurrentShape = nullptr;
  }
  m_pCurrentBlock = std::make_unique<CDV_DxfBlock>(block);
  m_pBlockGroup = nullptr;
  m_BlockInfo[block.m_strName].base = block.m_BasePoint;
}

void CDV_VrimObjectImporterDxf::OnEndBlock()
{
  if (m_pCurrentShape)
  {
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
    m_pCurrentShape = nullptr;
  }
  if (m_pCurrentBlock && m_pBlockGroup)
    m_BlockInfo[m_pCurrentBlock->m_strName].objects = CountObjects(m_pBlockGroup) - 1;
  m_pCurrentBlock.reset();
  m_pBlockGroup = nullptr;
  if (m_pSavedContainer)
  {
    m_pContainer = m_pSavedContainer;
    m_pSavedContainer = nullptr;
  }
}

void CDV_VrimObjectImporterDxf::OnInsert(const CDV_DxfInsert& insert)
{
  if (m_pCurrentShape)
  {
    m_pCurrentShape->GetOwnPathList().EndSubpath(0);
    m_pCurrentShape = nullptr;
  }
  const auto found = m_BlockGroups.find(insert.m_strBlockName);
  if (found == m_BlockGroups.end())
    return;
  CDV_VrimObjectGroup* block = found->second.get();
  // A block never holds itself.
  if (block == m_pBlockGroup)
    return;
  const BlockInfo& info = m_BlockInfo[insert.m_strBlockName];
  if (info.depth + 1 > kMaxInsertDepth)
    return;
  const double values[] = {insert.m_InsertionPoint.x, insert.m_InsertionPoint.y, insert.m_dScaleX, insert.m_dScaleY,
                           insert.m_dRotation, insert.m_dColumnSpacing, insert.m_dRowSpacing};
  for (double value : values)
    if (!std::isfinite(value))
      return;
  const int64_t copies = static_cast<int64_t>(std::max(1, insert.m_nColumns)) * std::max(1, insert.m_nRows);
  const int64_t objects = std::max<int64_t>(1, info.objects + 1);
  if (m_nClonedObjects + copies * objects > m_nMaxClonedObjects)
    return;
  m_nClonedObjects += copies * objects;
  const CDV_DxfCoord base = info.base;
  const int depth = info.depth;

  EnterBlockGroup();
  const double angle = insert.m_dRotation * kPi / 180.0;
  const double cs = std::cos(angle), sn = std::sin(angle);
  const double a = insert.m_dScaleX * cs, b = insert.m_dScaleX * sn;
  const double c = -insert.m_dScaleY * sn, d = insert.m_dScaleY * cs;
  for (int row = 0; row < std::max(1, insert.m_nRows); ++row)
  {
    for (int column = 0; column < std::max(1, insert.m_nColumns); ++column)
    {
      const double ox = column * insert.m_dColumnSpacing, oy = row * insert.m_dRowSpacing;
      const double tx = insert.m_InsertionPoint.x + ox * cs - oy * sn;
      const double ty = insert.m_InsertionPoint.y + ox * sn + oy * cs;
      double matrix[9];
      SetAffine(matrix, a, b, c, d, tx - (base.x * a + base.y * c), ty - (base.x * b + base.y * d));
      CDV_VrimObject* copy = block->Clone(1, 0xFFFF);
      if (!copy)
        continue;
      copy->Transform(matrix, 4);
      m_pContainer->AddChild(copy);
    }
  }
  if (m_pCurrentBlock && m_pBlockGroup)
  {
    BlockInfo& outer = m_BlockInfo[m_pCurrentBlock->m_strName];
    outer.depth = std::max(outer.depth, depth + 1);
  }
}

bool InstallDxfImporter()
{
  RegisterObjectImporter("dxf", [] { return std::make_unique<CDV_VrimObjectImporterDxf>(); });
  return true;
}
