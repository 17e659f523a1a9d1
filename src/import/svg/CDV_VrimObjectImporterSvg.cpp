// The SVG importer's structure: the entry points and the result, the stacks of matrices and
// styles, groups and shapes as the walk opens and closes them, viewports, clip paths and masks.
#include "CDV_VrimObjectImporterSvg.h"

#include "internal/CDV_SvgImportSupport.h"

#include "document/CDV_ImportPictureFolder.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRange.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Thread.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimPathPointBlocks.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/CDV_ImportedTree.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace svgimport;

namespace {

double g_dParseUnitsPerInch = 72.0;

// Whether the tree holds a leaf that draws: a shape with a subpath of two points or more, a text
// or a picture.
bool HasDrawnContent(CDV_VrimObject* o)
{
  if (o->m_nKind == kVrimKindShape)
    return HasDrawnSubpath(o);
  if (o->m_nKind == kVrimKindText || o->m_nKind == kVrimKindImage)
    return true;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    if (HasDrawnContent(o->GetChild(i)))
      return true;
  return false;
}

void MoveChildToEnd(CDV_VrimObject* parent, CDV_VrimObject* child)
{
  if (!parent || !child || parent->GetChildCount() < 2 || parent->GetChild(parent->GetChildCount() - 1) == child)
    return;
  if (parent->RemoveChild(child, false, nullptr))
    parent->AddChild(child);
}

void MoveChildToFront(CDV_VrimObject* parent, CDV_VrimObject* child)
{
  std::vector<CDV_VrimObject*>& list = parent->m_vecChildren;
  auto at = std::find(list.begin(), list.end(), child);
  if (at != list.end())
    std::rotate(list.begin(), at, at + 1);
}

// The parts of a mask's content in painting order: its leaves, with clipping and masking groups
// (and pictures and texts) each one part; so is a group that a clipping group of its own clips
// (a masked element of the content: its mask holds only inside it).
void CollectMaskParts(CDV_VrimObject* o, std::vector<CDV_VrimObject*>& parts)
{
  int clip = 0;
  o->GetClip(clip);
  const auto clipsOwn = [o] {
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
      if (o->GetChild(i)->m_nKind == kVrimKindClippingGroup)
        return true;
    return false;
  };
  if (o->GetChildCount() == 0 || clip != 0 || !o->IsGroup() || clipsOwn())
  {
    parts.push_back(o);
    return;
  }
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    CollectMaskParts(o->GetChild(i), parts);
}

// Whether a mask's part paints dark: a shape whose fill (its stroke when it has no fill) is a
// colour of luminance below one half. Gradients, patterns, pictures and texts count as light.
bool PaintsDark(CDV_VrimObject* o)
{
  if (o->m_nKind != kVrimKindShape)
    return false;
  int fill = 0, stroke = 0;
  o->GetFillType(fill);
  o->GetStrokeType(stroke);
  CDV_Color color;
  if (fill == 1)
    o->GetFillColor(color);
  else if (fill == 0 && stroke == 1)
    o->GetStrokeColor(color);
  else
    return false;
  color.UpdateRgbFromCmyk();
  return color.GetLuminance() < 0.5;
}

}  // namespace

// The document masks by coverage, SVG by luminance: what a mask paints white shows its element,
// what it paints black hides it, also where a lighter part painted before. Each dark part
// becomes the clip of what the mask painted before it, turned inside out: the rectangle around
// both with the part's outline cut from it (even-odd); a dark part over nothing is dropped. A
// cutting plotter has no halftones: a grey shows or hides by its side of one half.
void CDV_VrimObjectImporterSvg::MaskByLuminance(CDV_VrimObject* mask)
{
  std::vector<CDV_VrimObject*> parts;
  for (int64_t i = 0; i < mask->GetChildCount(); ++i)
    CollectMaskParts(mask->GetChild(i), parts);
  if (std::none_of(parts.begin(), parts.end(), PaintsDark))
    return;
  for (CDV_VrimObject* part : parts)
    DetachImportedChild(part);
  // The groups the parts came from are empty now.
  while (mask->GetChildCount() > 0)
  {
    CDV_VrimObject* shell = mask->GetChild(0);
    DetachImportedChild(shell);
    delete shell;
  }
  std::vector<CDV_VrimObject*> shown;
  for (CDV_VrimObject* part : parts)
  {
    if (!PaintsDark(part))
    {
      shown.push_back(part);
      continue;
    }
    if (shown.empty())
    {
      delete part;
      continue;
    }
    // A group whose first child clips the others: masks are drawn as plain trees.
    auto* clipped = new CDV_VrimObjectGroup();
    clipped->SetName("<MaskHole>");
    for (CDV_VrimObject* o : shown)
      AttachImportedChild(clipped, o, -1);
    AttachImportedChild(clipped, part, -1);
    RefreshImportedBounds(clipped);
    const CDV_Box2d box = clipped->GetBounds();
    DetachImportedChild(part);
    const double margin = 1.0 + 0.01 * std::max(box.maxX - box.minX, box.maxY - box.minY);
    AddRectangle(part->GetOwnPathList(), box.minX - margin, box.minY - margin, box.maxX - box.minX + 2 * margin,
                 box.maxY - box.minY + 2 * margin);
    part->SetFillRule(0);
    auto* clip = new CDV_VrimObjectGroupClipping();
    AttachImportedChild(clip, part, -1);
    clipped->AddChild(clip);
    MoveChildToFront(clipped, clip);
    shown.assign(1, clipped);
  }
  for (CDV_VrimObject* o : shown)
    AttachImportedChild(mask, o, -1);
}

void CDV_VrimObjectImporterSvg::SetUnitsPerInch(double unitsPerInch)
{
  g_dParseUnitsPerInch = unitsPerInch == 90.0 || unitsPerInch == 96.0 || unitsPerInch == 100.0 || unitsPerInch == 300.0
                             ? unitsPerInch
                             : 72.0;
}

double CDV_VrimObjectImporterSvg::GetUnitsPerInch()
{
  return g_dParseUnitsPerInch;
}

CDV_VrimObjectImporterSvg::CDV_VrimObjectImporterSvg() = default;

CDV_VrimObjectImporterSvg::~CDV_VrimObjectImporterSvg()
{
  for (SDV_SvgNestedViewport& viewport : m_ctx.m_nestedViewports)
    delete viewport.clip;
  if (m_pRootClip && !m_pRootClip->GetParent())
    delete m_pRootClip;
  // After a completed import only the pattern templates are left; after an aborted one the
  // open tree hangs from the root.
  for (CDV_VrimObject* group : m_ctx.m_definitionGroups)
    delete group;
  for (CDV_VrimObject* shape : m_ctx.m_shapeStack)
    if (shape && !shape->GetParent())
      delete shape;
  for (CDV_VrimObject* group : m_ctx.m_groupStack)
    if (group && !group->GetParent() && group != m_pRoot &&
        std::find(m_ctx.m_definitionGroups.begin(), m_ctx.m_definitionGroups.end(), group) ==
            m_ctx.m_definitionGroups.end())
      delete group;
  delete m_pRoot;
  delete m_ctx.m_pPathGuide;
}

double CDV_VrimObjectImporterSvg::LengthToUserUnits(const CDV_SvgLength& length) const
{
  return m_ctx.LengthToUserUnits(length, g_dParseUnitsPerInch);
}

double CDV_VrimObjectImporterSvg::ToUserUnits(const CDV_SvgLength& length) const
{
  return m_ctx.ToUserUnits(length);
}

// ---------------------------------------------------------------- entry points

void CDV_VrimObjectImporterSvg::Reset(uint64_t flags)
{
  m_bKeepEmptyGroups = (flags & kDV_SvgImportKeepEmptyGroups) != 0;
  m_bViewportSeen = false;
  m_ctx.m_viewportWidth = m_ctx.m_viewportHeight = 0.0;
  for (SDV_SvgNestedViewport& viewport : m_ctx.m_nestedViewports)
    delete viewport.clip;
  m_ctx.m_nestedViewports.clear();
  m_style.Reset();
  m_rootWidth = m_rootHeight = CDV_SvgLength{0.0, kDV_SvgUnitPx, kDV_SvgAxisNone};
  m_ctx.m_groupStack.clear();
  m_ctx.m_shapeStack.clear();
  m_clipStack.clear();
  m_ctx.m_pendingParents.clear();
  m_ctx.m_pCurrentGroup = m_ctx.m_pCurrentShape = m_ctx.m_pCurrentClipGroup = nullptr;
  if (m_pRootClip && !m_pRootClip->GetParent())
    delete m_pRootClip;
  m_pRootClip = nullptr;
  m_bRootViewport = false;
  m_boxClips.clear();
  m_boxMasks.clear();
  delete m_pRoot;
  m_pRoot = nullptr;
  m_pRegMarks = nullptr;
  m_ctx.m_modeStack.assign(1, 0);
  m_ctx.m_matrixStack.clear();
  m_ctx.m_styleStack.assign(1, SDV_SvgImportStyle());
  m_ctx.m_unitsPerInchX = m_ctx.m_unitsPerInchY = m_ctx.m_dParseUnitsPerInch;
  m_paint.Reset();
  m_bClipJustEnded = false;
  delete m_ctx.m_pPathGuide;
  m_ctx.m_pPathGuide = nullptr;
  m_text.Reset();
  m_ctx.m_nGradientFills = 0;
}

CDV_VrimObject* CDV_VrimObjectImporterSvg::Run(bool fromFile, const CDV_Path& path, const char* text, size_t length,
                                               uint64_t flags)
{
  m_nImportFlags = flags;
  m_nError = 0;
  m_vLeftOut.clear();
  m_ctx.m_dParseUnitsPerInch = (flags & kDV_SvgImportAt72)   ? 72.0
                               : (flags & kDV_SvgImportAt96) ? 96.0
                                                             : g_dParseUnitsPerInch;
  CDV_SvgParser parser;
  m_ctx.m_pParser = &parser;
  parser.SetCallbacks(this);
  Reset(flags);
  // The run's points are made in blocks; they stay with the shapes that hold them.
  CDV_VrimPathPointBlocks pointBlocks;
  m_ctx.m_pPointBlocks = &pointBlocks;
  const bool ok = fromFile ? parser.ParseFile(path.GetPathString()) : parser.ParseMemory(text, length);
  double viewBox[4];
  uint8_t align = 0;
  if (parser.GetRootViewBox(viewBox, align) && (align & 0x0F) != 0)
    for (int i = 0; i < 4; ++i)
      m_viewBox[i] = viewBox[i];
  // A stopped import gives nothing: a part of the file would look like all of it.
  CDV_VrimObject* result = ok && !IsWorkCancelled() ? BuildResult(flags) : nullptr;
  if (const SvgParseContext* context = parser.GetContext(); result && context)
  {
    NoteLeftOut(context->m_nTextPaths + m_text.GetTextPathPartsLeftOut(), kDV_LeftOutTextOnPath,
                kDV_LeftOutTextsOnPath);
    NoteLeftOut(context->m_nFilters, kDV_LeftOutFilter, kDV_LeftOutFilters);
  }
  m_ctx.m_pParser = nullptr;
  m_ctx.m_pPointBlocks = nullptr;
  m_ctx.m_pPictureFolder.reset();
  if (!result)
    m_nError = parser.IsEntityBomb() ? kDV_ImportErrorEntityBomb : ok ? 2 : 3;
  return result;
}

CDV_VrimObject* CDV_VrimObjectImporterSvg::ImportFile(const CDV_Path& path, uint64_t flags)
{
  SetSourcePath(path);
  CDV_VrimObject* result = Run(true, path, nullptr, 0, flags);
  if (result)
  {
    const std::string name = path.GetFileName();
    result->SetSourceName(name.c_str());
    result->SetName(name.c_str());
    result->m_pathSource = path;
  }
  return result;
}

CDV_VrimObject* CDV_VrimObjectImporterSvg::ImportFromMemory(const char* text, size_t length, uint64_t flags)
{
  return Run(false, CDV_Path(), text, length, flags);
}

bool CDV_VrimObjectImporterSvg::CanImportFile(const CDV_Path& path)
{
  CDV_SvgParser parser;
  return parser.CheckFile(path.GetPathString());
}

CDV_VrimObject* CDV_VrimObjectImporterSvg::BuildResult(uint64_t flags)
{
  // Groups left open by a walk that ended early join their parents now.
  while (!m_ctx.m_groupStack.empty())
  {
    CDV_VrimObject* group = m_ctx.m_groupStack.back();
    m_ctx.m_groupStack.pop_back();
    CDV_VrimObject* parent = m_ctx.TakePendingParent(group);
    if (parent && !group->GetParent() && group != m_pRoot)
      parent->AddChild(group);
  }
  m_ctx.m_pCurrentGroup = nullptr;
  if (!m_pRoot)
    return nullptr;
  if (m_pRoot->GetChildCount() == 0)
  {
    delete m_pRoot;
    m_pRoot = nullptr;
    return nullptr;
  }
  CDV_VrimObject* root = m_pRoot;
  m_pRoot = nullptr;
  // What lies out of range goes before anything is measured or moved; the rest is measured in
  // the same walk.
  m_nOutOfRange += LeaveOutOfRangeAndRefreshBounds(
      root, CDV_VrimObjectRange(std::max(m_ctx.m_unitsPerInchX, m_ctx.m_unitsPerInchY)));
  if (!ClipRoot(root))
  {
    if (m_pRegMarks && m_pRegMarks != root)
      m_pRegMarks = nullptr;
    delete root;
    m_pRegMarks = nullptr;
    return nullptr;
  }
  const CDV_Box2d bounds = root->GetBounds();
  const double sx = 96.0 / m_ctx.m_unitsPerInchX;
  const double sy = 96.0 / m_ctx.m_unitsPerInchY;
  const double dx = (flags & kDV_SvgImportKeepPosition) ? 0.0 : -bounds.minX;
  const double dy = (flags & kDV_SvgImportKeepPosition) ? 0.0 : -bounds.minY;
  const Matrix m{sx, 0, 0, 0, sy, 0, dx * sx, dy * sy, 1};
  if (IsFiniteMatrix(m))
  {
    // The boxes are current: the out-of-range walk measured the tree and the root clip its group.
    BakeAndRefreshImportedTree(root, m.data(), true);
    if (m_ctx.m_nGradientFills > 0)
      TransformTreeGradients(root, m);
  }
  else
    RefreshImportedBounds(root);
  m_text.LayOutTextsOnPaths(root, flags);

  CDV_VrimObject* result = root;
  if ((flags & kDV_SvgImportPlainGroup) && root->GetChildCount() >= 2)
  {
    CDV_VrimObject* group = new CDV_VrimObjectGroup();
    while (root->GetChildCount() > 0)
    {
      CDV_VrimObject* child = root->GetChild(0);
      root->RemoveChild(child, false, nullptr);
      group->AddChild(child);
    }
    delete root;
    result = group;
  }
  if (m_pRegMarks)
  {
    if (m_pRegMarks == result)
      m_pRegMarks = nullptr;
    else
    {
      m_pRegMarks->RemoveFromParent();
      if (flags & kDV_SvgImportDeleteRegMarks)
      {
        delete m_pRegMarks;
        m_pRegMarks = nullptr;
      }
    }
  }
  return result;
}

namespace {

// Moves the content of the root into a clipping group (its one child) that ends in the clip.
// The content's rectangles are current (refreshed for the whole tree before): only the clip's,
// the new group's and the root's are made, not every outline's or container's again.
void WrapInClip(CDV_VrimObject* root, CDV_VrimObject* clip)
{
  RefreshImportedBounds(clip);
  CDV_VrimObject* group = new CDV_VrimObjectGroup();
  std::vector<CDV_VrimObject*> children;
  children.swap(root->m_vecChildren);
  // Clipping before the group holds anything: it is measured through its clip once, below.
  group->SetClip(1);
  for (CDV_VrimObject* child : children)
    AttachImportedChild(group, child, -1);
  AttachImportedChild(group, clip, -1);
  AttachImportedChild(root, group, -1);
  group->UniteChildBounds();
  root->UniteChildBounds();
}

}  // namespace

bool CDV_VrimObjectImporterSvg::ClipRoot(CDV_VrimObject* root)
{
  if (CDV_VrimObject* clip = m_pRootClip)
  {
    m_pRootClip = nullptr;
    if (!HasDrawnContent(clip))
    {
      delete clip;
      return false;
    }
    WrapInClip(root, clip);
  }
  if (!m_bRootViewport)
    return true;
  const double x = m_rootViewport[0], y = m_rootViewport[1], w = m_rootViewport[2], h = m_rootViewport[3];
  const CDV_Box2d b = root->GetBounds();
  // Nothing in the viewport: nothing shows.
  if (!(b.maxX > x && b.minX < x + w && b.maxY > y && b.minY < y + h))
    return false;
  // Content that reaches past by no more than the import's resolution (a pixel at its units per
  // inch, as icons overshoot their box by a rounding) takes no clip.
  const double tx = m_ctx.m_unitsPerInchX / m_ctx.m_dParseUnitsPerInch,
               ty = m_ctx.m_unitsPerInchY / m_ctx.m_dParseUnitsPerInch;
  if (b.minX < x - tx || b.minY < y - ty || b.maxX > x + w + tx || b.maxY > y + h + ty)
  {
    CDV_VrimObject* rectangle = CDV_VrimObjectShape::Create();
    AddRectangle(rectangle->GetOwnPathList(), x, y, w, h);
    WrapInClip(root, rectangle);
  }
  return true;
}

// ---------------------------------------------------------------- stacks

void CDV_VrimObjectImporterSvg::PushTransform(double a, double b, double c, double d, double e, double f)
{
  m_ctx.PushMatrix({a, b, 0, c, d, 0, e, f, 1});
}

// ---------------------------------------------------------------- groups and shapes

void CDV_VrimObjectImporterSvg::OpenGroup(CDV_VrimObject* group, const char* name)
{
  // A group joins its parent when it ends: objects are built detached, so that filling a
  // group never updates the rectangles of a long line of ancestors and siblings.
  m_ctx.SetPendingParent(group, m_ctx.m_pCurrentGroup);
  m_ctx.m_groupStack.push_back(group);
  m_ctx.m_pCurrentGroup = group;
  if (name)
    group->SetName(name);
}

void CDV_VrimObjectImporterSvg::BeginGroup(const char* name, const SvgStyleRecord& style, double opacity)
{
  m_ctx.PushStyleCopy();
  CDV_VrimObject* group;
  if (!m_pRoot)
  {
    group = new CDV_VrimObjectGroupFolder();
    m_pRoot = group;
    m_nMaskDefinitions = 0;
  }
  else
    group = new CDV_VrimObjectGroup();
  // A group draws nothing of its own: "visibility" reaches its shapes (the parser passes each the
  // value it inherits), and a shape may be visible again in a hidden group.
  m_ctx.m_styleStack.back().m_dFillOpacity *= opacity;
  OpenGroup(group, name);
  if (name && std::strcmp(name, "VRIM.REGMARKS") == 0)
    m_pRegMarks = group;
  m_bClipJustEnded = false;
  m_ctx.m_nClipDefinitions = 0;
  // A group inside a mask's content is still inside it: its masked elements become clips there.
}

void CDV_VrimObjectImporterSvg::EndGroup(double)
{
  m_bClipJustEnded = false;
  if (!m_ctx.m_pCurrentGroup)
    return;
  FinishGroup();
  m_ctx.PopStyle();
}

void CDV_VrimObjectImporterSvg::FinishGroup()
{
  m_ctx.PopMatrix();
  CDV_VrimObject* group = m_ctx.m_pCurrentGroup;
  m_ctx.CloseGroup();
  // A nested viewport that clips: its outline becomes the group's clip path.
  if (!m_ctx.m_nestedViewports.empty() && m_ctx.m_nestedViewports.back().group == group)
  {
    CDV_VrimObject* clip = m_ctx.m_nestedViewports.back().clip;
    m_ctx.m_nestedViewports.pop_back();
    if (clip && group->GetChildCount() > 0)
    {
      group->AddChild(clip);
      group->SetClip(1);
    }
    else
      delete clip;
  }
  JoinOrDrop(group, group->GetChildCount() != 0 || m_bKeepEmptyGroups || group == m_pRoot);
}

void CDV_VrimObjectImporterSvg::JoinOrDrop(CDV_VrimObject* object, bool keep)
{
  CDV_VrimObject* parent = m_ctx.TakePendingParent(object);
  if (!keep)
  {
    if (m_pRegMarks == object)
      m_pRegMarks = nullptr;
    object->RemoveFromParent();
    delete object;
  }
  else if (parent && !object->GetParent())
    parent->AddChild(object);
}

void CDV_VrimObjectImporterSvg::BeginPatternDef(const char* id, const SvgStyleRecord&, double opacity)
{
  // Pattern content is kept as a template outside the result, in the pattern's own space
  // (the drawing's matrices do not reach it: its paints place it).
  m_ctx.m_matrixStack.push_back(Identity());
  m_ctx.PushStyleCopy();
  CDV_VrimObject* group = new CDV_VrimObjectGroup();
  if (id)
    group->SetName(id);
  m_ctx.m_definitionGroups.push_back(group);
  m_ctx.m_groupStack.push_back(group);
  m_ctx.m_pCurrentGroup = group;
  m_ctx.m_styleStack.back().m_dFillOpacity *= opacity;
}

void CDV_VrimObjectImporterSvg::EndPatternDef(double)
{
  if (!m_ctx.m_pCurrentGroup)
  {
    m_ctx.PopMatrix();
    m_ctx.PopMatrix();
    return;
  }
  m_ctx.PopMatrix();
  m_ctx.CloseGroup();
  m_ctx.PopStyle();
  m_ctx.PopMatrix();
}

void CDV_VrimObjectImporterSvg::ApplyShapeName(const char* name)
{
  std::string copy = name;
  static const char* const kMarkers[] = {".SCORE", ".DRAW", ".P2CP", ".P2CC", ".PERF", ".REGMARKS"};
  for (const char* marker : kMarkers)
  {
    const size_t at = copy.find(marker);
    if (at == std::string::npos)
      continue;
    if (std::strcmp(marker, ".DRAW") == 0)
      m_ctx.m_pCurrentShape->SetCutDrawType(1);
    else if (std::strcmp(marker, ".P2CP") == 0)
      m_ctx.m_pCurrentShape->SetCutDrawType(4);
    else if (std::strcmp(marker, ".P2CC") == 0)
      m_ctx.m_pCurrentShape->SetCutDrawType(3);
    if (std::strcmp(marker, ".SCORE") == 0)
      m_style.AttachLineStyle(4, 4, false);
    else if (std::strcmp(marker, ".PERF") == 0)
      m_style.AttachPerforation(copy.c_str() + at + std::strlen(marker));
    if (std::strcmp(marker, ".REGMARKS") == 0)
      m_pRegMarks = m_ctx.m_pCurrentShape;
    else
      copy.erase(at);
    break;
  }
  m_ctx.m_pCurrentShape->SetName(copy.c_str());
}

void CDV_VrimObjectImporterSvg::BeginShape(const char* name, const SvgStyleRecord& style)
{
  m_bClipJustEnded = false;
  CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
  if (!style.IsGiven(kDV_SvgBitVisible))
    shape->SetVisible(false);
  m_ctx.m_shapeStack.push_back(shape);
  m_ctx.m_pCurrentShape = shape;
  m_ctx.PushStyleCopy();
  shape->SetFillAlpha(m_ctx.m_styleStack.back().m_dFillOpacity);
  if (name)
    ApplyShapeName(name);
  // Pattern content: every shape gets a group of its own.
  if (m_ctx.CurrentMode() == 1)
    BeginWrapperGroup(name);
  if (!m_ctx.m_pCurrentGroup)
  {
    SvgStyleRecord visible;
    BeginGroup("<svg>", visible, 1.0);
    m_ctx.PushMatrix(Identity());
  }
  m_ctx.SetPendingParent(shape, m_ctx.m_pCurrentGroup);
}

void CDV_VrimObjectImporterSvg::EndShape()
{
  m_bClipJustEnded = false;
  m_ctx.PopStyle();
  if (!m_ctx.m_pCurrentShape)
    return;
  CDV_VrimObject* shape = m_ctx.m_pCurrentShape;
  shape->GetOwnPathList().EndSubpath(0);
  // A fill paints an open subpath as if it were closed: a filled one is closed here (a lone
  // straight segment encloses nothing and stays as it is); unfilled strokes stay open.
  if (m_style.TakeFilledShape(shape))
  {
    CDV_VrimPathList& list = shape->GetOwnPathList();
    for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
      if (CDV_VrimSubpath* sub = list.GetSubpath(i); sub && !sub->m_bClosed && sub->GetPointCount() > 2)
        sub->ClosePath();
  }
  const bool drawn = HasDrawnSubpath(shape);
  // Only the points move: whatever measures the shape later measures it afresh.
  if (!m_ctx.m_matrixStack.empty())
  {
    const Matrix& m = m_ctx.m_matrixStack.back();
    shape->ApplyMatrix(m.data(), 2 | 16);
  }
  m_ctx.PopMatrix();
  m_ctx.m_shapeStack.pop_back();
  m_ctx.m_pCurrentShape = m_ctx.m_shapeStack.empty() ? nullptr : m_ctx.m_shapeStack.back();
  // Its pattern paints, laid out over its outline on the page.
  std::vector<CDV_VrimObject*> companions;
  m_paint.FinishShape(shape, drawn, companions);
  JoinOrDrop(shape, drawn);
  // A patterned stroke's object comes after the shape (it is drawn over the fill), beside the
  // tiles a fill may have put the shape in.
  CDV_VrimObject* parent = drawn ? shape->GetParent() : nullptr;
  if (parent && parent->m_nClip == 1 && parent->GetChildCount() > 0 &&
      parent->GetChild(parent->GetChildCount() - 1) == shape && parent->GetParent())
    parent = parent->GetParent();
  for (CDV_VrimObject* companion : companions)
  {
    if (parent)
      parent->AddChild(companion);
    else
      delete companion;
  }
  if (m_ctx.CurrentMode() == 1)
    EndWrapperGroup();
}

void CDV_VrimObjectImporterSvg::BeginWrapperGroup(const char* name)
{
  OpenGroup(new CDV_VrimObjectGroup(), name);
  m_ctx.PushMatrix(Identity());
}

void CDV_VrimObjectImporterSvg::EndWrapperGroup()
{
  // As EndGroup, without a style record of its own.
  if (m_ctx.m_pCurrentGroup)
    FinishGroup();
}

// ---------------------------------------------------------------- viewport

void CDV_VrimObjectImporterSvg::SetViewportSize(const CDV_SvgLength& width, const CDV_SvgLength& height)
{
  m_rootWidth = width;
  m_rootHeight = height;
  // The outermost element's size, until its viewBox says otherwise.
  if (m_ctx.m_pCurrentGroup && m_ctx.m_pCurrentGroup == m_pRoot && !m_bViewportSeen)
  {
    m_ctx.m_viewportWidth = width.m_nUnit == kDV_SvgUnitPercent ? 0.0 : m_ctx.ToUserUnits(width);
    m_ctx.m_viewportHeight = height.m_nUnit == kDV_SvgUnitPercent ? 0.0 : m_ctx.ToUserUnits(height);
    // Without a viewBox a size of its own is the viewport, in the units the content is in.
    m_bRootViewport = m_ctx.m_viewportWidth > 0 && m_ctx.m_viewportHeight > 0 && std::isfinite(m_ctx.m_viewportWidth) &&
                      std::isfinite(m_ctx.m_viewportHeight);
    const double viewport[4] = {0.0, 0.0, m_ctx.m_viewportWidth, m_ctx.m_viewportHeight};
    std::copy(viewport, viewport + 4, m_rootViewport);
  }
}

void CDV_VrimObjectImporterSvg::SetViewport(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                                            const CDV_SvgLength& height, uint8_t align, const double viewBox[4])
{
  if (!(m_ctx.m_pCurrentGroup && m_ctx.m_pCurrentGroup == m_pRoot && !m_bViewportSeen))
  {
    SetNestedViewport(x, y, width, height, align, viewBox);
    return;
  }
  m_ctx.m_viewportWidth = viewBox[2];
  m_ctx.m_viewportHeight = viewBox[3];
  m_bViewportSeen = true;
  for (int i = 0; i < 4; ++i)
    m_viewBox[i] = viewBox[i];
  const double W = viewBox[2], H = viewBox[3];
  // Units per inch and the size in user units of one axis.
  auto axis = [&](const CDV_SvgLength& length, int unit, double extent, double& unitsPerInch) -> double {
    const double v = length.m_dValue;
    switch (unit)
    {
      case kDV_SvgUnitCm: unitsPerInch = extent / (v / 2.54); return extent;
      case kDV_SvgUnitIn: unitsPerInch = extent / v; return extent;
      case kDV_SvgUnitMm: unitsPerInch = extent / (v / 25.4); return extent;
      case kDV_SvgUnitPt: unitsPerInch = extent / (v / 72); return extent;
      case kDV_SvgUnitPc: unitsPerInch = extent / (v / 6); return extent;
      case kDV_SvgUnitEm: return unitsPerInch * v / 1024;
      case kDV_SvgUnitPercent: return extent;
      default: return v;
    }
  };
  double upiX = m_ctx.m_unitsPerInchX, upiY = m_ctx.m_unitsPerInchY;
  const double g = axis(width, width.m_nUnit, W, upiX);
  const int heightUnit =
      height.m_nUnit == kDV_SvgUnitPx && width.m_nUnit == kDV_SvgUnitMm ? kDV_SvgUnitMm : height.m_nUnit;
  const double h = axis(height, heightUnit, H, upiY);
  // Sizes that are zero, negative or not finite keep the resolution as it was.
  if (std::isfinite(upiX) && upiX > 0)
    m_ctx.m_unitsPerInchX = upiX;
  if (std::isfinite(upiY) && upiY > 0)
    m_ctx.m_unitsPerInchY = upiY;
  // The viewBox fitted into the viewport (g by h user units, at the units per inch of each axis)
  // by its preserveAspectRatio, measured in inches so that both axes are alike.
  const double inchesX = g / m_ctx.m_unitsPerInchX, inchesY = h / m_ctx.m_unitsPerInchY;
  // The viewport on the page: g by h at its corner.
  m_bRootViewport = g > 0 && h > 0 && std::isfinite(g) && std::isfinite(h);
  const double viewport[4] = {x.m_dValue, y.m_dValue, g, h};
  std::copy(viewport, viewport + 4, m_rootViewport);
  double kx = 0, ky = 0, tx = 0, ty = 0;
  if (g > 0 && h > 0 && SvgViewBoxTransform(viewBox, align, inchesX, inchesY, kx, ky, tx, ty))
  {
    m_ctx.PushMatrix({kx * m_ctx.m_unitsPerInchX, 0, 0, 0, ky * m_ctx.m_unitsPerInchY, 0,
                      x.m_dValue + tx * m_ctx.m_unitsPerInchX, y.m_dValue + ty * m_ctx.m_unitsPerInchY, 1});
    return;
  }
  const double sx = (g == W || W == 0) ? 1.0 : g / W;
  const double sy = (h == H || H == 0) ? 1.0 : h / H;
  m_ctx.PushMatrix({sx, 0, 0, 0, sy, 0, x.m_dValue - sx * viewBox[0], y.m_dValue - sy * viewBox[1], 1});
}

void CDV_VrimObjectImporterSvg::SetNestedViewport(const CDV_SvgLength& xl, const CDV_SvgLength& yl,
                                                  const CDV_SvgLength& widthl, const CDV_SvgLength& heightl,
                                                  uint8_t align, const double viewBox[4])
{
  // The viewport in the enclosing one's user units; its percentages refer to that one.
  const double x = m_ctx.ToUserUnits(xl), y = m_ctx.ToUserUnits(yl);
  const double width = m_ctx.ToUserUnits(widthl), height = m_ctx.ToUserUnits(heightl);
  Matrix local{1, 0, 0, 0, 1, 0, x, y, 1};
  SDV_SvgNestedViewport viewport;
  viewport.group = m_ctx.m_pCurrentGroup;
  viewport.width = width;
  viewport.height = height;
  double sx = 1, sy = 1, tx = 0, ty = 0;
  if ((align & 0x0F) != kDV_SvgAlignNoViewBox && SvgViewBoxTransform(viewBox, align, width, height, sx, sy, tx, ty))
  {
    local = {sx, 0, 0, 0, sy, 0, x + tx, y + ty, 1};
    viewport.width = viewBox[2];
    viewport.height = viewBox[3];
  }
  // What reaches past the viewport is clipped by its outline, made in the enclosing space now.
  if ((align & kDV_SvgAlignClips) && m_ctx.m_pCurrentGroup && width >= 0 && height >= 0)
  {
    CDV_VrimObject* clip = CDV_VrimObjectShape::Create();
    AddRectangle(clip->GetOwnPathList(), x, y, width, height);
    if (!m_ctx.m_matrixStack.empty())
      clip->ApplyMatrix(m_ctx.m_matrixStack.back().data(), 2);
    viewport.clip = clip;
  }
  m_ctx.m_nestedViewports.push_back(viewport);
  m_ctx.PushMatrix(local);
}

// ---------------------------------------------------------------- markers

void CDV_VrimObjectImporterSvg::BeginMarker(const char* id, const SvgStyleRecord& style, double opacity,
                                            const CDV_SvgMatrix& content, const double* clip)
{
  BeginGroup(id, style, opacity);
  PushTransform(content.a, content.b, content.c, content.d, content.e, content.f);
  SDV_SvgMarkerClip marker;
  marker.group = m_ctx.m_pCurrentGroup;
  if (clip && !m_ctx.m_matrixStack.empty())
  {
    const Matrix& m = m_ctx.m_matrixStack.back();
    const double xs[3] = {clip[0], clip[0] + clip[2], clip[0]}, ys[3] = {clip[1], clip[1], clip[1] + clip[3]};
    for (int i = 0; i < 3; ++i)
    {
      marker.corners[2 * i] = m[0] * xs[i] + m[3] * ys[i] + m[6];
      marker.corners[2 * i + 1] = m[1] * xs[i] + m[4] * ys[i] + m[7];
    }
    marker.clips = true;
  }
  m_markerClips.push_back(marker);
}

namespace {

// The points of an object's outlines and of its children's (the corners of its bounds for one
// without outlines, such as a picture); a curve lies within the hull of its points.
void CollectOutlinePoints(CDV_VrimObject* o, std::vector<std::pair<double, double>>& points)
{
  const size_t before = points.size();
  CDV_VrimPathList& list = o->GetOwnPathList();
  for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
    if (const CDV_VrimSubpath* subpath = list.GetSubpath(i))
      for (int j = 0; j < subpath->GetPointCount(); ++j)
        if (const CDV_VrimPathPoint* p = subpath->GetPoint(j))
          points.emplace_back(p->m_dX, p->m_dY);
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    CollectOutlinePoints(o->GetChild(i), points);
  if (points.size() == before && o->GetChildCount() == 0)
  {
    const CDV_Box2d& b = o->GetBounds();
    if (b.maxX >= b.minX && b.maxY >= b.minY)
      for (const auto& corner : {std::make_pair(b.minX, b.minY), std::make_pair(b.maxX, b.minY),
                                 std::make_pair(b.maxX, b.maxY), std::make_pair(b.minX, b.maxY)})
        points.push_back(corner);
  }
}

}  // namespace

void CDV_VrimObjectImporterSvg::TrimMarker(const SDV_SvgMarkerClip& marker)
{
  CDV_VrimObject* group = marker.group;
  const double* k = marker.corners;
  const double ux = k[2] - k[0], uy = k[3] - k[1], vx = k[4] - k[0], vy = k[5] - k[1];
  const double det = ux * vy - uy * vx;
  // Each child inside the rectangle, outside one of its edges, or across one.
  bool across = false;
  std::vector<CDV_VrimObject*> outside;
  for (int64_t i = 0; i < group->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = group->GetChild(i);
    std::vector<std::pair<double, double>> points;
    CollectOutlinePoints(child, points);
    if (!std::isfinite(det) || std::fabs(det) < 1e-300 || points.empty())
    {
      outside.push_back(child);
      continue;
    }
    // The points in the rectangle's own axes: 0 to 1 along each side is inside.
    double minS = HUGE_VAL, maxS = -HUGE_VAL, minT = HUGE_VAL, maxT = -HUGE_VAL;
    for (const auto& [x, y] : points)
    {
      const double dx = x - k[0], dy = y - k[1];
      const double s = (dx * vy - dy * vx) / det, t = (ux * dy - uy * dx) / det;
      minS = std::min(minS, s);
      maxS = std::max(maxS, s);
      minT = std::min(minT, t);
      maxT = std::max(maxT, t);
    }
    const double e = 1e-9;
    if (maxS <= e || minS >= 1 - e || maxT <= e || minT >= 1 - e)
      outside.push_back(child);
    else if (minS < -e || maxS > 1 + e || minT < -e || maxT > 1 + e)
      across = true;
  }
  for (CDV_VrimObject* child : outside)
  {
    DetachImportedChild(child);
    delete child;
  }
  if (!across || group->GetChildCount() == 0)
    return;
  CDV_VrimObject* clip = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = clip->GetOwnPathList();
  list.MoveTo(2, k[0], k[1]);
  list.LineTo(k[2], k[3]);
  list.LineTo(k[2] + vx, k[3] + vy);
  list.LineTo(k[4], k[5]);
  list.EndSubpath(1);
  group->AddChild(clip);
  group->SetClip(1);
}

void CDV_VrimObjectImporterSvg::EndMarker(double opacity)
{
  CDV_VrimObject* group = m_ctx.m_pCurrentGroup;
  if (m_markerClips.empty() || m_markerClips.back().group != group || !group)
  {
    EndGroup(opacity);
    return;
  }
  const SDV_SvgMarkerClip marker = m_markerClips.back();
  m_markerClips.pop_back();
  if (marker.clips)
    TrimMarker(marker);
  // A marker of one shape that nothing clips is that shape: the group would add nothing.
  CDV_VrimObject* only = nullptr;
  int clipped = 0;
  group->GetClip(clipped);
  const SDV_SvgImportContext::PendingParent* pending = m_ctx.FindPendingParent(group);
  CDV_VrimObject* parent = pending ? pending->second : nullptr;
  if (group->GetChildCount() == 1 && clipped == 0 && group->IsVisible() && parent && !m_bKeepEmptyGroups)
  {
    only = group->GetChild(0);
    DetachImportedChild(only);
  }
  EndGroup(opacity);
  if (only)
    parent->AddChild(only);
}

// ---------------------------------------------------------------- clip paths and masks

void CDV_VrimObjectImporterSvg::BeginClipped(const char* id)
{
  m_ctx.PushStyleCopy();
  m_ctx.PushMatrix(Identity());
  if (!m_ctx.m_pCurrentGroup)
  {
    // The outermost element's clip path clips the whole result when it is built.
    CDV_VrimObject* clip = nullptr;
    if (!m_pRoot && !m_pRootClip)
    {
      clip = m_pRootClip = new CDV_VrimObjectGroup();
      clip->SetName("<ClipPath>");
    }
    m_clipStack.push_back(clip);
    m_ctx.m_pCurrentClipGroup = clip;
    return;
  }
  CDV_VrimObject* g = new CDV_VrimObjectGroup();
  g->SetName((std::string(id ? id : "") + "<clipped>").c_str());
  CDV_VrimObject* c = new CDV_VrimObjectGroup();
  c->SetName("<ClipPath>");
  m_clipStack.push_back(c);
  m_ctx.m_pCurrentClipGroup = c;
  m_ctx.m_pCurrentGroup->AddChild(g);
  g->AddChild(c);
  m_ctx.m_groupStack.push_back(g);
  m_ctx.m_pCurrentGroup = g;
  g->SetClip(1);
}

void CDV_VrimObjectImporterSvg::BeginClipPathDef(const char* id)
{
  ++m_ctx.m_nClipDefinitions;
  m_ctx.AttachDefinition(id, " <clipping>");
  m_ctx.PushMatrix(Identity());
}

void CDV_VrimObjectImporterSvg::SetClipPathSpace(int units, const CDV_SvgMatrix& transform)
{
  if (m_ctx.m_matrixStack.empty())
    return;
  m_ctx.m_matrixStack.pop_back();
  if (units == 1 && m_ctx.m_pCurrentClipGroup)
    m_boxClips[m_ctx.m_pCurrentClipGroup] = m_ctx.m_matrixStack.empty() ? Identity() : m_ctx.m_matrixStack.back();
  m_ctx.PushMatrix({transform.a, transform.b, 0, transform.c, transform.d, 0, transform.e, transform.f, 1});
}

void CDV_VrimObjectImporterSvg::EndClipPathDef()
{
  if (m_ctx.m_nClipDefinitions > 0)
    --m_ctx.m_nClipDefinitions;
  m_ctx.PopMatrix();
  m_ctx.EndDefinition();
}

bool CDV_VrimObjectImporterSvg::ContentBoxIn(CDV_VrimObject* clipped, CDV_VrimObject* clip, const Matrix& space,
                                             CDV_Box2d& box)
{
  Matrix toSpace;
  if (!Invert(space, toSpace))
    return false;
  // The content's box in the element's space: its points taken there and back.
  bool any = false;
  for (int64_t i = 0; i < clipped->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = clipped->GetChild(i);
    if (child == clip)
      continue;
    BakeImportedTree(child, toSpace.data());
    RefreshImportedBounds(child);
    const CDV_Box2d b = child->GetBounds();
    BakeImportedTree(child, space.data());
    RefreshImportedBounds(child);
    if (!(b.maxX >= b.minX) || !(b.maxY >= b.minY))
      continue;
    if (!any)
      box = b;
    else
    {
      box.minX = std::min(box.minX, b.minX);
      box.minY = std::min(box.minY, b.minY);
      box.maxX = std::max(box.maxX, b.maxX);
      box.maxY = std::max(box.maxY, b.maxY);
    }
    any = true;
  }
  return any;
}

bool CDV_VrimObjectImporterSvg::FitClipToBox(CDV_VrimObject* clipped, CDV_VrimObject* clip, const Matrix& space)
{
  Matrix toSpace;
  CDV_Box2d box;
  if (!Invert(space, toSpace) || !ContentBoxIn(clipped, clip, space, box))
    return false;
  const double w = box.maxX - box.minX, h = box.maxY - box.minY;
  if (!(w > 0) || !(h > 0))
    return false;
  // The unit square onto the box, in the element's space.
  const Matrix fit = Multiply(Multiply(toSpace, Matrix{w, 0, 0, 0, h, 0, box.minX, box.minY, 1}), space);
  if (!IsFiniteMatrix(fit))
    return false;
  BakeImportedTree(clip, fit.data());
  return true;
}

void CDV_VrimObjectImporterSvg::EndClipped()
{
  if (m_clipStack.empty())
    return;
  CDV_VrimObject* c = m_clipStack.back();
  m_clipStack.pop_back();
  m_ctx.m_pCurrentClipGroup = m_clipStack.empty() ? nullptr : m_clipStack.back();
  m_ctx.PopMatrix();
  m_ctx.PopStyle();
  m_bClipJustEnded = true;
  if (!c || c == m_pRootClip)
    return;
  CDV_VrimObject* g = m_ctx.m_pCurrentGroup;
  // The clip path ends the group before the group is measured as it joins its parent.
  if (g && g->GetChildCount() >= 2 && c->GetParent() == g)
    MoveChildToEnd(g, c);
  m_ctx.CloseGroup();
  if (!g)
    return;
  // A clip path in box units takes the content's box; one that clips nothing shows nothing.
  bool shows = HasDrawnContent(c);
  if (const auto box = m_boxClips.find(c); box != m_boxClips.end())
  {
    shows = shows && FitClipToBox(g, c, box->second);
    m_boxClips.erase(box);
  }
  if (!shows)
  {
    g->RemoveFromParent();
    delete g;
    return;
  }
  if (g->GetChildCount() >= 2)
    MoveChildToEnd(g, c);
}

void CDV_VrimObjectImporterSvg::BeginMasked(const char* id)
{
  m_ctx.PushStyleCopy();
  if (!m_ctx.m_pCurrentGroup)
  {
    m_clipStack.push_back(nullptr);
    m_ctx.m_pCurrentClipGroup = nullptr;
    return;
  }
  // The masked element in a group of its own, which ends in the mask: its siblings stay as they
  // are.
  CDV_VrimObject* g = new CDV_VrimObjectGroup();
  g->SetName((std::string(id ? id : "") + "<masked>").c_str());
  CDV_VrimObject* m = new CDV_VrimObjectGroup();
  m->SetName("<Mask>");
  m_clipStack.push_back(m);
  m_ctx.m_pCurrentClipGroup = m;
  m_ctx.m_pCurrentGroup->AddChild(g);
  g->AddChild(m);
  m_ctx.m_groupStack.push_back(g);
  m_ctx.m_pCurrentGroup = g;
  g->SetClip(2);
}

void CDV_VrimObjectImporterSvg::BeginMaskDef(const char* id)
{
  ++m_nMaskDefinitions;
  m_ctx.AttachDefinition(id, " <mask>");
}

void CDV_VrimObjectImporterSvg::SetMaskUnits(int units)
{
  if (units == 1 && m_ctx.m_pCurrentClipGroup)
    m_boxMasks[m_ctx.m_pCurrentClipGroup] = m_ctx.m_matrixStack.empty() ? Identity() : m_ctx.m_matrixStack.back();
}

void CDV_VrimObjectImporterSvg::EndMaskDef()
{
  if (m_nMaskDefinitions > 0)
    --m_nMaskDefinitions;
  m_ctx.EndDefinition();
}

void CDV_VrimObjectImporterSvg::EndMasked()
{
  // An element with both a clip path and a mask is opened as clipped only: its mask closes
  // nothing.
  if (m_bClipJustEnded)
  {
    m_bClipJustEnded = false;
    return;
  }
  if (m_clipStack.empty())
    return;
  CDV_VrimObject* m = m_clipStack.back();
  m_clipStack.pop_back();
  m_ctx.m_pCurrentClipGroup = m_clipStack.empty() ? nullptr : m_clipStack.back();
  m_ctx.PopStyle();
  if (!m)
    return;
  CDV_VrimObject* g = m_ctx.m_pCurrentGroup;
  // The mask ends the group before the group is measured as it joins its parent: until then the
  // last of its content would stand for the mask.
  if (g && g->GetChildCount() >= 2 && m->GetParent() == g)
    MoveChildToEnd(g, m);
  m_ctx.CloseGroup();
  if (!g)
    return;
  MaskByLuminance(m);
  // A mask that shows nothing hides its element, and so does a mask whose region is in the units
  // of a box without width or height.
  bool shows = HasDrawnContent(m);
  if (const auto box = m_boxMasks.find(m); box != m_boxMasks.end())
  {
    CDV_Box2d content;
    shows = shows && ContentBoxIn(g, m, box->second, content) && content.maxX - content.minX > 0 &&
            content.maxY - content.minY > 0;
    m_boxMasks.erase(box);
  }
  if (!shows)
  {
    g->RemoveFromParent();
    delete g;
    return;
  }
  // Inside another mask, a mask of plain shapes becomes the clip of its element, the form a
  // mask's content is drawn with: a group whose first child clips the others.
  std::vector<CDV_VrimObject*> parts;
  for (int64_t i = 0; m_nMaskDefinitions > 0 && i < m->GetChildCount(); ++i)
    CollectMaskParts(m->GetChild(i), parts);
  if (!parts.empty() &&
      std::all_of(parts.begin(), parts.end(), [](CDV_VrimObject* o) { return o->m_nKind == kVrimKindShape; }))
  {
    auto* clip = new CDV_VrimObjectGroupClipping();
    for (CDV_VrimObject* part : parts)
    {
      DetachImportedChild(part);
      AttachImportedChild(clip, part, -1);
    }
    DetachImportedChild(m);
    delete m;
    g->SetClip(0);
    g->AddChild(clip);
    MoveChildToFront(g, clip);
    return;
  }
  if (g->GetChildCount() >= 2)
    MoveChildToEnd(g, m);
}
