#include "import/pdf/CDV_VrimObjectImporterPdf.h"

#include <pthread.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "document/fills/CDV_VrimGradient.h"
#include "import/pdf/internal/CDV_PDFParser_Gradient.h"
#include "import/pdf/internal/CDV_PDFParser_SoftMask.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectRange.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPendingLineStyles.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "foundation/CDV_Color.h"
#include "import/CDV_ImportedTree.h"
#include "import/pdf/internal/CDV_PDFParser_Image.h"
#include "import/pdf/internal/CDV_PdfFontOutlines.h"
#include "import/pdf/internal/CDV_PdfStencilOutline.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr double kUnitsPerInch = 96.0;
constexpr double kPi = 3.141592653589793;
// The resolution of a flat import.
constexpr double kFlatDpi = 300.0;
// How far (points) what is drawn may reach past the page before the page clips it.
constexpr double kPageTolerance = 0.01;
// The largest stencil of a glyph that comes in as an outline (a larger one stays a picture).
constexpr int64_t kMaxTracedStencilPixels = 1 << 22;
// The stack of the thread that runs PoDoFo and the interpreter.
constexpr size_t kWorkerStack = 64u << 20;

using Matrix = CDV_ImportMatrix;

CDV_Color ColorOf(uint32_t packed)
{
  CDV_Color color;
  color.SetFromRgbValue(packed & 0xFFFFFF);
  return color;
}

// Runs `work` on a thread with a large stack (PoDoFo recurses on nested objects); on the
// calling thread when no such thread can be made.
void RunOnLargeStack(const std::function<void()>& work)
{
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kWorkerStack);
  auto body = [](void* argument) -> void* {
    try
    {
      (*static_cast<const std::function<void()>*>(argument))();
    }
    catch (...)
    {
      // Nothing leaves the thread (out of memory, a library failure): the page keeps what was built.
    }
    return nullptr;
  };
  pthread_t thread;
  if (pthread_create(&thread, &attributes, body, const_cast<std::function<void()>*>(&work)) == 0)
    pthread_join(thread, nullptr);
  else
    work();
  pthread_attr_destroy(&attributes);
}

CDV_VrimObjectImporterPdf* Importer(void* user)
{
  return static_cast<CDV_VrimObjectImporterPdf*>(user);
}

PdfGraphicsState* State(void* user)
{
  return Importer(user)->GetGraphicsState();
}

uint32_t PackColor(double r, double g, double b)
{
  auto channel = [](double v) -> uint32_t {
    if (!std::isfinite(v) || v <= 0.0)
      return 0;
    const double scaled = v * 255.0;
    return scaled >= 255.0 ? 255u : static_cast<uint32_t>(scaled);
  };
  return 0xFF000000u | (channel(b) << 16) | (channel(g) << 8) | channel(r);
}

// A closed rectangle of the box (smallest x, smallest y, largest x, largest y).
CDV_VrimObjectShape* BoxShape(const double box[4])
{
  auto* shape = new CDV_VrimObjectShape();
  CDV_VrimPathList& path = shape->GetOwnPathList();
  path.MoveTo(2, box[0], box[1]);
  path.LineTo(box[2], box[1]);
  path.LineTo(box[2], box[3]);
  path.LineTo(box[0], box[3]);
  path.EndSubpath(1);
  return shape;
}

// A clipping group numbered `number` holding its (empty) clip-path folder, the group's last child.
CDV_VrimObject* NewClipGroup(int64_t number, CDV_VrimObject*& folder)
{
  auto* group = new CDV_VrimObjectGroup();
  group->SetName(("<clipped " + std::to_string(number) + ">").c_str());
  folder = new CDV_VrimObjectGroupFolder();
  folder->SetName("<ClipPath>");
  AttachImportedChild(group, folder, -1);
  group->SetClip(1);
  return group;
}

// The bounds of the object and what it holds, taken out of its container meanwhile so that the
// containers above it do not take their unions again (a page of many clips stays linear).
void MeasureAlone(CDV_VrimObject* object)
{
  CDV_VrimObject* above = object->GetParent();
  object->SetParent(nullptr);
  RefreshImportedBounds(object);
  object->SetParent(above);
}

// The corners of a clip path that is one closed convex polygon of straight lines, turning
// counter-clockwise; false for any other path.
bool ConvexPolygonOfClip(CDV_VrimObject* folder, std::vector<CDV_Point>& corners)
{
  corners.clear();
  if (!folder || folder->GetChildCount() != 1 || folder->GetChild(0)->m_nKind != kVrimKindShape)
    return false;
  const CDV_VrimPathList& list = folder->GetChild(0)->GetOwnPathList();
  if (list.GetSubpathCount() != 1)
    return false;
  const CDV_VrimSubpath* subpath = list.GetSubpath(0);
  for (int i = 0; i < subpath->GetPointCount(); ++i)
  {
    const CDV_VrimPathPoint* point = subpath->GetPoint(i);
    if (!point->IsAnchor())
      return false;
    const CDV_Point p(point->m_dX, point->m_dY);
    if (corners.empty() || std::fabs(corners.back().x - p.x) > 1e-9 || std::fabs(corners.back().y - p.y) > 1e-9)
      corners.push_back(p);
  }
  while (corners.size() > 1 && std::fabs(corners.front().x - corners.back().x) <= 1e-9 &&
         std::fabs(corners.front().y - corners.back().y) <= 1e-9)
    corners.pop_back();
  if (corners.size() < 3)
    return false;
  // Every turn the same way (straight runs allowed), and once round.
  const size_t n = corners.size();
  double area = 0.0;
  int sign = 0;
  for (size_t i = 0; i < n; ++i)
  {
    const CDV_Point& a = corners[i];
    const CDV_Point& b = corners[(i + 1) % n];
    const CDV_Point& c = corners[(i + 2) % n];
    area += a.x * b.y - b.x * a.y;
    const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const double scale = std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - b.x, c.y - b.y);
    if (std::fabs(turn) <= 1e-9 * scale)
      continue;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign)
      return false;
    sign = s;
  }
  if (sign == 0 || std::fabs(area) < 1e-12)
    return false;
  double winding = 0.0;
  for (size_t i = 0; i < n; ++i)
  {
    const CDV_Point& a = corners[(i + n - 1) % n];
    const CDV_Point& b = corners[i];
    const CDV_Point& c = corners[(i + 1) % n];
    double t = std::atan2(c.y - b.y, c.x - b.x) - std::atan2(b.y - a.y, b.x - a.x);
    while (t > kPi)
      t -= 2 * kPi;
    while (t < -kPi)
      t += 2 * kPi;
    winding += t;
  }
  if (std::fabs(std::fabs(winding) - 2 * kPi) > 1e-3)
    return false;
  if (area < 0)
    std::reverse(corners.begin(), corners.end());
  return true;
}

// On the inner side of the edge from a to b of a counter-clockwise polygon (or on it).
bool LeftOf(const CDV_Point& a, const CDV_Point& b, const CDV_Point& p)
{
  const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  return cross >= -1e-6 * std::hypot(b.x - a.x, b.y - a.y);
}

bool BoxInsidePolygon(const CDV_Box2d& box, const std::vector<CDV_Point>& polygon)
{
  const CDV_Point corners[4] = {{box.minX, box.minY}, {box.maxX, box.minY}, {box.maxX, box.maxY}, {box.minX, box.maxY}};
  for (size_t i = 0; i < polygon.size(); ++i)
    for (const CDV_Point& p : corners)
      if (!LeftOf(polygon[i], polygon[(i + 1) % polygon.size()], p))
        return false;
  return true;
}

bool Apart(const CDV_Box2d& a, const CDV_Box2d& b)
{
  return a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY;
}

// A filled shape of straight lines, not stroked, cut to a convex polygon (each closed subpath
// cut to it, which keeps the filled area within it by either fill rule); false, and the shape as
// it was, for a shape with curves or a stroke.
bool CutFillToPolygon(CDV_VrimObject* shape, const std::vector<CDV_Point>& clip)
{
  int stroke = 0, fill = 0;
  shape->GetStrokeType(stroke);
  shape->GetFillType(fill);
  if (shape->m_nKind != kVrimKindShape || stroke != 0 || fill == 0 || shape->GetChildCount() != 0)
    return false;
  CDV_VrimPathList& list = shape->GetOwnPathList();
  std::vector<std::vector<CDV_Point>> polygons;
  for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
  {
    const CDV_VrimSubpath* subpath = list.GetSubpath(i);
    std::vector<CDV_Point> polygon;
    for (int k = 0; k < subpath->GetPointCount(); ++k)
    {
      const CDV_VrimPathPoint* point = subpath->GetPoint(k);
      if (!point->IsAnchor())
        return false;
      polygon.emplace_back(point->m_dX, point->m_dY);
    }
    polygons.push_back(std::move(polygon));
  }
  // Rebuilt out of its container, which takes its union once afterwards.
  CDV_VrimObject* above = shape->GetParent();
  shape->SetParent(nullptr);
  list.Clear();
  for (std::vector<CDV_Point>& polygon : polygons)
  {
    // One edge of the clip at a time (Sutherland and Hodgman).
    for (size_t e = 0; e < clip.size() && !polygon.empty(); ++e)
    {
      const CDV_Point& a = clip[e];
      const CDV_Point& b = clip[(e + 1) % clip.size()];
      const auto cross = [&](const CDV_Point& p, const CDV_Point& q) {
        const double dp = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const double dq = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        const double t = dp / (dp - dq);
        return CDV_Point(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t);
      };
      std::vector<CDV_Point> out;
      for (size_t k = 0; k < polygon.size(); ++k)
      {
        const CDV_Point& p = polygon[k];
        const CDV_Point& q = polygon[(k + 1) % polygon.size()];
        const bool pIn = LeftOf(a, b, p), qIn = LeftOf(a, b, q);
        if (qIn)
        {
          if (!pIn)
            out.push_back(cross(p, q));
          out.push_back(q);
        }
        else if (pIn)
          out.push_back(cross(p, q));
      }
      polygon.swap(out);
    }
    // Corners that several edges of the clip make twice count once.
    std::vector<CDV_Point> corners;
    for (const CDV_Point& p : polygon)
      if (corners.empty() || std::hypot(p.x - corners.back().x, p.y - corners.back().y) > 1e-7)
        corners.push_back(p);
    while (corners.size() > 1 && std::hypot(corners[0].x - corners.back().x, corners[0].y - corners.back().y) <= 1e-7)
      corners.pop_back();
    polygon.swap(corners);
    if (polygon.size() < 3)
      continue;
    list.MoveTo(2, polygon[0].x, polygon[0].y);
    for (size_t k = 1; k < polygon.size(); ++k)
      list.LineTo(polygon[k].x, polygon[k].y);
    list.EndSubpath(1);
  }
  RefreshImportedBounds(shape);
  shape->SetParent(above);
  return true;
}

// The box of every leaf under the object, clipped or not.
CDV_Box2d DrawnExtent(CDV_VrimObject* object)
{
  if (object->GetChildCount() == 0)
    return object->GetBounds();
  bool any = false;
  CDV_Box2d box;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
  {
    const CDV_Box2d b = DrawnExtent(object->GetChild(i));
    if (b.minX == 0 && b.minY == 0 && b.maxX == 0 && b.maxY == 0)
      continue;
    if (!any)
      box = b;
    box = CDV_Box2d{std::min(box.minX, b.minX), std::min(box.minY, b.minY), std::max(box.maxX, b.maxX),
                    std::max(box.maxY, b.maxY)};
    any = true;
  }
  return box;
}

// Whether the object paints something: a filled or stroked shape with a segment, a text or a
// picture, or a group holding one (the clip path of a clipping group not counted).
bool Paints(CDV_VrimObject* object)
{
  if (object->m_nKind == kVrimKindShape && object->GetChildCount() == 0)
  {
    int fill = 0, stroke = 0;
    object->GetFillType(fill);
    object->GetStrokeType(stroke);
    if (fill == 0 && stroke == 0)
      return false;
    const CDV_VrimPathList& list = object->GetOwnPathList();
    for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
      if (const CDV_VrimSubpath* subpath = list.GetSubpath(i); subpath && subpath->GetPointCount() >= 2)
        return true;
    return false;
  }
  if (object->m_nKind != kVrimKindGroup && object->m_nKind != kVrimKindFolder)
    return true;
  int clip = 0;
  object->GetClip(clip);
  // A mask that paints nothing shows nothing of what it masks.
  if (clip == 2 && object->GetChildCount() > 0 && !Paints(object->GetChild(object->GetChildCount() - 1)))
    return false;
  const int64_t content = object->GetChildCount() - (clip == 1 || clip == 2 ? 1 : 0);
  for (int64_t i = 0; i < content; ++i)
    if (Paints(object->GetChild(i)))
      return true;
  return false;
}

// The box of what the object shows (bounds current): a clipping group's content within its
// clip's box, a container's children together. False when it shows nothing.
bool ShownBox(CDV_VrimObject* object, CDV_Box2d& out)
{
  const int64_t count = object->GetChildCount();
  if (count == 0)
  {
    out = object->GetBounds();
    return object->m_nKind != kVrimKindGroup && object->m_nKind != kVrimKindFolder;
  }
  int clip = 0;
  object->GetClip(clip);
  const int64_t content = count - (clip == 1 || clip == 2 ? 1 : 0);
  bool any = false;
  for (int64_t i = 0; i < content; ++i)
  {
    CDV_Box2d box;
    if (!ShownBox(object->GetChild(i), box))
      continue;
    if (!any)
      out = box;
    out = {std::min(out.minX, box.minX), std::min(out.minY, box.minY), std::max(out.maxX, box.maxX),
           std::max(out.maxY, box.maxY)};
    any = true;
  }
  if (!any || (clip != 1 && clip != 2))
    return any;
  const CDV_Box2d area = object->GetChild(count - 1)->GetBounds();
  out = {std::max(out.minX, area.minX), std::max(out.minY, area.minY), std::min(out.maxX, area.maxX),
         std::min(out.maxY, area.maxY)};
  return out.maxX >= out.minX && out.maxY >= out.minY;
}

// Clipping groups that clip away nothing lose their clip, and what lies wholly outside a clip
// goes: neither shows, and both would make the design larger than what it draws. Filled
// polygons that reach out of a convex clip of straight lines are cut to it. A clipping or mask
// group whose content paints nothing goes with its clip (a form that draws nothing brings no
// object, however large its box). The tree's bounds are current, and stay so.
void SimplifyClips(CDV_VrimObject* object)
{
  for (int64_t i = 0; i < object->GetChildCount();)
  {
    CDV_VrimObject* child = object->GetChild(i);
    int childClip = 0;
    child->GetClip(childClip);
    SimplifyClips(child);
    if (childClip != 0 && !Paints(child))
    {
      DetachImportedChild(child);
      delete child;
      continue;
    }
    ++i;
  }
  int clip = 0;
  object->GetClip(clip);
  const int64_t count = object->GetChildCount();
  if (clip != 1 || count < 2)
    return;
  CDV_VrimObject* folder = object->GetChild(count - 1);
  const CDV_Box2d area = folder->GetBounds();
  std::vector<CDV_Point> polygon;
  const bool convex = ConvexPolygonOfClip(folder, polygon);
  bool allInside = true;
  for (int64_t i = count - 2; i >= 0; --i)
  {
    CDV_VrimObject* child = object->GetChild(i);
    const CDV_Box2d box = child->GetBoundsWithStroke();
    if (Apart(box, area))
    {
      DetachImportedChild(child);
      delete child;
      continue;
    }
    if (!convex || BoxInsidePolygon(box, polygon))
      continue;
    if (CutFillToPolygon(child, polygon))
    {
      if (child->GetOwnPathList().GetSubpathCount() == 0)
      {
        DetachImportedChild(child);
        delete child;
      }
      continue;
    }
    allInside = false;
  }
  // The shape a pattern's cells fill stays: it is their cut line.
  if (convex && allInside && !VrimIsCutLineClip(folder))
  {
    object->SetClip(0);
    DetachImportedChild(folder);
    delete folder;
  }
  object->UniteChildBounds();
}

// A fill closes every subpath of its path, as PDF fills do: one that does not end where it
// began gets its closing side (a subpath whose ends meet is closed as it is). A stroke alone
// leaves its open subpaths open.
void CloseFilledSubpaths(CDV_VrimObjectShape* shape)
{
  CDV_VrimPathList& list = shape->GetOwnPathList();
  list.EndSubpath(2);
  for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
  {
    CDV_VrimSubpath* subpath = list.GetSubpath(i);
    if (subpath && !subpath->m_bClosed && !subpath->CloseIfEndsMeet())
      subpath->ClosePath();
  }
}

// The cut actions of a pattern's cells (never cut) and of the shape they fill (cut only).
constexpr int kNeverCutAction = 9;
constexpr int kCutOnlyAction = 3;

void MarkNeverCut(CDV_VrimObject* object)
{
  object->SetCutDrawType(kNeverCutAction);
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    MarkNeverCut(object->GetChild(i));
}

}  // namespace

// ---------------------------------------------------------------- graphics state

PdfGraphicsState::PdfGraphicsState() = default;

PdfGraphicsState::~PdfGraphicsState()
{
  delete m_pGradient;
}

void PdfGraphicsState::CopyFrom(const PdfGraphicsState& o)
{
  std::copy(o.m_CTM, o.m_CTM + 9, m_CTM);
  m_nFillColor = o.m_nFillColor;
  m_nStrokeColor = o.m_nStrokeColor;
  m_dLineWidth = o.m_dLineWidth;
  m_dStrokeAlpha = o.m_dStrokeAlpha;
  m_dFillAlpha = o.m_dFillAlpha;
  m_nLineCap = o.m_nLineCap;
  m_nLineJoin = o.m_nLineJoin;
  m_dMiterLimit = o.m_dMiterLimit;
  m_nBlendMode = o.m_nBlendMode;
  m_vecDash = o.m_vecDash;
  m_pPattern = o.m_pPattern;
  m_pClipGroup = o.m_pClipGroup;
  m_pClipFolder = o.m_pClipFolder;
  m_pMaskGroup = o.m_pMaskGroup;
  m_pMaskOuter = o.m_pMaskOuter;
  m_nFillKind = o.m_nFillKind;
  m_nStrokeKind = o.m_nStrokeKind;
}

// ---------------------------------------------------------------- importer

CDV_VrimObjectImporterPdf::CDV_VrimObjectImporterPdf() = default;

CDV_VrimObjectImporterPdf::~CDV_VrimObjectImporterPdf()
{
  for (PdfGraphicsState* state : m_vecStates)
    delete state;
  for (CDV_VrimObjectShape* path : m_vecWaitingPaths)
    delete path;
  delete m_pTextClip;
}

CDV_VrimObject* CDV_VrimObjectImporterPdf::ImportFile(const CDV_Path& path, uint64_t flags)
{
  return ImportPage(path, 0, flags);
}

CDV_VrimObject* CDV_VrimObjectImporterPdf::ImportPage(const CDV_Path& path, int64_t page, uint64_t flags)
{
  CDV_VrimObject* result = Import(path, page, flags);
  // A page that gave nothing is no design to place: the error says why.
  if (result && m_nError != 0 && result->GetChildCount() == 0 && !(flags & kDV_PdfImportFlat))
  {
    delete result;
    return nullptr;
  }
  return result;
}

bool CDV_VrimObjectImporterPdf::CanImportFile(const CDV_Path& path)
{
  return GetPageCount(path) > 0;
}

int CDV_VrimObjectImporterPdf::GetPageCount(const CDV_Path& path)
{
  int count = 0;
  const std::string file = path.GetPathString();
  RunOnLargeStack([&] { count = CountPdfPages(file.c_str()); });
  return count;
}

CDV_VrimObject* CDV_VrimObjectImporterPdf::Import(const CDV_Path& path, int64_t page, uint64_t flags)
{
  SetSourcePath(path);
  return RunImport(path.GetFileName(), &path, nullptr, page, flags);
}

CDV_VrimObject* CDV_VrimObjectImporterPdf::ImportFromMemory(const std::string& bytes, int64_t page, uint64_t flags)
{
  return RunImport("memory.pdf", nullptr, &bytes, page, flags);
}

void CDV_VrimObjectImporterPdf::InstallSink(PdfPageInterpreter& in)
{
  PdfInterpreterSink& k = in.m_sink;
  k.m_pUser = this;
  k.OnPageBox = [](void* u, const double box[4]) { Importer(u)->SetPageBox(box); };
  k.OnMoveTo = [](void* u, double x, double y) { Importer(u)->MoveTo(x, y); };
  k.OnLineTo = [](void* u, double x, double y) { Importer(u)->LineTo(x, y); };
  k.OnCurveTo = [](void* u, double a, double b, double c, double d, double e, double f) {
    Importer(u)->CurveTo(a, b, c, d, e, f);
  };
  k.OnRectangle = [](void* u, double x, double y, double w, double h) { Importer(u)->AddRectangle(x, y, w, h); };
  k.OnClosePath = [](void* u) { Importer(u)->ClosePath(); };
  k.OnFinishPath = [](void* u) { Importer(u)->FinishPath(); };
  k.OnEndPath = [](void* u) { Importer(u)->EndPathNoPaint(); };
  k.OnDiscardPath = [](void* u) { Importer(u)->DiscardPath(); };
  k.OnStroke = [](void* u) { Importer(u)->Stroke(); };
  k.OnClip = [](void* u) { Importer(u)->BeginClipGroup(); };
  k.OnBeginMask = [](void* u, CDV_PDFParser_SoftMask* mask) {
    Importer(u)->BeginMaskGroup(mask && mask->m_nType == 2);
  };
  k.OnEndMaskContent = [](void* u) { Importer(u)->EndMaskContent(); };
  k.OnClearMask = [](void* u) { Importer(u)->ClearMask(); };
  k.OnFill = [](void* u, int evenOdd) { Importer(u)->Fill(evenOdd); };
  k.OnFillStroke = [](void* u, int evenOdd) { Importer(u)->FillAndStroke(evenOdd); };
  k.OnCloseFillStroke = [](void* u, int evenOdd) {
    Importer(u)->ClosePath();
    Importer(u)->FillAndStroke(evenOdd);
  };
  k.OnBlendMode = [](void* u, int64_t mode) { State(u)->m_nBlendMode = mode; };
  k.OnDash = [](void* u, const int64_t* lengths, int64_t count) { Importer(u)->SetDash(lengths, count); };
  k.OnStrokeAlpha = [](void* u, double a) { State(u)->m_dStrokeAlpha *= a; };
  k.OnFillAlpha = [](void* u, double a) { State(u)->m_dFillAlpha *= a; };
  k.OnMiterLimit = [](void* u, double limit) { State(u)->m_dMiterLimit = limit; };
  k.OnLineCap = [](void* u, int64_t cap) {
    if (cap >= 0 && cap <= 2)
      State(u)->m_nLineCap = cap;
  };
  k.OnLineJoin = [](void* u, int64_t join) {
    if (join >= 0 && join <= 2)
      State(u)->m_nLineJoin = join;
  };
  k.OnLineWidth = [](void* u, double w) { Importer(u)->SetLineWidth(w); };
  k.OnStrokeColor = [](void* u, double r, double g, double b) { Importer(u)->SetStrokeColor(r, g, b); };
  k.OnFillColor = [](void* u, double r, double g, double b) { Importer(u)->SetFillColor(r, g, b); };
  k.OnConcatMatrix = [](void* u, double a, double b, double c, double d, double e, double f) {
    Importer(u)->ConcatMatrix(a, b, c, d, e, f);
  };
  k.OnSaveState = [](void* u) { Importer(u)->SaveGraphicsState(); };
  k.OnRestoreState = [](void* u) { Importer(u)->PopGraphicsState(); };
  k.OnBeginCompat = [](void* u) { Importer(u)->m_bCompat = true; };
  k.OnEndCompat = [](void* u) { Importer(u)->m_bCompat = false; };
  k.OnShading = [](void* u, CDV_PDFParser_Gradient* g) { Importer(u)->PaintShading(g); };
  k.OnBeginText = [](void* u) { Importer(u)->BeginText(); };
  k.OnEndText = [](void* u) { Importer(u)->EndText(); };
  k.OnShowText = [](void* u, PdfTextState* t) { Importer(u)->ShowText(t); };
  k.OnPattern = [](CDV_PDFParser_Pattern* p, void* u) {
    if (Importer(u)->m_nUncolouredCells > 0)
    {
      DeletePdfPattern(p);
      return;
    }
    PdfGraphicsState* s = State(u);
    s->m_pPattern = std::shared_ptr<CDV_PDFParser_Pattern>(p, &DeletePdfPattern);
    s->m_nFillKind = 3;
  };
  k.OnImage = [](CDV_PDFParser_Image* image, void* u) { Importer(u)->AddImage(image); };
  k.OnBeginStream = [](void* u) { Importer(u)->BeginStream(); };
  k.OnEndStream = [](void* u) { Importer(u)->EndStream(); };
}

CDV_VrimObject* CDV_VrimObjectImporterPdf::RunImport(const std::string& name, const CDV_Path* path,
                                                     const std::string* bytes, int64_t page, uint64_t flags)
{
  m_nImportFlags = flags;
  m_vLeftOut.clear();
  m_pLastFont = nullptr;
  m_mapEmbeddedFonts.clear();
  m_mapFontPrograms.clear();
  m_mapSubstitutes.clear();
  m_mapSubstituteFiles.clear();
  m_mapProgramsByData.clear();
  m_nTextCount = 0;
  m_bCompat = false;
  m_nClipCount = 0;
  m_nMaskCount = 0;
  m_vecMaskContent.clear();
  m_vecUncolouredFills.clear();
  m_vecStreamBases.clear();
  m_nUncolouredCells = 0;
  m_normalised = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  m_strFileName = name;
  m_dScale = 1.0;
  for (PdfGraphicsState* state : m_vecStates)
    delete state;
  m_vecStates.assign(1, new PdfGraphicsState());
  m_pState = m_vecStates.back();

  auto* group = new CDV_VrimObjectGroup();
  m_pPageGroup = group;
  m_vecGroups.assign(1, group);
  m_pParent = group;
  m_pPath = nullptr;
  m_vecWaitingPaths.clear();

  double rotation = 0.0;
  PdfOpenResult opened = PdfOpenResult::NotTried;
  RunOnLargeStack([&] {
    PdfPageInterpreter interpreter;
    interpreter.m_limits = m_limits;
    InstallSink(interpreter);
    m_pInterpreter = &interpreter;
    const std::string file = path ? path->GetPathString() : std::string();
    if (bytes)
      OpenPdfPageFromBuffer(interpreter, bytes->data(), bytes->size(), page);
    else
      OpenPdfPage(interpreter, file.c_str(), page);
    rotation = interpreter.m_dRotation;
    opened = interpreter.m_nOpenResult;
    NoteLeftOut(interpreter.m_nUnreadPictures, kDV_LeftOutPicture, kDV_LeftOutPictures);
    if (interpreter.m_bStopped)
      NoteLeftOut(kDV_LeftOutAfterLimits);
    m_pInterpreter = nullptr;
  });
  // A path left open at the end of the page is kept as drawn; a text clip never ended clips
  // nothing more.
  if (m_pPath)
    FinishPath();
  delete m_pTextClip;
  m_pTextClip = nullptr;

  // What lies out of range goes first (viewers draw none of it), before clips cut it to the page;
  // the rest is measured in the same walk, for the clips below.
  m_nOutOfRange += LeaveOutOfRangeAndRefreshBounds(group, CDV_VrimObjectRange(72.0));
  CDV_VrimObject* pageClip = ClipToPage();
  SimplifyClips(group);
  // The page clip is the page's one child: a page left empty has lost it too, as a clip whose
  // content paints nothing.
  if (pageClip && group->GetChildCount() == 0)
    pageClip = nullptr;
  // A page clip that clips nothing away after all is no group of its own.
  if (pageClip && pageClip->GetParent() == group)
  {
    int clip = 0;
    pageClip->GetClip(clip);
    if (clip == 0)
    {
      std::vector<CDV_VrimObject*> children;
      children.swap(pageClip->m_vecChildren);
      DetachImportedChild(pageClip);
      delete pageClip;
      for (CDV_VrimObject* child : children)
        AttachImportedChild(group, child, -1);
      group->UniteChildBounds();
    }
  }
  Normalise(rotation);
  RemovePageSizedClips();
  ApplyUncolouredPatterns(group, m_normalised);
  if (opened == PdfOpenResult::NeedsPassword)
    m_nError = kDV_ImportErrorNeedsPassword;
  else if (opened != PdfOpenResult::Opened)
    m_nError = kDV_ImportErrorUnreadable;
  else
    m_nError = group->GetChildCount() == 0 ? kDV_ImportErrorNothingToImport : 0;
  group->SetName(m_strFileName.c_str());
  group->SetSourceName(m_strFileName.c_str());
  // The states refer to groups of the result: they go with the import.
  for (PdfGraphicsState* state : m_vecStates)
    delete state;
  m_vecStates.clear();
  m_pState = nullptr;
  m_pPageGroup = nullptr;
  m_pParent = nullptr;
  m_vecGroups.clear();
  if (flags & kDV_PdfImportFlat)
    return RenderFlat(group);
  return group;
}

CDV_VrimObject* CDV_VrimObjectImporterPdf::ClipToPage()
{
  CDV_VrimObject* page = m_pPageGroup;
  if (!page || page->GetChildCount() == 0 || !(m_pageBox[2] > m_pageBox[0]) || !(m_pageBox[3] > m_pageBox[1]))
    return nullptr;
  // What a clip hides does not count: only what shows past the page is clipped.
  CDV_Box2d b;
  if (!ShownBox(page, b))
    return nullptr;
  const double* box = m_pageBox;
  if (b.minX >= box[0] - kPageTolerance && b.minY >= box[1] - kPageTolerance && b.maxX <= box[2] + kPageTolerance &&
      b.maxY <= box[3] + kPageTolerance)
    return nullptr;
  // The content moves into a clipping group whose clip path is the page's rectangle.
  CDV_VrimObject* folder = nullptr;
  CDV_VrimObject* group = NewClipGroup(++m_nClipCount, folder);
  std::vector<CDV_VrimObject*> children;
  children.swap(page->m_vecChildren);
  for (CDV_VrimObject* child : children)
    AttachImportedChild(group, child, static_cast<int64_t>(group->GetChildCount()) - 1);
  CDV_VrimObjectShape* rectangle = BoxShape(box);
  rectangle->SetName("clippath");
  rectangle->SetFillType(1);
  rectangle->SetFillColor(ColorOf(0xFFFFFF));
  rectangle->SetStrokeType(0);
  AttachImportedChild(folder, rectangle, -1);
  AttachImportedChild(page, group, -1);
  // The content's bounds are current: only the new containers are measured.
  MeasureAlone(folder);
  group->UniteChildBounds();
  page->UniteChildBounds();
  return group;
}

void CDV_VrimObjectImporterPdf::Normalise(double rotation)
{
  CDV_VrimObject* group = m_pPageGroup;
  if (group->GetChildCount() == 0)
    return;
  group->UniteChildBounds();
  const CDV_Box2d b = group->GetBounds();
  const double k = kUnitsPerInch / 72.0;
  // Points to internal units, the top-left of the contents to the origin, y downward.
  Matrix m{k, 0, 0, 0, -k, 0, -b.minX * k, b.maxY * k, 1};
  if (std::fmod(rotation, 360.0) != 0.0)
  {
    // The page turned as viewers show it (clockwise), about the centre of its contents.
    const double cx = (b.maxX - b.minX) * k / 2, cy = (b.maxY - b.minY) * k / 2;
    const double t = rotation * kPi / 180.0, c = std::cos(t), s = std::sin(t);
    const Matrix turn{c, s, 0, -s, c, 0, cx - cx * c + cy * s, cy - cx * s - cy * c, 1};
    m = MultiplyImportMatrices(m, turn);
  }
  if (!IsFiniteImportMatrix(m))
    return;
  m_normalised = m;
  BakeImportedTreeWithGradients(group, m.data());
  RefreshImportedBounds(group);
}

CDV_VrimObject* CDV_VrimObjectImporterPdf::RenderFlat(CDV_VrimObject* group)
{
  // The group drawn in memory at 300 dpi, lowered so that the picture stays within the pixel cap.
  std::unique_ptr<CDV_VrimObject> owned(group);
  RefreshImportedBounds(group);
  const CDV_Box2d b = group->GetBounds();
  const double widthIn = std::max(b.maxX - b.minX, 1.0) / kUnitsPerInch;
  const double heightIn = std::max(b.maxY - b.minY, 1.0) / kUnitsPerInch;
  double dpi = kFlatDpi;
  const double pixels = widthIn * dpi * heightIn * dpi;
  const double cap = static_cast<double>(m_limits.m_nMaxImagePixels);
  if (pixels > cap)
    dpi *= std::sqrt(cap / pixels);
  const int64_t W = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(widthIn * dpi)));
  const int64_t H = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(heightIn * dpi)));
  auto* image = new CDV_VrimObjectImage();
  image->SetName(m_strFileName.c_str());
  image->SetSourceName(m_strFileName.c_str());
  CDV_DrawContext surface;
  CDV_Image picture;
  if (!std::isfinite(dpi) || !surface.Create(W, H, 1))
    return image;
  DV_REALRECT all;
  all.right = static_cast<double>(W);
  all.bottom = static_cast<double>(H);
  surface.FillRect(all, 0xFFFFFFFFu);
  surface.Save();
  surface.Scale(dpi / kUnitsPerInch, dpi / kUnitsPerInch);
  surface.Translate(-b.minX, -b.minY);
  group->Draw(&surface, kVrimDrawStroke | kVrimDrawFill | kVrimDrawChildren, nullptr, nullptr);
  surface.Restore();
  if (!surface.CopyToImage(picture))
    return image;
  image->SetFromImage(picture, 1);
  // One pixel is 1/dpi inch.
  const Matrix size{kUnitsPerInch / dpi, 0, 0, 0, kUnitsPerInch / dpi, 0, 0, 0, 1};
  image->Transform(size.data(), 4);
  return image;
}

PdfGraphicsState* CDV_VrimObjectImporterPdf::GetGraphicsState()
{
  if (!m_pState)
  {
    m_vecStates.push_back(new PdfGraphicsState());
    m_pState = m_vecStates.back();
  }
  return m_pState;
}

void CDV_VrimObjectImporterPdf::SetPageBox(const double box[4])
{
  m_pageBox[0] = std::min(box[0], box[2]);
  m_pageBox[2] = std::max(box[0], box[2]);
  m_pageBox[1] = std::min(box[1], box[3]);
  m_pageBox[3] = std::max(box[1], box[3]);
}

void CDV_VrimObjectImporterPdf::MapPoint(double x, double y, double& outX, double& outY) const
{
  const double* m = m_pState ? m_pState->m_CTM : nullptr;
  x *= m_dScale, y *= m_dScale;
  if (!m)
  {
    outX = x, outY = y;
    return;
  }
  outX = x * m[0] + y * m[3] + m[6];
  outY = x * m[1] + y * m[4] + m[7];
}

void CDV_VrimObjectImporterPdf::BeginPathObject()
{
  if (m_pPath || !m_pParent)
    return;
  // Built detached; PlaceInClipGroup lists it once it is painted.
  m_pPath = new CDV_VrimObjectShape();
}

void CDV_VrimObjectImporterPdf::MoveTo(double x, double y)
{
  BeginPathObject();
  if (!m_pPath)
    return;
  MapPoint(x, y, x, y);
  m_pPath->GetOwnPathList().MoveTo(2, x, y);
  m_subpathStart[0] = x, m_subpathStart[1] = y;
}

void CDV_VrimObjectImporterPdf::LineTo(double x, double y)
{
  // A line without a current point starts its own subpath there.
  if (!m_pPath || !m_pPath->GetOwnPathList().GetCurrentSubpath())
    return MoveTo(x, y);
  MapPoint(x, y, x, y);
  m_pPath->GetOwnPathList().LineTo(x, y);
}

void CDV_VrimObjectImporterPdf::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
  if (!m_pPath || !m_pPath->GetOwnPathList().GetCurrentSubpath())
    MoveTo(x1, y1);
  if (!m_pPath)
    return;
  MapPoint(x1, y1, x1, y1);
  MapPoint(x2, y2, x2, y2);
  MapPoint(x3, y3, x3, y3);
  m_pPath->GetOwnPathList().CurveTo(x1, y1, x2, y2, x3, y3);
}

void CDV_VrimObjectImporterPdf::AddRectangle(double x, double y, double width, double height)
{
  BeginPathObject();
  if (!m_pPath)
    return;
  // The four corners through the CTM: a turned rectangle stays turned.
  const double corners[4][2] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  CDV_VrimPathList& list = m_pPath->GetOwnPathList();
  for (int i = 0; i < 4; ++i)
  {
    double px, py;
    MapPoint(corners[i][0], corners[i][1], px, py);
    if (i == 0)
    {
      list.MoveTo(2, px, py);
      m_subpathStart[0] = px, m_subpathStart[1] = py;
    }
    else
      list.LineTo(px, py);
  }
  list.EndSubpath(1);
}

void CDV_VrimObjectImporterPdf::ClosePath()
{
  if (m_pPath)
    m_pPath->GetOwnPathList().EndSubpath(1);
}

void CDV_VrimObjectImporterPdf::FinishPath()
{
  if (!m_pPath)
    return;
  CDV_VrimObjectShape* shape = m_pPath;
  shape->GetOwnPathList().EndSubpath(2);
  m_pPath = nullptr;
  PlaceInClipGroup(shape);
}

void CDV_VrimObjectImporterPdf::EndPathNoPaint()
{
  if (!m_pPath)
    return;
  CDV_VrimObjectShape* shape = m_pPath;
  shape->GetOwnPathList().EndSubpath(2);
  shape->SetStrokeType(0);
  shape->SetFillType(0);
  m_pPath = nullptr;
  PlaceInClipGroup(shape);
}

void CDV_VrimObjectImporterPdf::DiscardPath()
{
  if (m_pState && m_pState->m_pClipFolder)
  {
    EndPathNoPaint();
    return;
  }
  if (CDV_VrimObjectShape* shape = m_pPath)
  {
    m_pPath = nullptr;
    DetachImportedChild(shape);
    delete shape;
  }
}

void CDV_VrimObjectImporterPdf::BeginStream()
{
  m_vecWaitingPaths.push_back(m_pPath);
  m_pPath = nullptr;
  CDV_ImportMatrix base;
  std::copy(GetGraphicsState()->m_CTM, GetGraphicsState()->m_CTM + 9, base.begin());
  m_vecStreamBases.push_back(base);
}

void CDV_VrimObjectImporterPdf::EndStream()
{
  if (!m_vecStreamBases.empty())
    m_vecStreamBases.pop_back();
  // The path is built detached: unpainted, it was never listed.
  delete m_pPath;
  m_pPath = nullptr;
  if (!m_vecWaitingPaths.empty())
  {
    m_pPath = m_vecWaitingPaths.back();
    m_vecWaitingPaths.pop_back();
  }
}

void CDV_VrimObjectImporterPdf::Stroke()
{
  if (!m_pPath)
    return;
  PdfGraphicsState* s = GetGraphicsState();
  CDV_VrimObjectShape* shape = m_pPath;
  shape->GetOwnPathList().EndSubpath(2);
  shape->SetFillType(0);
  if (s->m_nStrokeKind == 1)
  {
    shape->SetStrokeType(1);
    shape->SetStrokeColor(ColorOf(s->m_nStrokeColor));
    shape->SetStrokeWidth(s->m_dLineWidth);
    shape->SetStrokeAlpha(s->m_dStrokeAlpha);
    shape->SetStrokeMiter(s->m_dMiterLimit);
    shape->SetStrokeCap(static_cast<int>(s->m_nLineCap));
    shape->SetStrokeJoin(static_cast<int>(s->m_nLineJoin));
  }
  else
    shape->SetStrokeType(0);
  if (!s->m_vecDash.empty())
  {
    // The line-style record holds ten lengths; the rest of a longer array is dropped.
    double record[kVrimDashLengthCount] = {};
    const size_t n = std::min<size_t>(s->m_vecDash.size(), kVrimDashLengthCount);
    for (size_t i = 0; i < n; ++i)
      record[i] = s->m_vecDash[i] < 2 ? 1.0 : static_cast<double>(s->m_vecDash[i]);
    CDV_VrimLineStyle style;
    style.SetLineDashPattern(record);
    style.m_bCustom = 1;
    // Registered on the main thread once the result arrives there.
    shape->SetCustomStroke(CreatePendingLineStyle(style), true);
  }
  m_pPath = nullptr;
  PlaceInClipGroup(shape);
}

void CDV_VrimObjectImporterPdf::FillPart(int evenOdd)
{
  PdfGraphicsState* s = GetGraphicsState();
  CDV_VrimObjectShape* shape = m_pPath;
  shape->SetFillRule(evenOdd ? 0 : 1);
  shape->SetBlendMode(static_cast<int>(s->m_nBlendMode >= 1 && s->m_nBlendMode <= 11 ? s->m_nBlendMode : 0));
  if (s->m_nFillKind == 0)
    shape->SetFillType(0);
  else
  {
    shape->SetFillType(1);
    shape->SetFillColor(ColorOf(s->m_nFillColor));
    shape->SetFillAlpha(s->m_dFillAlpha);
  }
}

void CDV_VrimObjectImporterPdf::Fill(int evenOdd)
{
  if (!m_pPath)
    return;
  const bool uncoloured = IsUncolouredPatternFill();
  if (GetGraphicsState()->m_nFillKind == 3 && !uncoloured)
  {
    m_pPath->SetFillRule(evenOdd ? 0 : 1);
    return FillWithPattern();
  }
  FillPart(evenOdd);
  CDV_VrimObjectShape* shape = m_pPath;
  shape->SetStrokeType(0);
  CloseFilledSubpaths(shape);
  m_pPath = nullptr;
  if (uncoloured)
    TakeUncolouredPattern(shape);
  PlaceInClipGroup(shape);
}

void CDV_VrimObjectImporterPdf::FillAndStroke(int evenOdd)
{
  if (!m_pPath)
    return;
  PdfGraphicsState* s = GetGraphicsState();
  const bool uncoloured = IsUncolouredPatternFill();
  if (s->m_nFillKind == 3 && !uncoloured)
  {
    m_pPath->SetFillRule(evenOdd ? 0 : 1);
    return FillWithPattern();
  }
  FillPart(evenOdd);
  CDV_VrimObjectShape* shape = m_pPath;
  if (s->m_nStrokeKind == 1)
  {
    shape->SetStrokeType(1);
    shape->SetStrokeColor(ColorOf(s->m_nStrokeColor));
    shape->SetStrokeWidth(s->m_dLineWidth);
    shape->SetStrokeAlpha(s->m_dStrokeAlpha);
  }
  else
    shape->SetStrokeType(0);
  // Filled, and so cut, closed (the stroke of B draws the open side too on a cutter).
  CloseFilledSubpaths(shape);
  m_pPath = nullptr;
  if (uncoloured)
    TakeUncolouredPattern(shape);
  PlaceInClipGroup(shape);
}

void CDV_VrimObjectImporterPdf::FillWithPattern()
{
  if (!m_pPath)
    return;
  CDV_VrimObjectShape* shape = m_pPath;
  m_pPath = nullptr;
  // Filled, so closed, and measured once its last subpath has ended.
  CloseFilledSubpaths(shape);
  RefreshImportedBounds(shape);
  const CDV_Box2d box = shape->GetBounds();
  // The cells run through the same sink, so their points meet the scale and the CTM again:
  // the bounds go back into the user space of the fill.
  std::shared_ptr<CDV_PDFParser_Pattern> pattern = GetGraphicsState()->m_pPattern;
  // The cells lie in pattern space: the pattern's matrix onto the space of the content stream the
  // fill is in (not the space the shape was drawn in), their grid from its origin.
  CDV_ImportMatrix space = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (pattern && pattern->m_pMatrix)
    std::copy(pattern->m_pMatrix, pattern->m_pMatrix + 9, space.begin());
  if (!m_vecStreamBases.empty())
    space = MultiplyImportMatrices(space, m_vecStreamBases.back());
  const double* m = space.data();
  const double det = (m[0] * m[4] - m[1] * m[3]) * m_dScale * m_dScale;
  if (!pattern || !IsFiniteImportMatrix(space) || !(std::fabs(det) > 1e-12) || !std::isfinite(det))
  {
    DetachImportedChild(shape);
    delete shape;
    return;
  }
  if (pattern->m_nPatternType == 2)
  {
    // A shading pattern paints its shading, in pattern space, within the shape: as the shape
    // clipping a sh would.
    SaveGraphicsState();
    m_pPath = shape;
    BeginClipGroup();
    EndPathNoPaint();
    std::copy(space.begin(), space.end(), GetGraphicsState()->m_CTM);
    if (m_pInterpreter && pattern->m_pShading)
      PaintPdfShading(*m_pInterpreter, pattern->m_pShading);
    PopGraphicsState();
    return;
  }
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const double corners[4][2] = {{box.minX, box.minY}, {box.maxX, box.minY}, {box.maxX, box.maxY}, {box.minX, box.maxY}};
  for (int i = 0; i < 4; ++i)
  {
    const double dx = corners[i][0] - m[6], dy = corners[i][1] - m[7];
    const double ux = (dx * m[4] - dy * m[3]) * m_dScale / det, uy = (dy * m[0] - dx * m[1]) * m_dScale / det;
    x0 = i ? std::min(x0, ux) : ux, x1 = i ? std::max(x1, ux) : ux;
    y0 = i ? std::min(y0, uy) : uy, y1 = i ? std::max(y1, uy) : uy;
  }
  // The cells are drawn within the shape they fill, which clips them and is their cut line
  // (cut only); the cells themselves are never cut.
  SaveGraphicsState();
  m_pPath = shape;
  BeginClipGroup();
  CDV_VrimObject* group = GetGraphicsState()->m_pClipGroup;
  EndPathNoPaint();
  std::copy(space.begin(), space.end(), GetGraphicsState()->m_CTM);
  // Every cell whose box reaches into the shape's, from the grid's first such column and row.
  const double bx0 = std::min(pattern->m_bbox[0], pattern->m_bbox[2]);
  const double bx1 = std::max(pattern->m_bbox[0], pattern->m_bbox[2]);
  const double by0 = std::min(pattern->m_bbox[1], pattern->m_bbox[3]);
  const double by1 = std::max(pattern->m_bbox[1], pattern->m_bbox[3]);
  const double firstX = std::floor((x0 - bx1) / pattern->m_dXStep) * pattern->m_dXStep;
  const double firstY = std::floor((y0 - by1) / pattern->m_dYStep) * pattern->m_dYStep;
  pattern->Paint(firstX, firstY, x1 - bx0, y1 - by0);
  PopGraphicsState();
  if (!group || group->GetChildCount() == 0)
    return;
  CDV_VrimObject* clipPath = group->GetChild(group->GetChildCount() - 1);
  for (int64_t i = 0; i + 1 < group->GetChildCount(); ++i)
    MarkNeverCut(group->GetChild(i));
  shape->SetFillType(1);
  shape->SetFillColor(ColorOf(0xFFFFFF));
  shape->SetCutDrawType(kCutOnlyAction);
  if (clipPath != shape)
    clipPath->SetCutDrawType(kCutOnlyAction);
}

void CDV_VrimObjectImporterPdf::ConcatMatrix(double a, double b, double c, double d, double e, double f)
{
  PdfGraphicsState* s = GetGraphicsState();
  const Matrix n{a, b, 0, c, d, 0, e, f, 1};
  Matrix ctm;
  std::copy(s->m_CTM, s->m_CTM + 9, ctm.begin());
  const Matrix r = MultiplyImportMatrices(n, ctm);
  if (IsFiniteImportMatrix(r))
    std::copy(r.begin(), r.end(), s->m_CTM);
}

void CDV_VrimObjectImporterPdf::SaveGraphicsState()
{
  auto* state = new PdfGraphicsState();
  state->CopyFrom(*GetGraphicsState());
  m_vecStates.push_back(state);
  m_pState = state;
}

void CDV_VrimObjectImporterPdf::PopGraphicsState()
{
  if (m_vecStates.size() < 2)
    return;
  delete m_vecStates.back();
  m_vecStates.pop_back();
  m_pState = m_vecStates.back();
}

void CDV_VrimObjectImporterPdf::BeginClipGroup()
{
  PdfGraphicsState* s = m_pState;
  if (!s)
    return;
  CDV_VrimObject* folder = nullptr;
  CDV_VrimObject* group = NewClipGroup(++m_nClipCount, folder);
  if (m_pPath)
  {
    m_pPath->SetFillType(1);
    m_pPath->SetFillColor(ColorOf(0xFFFFFF));
    m_pPath->SetStrokeType(0);
  }
  if (s->m_pClipGroup)
    AttachImportedChild(s->m_pClipGroup, group, 0);
  else if (m_pParent)
    AttachImportedChild(m_pParent, group, -1);
  s->m_pClipGroup = group;
  s->m_pClipFolder = folder;
}

void CDV_VrimObjectImporterPdf::PlaceInClipGroup(CDV_VrimObject* object)
{
  PdfGraphicsState* s = m_pState;
  if (!object)
    return;
  if (!s || !s->m_pClipGroup)
  {
    // No clip: a finished object joins the current parent.
    if (!object->GetParent() && m_pParent)
      AttachImportedChild(m_pParent, object, -1);
    return;
  }
  DetachImportedChild(object);
  if (s->m_pClipFolder)
  {
    // A clip path clips as its subpaths closed.
    if (object->m_nKind == kVrimKindShape)
      CloseFilledSubpaths(static_cast<CDV_VrimObjectShape*>(object));
    object->SetName("clippath");
    AttachImportedChild(s->m_pClipFolder, object, -1);
    s->m_pClipFolder = nullptr;
    return;
  }
  CDV_VrimObject* group = s->m_pClipGroup;
  const int64_t count = group->GetChildCount();
  AttachImportedChild(group, object, count < 2 ? 0 : count - 1);
}

void CDV_VrimObjectImporterPdf::BeginMaskGroup(bool alpha)
{
  PdfGraphicsState* s = m_pState;
  if (!s)
    return;
  // A mask set where the one before was set replaces it: the new group lies beside the old one.
  CDV_VrimObject* outer = s->m_pMaskGroup && s->m_pClipGroup == s->m_pMaskGroup ? s->m_pMaskOuter : s->m_pClipGroup;
  ++m_nMaskCount;
  auto* group = new CDV_VrimObjectGroup();
  group->SetName(("<masked " + std::to_string(m_nMaskCount) + ">").c_str());
  group->SetClip(2);
  auto* mask = new CDV_VrimObjectGroup();
  mask->SetName("<mask>");
  AttachImportedChild(group, mask, -1);
  if (outer)
    AttachImportedChild(outer, group, std::max<int64_t>(0, outer->GetChildCount() - 1));
  else if (m_pParent)
    AttachImportedChild(m_pParent, group, -1);
  // The mask's group paints into the mask, from the state of the ExtGState without its
  // transparency: opaque, in the normal blend mode, unclipped but by its own box.
  m_vecMaskContent.push_back({m_pParent, outer, m_vecStates.size(), alpha});
  SaveGraphicsState();
  s = m_pState;
  s->m_pClipGroup = nullptr;
  s->m_pClipFolder = nullptr;
  s->m_pMaskGroup = nullptr;
  s->m_pMaskOuter = nullptr;
  s->m_dFillAlpha = 1.0;
  s->m_dStrokeAlpha = 1.0;
  s->m_nBlendMode = 0;
  m_pParent = mask;
}

void CDV_VrimObjectImporterPdf::EndMaskContent()
{
  if (m_vecMaskContent.empty())
    return;
  const SDV_MaskContent drawn = m_vecMaskContent.back();
  m_vecMaskContent.pop_back();
  CDV_VrimObject* mask = m_pParent;
  // What the group left open ends with it.
  while (m_vecStates.size() > drawn.m_nStates && m_vecStates.size() > 1)
    PopGraphicsState();
  m_pParent = drawn.m_pParent;
  if (drawn.m_bAlpha && mask)
  {
    // What an Alpha mask paints shows what it masks as far as it covers it, whatever its colour
    // (a shading covers its area opaquely).
    std::vector<CDV_VrimObject*> work{mask};
    while (!work.empty())
    {
      CDV_VrimObject* o = work.back();
      work.pop_back();
      for (int64_t i = 0; i < o->GetChildCount(); ++i)
        work.push_back(o->GetChild(i));
      if (o->GetChildCount() > 0 || o->m_nKind != kVrimKindShape)
        continue;
      int fill = 0, stroke = 0;
      o->GetFillType(fill);
      o->GetStrokeType(stroke);
      if (fill != 0)
      {
        o->SetFillType(1);
        o->SetFillColor(ColorOf(0xFFFFFF));
      }
      if (stroke != 0)
        o->SetStrokeColor(ColorOf(0xFFFFFF));
    }
  }
  PdfGraphicsState* s = m_pState;
  CDV_VrimObject* group = mask ? mask->GetParent() : nullptr;
  if (!s || !group)
    return;
  s->m_pMaskGroup = group;
  s->m_pMaskOuter = drawn.m_pOuter;
  s->m_pClipGroup = group;
  s->m_pClipFolder = nullptr;
}

void CDV_VrimObjectImporterPdf::ClearMask()
{
  PdfGraphicsState* s = m_pState;
  if (!s || !s->m_pMaskGroup)
    return;
  s->m_pClipGroup = s->m_pMaskOuter;
  s->m_pClipFolder = nullptr;
  s->m_pMaskGroup = nullptr;
  s->m_pMaskOuter = nullptr;
}

void CDV_VrimObjectImporterPdf::PaintShading(CDV_PDFParser_Gradient* record)
{
  PdfGraphicsState* s = GetGraphicsState();
  if (!record)
    return;
  if (!s->m_pGradient)
    s->m_pGradient = CDV_VrimGradient::Create(0);
  CDV_VrimGradient& gradient = *s->m_pGradient;
  gradient.ClearStops();
  if (record->m_nShadingType == 2 || record->m_nShadingType == 3)
    gradient.SetKind(record->m_nShadingType == 2 ? 0 : 1);
  for (const CDV_PDFParser_GradientStop* stop : record->m_vecStops)
    gradient.SetStop(ColorOf(static_cast<uint32_t>(stop->m_nColor)), static_cast<float>(stop->m_dOffset), 1.0f);
  m_bHasShading = true;
  if (!s->m_pClipGroup && m_pParent && !m_pPath)
  {
    // Without a clip the shading fills the page.
    SaveGraphicsState();
    m_pPath = BoxShape(m_pageBox);
    BeginClipGroup();
    EndPathNoPaint();
    PaintShading(record);
    PopGraphicsState();
    return;
  }
  CDV_VrimObject* group = s->m_pClipGroup;
  if (!group || !m_pParent)
    return;
  // The shading fills the clip's box (the group's last child), whatever the group holds so far.
  CDV_VrimObject* clipPath = group->GetChildCount() > 0 ? group->GetChild(group->GetChildCount() - 1) : group;
  MeasureAlone(clipPath);
  const CDV_Box2d box = clipPath->GetBounds();
  gradient.FitToRect(box.minX, box.minY, box.maxX, box.maxY);
  // The record's points in user space: scaled here, then through the CTM like every point.
  const double k = m_dScale;
  if (record->m_nShadingType == 2)
  {
    const double* a = record->m_axial;
    gradient.SetLinearPoints(a[0] * k, a[1] * k, a[2] * k, a[3] * k);
  }
  else if (record->m_nShadingType == 3)
  {
    const double* r = record->m_radial;
    for (int i = 0; i < 3; ++i)
    {
      CDV_Point* pts = i == 0 ? gradient.m_ptOrigin : i == 1 ? gradient.m_ptBase : gradient.m_ptDraw;
      CDV_Point* rad = i == 0 ? gradient.m_ptOriginRadius : i == 1 ? gradient.m_ptBaseRadius : gradient.m_ptDrawRadius;
      pts[0] = CDV_Point(r[0] * k, r[1] * k);
      rad[0] = CDV_Point((r[0] + r[2]) * k, r[1] * k);
      pts[1] = CDV_Point(r[3] * k, r[4] * k);
      rad[1] = CDV_Point((r[3] + r[5]) * k, r[4] * k);
    }
  }
  gradient.Transform(s->m_CTM, 4);
  auto* shape = new CDV_VrimObjectShape();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  list.MoveTo(2, box.minX, box.minY);
  list.LineTo(box.maxX, box.minY);
  list.LineTo(box.maxX, box.maxY);
  list.LineTo(box.minX, box.maxY);
  list.EndSubpath(1);
  shape->SetFillType(3);
  shape->SetGradient(&gradient, nullptr);
  shape->SetFillAlpha(s->m_dFillAlpha);
  shape->SetBlendMode(static_cast<int>(s->m_nBlendMode >= 1 && s->m_nBlendMode <= 11 ? s->m_nBlendMode : 0));
  shape->SetStrokeType(0);
  // The clip chain becomes a mask chain: each clip path, its group's last child, masks as what
  // it fills, all of it. (The mode is set as it is: the tree is measured once the page is read,
  // and a container's bounds would be united up to the page for each shading.)
  for (CDV_VrimObject* o = group; o; o = o->GetParent())
  {
    if (o->m_nClip == 1 && o->GetChildCount() > 0)
    {
      CDV_VrimObject* clipPath = o->GetChild(o->GetChildCount() - 1);
      clipPath->SetFillType(1);
      clipPath->SetFillColor(ColorOf(0xFFFFFF));
      clipPath->SetStrokeType(0);
    }
    if (o->m_nClip != 0)
      o->m_nClip = 2;
  }
  AttachImportedChild(group, shape, 0);
}

void CDV_VrimObjectImporterPdf::AddImage(CDV_PDFParser_Image* record)
{
  if (!record || !record->m_pImage || !m_pParent)
    return;
  CDV_Image& picture = *record->m_pImage;
  const double W = static_cast<double>(picture.GetWidth()), H = static_cast<double>(picture.GetHeight());
  if (W <= 0 || H <= 0)
    return;
  // A glyph's stencil is text, which the flag that leaves pictures out keeps.
  const bool glyph = record->m_bImageMask && picture.GetBitsPerPixel() == 32 && m_nGlyphDepth > 0 &&
                     W * H <= static_cast<double>(kMaxTracedStencilPixels);
  if ((m_nImportFlags & kDV_PdfImportSkipImages) && !glyph)
    return;
  PdfGraphicsState* s = GetGraphicsState();
  // The pixel box onto the unit square (y turned over), then the CTM.
  Matrix ctm;
  std::copy(s->m_CTM, s->m_CTM + 9, ctm.begin());
  const Matrix unit{1 / W, 0, 0, 0, -1 / H, 0, 0, 1, 1};
  const Matrix m = MultiplyImportMatrices(unit, ctm);
  if (!IsFiniteImportMatrix(m))
    return;
  if (glyph)
    return AddStencilShape(picture, m);
  if (record->m_bImageMask && picture.GetBitsPerPixel() == 32)
  {
    // A stencil paints in the fill colour (black under a pattern).
    const uint32_t c = s->m_nFillKind == 1 ? s->m_nFillColor : 0xFF000000u;
    uint8_t* px = picture.GetPixels();
    for (int64_t i = 0; i < static_cast<int64_t>(W * H); ++i)
    {
      px[i * 4] = static_cast<uint8_t>(c & 0xFF);
      px[i * 4 + 1] = static_cast<uint8_t>((c >> 8) & 0xFF);
      px[i * 4 + 2] = static_cast<uint8_t>((c >> 16) & 0xFF);
    }
  }
  auto* image = new CDV_VrimObjectImage();
  image->SetFromImage(picture, (m_nImportFlags & kDV_PdfImportPreview) ? 16 : 1);
  image->SetName("img");
  image->Transform(m.data(), 4);
  PlaceInClipGroup(image);
}

void CDV_VrimObjectImporterPdf::AddStencilShape(const CDV_Image& stencil, const CDV_ImportMatrix& m)
{
  const std::vector<TDV_StencilPolygon> polygons = TracePdfStencil(stencil);
  if (polygons.empty())
    return;
  auto* shape = new CDV_VrimObjectShape();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  for (const TDV_StencilPolygon& polygon : polygons)
  {
    for (size_t i = 0; i < polygon.size(); ++i)
    {
      const double x = polygon[i].first, y = polygon[i].second;
      const double px = x * m[0] + y * m[3] + m[6], py = x * m[1] + y * m[4] + m[7];
      if (i == 0)
        list.MoveTo(2, px, py);
      else
        list.LineTo(px, py);
    }
    list.EndSubpath(1);
  }
  const PdfGraphicsState* s = GetGraphicsState();
  shape->SetFillRule(1);
  shape->SetFillType(1);
  shape->SetFillColor(ColorOf(s->m_nFillKind == 1 ? s->m_nFillColor : 0xFF000000u));
  shape->SetFillAlpha(s->m_dFillAlpha);
  shape->SetStrokeType(0);
  PlaceInClipGroup(shape);
}

void CDV_VrimObjectImporterPdf::SetLineWidth(double width)
{
  PdfGraphicsState* s = GetGraphicsState();
  if (!std::isfinite(width) || width < 0)
    width = 0;
  if (width == 0)
    width = 0.5;
  // User space through the CTM (its mean scale), points to 1/96 inch.
  const double* m = s->m_CTM;
  const double scale = std::sqrt(std::fabs(m[0] * m[4] - m[1] * m[3]));
  s->m_dLineWidth = width * (std::isfinite(scale) ? scale : 1.0) * kUnitsPerInch / 72.0;
}

void CDV_VrimObjectImporterPdf::SetDash(const int64_t* lengths, int64_t count)
{
  PdfGraphicsState* s = GetGraphicsState();
  s->m_vecDash.clear();
  const double* m = s->m_CTM;
  double scale = std::sqrt(std::fabs(m[0] * m[4] - m[1] * m[3])) * kUnitsPerInch / 72.0;
  if (!std::isfinite(scale))
    scale = 1.0;
  for (int64_t i = 0; i < count && i < kVrimDashLengthCount; ++i)
  {
    const double v = static_cast<double>(lengths[i]) * scale;
    s->m_vecDash.push_back(v >= 1e9 ? 1000000000 : v <= 0 ? 0 : static_cast<int64_t>(v));
  }
}

void CDV_VrimObjectImporterPdf::SetStrokeColor(double r, double g, double b)
{
  if (m_nUncolouredCells > 0)
    return;
  PdfGraphicsState* s = GetGraphicsState();
  s->m_nStrokeColor = PackColor(r, g, b);
  s->m_nStrokeKind = 1;
}

void CDV_VrimObjectImporterPdf::SetFillColor(double r, double g, double b)
{
  if (m_nUncolouredCells > 0)
    return;
  PdfGraphicsState* s = GetGraphicsState();
  s->m_nFillColor = PackColor(r, g, b);
  s->m_nFillKind = 1;
}

void CDV_VrimObjectImporterPdf::RemovePageSizedClips()
{
  CDV_VrimObject* page = m_pPageGroup;
  if (!page)
    return;
  RefreshImportedBounds(page);
  // Everything drawn, clip paths included: a clip as large as that clips nothing.
  const CDV_Box2d b = DrawnExtent(page);
  for (int64_t i = 0; i < page->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = page->GetChild(i);
    int clip = 0;
    if (!child || child->GetClip(clip), clip != 1 || child->GetChildCount() < 2)
      continue;
    CDV_VrimObject* folder = child->GetChild(child->GetChildCount() - 1);
    const CDV_Box2d f = folder->GetBounds();
    // The clip hides nothing only where all it holds lies within it (whatever the group's own
    // bounds count).
    bool within = true;
    for (int64_t k = 0; k + 1 < child->GetChildCount() && within; ++k)
    {
      const CDV_Box2d c = child->GetChild(k)->GetBounds();
      within = c.minX > f.minX - 1 && c.minY > f.minY - 1 && c.maxX < f.maxX + 1 && c.maxY < f.maxY + 1;
    }
    // The shape a pattern's cells fill stays: it is their cut line.
    if (within && !VrimIsCutLineClip(folder) && std::fabs(f.minX - b.minX) < 1 && std::fabs(f.minY - b.minY) < 1 &&
        std::fabs(f.maxX - b.maxX) < 1 && std::fabs(f.maxY - b.maxY) < 1)
    {
      child->SetClip(0);
      DetachImportedChild(folder);
      delete folder;
    }
  }
  std::vector<CDV_VrimObject*>& children = page->m_vecChildren;
  auto empty = [](CDV_VrimObject* child) {
    if (child->m_nKind != kVrimKindGroup || child->GetChildCount() != 0)
      return false;
    child->SetParent(nullptr);  // the list is being compacted here
    delete child;
    return true;
  };
  children.erase(std::remove_if(children.begin(), children.end(), empty), children.end());
  RefreshImportedBounds(page);
}
