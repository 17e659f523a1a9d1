#include "import/ps/CDV_VrimObjectImporterPs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_LogFile.h"
#include "geometry/CDV_VrimPathPointBlocks.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/CDV_ImportedTree.h"
#include "import/postscript/CDV_PostscriptParser_Gradient.h"
#include "import/postscript/CDV_PostscriptParser_Image.h"
#include "import/postscript/CDV_PostscriptFontProvider.h"
#include "import/postscript/CDV_PostscriptVM.h"
#include "import/ps/internal/CDV_PsHostFonts.h"
#include "image/CDV_Image.h"

#include <paper.h>

#include <cstdlib>
#include <mutex>

namespace {

CDV_Color PsColorOf(uint32_t packed)
{
  CDV_Color color;
  color.SetFromRgbValue(packed & 0xFFFFFF);
  return color;
}

// A document gradient from the interpreter's record; null for a kind other than axial (2) or
// radial (3) or for geometry that is not finite.
std::unique_ptr<CDV_VrimGradient> MakeGradient(const CDV_PostscriptParser_Gradient& record, double scale,
                                               const CDV_Box2d& bounds)
{
  if (record.m_nKind != 2 && record.m_nKind != 3)
    return nullptr;
  const double values[] = {record.m_dX0, record.m_dY0, record.m_dR0, record.m_dX1, record.m_dY1, record.m_dR1};
  for (double v : values)
    if (!std::isfinite(v * scale))
      return nullptr;
  std::unique_ptr<CDV_VrimGradient> gradient(CDV_VrimGradient::Create(0));
  gradient->SetKind(record.m_nKind == 2 ? 0 : 1);
  for (const auto& stop : record.m_Stops)
    if (stop && std::isfinite(stop->m_dPosition))
      gradient->SetStop(stop->m_Color, static_cast<float>(std::clamp(stop->m_dPosition, 0.0, 1.0)), 1.0f);
  gradient->FitToRect(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY);
  if (record.m_nKind == 2)
    gradient->SetLinearPoints(record.m_dX0 * scale, record.m_dY0 * scale, record.m_dX1 * scale,
                              record.m_dY1 * scale);
  else
    gradient->SetRadialPoints(record.m_dX0 * scale, record.m_dY0 * scale, record.m_dR0 * scale,
                              record.m_dX1 * scale, record.m_dY1 * scale, record.m_dR1 * scale);
  return gradient;
}

// The inverse of a 3 x 3 affine matrix of row vectors; false when it is singular.
bool InvertAffine(const double m[9], CDV_ImportMatrix& out)
{
  const double det = m[0] * m[4] - m[1] * m[3];
  if (!std::isfinite(det) || std::fabs(det) < 1e-12)
    return false;
  out = {m[4] / det, -m[1] / det, 0, -m[3] / det, m[0] / det, 0,
         (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det, 1};
  return IsFiniteImportMatrix(out);
}

// After the bake every shape's path list holds the bounds of its moved paths (the bake
// computes them as it moves the points): the shapes take them over, other leaves recompute
// theirs, and the containers gather their children's when the caller's batch ends.
void AdoptBakedBounds(CDV_VrimObject* o)
{
  const int64_t count = o->GetChildCount();
  if (count == 0)
  {
    if (o->m_nKind == kVrimKindShape)
      o->SetBoundsFromPathList(&o->GetOwnPathList());
    else
      o->RecomputeBoundsFromPaths();
    return;
  }
  for (int64_t i = 0; i < count; ++i)
    AdoptBakedBounds(o->GetChild(i));
}

// The rectangle of a clip mask's one shape, when that shape is one axis-parallel rectangle.
bool MaskRectangle(CDV_VrimObject* folder, CDV_Box2d& rect)
{
  if (!folder || folder->GetChildCount() != 1)
    return false;
  CDV_VrimPathList& paths = folder->GetChild(0)->GetOwnPathList();
  if (paths.GetSubpathCount() != 1)
    return false;
  const CDV_VrimSubpath* s = paths.GetSubpath(0);
  const int n = s->GetPointCount();
  if (n < 4 || n > 5)
    return false;
  rect = CDV_Box2d{1e300, 1e300, -1e300, -1e300};
  for (int i = 0; i < n; ++i)
  {
    const CDV_VrimPathPoint* p = s->GetPoint(i);
    if (p->IsControlPoint())
      return false;
    rect.minX = std::min(rect.minX, p->m_dX), rect.maxX = std::max(rect.maxX, p->m_dX);
    rect.minY = std::min(rect.minY, p->m_dY), rect.maxY = std::max(rect.maxY, p->m_dY);
  }
  // Every corner on the rectangle's edges: an axis-parallel one.
  for (int i = 0; i < n; ++i)
  {
    const CDV_VrimPathPoint* p = s->GetPoint(i);
    const bool onX = p->m_dX == rect.minX || p->m_dX == rect.maxX;
    const bool onY = p->m_dY == rect.minY || p->m_dY == rect.maxY;
    if (!onX || !onY)
      return false;
  }
  return true;
}

// Whether the group is a rectangle clip (rectclip) whose contents all lie within its rectangle.
// Each content's bounds are refreshed with the content out of the group meanwhile, so that the
// refresh does not union the group and its ancestors again for every content.
bool IsRectangleClipThatCutsNothing(CDV_VrimObject* group, const std::set<CDV_VrimObject*>& rectangleClips)
{
  int clip = 0;
  group->GetClip(clip);
  const int64_t count = group->GetChildCount();
  CDV_Box2d rect;
  if (clip != 1 || count < 1 || !rectangleClips.count(group) || !MaskRectangle(group->GetChild(count - 1), rect))
    return false;
  const double slack =
      1e-6 * std::max({1.0, std::fabs(rect.minX), std::fabs(rect.maxX), std::fabs(rect.minY), std::fabs(rect.maxY)});
  for (int64_t k = 0; k + 1 < count; ++k)
  {
    CDV_VrimObject* content = group->GetChild(k);
    content->SetParent(nullptr);
    RefreshImportedBounds(content);
    content->SetParent(group);
    const CDV_Box2d b = content->GetBounds();
    if (!(b.minX >= rect.minX - slack && b.maxX <= rect.maxX + slack && b.minY >= rect.minY - slack &&
          b.maxY <= rect.maxY + slack))
      return false;
  }
  return true;
}

// A program that draws on a page (one without an EPS figure's bounding box, which frames the
// figure) shows what lies on the page, as a printer or Ghostscript prints it: content that
// reaches past the page is clipped by the page's rectangle (default user space, points), and
// what lies wholly off the page goes. The clip takes the form a clip path's has.
void ClipToPage(CDV_VrimObject* group, const double page[4])
{
  if (group->GetChildCount() == 0 || !(page[2] > page[0]) || !(page[3] > page[1]))
    return;
  RefreshImportedBounds(group);
  const CDV_Box2d b = group->GetBounds();
  const double slack = 0.01;
  if (b.minX >= page[0] - slack && b.minY >= page[1] - slack && b.maxX <= page[2] + slack && b.maxY <= page[3] + slack)
    return;
  std::vector<CDV_VrimObject*> contents;
  for (int64_t i = 0; i < group->GetChildCount(); ++i)
    contents.push_back(group->GetChild(i));
  auto* clipped = new CDV_VrimObjectGroup();
  clipped->SetName("<clipped>");
  for (CDV_VrimObject* content : contents)
  {
    DetachImportedChild(content);
    RefreshImportedBounds(content);
    const CDV_Box2d c = content->GetBounds();
    if (c.maxX <= page[0] || c.minX >= page[2] || c.maxY <= page[1] || c.minY >= page[3] || !(c.maxX >= c.minX))
    {
      delete content;
      continue;
    }
    AttachImportedChild(clipped, content, -1);
  }
  if (clipped->GetChildCount() == 0)
  {
    delete clipped;
    return;
  }
  CDV_VrimObject* rectangle = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = rectangle->GetOwnPathList();
  list.MoveTo(2, page[0], page[1]);
  list.LineTo(page[2], page[1]);
  list.LineTo(page[2], page[3]);
  list.LineTo(page[0], page[3]);
  list.EndSubpath(1);
  CDV_Color white;
  white.SetStandardColor(kDV_StandardWhite);
  rectangle->SetFillType(1);
  rectangle->SetFillColor(white);
  rectangle->SetStrokeType(0);
  rectangle->SetCutDrawType(4);
  auto* mask = new CDV_VrimObjectGroupFolder();
  mask->SetName("<ClipMask>");
  mask->SetCutDrawType(4);
  AttachImportedChild(mask, rectangle, -1);
  AttachImportedChild(clipped, mask, -1);
  clipped->SetClip(1);
  AttachImportedChild(group, clipped, -1);
}

// Rectangle clips (rectclip) that cut nothing, as page set-ups clip to the page, leave their
// contents in their place. The group's list is written once, whatever the number of clips that
// go and of their contents.
void RemoveClipsThatCutNothing(CDV_VrimObject* group, const std::set<CDV_VrimObject*>& rectangleClips)
{
  std::vector<CDV_VrimObject*>& children = group->m_vecChildren;
  std::vector<CDV_VrimObject*> kept;
  bool removed = false;
  for (size_t i = 0; i < children.size(); ++i)
  {
    CDV_VrimObject* child = children[i];
    bool goes = false;
    if (child->GetChildCount() > 0)
    {
      RemoveClipsThatCutNothing(child, rectangleClips);
      goes = IsRectangleClipThatCutsNothing(child, rectangleClips);
    }
    if (!goes)
    {
      if (removed)
        kept.push_back(child);
      continue;
    }
    if (!removed)
    {
      kept.assign(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
    // The contents take the clip's place; its mask goes with it.
    std::vector<CDV_VrimObject*>& contents = child->m_vecChildren;
    for (size_t k = 0; k + 1 < contents.size(); ++k)
    {
      contents[k]->SetParent(group);
      kept.push_back(contents[k]);
    }
    contents.erase(contents.begin(), contents.end() - 1);
    child->SetParent(nullptr);
    delete child;
  }
  if (removed)
    children.swap(kept);
}

}  // namespace

namespace {

// The system's default paper in whole points, as Ghostscript takes it (libpaper: PAPERSIZE, the
// file PAPERCONF names, /etc/papersize, else its default); US Letter when libpaper knows none.
void DefaultPaper(double size[2])
{
  static std::mutex s_paper;
  std::lock_guard<std::mutex> lock(s_paper);
  size[0] = 612.0;
  size[1] = 792.0;
  if (paperinit() != 0)
    return;
  if (char* name = systempapername())
  {
    if (const struct paper* info = paperinfo(name))
      if (paperpswidth(info) >= 1 && paperpsheight(info) >= 1)
      {
        // In whole points, as Ghostscript's page sizes are (A4 595 by 842).
        size[0] = std::round(paperpswidth(info));
        size[1] = std::round(paperpsheight(info));
      }
    std::free(name);
  }
  paperdone();
}

}  // namespace

CDV_VrimObjectImporterPs::CDV_VrimObjectImporterPs() = default;

CDV_VrimObjectImporterPs::~CDV_VrimObjectImporterPs()
{
  delete m_pPendingGradient;
}

bool CDV_VrimObjectImporterPs::CanImportFile(const CDV_Path&)
{
  return true;
}

uint32_t CDV_VrimObjectImporterPs::PackColor(double red, double green, double blue)
{
  auto channel = [](double v) -> uint32_t {
    if (!std::isfinite(v))
      return 0;
    const double scaled = std::trunc(v * 255.0);
    if (scaled < 1.0)
      return 0;
    return scaled > 255.0 ? 255u : static_cast<uint32_t>(scaled);
  };
  return 0xFF000000u | (channel(blue) << 16) | (channel(green) << 8) | channel(red);
}

CDV_VrimObject* CDV_VrimObjectImporterPs::ImportFile(const CDV_Path& path, uint64_t flags)
{
  m_dScale = 1.0;
  m_nImportFlags = flags;
  m_nCurrentColor = 0;
  delete m_pPendingGradient;
  m_pPendingGradient = nullptr;
  m_nLastPaintedSerial = 0;
  m_nPathPoints = 0;
  m_bPartial = false;
  m_nPagesShown = 0;
  m_vLeftOut.clear();
  m_nStopLine = 0;
  SetSourcePath(path);

  // The run's points are made in blocks; they stay with the shapes that hold them.
  CDV_VrimPathPointBlocks pointBlocks;
  m_pPointBlocks = &pointBlocks;
  auto vm = std::make_unique<CDV_PostscriptVM>();
  InitInterpreter(vm.get());
  vm->m_Limits = m_Limits;
  DefaultPaper(vm->m_DefaultPage);
  AttachPostscriptPaintClient(vm.get(), this);
  // Text in fonts the program does not define: the system's.
  CDV_PsHostFonts fonts;
  AttachPostscriptFontProvider(vm.get(), &fonts);
  m_pVM = vm.get();
  m_pCurrentShape = nullptr;
  m_pSharedShape = nullptr;

  auto* group = new CDV_VrimObjectGroup();
  m_pResult = group;
  vm->CurrentGState()->m_pHostTargetGroup = group;

  const std::string file = path.GetPathString();
  bool ok = false;
  try
  {
    ok = RunFile(vm.get(), file.c_str(), 0);
  }
  catch (...)
  {
    // Out of memory inside the run: what was built so far stays.
    ok = false;
  }
  // The first page is whole once it is shown: what fails on the pages after it, which are left
  // out, costs nothing.
  if (!ok && m_nPagesShown > 0 && !vm->m_bLimitReached)
    ok = true;
  const int64_t code = ok ? 0 : vm->m_nErrorCode;
  m_strFailedOperator = vm->m_FailedOperator;
  m_strFirstUndefinedName = vm->m_FirstUndefinedName;
  m_nStopLine = ok ? 0 : vm->m_Tokenizer.LineCount();
  NoteLeftOut(vm->m_nTextsLeftOut, kDV_LeftOutFontText, kDV_LeftOutFontTexts);
  // The page the program drew on, unless it is a figure its bounding box frames.
  double page[4] = {0, 0, 0, 0};
  const CDV_PostscriptVM_DocumentHeader* header = vm->m_pHeader;
  const bool figure = header && ((header->m_nBoundingBox[2] > header->m_nBoundingBox[0] &&
                                  header->m_nBoundingBox[3] > header->m_nBoundingBox[1]) ||
                                 (header->m_dHiResBoundingBox[2] > header->m_dHiResBoundingBox[0] &&
                                  header->m_dHiResBoundingBox[3] > header->m_dHiResBoundingBox[1]));
  if (!figure)
    GetPostscriptPageBox(vm.get(), page);
  NoteLeftOut(m_nPagesShown - 1, kDV_LeftOutPage, kDV_LeftOutPages);
  AttachPostscriptPaintClient(vm.get(), nullptr);
  AttachPostscriptFontProvider(vm.get(), nullptr);
  // The gradient holds interpreter objects, which end with the interpreter.
  delete m_pPendingGradient;
  m_pPendingGradient = nullptr;
  DestroyInterpreter(vm.get());
  m_pVM = nullptr;
  m_pPointBlocks = nullptr;
  m_pCurrentShape = nullptr;
  m_pSharedShape = nullptr;
  m_pResult = nullptr;

  if (!ok)
  {
    m_nError = code;
    if (group->GetChildCount() == 0)
    {
      delete group;
      return nullptr;
    }
    m_bPartial = true;
    if (CDV_ProgramLog* log = GetProgramLog())
      WriteProgramLog(log,
                      "PostScript import of %s ended early after %lld lines (error %lld at %s; first undefined name "
                      "%s): imported partly",
                      file.c_str(), static_cast<long long>(m_nStopLine), static_cast<long long>(code),
                      m_strFailedOperator.empty() ? "-" : m_strFailedOperator.c_str(),
                      m_strFirstUndefinedName.empty() ? "-" : m_strFirstUndefinedName.c_str());
  }

  RemoveClipsThatCutNothing(group, m_RectangleClips);
  m_RectangleClips.clear();
  // Points to design units, y downward, the top-left of the contents at the origin.
  LeaveOutOfRange(group, 72.0);
  ClipToPage(group, page);
  if (group->GetChildCount() > 0)
  {
    RefreshImportedBounds(group);
    const CDV_Box2d b = group->GetBounds();
    const double k = g_dUnitsPerInch / 72.0;
    const CDV_ImportMatrix m{k, 0, 0, 0, -k, 0, -b.minX * k, b.maxY * k, 1};
    if (IsFiniteImportMatrix(m))
    {
      BakeImportedTreeWithGradients(group, m.data());
      CDV_VrimParentBoundsBatch batch;
      AdoptBakedBounds(group);
    }
  }
  const std::string name = path.GetFileName();
  group->SetName(name.c_str());
  group->SetSourceName(name.c_str());
  return group;
}

bool CDV_VrimObjectImporterPs::ShowPage()
{
  ++m_nPagesShown;
  return false;
}

CDV_VrimObject* CDV_VrimObjectImporterPs::TargetGroup()
{
  if (!m_pVM)
    return nullptr;
  return static_cast<CDV_VrimObject*>(m_pVM->CurrentGState()->m_pHostTargetGroup);
}

CDV_VrimObject* CDV_VrimObjectImporterPs::ClipGroup()
{
  if (!m_pVM)
    return nullptr;
  return static_cast<CDV_VrimObject*>(m_pVM->CurrentGState()->m_pHostClipGroup);
}

void CDV_VrimObjectImporterPs::SetPaintColor(double red, double green, double blue)
{
  delete m_pPendingGradient;
  m_pPendingGradient = nullptr;
  m_nCurrentColor = PackColor(red, green, blue);
}

bool CDV_VrimObjectImporterPs::BuildShapeFromPath(CDV_PostscriptVM_Path* path, bool closeSubpaths)
{
  if (!path)
    return false;
  if (path->GetSubPaths().empty() || !path->IsFinite())
  {
    m_pCurrentShape = nullptr;
    return false;
  }
  // The run's budget of painted points: beyond it nothing more is built.
  m_nPathPoints += path->GetPointCount();
  if (m_nPathPoints > kMaxPathPoints)
  {
    m_pCurrentShape = nullptr;
    return false;
  }
  CDV_VrimObject* target = TargetGroup();
  if (!target)
  {
    m_pCurrentShape = nullptr;
    return false;
  }
  const int64_t compound = path->GetCompound();
  if (compound > 1 && m_pSharedShape)
  {
    m_pCurrentShape = m_pSharedShape;
  }
  else
  {
    if (compound <= 1)
      m_pSharedShape = nullptr;
    m_pCurrentShape = new CDV_VrimObjectShape();
    if (compound == 1)
      m_pSharedShape = m_pCurrentShape;
  }
  CDV_VrimPathList& list = m_pCurrentShape->GetOwnPathList();
  const double s = m_dScale;
  // The points of an import come in blocks; a call outside a run makes them one by one.
  const auto point = [this, s](const CDV_PostscriptVM_PathPoint& q, int64_t type) {
    return m_pPointBlocks ? m_pPointBlocks->Make(q.x * s, q.y * s, type)
                          : new CDV_VrimPathPoint(q.x * s, q.y * s, type, 0);
  };
  // A subpath of a lone start point paints nothing; beside subpaths that do (a path that ends
  // with a move, as many writers put one after each closing), it is left out.
  bool anySegment = false;
  for (const auto& sub : path->GetSubPaths())
    anySegment = anySegment || sub->points.size() > 1;
  for (const auto& sub : path->GetSubPaths())
  {
    const std::vector<CDV_PostscriptVM_PathPoint>& p = sub->points;
    if (p.empty() || (anySegment && p.size() < 2))
      continue;
    CDV_VrimSubpath* built = list.BeginSubpathAt(point(p[0], CDV_VrimPathPoint::kAnchor), 2);
    // Room for every point and the closing one.
    built->m_vecPoints.reserve(p.size() + 1);
    for (size_t i = 1; i < p.size();)
    {
      if (p[i].control)
      {
        if (i + 2 >= p.size())
          break;
        list.AddCurvePoints(point(p[i], CDV_VrimPathPoint::kControl), point(p[i + 1], CDV_VrimPathPoint::kControl),
                            point(p[i + 2], CDV_VrimPathPoint::kAnchor));
        i += 3;
      }
      else
      {
        list.AddPoint(point(p[i], CDV_VrimPathPoint::kAnchor));
        ++i;
      }
    }
    // A subpath closed by the program ends with a closing line; an open one stays open unless
    // its ends meet, or unless it is filled (filling closes it with a line).
    CDV_VrimSubpath* ended = list.EndSubpath(sub->closed ? 1 : 2);
    if (closeSubpaths && ended && !ended->m_bClosed)
      ended->ClosePath();
  }
  // A new shape joins the target group; the compound path's shape is there already.
  if (!m_pCurrentShape->GetParent())
  {
    m_pCurrentShape->SetFillType(0);
    m_pCurrentShape->SetStrokeType(0);
    AttachImportedChild(target, m_pCurrentShape, -1);
  }
  m_nLastPaintedSerial = path->GetSerial();
  if (compound > 0)
    path->SetCompoundCounter(compound + 1);
  return true;
}

void CDV_VrimObjectImporterPs::AttachShape(CDV_VrimObjectShape* shape)
{
  CDV_VrimObject* clip = ClipGroup();
  if (!shape || !clip)
    return;
  DetachImportedChild(shape);
  const int64_t count = clip->GetChildCount();
  AttachImportedChild(clip, shape, count > 0 ? count - 1 : 0);
}

void CDV_VrimObjectImporterPs::StrokePath(CDV_PostscriptVM_Path* path)
{
  if (BuildShapeFromPath(path, false) && m_pCurrentShape)
  {
    m_pCurrentShape->SetStrokeType(1);
    m_pCurrentShape->SetStrokeColor(PsColorOf(m_nCurrentColor));
    // The line's width as the page shows it, through the matrix in force (a width of 0, the
    // thinnest line, keeps the object's own), in the document's units; the cut follows the path.
    const CDV_PostscriptVM_Object_GState* state = m_pVM->CurrentGState();
    const double* ctm = state->m_Ctm;
    const double width = state->m_LineWidth * std::sqrt(std::fabs(ctm[0] * ctm[4] - ctm[1] * ctm[3])) * m_dScale *
                         g_dUnitsPerInch / 72.0;
    if (width > 0.0 && std::isfinite(width))
      m_pCurrentShape->SetStrokeWidth(width);
  }
  AttachShape(m_pCurrentShape);
  m_pCurrentShape = nullptr;
}

void CDV_VrimObjectImporterPs::FillPath(CDV_PostscriptVM_Path* path)
{
  if (BuildShapeFromPath(path, true) && m_pCurrentShape)
  {
    std::unique_ptr<CDV_VrimGradient> gradient;
    if (m_pPendingGradient)
    {
      m_pCurrentShape->RecomputeBoundsFromPaths();
      gradient = MakeGradient(*m_pPendingGradient, m_dScale, m_pCurrentShape->GetBounds());
    }
    if (m_pPendingGradient && m_pPendingGradient->m_bHasFlatColor)
    {
      // A shading that no gradient holds fills with its one colour.
      m_pCurrentShape->SetFillType(1);
      m_pCurrentShape->SetFillColor(m_pPendingGradient->m_FlatColor);
    }
    else if (gradient)
    {
      m_pCurrentShape->SetFillType(3);
      m_pCurrentShape->SetGradient(gradient.get(), nullptr);
    }
    else
    {
      m_pCurrentShape->SetFillType(1);
      m_pCurrentShape->SetFillColor(PsColorOf(m_nCurrentColor));
    }
  }
  AttachShape(m_pCurrentShape);
  m_pCurrentShape = nullptr;
}

void CDV_VrimObjectImporterPs::ClipPath(CDV_PostscriptVM_Path* path)
{
  if (!BuildShapeFromPath(path, true) || !m_pCurrentShape)
    return;
  CDV_VrimObjectShape* shape = m_pCurrentShape;
  m_pCurrentShape = nullptr;
  // A clip inside a compound path does not keep collecting the compound's subpaths.
  if (shape == m_pSharedShape)
    m_pSharedShape = nullptr;
  CDV_PostscriptVM_Object_GState* state = m_pVM->CurrentGState();
  auto* group = new CDV_VrimObjectGroup();
  group->SetName("<clipped>");
  auto* folder = new CDV_VrimObjectGroupFolder();
  folder->SetName("<ClipMask>");
  DetachImportedChild(shape);
  AttachImportedChild(folder, shape, -1);
  shape->SetFillType(1);
  folder->SetCutDrawType(4);
  shape->SetCutDrawType(4);
  CDV_Color white;
  white.SetStandardColor(kDV_StandardWhite);
  shape->SetFillColor(white);
  shape->SetStrokeType(0);
  AttachImportedChild(group, folder, -1);
  group->SetClip(1);
  if (auto* outer = static_cast<CDV_VrimObject*>(state->m_pHostClipGroup))
  {
    const int64_t count = outer->GetChildCount();
    AttachImportedChild(outer, group, count > 0 ? count - 1 : 0);
  }
  else if (auto* target = static_cast<CDV_VrimObject*>(state->m_pHostTargetGroup))
  {
    AttachImportedChild(target, group, -1);
  }
  else
  {
    delete group;
    return;
  }
  state->m_pHostClipGroup = group;
  state->m_pHostClipMask = folder;
  state->m_pHostTargetGroup = group;
  if (m_pVM->m_bRectangleClip)
    m_RectangleClips.insert(group);
}

namespace {

// The cut actions of a pattern's cells (never cut) and of the shape they fill (cut only).
constexpr int kPsNeverCutAction = 9;
constexpr int kPsCutOnlyAction = 3;

void SetCutActionThrough(CDV_VrimObject* object, int action)
{
  object->SetCutDrawType(action);
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    SetCutActionThrough(object->GetChild(i), action);
}

}  // namespace

// The cells are drawn within the shape they fill, which clips them and is their cut line (cut
// only); the cells themselves are never cut.
void CDV_VrimObjectImporterPs::EndPatternCells()
{
  auto* group = m_pVM ? static_cast<CDV_VrimObject*>(m_pVM->CurrentGState()->m_pHostClipGroup) : nullptr;
  if (!group || group->GetChildCount() == 0)
    return;
  const int64_t count = group->GetChildCount();
  for (int64_t i = 0; i + 1 < count; ++i)
    SetCutActionThrough(group->GetChild(i), kPsNeverCutAction);
  SetCutActionThrough(group->GetChild(count - 1), kPsCutOnlyAction);
}

void CDV_VrimObjectImporterPs::SetPendingGradient(CDV_PostscriptParser_Gradient* gradient)
{
  delete m_pPendingGradient;
  m_pPendingGradient = gradient;
}

namespace {

// The part of the box (a closed polygon) on the side of the line through `at` with normal `n`
// where (p - at) . n >= 0.
std::vector<CDV_Point> KeepSide(const std::vector<CDV_Point>& polygon, const CDV_Point& at, const CDV_Point& n)
{
  std::vector<CDV_Point> out;
  const auto side = [&](const CDV_Point& p) { return (p.x - at.x) * n.x + (p.y - at.y) * n.y; };
  for (size_t i = 0; i < polygon.size(); ++i)
  {
    const CDV_Point& a = polygon[i];
    const CDV_Point& b = polygon[(i + 1) % polygon.size()];
    const double sa = side(a), sb = side(b);
    if (sa >= 0)
      out.push_back(a);
    if ((sa >= 0) != (sb >= 0))
    {
      const double t = sa / (sa - sb);
      out.emplace_back(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    }
  }
  return out;
}

// The area a shading paints within the box: the box, less the parts of an axial shading beyond
// an end it does not extend past, or within the outer circle of a radial one that does not
// extend past it (its inner circle a hole when it does not extend inward).
void AddShadingArea(CDV_VrimPathList& list, const CDV_PostscriptParser_Gradient& record, const CDV_Box2d& box)
{
  std::vector<CDV_Point> area = {{box.minX, box.minY}, {box.maxX, box.minY}, {box.maxX, box.maxY}, {box.minX, box.maxY}};
  if (record.m_nKind == 2)
  {
    const CDV_Point d(record.m_dX1 - record.m_dX0, record.m_dY1 - record.m_dY0);
    if (d.x != 0.0 || d.y != 0.0)
    {
      if (!record.m_bExtend[0])
        area = KeepSide(area, {record.m_dX0, record.m_dY0}, d);
      if (!record.m_bExtend[1])
        area = KeepSide(area, {record.m_dX1, record.m_dY1}, {-d.x, -d.y});
    }
  }
  else if (record.m_nKind == 3 && !record.m_bExtend[1] && record.m_dR1 > 0.0)
  {
    const double r = record.m_dR1;
    list.AddEllipse(CDV_Box2d{record.m_dX1 - r, record.m_dY1 - r, record.m_dX1 + r, record.m_dY1 + r});
    if (!record.m_bExtend[0] && record.m_dR0 > 0.0)
    {
      const double r0 = record.m_dR0;
      list.AddEllipse(CDV_Box2d{record.m_dX0 - r0, record.m_dY0 - r0, record.m_dX0 + r0, record.m_dY0 + r0});
    }
    return;
  }
  if (area.size() < 3)
    return;
  list.MoveTo(2, area[0].x, area[0].y);
  for (size_t i = 1; i < area.size(); ++i)
    list.LineTo(area[i].x, area[i].y);
  list.EndSubpath(1);
}

}  // namespace

void CDV_VrimObjectImporterPs::PaintShading(CDV_PostscriptParser_Gradient* record)
{
  // The receiver owns the record: it is deleted here whatever happens.
  std::unique_ptr<CDV_PostscriptParser_Gradient> owned(record);
  if (!record || !m_pVM)
    return;
  // The shading paints the clip in force, or the page without one.
  CDV_VrimObject* clip = ClipGroup();
  CDV_Box2d box;
  if (clip)
  {
    // The clip's box: its path, the group's last child (the group measures only what it shows).
    CDV_VrimObject* path = clip->GetChildCount() > 0 ? clip->GetChild(clip->GetChildCount() - 1) : clip;
    RefreshImportedBounds(path);
    box = path->GetBounds();
  }
  else
  {
    double page[4];
    GetPostscriptPageBox(m_pVM, page);
    box = CDV_Box2d{page[0], page[1], page[2], page[3]};
  }
  if (!std::isfinite(box.minX) || !std::isfinite(box.maxX) || box.maxX < box.minX || box.maxY < box.minY)
    return;
  auto shape = std::make_unique<CDV_VrimObjectShape>();
  shape->SetStrokeType(0);
  if (record->m_bHasFlatColor)
  {
    shape->GetOwnPathList().AddRectangle(box);
    shape->SetFillType(1);
    shape->SetFillColor(record->m_FlatColor);
  }
  else
  {
    std::unique_ptr<CDV_VrimGradient> gradient = MakeGradient(*record, 1.0, box);
    if (!gradient)
      return;
    AddShadingArea(shape->GetOwnPathList(), *record, box);
    if (shape->GetOwnPathList().GetSubpathCount() == 0)
      return;
    shape->SetFillType(3);
    shape->SetGradient(gradient.get(), nullptr);
  }
  if (clip)
  {
    const int64_t count = clip->GetChildCount();
    AttachImportedChild(clip, shape.release(), count > 0 ? count - 1 : 0);
  }
  else if (CDV_VrimObject* target = TargetGroup())
  {
    AttachImportedChild(target, shape.release(), -1);
  }
}

void CDV_VrimObjectImporterPs::PaintImage(CDV_PostscriptParser_Image* record)
{
  if (!record || !record->HasPicture() || !m_pVM)
    return;
  CDV_VrimObject* target = TargetGroup();
  if (!target)
    return;
  const int64_t W = record->m_nWidth, H = record->m_nHeight;
  if (W <= 0 || H <= 0 || W > CDV_PostscriptParser_Image::kMaxPixels / H ||
      static_cast<int64_t>(record->m_Pixels.size()) < W * H * 3)
    return;
  // The frame of the picture is W × H units with its first row on top; image space maps onto
  // user space through the inverse of the image matrix, user space onto the page through the
  // CTM. A page-size image has no usable matrix of its own and fills the unit square.
  CDV_ImportMatrix toUser;
  const double unitSquare[9] = {static_cast<double>(W), 0, 0, 0, -static_cast<double>(H), 0,
                                0, static_cast<double>(H), 1};
  if (!InvertAffine(record->m_bHasPageSize ? unitSquare : record->m_matrix, toUser))
    return;
  CDV_ImportMatrix ctm;
  std::copy(m_pVM->CurrentGState()->m_Ctm, m_pVM->CurrentGState()->m_Ctm + 9, ctm.begin());
  const CDV_ImportMatrix m = MultiplyImportMatrices(toUser, ctm);
  if (!IsFiniteImportMatrix(m))
    return;
  CDV_Image picture;
  if (record->m_Alpha.size() == static_cast<size_t>(W * H))
  {
    // A mask: the fill colour where it paints, clear elsewhere.
    std::vector<uint8_t> rgba(static_cast<size_t>(W * H * 4));
    for (int64_t i = 0; i < W * H; ++i)
    {
      for (int c = 0; c < 3; ++c)
        rgba[static_cast<size_t>(i * 4 + c)] = record->m_Pixels[static_cast<size_t>(i * 3 + c)];
      rgba[static_cast<size_t>(i * 4 + 3)] = record->m_Alpha[static_cast<size_t>(i)];
    }
    if (!picture.Create(W, H, 32, rgba.data(), true))
      return;
    picture.SetTransparency(true);
  }
  else if (!picture.Create(W, H, 24, record->m_Pixels.data(), true))
    return;
  auto* image = new CDV_VrimObjectImage();
  image->SetFromImage(picture, 1);
  image->SetName("img");
  image->Transform(m.data(), 4);
  // A picture lies behind everything drawn before it in its group.
  AttachImportedChild(target, image, 0);
}
