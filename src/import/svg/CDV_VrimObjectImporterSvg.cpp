#include "CDV_VrimObjectImporterSvg.h"

#include "document/CDV_VrimLineStyle.h"
#include "document/CDV_VrimPendingLineStyles.h"
#include "document/CDV_ImportPictureFolder.h"
#include "import/CDV_ImportedTree.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "ui/CDV_DrawContext.h"
#include "image/CDV_Image.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Thread.h"
#include "geometry/CDV_VrimSubpath.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <cstring>
#include <set>

#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

double g_dParseUnitsPerInch = 72.0;
FDV_SvgTextRunMaker g_textRunMaker;
std::mutex g_textRunMutex;

constexpr double kPi = 3.141592653589793;
constexpr double kKappa = 0.5522847498308;

using Matrix = std::array<double, 9>;

Matrix Identity()
{
    return {1, 0, 0, 0, 1, 0, 0, 0, 1};
}

Matrix Multiply(const Matrix& a, const Matrix& b)
{
    return MultiplyImportMatrices(a, b);
}

bool IsFiniteMatrix(const Matrix& m)
{
    return IsFiniteImportMatrix(m);
}

CDV_Color ColorOf(int rgb)
{
    // 0xRRGGBB to the object model's 0x00BBGGRR.
    const uint32_t v = static_cast<uint32_t>(rgb);
    CDV_Color color;
    color.SetFromRgbValue(((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16));
    return color;
}

CDV_Color White()
{
    return ColorOf(0xFFFFFF);
}

bool HasDrawnSubpath(CDV_VrimObject* shape)
{
    CDV_VrimPathList& list = shape->GetOwnPathList();
    for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
        if (CDV_VrimSubpath* s = list.GetSubpath(i); s && s->GetPointCount() >= 2)
            return true;
    return false;
}

CDV_Point MapPoint(const Matrix& m, const CDV_Point& p)
{
    return CDV_Point(p.x * m[0] + p.y * m[3] + m[6], p.x * m[1] + p.y * m[4] + m[7]);
}

// Moves every point set of a gradient by m (baking a shape's points leaves its gradient alone).
void TransformGradientPoints(CDV_VrimGradient* g, const Matrix& m)
{
    if (!g)
        return;
    for (CDV_Point* set : {g->m_ptOrigin, g->m_ptBase, g->m_ptDraw, g->m_ptOriginRadius, g->m_ptBaseRadius,
                           g->m_ptDrawRadius})
        for (int i = 0; i < 2; ++i)
            set[i] = MapPoint(m, set[i]);
}

void TransformTreeGradients(CDV_VrimObject* o, const Matrix& m)
{
    CDV_VrimGradient* g = nullptr;
    if (o->GetGradient(g) == 0 && g)
        TransformGradientPoints(g, m);
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
        TransformTreeGradients(o->GetChild(i), m);
}

// A closed rectangle, clockwise from its top-left corner.
void AddRectangle(CDV_VrimPathList& list, double x, double y, double w, double h)
{
  list.MoveTo(2, x, y);
  list.LineTo(x + w, y);
  list.LineTo(x + w, y + h);
  list.LineTo(x, y + h);
  list.EndSubpath(1);
}

void MoveChildToEnd(CDV_VrimObject* parent, CDV_VrimObject* child)
{
  if (!parent || !child || parent->GetChildCount() < 2 || parent->GetChild(parent->GetChildCount() - 1) == child)
    return;
  if (parent->RemoveChild(child, false, nullptr))
    parent->AddChild(child);
}

}  // namespace

void SetSvgTextRunMaker(FDV_SvgTextRunMaker maker)
{
    std::lock_guard<std::mutex> lock(g_textRunMutex);
    g_textRunMaker = std::move(maker);
}

void SetSvgTextRunMeasurer(FDV_SvgTextRunMeasurer measure)
{
  if (!measure)
  {
    SetSvgTextRunMaker(nullptr);
    return;
  }
  SetSvgTextRunMaker([measure](const char* utf8, const std::string& family, int fontStyle, double size,
                               double letterSpacing) {
    SDV_SvgTextRun run;
    double upright[3] = {0.0, 0.0, 0.0};
    run.object = measure(utf8, family, fontStyle, size, run.advance, run.ascent, &run.descent, letterSpacing, upright);
    run.SetUpright(upright);
    return run;
  });
}

void SetSvgTextRunBuilder(FDV_SvgTextRunBuilder builder)
{
    if (!builder)
    {
        SetSvgTextRunMaker(nullptr);
        return;
    }
    SetSvgTextRunMaker([builder](const char* utf8, const std::string& family, int fontStyle, double size, double) {
      SDV_SvgTextRun run;
      run.object = builder(utf8, family, fontStyle, size);
      if (run.object)
      {
        RefreshImportedBounds(run.object);
        run.advance = std::max(0.0, run.object->GetBounds().maxX);
      }
      run.ascent = 0.8 * size;
      return run;
    });
}

void CDV_VrimObjectImporterSvg::SetUnitsPerInch(double unitsPerInch)
{
    g_dParseUnitsPerInch =
        unitsPerInch == 90.0 || unitsPerInch == 96.0 || unitsPerInch == 100.0 || unitsPerInch == 300.0 ? unitsPerInch
                                                                                                        : 72.0;
}

double CDV_VrimObjectImporterSvg::GetUnitsPerInch()
{
    return g_dParseUnitsPerInch;
}

CDV_VrimObjectImporterSvg::CDV_VrimObjectImporterSvg() = default;

CDV_VrimObjectImporterSvg::~CDV_VrimObjectImporterSvg()
{
  for (SDV_SvgNestedViewport& viewport : m_nestedViewports)
    delete viewport.clip;
  // After a completed import only the pattern templates are left; after an aborted one the
  // open tree hangs from the root.
  for (CDV_VrimObject* group : m_definitionGroups)
    delete group;
  for (CDV_VrimObject* shape : m_shapeStack)
    if (shape && !shape->GetParent())
      delete shape;
  for (CDV_VrimObject* group : m_groupStack)
    if (group && !group->GetParent() && group != m_pRoot &&
        std::find(m_definitionGroups.begin(), m_definitionGroups.end(), group) == m_definitionGroups.end())
      delete group;
  delete m_pRoot;
}

namespace {

// The font size of the root's parent, what rem and em on the root refer to.
constexpr double kInitialFontSize = 10.0;

// A length by its unit code: physical units at `r` units an inch, em and ex from the font size,
// percentages and plain numbers as their numbers.
double UnitLength(const CDV_SvgLength& length, double r, double em)
{
  const double v = length.m_dValue;
  switch (length.m_nUnit)
  {
    case kDV_SvgUnitCm: return v / 2.54 * r;
    case kDV_SvgUnitEm: return v * em;
    case kDV_SvgUnitEx: return v * em / 2;
    case kDV_SvgUnitIn: return v * r;
    case kDV_SvgUnitMm: return v / 25.4 * r;
    case kDV_SvgUnitPc: return v / 6 * r;
    case kDV_SvgUnitPt: return v / 72 * r;
    case kDV_SvgUnitQ: return v / 101.6 * r;
    case kDV_SvgUnitRem: return v * kInitialFontSize;
    case kDV_SvgUnitCh: return v * em / 2;
    default: return v;
  }
}

}  // namespace

double CDV_VrimObjectImporterSvg::LengthToUserUnits(const CDV_SvgLength& length) const
{
  const SvgImportStyle* top = m_styleStack.empty() ? nullptr : &m_styleStack.back();
  if (length.m_nUnit == kDV_SvgUnitPercent)
    return length.m_dValue / 100;
  return UnitLength(length, g_dParseUnitsPerInch, top ? top->m_dFontSize : kInitialFontSize);
}

double CDV_VrimObjectImporterSvg::ToUserUnits(const CDV_SvgLength& length) const
{
  if (length.m_nUnit == kDV_SvgUnitPercent)
  {
    const bool nested = !m_nestedViewports.empty();
    const double w = nested ? m_nestedViewports.back().width : m_viewportWidth;
    const double h = nested ? m_nestedViewports.back().height : m_viewportHeight;
    const double extent = length.m_nAxis == kDV_SvgAxisHorizontal ? w
                          : length.m_nAxis == kDV_SvgAxisVertical ? h
                                                                  : std::sqrt((w * w + h * h) / 2);
    return length.m_dValue * extent / 100;
  }
  // Shares of the document's viewport.
  const double w = m_viewportWidth, h = m_viewportHeight;
  switch (length.m_nUnit)
  {
    case kDV_SvgUnitVw: return length.m_dValue * w / 100;
    case kDV_SvgUnitVh: return length.m_dValue * h / 100;
    case kDV_SvgUnitVmin: return length.m_dValue * std::min(w, h) / 100;
    case kDV_SvgUnitVmax: return length.m_dValue * std::max(w, h) / 100;
    default: break;
  }
  const SvgImportStyle* top = m_styleStack.empty() ? nullptr : &m_styleStack.back();
  return UnitLength(length, m_dParseUnitsPerInch, top ? top->m_dFontSize : kInitialFontSize);
}

// ---------------------------------------------------------------- entry points

void CDV_VrimObjectImporterSvg::Reset(uint64_t flags)
{
  m_bKeepEmptyGroups = (flags & kDV_SvgImportKeepEmptyGroups) != 0;
  m_bViewportSeen = false;
  m_viewportWidth = m_viewportHeight = 0.0;
  for (SDV_SvgNestedViewport& viewport : m_nestedViewports)
    delete viewport.clip;
  m_nestedViewports.clear();
  m_filledShapes.clear();
  m_rootWidth = m_rootHeight = CDV_SvgLength{0.0, kDV_SvgUnitPx, kDV_SvgAxisNone};
  m_groupStack.clear();
  m_shapeStack.clear();
  m_clipStack.clear();
  m_pendingParents.clear();
  m_pCurrentGroup = m_pCurrentShape = m_pCurrentClipGroup = nullptr;
  delete m_pRoot;
  m_pRoot = nullptr;
  m_pRegMarks = nullptr;
  m_lineStyles.clear();
  m_modeStack.assign(1, 0);
  m_matrixStack.clear();
  m_styleStack.assign(1, SvgImportStyle());
  m_unitsPerInchX = m_unitsPerInchY = m_dParseUnitsPerInch;
  m_pendingPatterns.clear();
  m_patternFills.clear();
  m_bClipJustEnded = false;
}

CDV_VrimObject* CDV_VrimObjectImporterSvg::Run(bool fromFile, const CDV_Path& path, const char* text, size_t length,
                                               uint64_t flags)
{
    m_nImportFlags = flags;
    m_nError = 0;
    m_dParseUnitsPerInch = (flags & kDV_SvgImportAt72) ? 72.0 : (flags & kDV_SvgImportAt96) ? 96.0 : g_dParseUnitsPerInch;
    CDV_SvgParser parser;
    m_pParser = &parser;
    parser.SetCallbacks(this);
    Reset(flags);
    const bool ok = fromFile ? parser.ParseFile(path.GetPathString()) : parser.ParseMemory(text, length);
    double viewBox[4];
    uint8_t align = 0;
    if (parser.GetRootViewBox(viewBox, align) && (align & 0x0F) != 0)
        for (int i = 0; i < 4; ++i)
            m_viewBox[i] = viewBox[i];
    // A stopped import gives nothing: a part of the file would look like all of it.
    CDV_VrimObject* result = ok && !IsWorkCancelled() ? BuildResult(flags) : nullptr;
    m_pParser = nullptr;
    m_pPictureFolder.reset();
    if (!result)
        m_nError = ok ? 2 : 3;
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
    while (!m_groupStack.empty())
    {
        CDV_VrimObject* group = m_groupStack.back();
        m_groupStack.pop_back();
        CDV_VrimObject* parent = TakePendingParent(group);
        if (parent && !group->GetParent() && group != m_pRoot)
            parent->AddChild(group);
    }
    m_pCurrentGroup = nullptr;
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
    RefreshImportedBounds(root);
    const CDV_Box2d bounds = root->GetBounds();
    const double sx = 96.0 / m_unitsPerInchX;
    const double sy = 96.0 / m_unitsPerInchY;
    const double dx = (flags & kDV_SvgImportKeepPosition) ? 0.0 : -bounds.minX;
    const double dy = (flags & kDV_SvgImportKeepPosition) ? 0.0 : -bounds.minY;
    const Matrix m{sx, 0, 0, 0, sy, 0, dx * sx, dy * sy, 1};
    if (IsFiniteMatrix(m))
    {
        BakeImportedTree(root, m.data());
        TransformTreeGradients(root, m);
    }
    RefreshImportedBounds(root);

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

// ---------------------------------------------------------------- stacks

void CDV_VrimObjectImporterSvg::PushMatrix(const Matrix& local)
{
    const Matrix parent = m_matrixStack.empty() ? Identity() : m_matrixStack.back();
    Matrix composed = Multiply(local, parent);
    if (!IsFiniteMatrix(composed))
        composed = parent;
    m_matrixStack.push_back(composed);
}

void CDV_VrimObjectImporterSvg::PopMatrix()
{
    if (!m_matrixStack.empty())
        m_matrixStack.pop_back();
}

void CDV_VrimObjectImporterSvg::PushStyleCopy()
{
    m_styleStack.push_back(m_styleStack.empty() ? SvgImportStyle() : m_styleStack.back());
}

void CDV_VrimObjectImporterSvg::PopStyle()
{
    if (!m_styleStack.empty())
        m_styleStack.pop_back();
}

void CDV_VrimObjectImporterSvg::PushTransform(double a, double b, double c, double d, double e, double f)
{
    PushMatrix({a, b, 0, c, d, 0, e, f, 1});
}

// ---------------------------------------------------------------- groups and shapes

void CDV_VrimObjectImporterSvg::OpenGroup(CDV_VrimObject* group, const char* name)
{
    // A group joins its parent when it ends: objects are built detached, so that filling a
    // group never updates the rectangles of a long line of ancestors and siblings.
    m_pendingParents[group] = m_pCurrentGroup;
    m_groupStack.push_back(group);
    m_pCurrentGroup = group;
    if (name)
        group->SetName(name);
}

void CDV_VrimObjectImporterSvg::CloseGroup()
{
    if (m_groupStack.empty())
        return;
    m_groupStack.pop_back();
    m_pCurrentGroup = m_groupStack.empty() ? nullptr : m_groupStack.back();
}

void CDV_VrimObjectImporterSvg::BeginGroup(const char* name, const SvgStyleRecord& style, double opacity)
{
  PushStyleCopy();
  CDV_VrimObject* group;
  if (!m_pRoot)
  {
    group = new CDV_VrimObjectGroupFolder();
    m_pRoot = group;
  }
  else
    group = new CDV_VrimObjectGroup();
  if (!style.IsGiven(kDV_SvgBitVisible))
    group->SetVisible(false);
  m_styleStack.back().m_dFillOpacity *= opacity;
  OpenGroup(group, name);
  if (name && std::strcmp(name, "VRIM.REGMARKS") == 0)
    m_pRegMarks = group;
  m_bClipJustEnded = false;
  m_nClipDefinitions = 0;
}

void CDV_VrimObjectImporterSvg::EndGroup(double)
{
    m_bClipJustEnded = false;
    if (!m_pCurrentGroup)
        return;
    FinishGroup();
    PopStyle();
}

void CDV_VrimObjectImporterSvg::FinishGroup()
{
  PopMatrix();
  CDV_VrimObject* group = m_pCurrentGroup;
  CloseGroup();
  // A nested viewport that clips: its outline becomes the group's clip path.
  if (!m_nestedViewports.empty() && m_nestedViewports.back().group == group)
  {
    CDV_VrimObject* clip = m_nestedViewports.back().clip;
    m_nestedViewports.pop_back();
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
  CDV_VrimObject* parent = TakePendingParent(object);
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
  m_matrixStack.push_back(Identity());
  PushStyleCopy();
  CDV_VrimObject* group = new CDV_VrimObjectGroup();
  if (id)
    group->SetName(id);
  m_definitionGroups.push_back(group);
  m_groupStack.push_back(group);
  m_pCurrentGroup = group;
  m_styleStack.back().m_dFillOpacity *= opacity;
}

void CDV_VrimObjectImporterSvg::EndPatternDef(double)
{
    if (!m_pCurrentGroup)
    {
      PopMatrix();
      PopMatrix();
      return;
    }
    PopMatrix();
    CloseGroup();
    PopStyle();
    PopMatrix();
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
            m_pCurrentShape->SetCutDrawType(1);
        else if (std::strcmp(marker, ".P2CP") == 0)
            m_pCurrentShape->SetCutDrawType(4);
        else if (std::strcmp(marker, ".P2CC") == 0)
            m_pCurrentShape->SetCutDrawType(3);
        if (std::strcmp(marker, ".SCORE") == 0)
            AttachLineStyle(4, 4, false);
        else if (std::strcmp(marker, ".PERF") == 0)
            AttachPerforation(copy.c_str() + at + std::strlen(marker));
        if (std::strcmp(marker, ".REGMARKS") == 0)
            m_pRegMarks = m_pCurrentShape;
        else
            copy.erase(at);
        break;
    }
    m_pCurrentShape->SetName(copy.c_str());
}

namespace {

// Reads a run of 1 to 31 decimal digits after a dot; false when there is none.
bool ReadDottedNumber(const char*& p, double& value)
{
    if (*p != '.' || !std::isdigit(static_cast<unsigned char>(p[1])))
        return false;
    ++p;
    value = 0.0;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)))
    {
        if (++digits > 31)
            return false;
        value = value * 10.0 + (*p++ - '0');
    }
    return true;
}

}   // namespace

void CDV_VrimObjectImporterSvg::AttachPerforation(const char* after)
{
    // ".a.b" gives a on, b off at 72 per inch, made into 96 per inch.
    double on = 0.0, off = 0.0;
    const char* p = after;
    if (ReadDottedNumber(p, on) && ReadDottedNumber(p, off) && on > 0 && off > 0)
        AttachLineStyle(std::trunc(on * 96.0 / 72.0 + 0.5), std::trunc(off * 96.0 / 72.0 + 0.5), false);
    else
        AttachLineStyle(4, 4, false);
}

void CDV_VrimObjectImporterSvg::AttachLineStyle(const double* lengths, int count, bool imported)
{
    if (!m_pCurrentShape || count <= 0)
        return;
    double record[kVrimDashLengthCount] = {};
    for (int i = 0; i < count && i < kVrimDashLengthCount; ++i)
        record[i] = std::max(1.0, lengths[i]);
    CDV_VrimLineStyle style;
    style.SetLineDashPattern(record);
    style.m_bCustom = imported ? 1 : 0;
    // New records go to the registry on the main thread; within one import equal ones are shared.
    CDV_VrimLineStyle* attached = nullptr;
    for (CDV_VrimLineStyle* made : m_lineStyles)
        if (*made == style)
            attached = made;
    if (!attached)
    {
        attached = CreatePendingLineStyle(style);
        m_lineStyles.push_back(attached);
    }
    m_pCurrentShape->SetCustomStroke(attached, true);
}

void CDV_VrimObjectImporterSvg::AttachLineStyle(double on, double off, bool imported)
{
    const double lengths[2] = {on, off};
    AttachLineStyle(lengths, 2, imported);
}

void CDV_VrimObjectImporterSvg::BeginShape(const char* name, const SvgStyleRecord& style)
{
    m_bClipJustEnded = false;
    CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
    if (!style.IsGiven(kDV_SvgBitVisible))
        shape->SetVisible(false);
    m_shapeStack.push_back(shape);
    m_pCurrentShape = shape;
    PushStyleCopy();
    shape->SetFillAlpha(m_styleStack.back().m_dFillOpacity);
    if (name)
        ApplyShapeName(name);
    // Pattern content: every shape gets a group of its own.
    if (CurrentMode() == 1)
        BeginWrapperGroup(name);
    if (!m_pCurrentGroup)
    {
        SvgStyleRecord visible;
        BeginGroup("<svg>", visible, 1.0);
        PushMatrix(Identity());
    }
    m_pendingParents[shape] = m_pCurrentGroup;
}

void CDV_VrimObjectImporterSvg::EndShape()
{
  m_bClipJustEnded = false;
  PopStyle();
  if (!m_pCurrentShape)
    return;
  CDV_VrimObject* shape = m_pCurrentShape;
  shape->GetOwnPathList().EndSubpath(0);
  // A fill paints an open subpath as if it were closed: a filled one is closed here (a lone
  // straight segment encloses nothing and stays as it is); unfilled strokes stay open.
  if (m_filledShapes.erase(shape) != 0)
  {
    CDV_VrimPathList& list = shape->GetOwnPathList();
    for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
      if (CDV_VrimSubpath* sub = list.GetSubpath(i); sub && !sub->m_bClosed && sub->GetPointCount() > 2)
        sub->ClosePath();
  }
  const bool drawn = HasDrawnSubpath(shape);
  if (!m_matrixStack.empty())
  {
    const Matrix& m = m_matrixStack.back();
    shape->ApplyMatrix(m.data(), 2);
  }
  PopMatrix();
  m_shapeStack.pop_back();
  m_pCurrentShape = m_shapeStack.empty() ? nullptr : m_shapeStack.back();
  // Its pattern paints, laid out over its outline on the page.
  std::vector<CDV_VrimObject*> companions;
  if (const auto patterns = m_pendingPatterns.find(shape); patterns != m_pendingPatterns.end())
  {
    std::vector<SDV_SvgPatternPaint> paints = std::move(patterns->second);
    m_pendingPatterns.erase(patterns);
    if (drawn)
    {
      RefreshImportedBounds(shape);
      for (const SDV_SvgPatternPaint& paint : paints)
        FinishPatternPaint(shape, paint, companions);
    }
  }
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
  if (CurrentMode() == 1)
    EndWrapperGroup();
}

void CDV_VrimObjectImporterSvg::PushMode(int mode)
{
    m_modeStack.push_back(mode);
}

void CDV_VrimObjectImporterSvg::PopMode()
{
    if (!m_modeStack.empty())
        m_modeStack.pop_back();
}

int CDV_VrimObjectImporterSvg::CurrentMode() const
{
    return m_modeStack.empty() ? 0 : m_modeStack.back();
}

void CDV_VrimObjectImporterSvg::BeginWrapperGroup(const char* name)
{
    OpenGroup(new CDV_VrimObjectGroup(), name);
    PushMatrix(Identity());
}

void CDV_VrimObjectImporterSvg::EndWrapperGroup()
{
    // As EndGroup, without a style record of its own.
    if (m_pCurrentGroup)
        FinishGroup();
}

CDV_VrimObject* CDV_VrimObjectImporterSvg::TakePendingParent(CDV_VrimObject* object)
{
    const auto found = m_pendingParents.find(object);
    if (found == m_pendingParents.end())
        return nullptr;
    CDV_VrimObject* parent = found->second;
    m_pendingParents.erase(found);
    return parent;
}

// ---------------------------------------------------------------- style

void CDV_VrimObjectImporterSvg::SetFillOpacity(double value)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_dFillOpacity = value;
}

void CDV_VrimObjectImporterSvg::SetFill(const SvgPaint& paint)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_fill = paint;
}

void CDV_VrimObjectImporterSvg::SetStrokeOpacity(double value)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_dStrokeOpacity = value;
}

void CDV_VrimObjectImporterSvg::SetStroke(const SvgPaint& paint)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_stroke = paint;
}

void CDV_VrimObjectImporterSvg::SetStrokeWidth(const CDV_SvgLength& width)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_strokeWidth = width;
}

void CDV_VrimObjectImporterSvg::SetDashArray(const double* dashes, int count)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_dashes.assign(dashes, dashes + (count > 0 ? count : 0));
}

void CDV_VrimObjectImporterSvg::SetLineCap(int code)
{
  if (SvgImportStyle* s = TopStyle())
    s->m_nLineCap = code >= 0 && code <= 2 ? code : 0;
}

void CDV_VrimObjectImporterSvg::SetLineJoin(int code)
{
  if (SvgImportStyle* s = TopStyle())
    s->m_nLineJoin = code >= 0 && code <= 2 ? code : 1;
}

void CDV_VrimObjectImporterSvg::SetMiterLimit(double value)
{
  if (SvgImportStyle* s = TopStyle(); s && value >= 1 && std::isfinite(value))
    s->m_dMiterLimit = value;
}

void CDV_VrimObjectImporterSvg::SetFontFamily(const char* family)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_fontFamily = family ? family : "";
}

void CDV_VrimObjectImporterSvg::SetFontSize(double size)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_dFontSize = size;
}

void CDV_VrimObjectImporterSvg::SetFontSizeLength(const CDV_SvgLength& size)
{
    SvgImportStyle* s = TopStyle();
    if (!s)
        return;
    // The top record still holds the inherited size: em, ex and percentages refer to it.
    const double inherited = s->m_dFontSize;
    double value = size.m_dValue;
    switch (size.m_nUnit)
    {
    case kDV_SvgUnitPercent: value = inherited * size.m_dValue / 100; break;
    case kDV_SvgUnitEm: value = inherited * size.m_dValue; break;
    case kDV_SvgUnitEx: value = inherited * size.m_dValue / 2; break;
    default: value = ToUserUnits(size); break;
    }
    if (std::isfinite(value) && value > 0)
        s->m_dFontSize = value;
}

void CDV_VrimObjectImporterSvg::SetFillRule(int code)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_nFillRule = code == 1 ? 1 : 0;
}

void CDV_VrimObjectImporterSvg::SetClipRule(int code)
{
  if (SvgImportStyle* s = TopStyle())
    s->m_nClipRule = code == 1 ? 1 : 0;
}

void CDV_VrimObjectImporterSvg::SetFontStyle(int code)
{
  if (SvgImportStyle* s = TopStyle())
    s->m_nFontStyle = code;
}

void CDV_VrimObjectImporterSvg::SetTextAnchor(int code)
{
    if (SvgImportStyle* s = TopStyle())
        s->m_nTextAnchor = code;
}

void CDV_VrimObjectImporterSvg::ApplyGradientFill(const SvgImportStyle& s)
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
    if (!m_matrixStack.empty())
        TransformGradientPoints(&gradient, m_matrixStack.back());
    m_pCurrentShape->SetFillType(3);
    m_pCurrentShape->SetGradient(&gradient, nullptr);
}

CDV_VrimObject* CDV_VrimObjectImporterSvg::FindDefinitionGroup(const std::string& name, bool takeOut)
{
    for (size_t i = 0; i < m_definitionGroups.size(); ++i)
    {
        CDV_VrimObject* g = m_definitionGroups[i];
        const char* n = g->m_strName.GetBuffer();
        if (!n || name != n)
            continue;
        if (takeOut)
            m_definitionGroups.erase(m_definitionGroups.begin() + static_cast<std::ptrdiff_t>(i));
        return g;
    }
    return nullptr;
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

bool Invert(const Matrix& m, Matrix& out)
{
  const double det = m[0] * m[4] - m[1] * m[3];
  if (!(std::fabs(det) > 0) || !std::isfinite(det))
    return false;
  const double a = m[4] / det, b = -m[1] / det, c = -m[3] / det, d = m[0] / det;
  out = {a, b, 0, c, d, 0, -(m[6] * a + m[7] * c), -(m[6] * b + m[7] * d), 1};
  return IsFiniteMatrix(out);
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

}  // namespace

bool CDV_VrimObjectImporterSvg::PreparePatternPaint(const SvgPaint& paint, bool stroke)
{
  CDV_VrimObject* shape = m_pCurrentShape;
  const SvgElement* pattern = paint.m_pElement;
  if (!m_pParser || !shape || !pattern || pattern->m_nKind != kDV_SvgKindPattern || !pattern->HasId() ||
      !CDV_SvgParser::FindElement(m_pParser->GetContext(), pattern->GetId()))
    return false;
  const ResolvedPattern r = ResolvePattern(*m_pParser, *pattern);
  if (!r.content)
    return false;
  // The painted object's bounding box, in its user space; a text run's points are on the page
  // already.
  const bool baked = m_shapeStack.empty() || m_shapeStack.back() != shape;
  const Matrix ctm = baked || m_matrixStack.empty() ? Identity() : m_matrixStack.back();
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
      tile[i] = ToUserUnits(l);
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
  CDV_VrimObject* templ = FindDefinitionGroup(pattern->GetId(), false);
  std::shared_ptr<CDV_VrimObject> owned;
  if (!templ)
  {
    // Walk the pattern's content now, in its own space: the matrices of the element being
    // painted are set aside meanwhile.
    std::vector<Matrix> matrices;
    matrices.swap(m_matrixStack);
    std::vector<CDV_VrimObject*> groups;
    groups.swap(m_groupStack);
    std::vector<SvgImportStyle> styles(1);
    styles.swap(m_styleStack);
    std::vector<CDV_VrimObject*> shapes;
    shapes.swap(m_shapeStack);
    CDV_VrimObject* current = m_pCurrentGroup;
    m_pCurrentGroup = nullptr;
    PushMode(1);
    m_pParser->WalkElement(*CDV_SvgParser::FindElement(m_pParser->GetContext(), pattern->GetId()));
    PopMode();
    m_matrixStack.swap(matrices);
    m_groupStack.swap(groups);
    m_styleStack.swap(styles);
    m_shapeStack.swap(shapes);
    m_pCurrentGroup = current;
    m_pCurrentShape = shape;
    owned.reset(FindDefinitionGroup(pattern->GetId(), true));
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
    const SvgImportStyle* s = TopStyle();
    const double scale = std::sqrt(std::fabs(ctm[0] * ctm[4] - ctm[1] * ctm[3]));
    p.strokeWidth = (s ? ToUserUnits(s->m_strokeWidth) : 1.0) * scale;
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

void CDV_VrimObjectImporterSvg::FinishPatternPaint(CDV_VrimObject* shape, const SDV_SvgPatternPaint& p,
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
  // The tiles take the shape's place; the shape joins them as their last child when it ends.
  const auto pending = m_pendingParents.find(shape);
  if (pending == m_pendingParents.end() || !pending->second)
  {
    delete tiles;
    return;
  }
  pending->second->AddChild(tiles);
  pending->second = tiles;
}

CDV_VrimObject* CDV_VrimObjectImporterSvg::MakeStrokeOutline(CDV_VrimObject* shape, const SDV_SvgPatternPaint& paint)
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

bool CDV_VrimObjectImporterSvg::ApplyPatternAsFill(const SDV_SvgPatternPaint& p, CDV_VrimObject* owner)
{
  // The program's pattern fill: one picture repeated on a grid of tiles that may be turned and
  // skewed. It carries any pattern whose tiles it can lay out: the tile's two sides
  // on the page are a basis of the grid, reduced so that its skew is one the fill takes; the
  // picture holds the pattern's drawing over that tile. Without pattern objects in the program
  // (a build without them) there is no such fill.
  if (!GetObjectHooks().newPatternObject)
    return false;
  const double upiX = m_unitsPerInchX, upiY = m_unitsPerInchY;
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
    if (!m_pPictureFolder)
      m_pPictureFolder = std::make_unique<CDV_ImportPictureFolder>();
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
  // The grid's origin: the owner's grid turns about the centre of the owner's box (at least a
  // tenth of an inch a side) and is skewed there; the corner p0 of a tile, from the box's
  // top-left corner, taken back through that turn.
  const CDV_Box2d box = owner->GetBounds();
  const double left = box.minX / upiX, top = box.minY / upiY;
  const double cx = std::max(0.1, (box.maxX - box.minX) / upiX) / 2;
  const double cy = std::max(0.1, (box.maxY - box.minY) / upiY) / 2;
  const double rx = p0.x - left - cx, ry = p0.y - top - cy;
  const double c = std::cos(-theta), sn = std::sin(-theta);
  const double ux = c * rx - sn * ry, uy = sn * rx + c * ry;  // R^-1
  fill.m_dOriginX = cx + ux - k * uy;                         // S^-1
  fill.m_dOriginY = cy + uy;
  owner->SetFillType(2);
  owner->SetPatternFill(&fill);
  return true;
}

CDV_VrimObject* CDV_VrimObjectImporterSvg::MakePatternTiles(const SDV_SvgPatternPaint& p, CDV_VrimObject* owner)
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

void CDV_VrimObjectImporterSvg::ApplyStyle()
{
  const SvgImportStyle* s = TopStyle();
  CDV_VrimObject* o = m_pCurrentShape;
  if (!s || !o)
    return;
  if (o->m_nKind == kVrimKindShape)
  {
    // The object's rule: 0 even-odd, 1 non-zero winding. The shapes of a clip path clip
    // by their clip rule.
    const int rule = m_nClipDefinitions > 0 ? s->m_nClipRule : s->m_nFillRule;
    o->SetFillRule(rule == 1 ? 0 : 1);
    if (s->m_fill.m_nKind != kDV_SvgPaintNone)
      m_filledShapes.insert(o);
    else
      m_filledShapes.erase(o);
  }
  switch (s->m_fill.m_nKind)
  {
    case kDV_SvgPaintNone:
      o->SetFillType(0);
      o->SetFillColor(White());
      break;
    case kDV_SvgPaintColor:
      o->SetFillColor(ColorOf(s->m_fill.m_color.m_nValue));
      o->SetFillType(1);
      o->SetFillAlpha(std::max(0.0, s->m_dFillOpacity));
      break;
    case kDV_SvgPaintGradient: ApplyGradientFill(*s); break;
    case kDV_SvgPaintPattern:
      // Nothing until the pattern is laid out (when the shape ends); a pattern that paints
      // nothing leaves it so.
      o->SetFillType(0);
      o->SetFillColor(White());
      PreparePatternPaint(s->m_fill, false);
      break;
    default: break;
  }
  switch (s->m_stroke.m_nKind)
  {
    case kDV_SvgPaintNone:
      o->SetStrokeColor(White());
      o->SetStrokeType(0);
      break;
    case kDV_SvgPaintColor:
      o->SetStrokeColor(ColorOf(s->m_stroke.m_color.m_nValue));
      o->SetStrokeType(1);
      break;
    default: {
      o->SetStrokeColor(White());
      o->SetStrokeType(1);
      o->SetStrokeAlpha(std::max(0.0, s->m_dStrokeOpacity));
      const int unit = s->m_strokeWidth.m_nUnit;
      const double factor = unit == kDV_SvgUnitCm   ? 96 / 2.54
                            : unit == kDV_SvgUnitMm ? 96 / 25.4
                            : unit == kDV_SvgUnitIn ? 96.0
                                                    : 1.0;
      const double width = s->m_strokeWidth.m_dValue * factor;
      if (width > 0 && std::isfinite(width))
        o->SetStrokeWidth(width);
      // A pattern that paints nothing leaves the stroke out.
      if (s->m_stroke.m_nKind == kDV_SvgPaintPattern && !PreparePatternPaint(s->m_stroke, true))
      {
        o->SetStrokeColor(White());
        o->SetStrokeType(0);
      }
      break;
    }
  }
  if (!s->m_dashes.empty())
    AttachLineStyle(s->m_dashes.data(), static_cast<int>(s->m_dashes.size()), true);
}

// ---------------------------------------------------------------- geometry

void CDV_VrimObjectImporterSvg::MoveTo(double x, double y)
{
    if (!m_pCurrentShape)
    {
        BeginShape(nullptr, SvgStyleRecord());
        if (!m_pCurrentShape)
            return;
    }
    m_pCurrentShape->GetOwnPathList().MoveTo(2, x, y);
}

void CDV_VrimObjectImporterSvg::LineTo(double x, double y)
{
    if (m_pCurrentShape)
        m_pCurrentShape->GetOwnPathList().LineTo(x, y);
}

void CDV_VrimObjectImporterSvg::CurveTo(double x1, double y1, double x2, double y2, double x, double y)
{
    if (m_pCurrentShape)
        m_pCurrentShape->GetOwnPathList().CurveTo(x1, y1, x2, y2, x, y);
}

void CDV_VrimObjectImporterSvg::QuadTo(double x1, double y1, double x, double y)
{
    if (!m_pCurrentShape)
        return;
    CDV_VrimPathList& list = m_pCurrentShape->GetOwnPathList();
    double x0 = 0, y0 = 0;
    if (!list.GetCurrentPoint(&x0, &y0))
        return;
    // The cubic with the same curve.
    list.CurveTo(x0 + 2.0 / 3 * (x1 - x0), y0 + 2.0 / 3 * (y1 - y0), x + 2.0 / 3 * (x1 - x), y + 2.0 / 3 * (y1 - y), x, y);
}

void CDV_VrimObjectImporterSvg::ClosePath()
{
    if (m_pCurrentShape)
        m_pCurrentShape->GetOwnPathList().EndSubpath(1);
}

void CDV_VrimObjectImporterSvg::ArcTo(int largeArc, int sweep, double rx, double ry, double rotation, double x,
                                      double y)
{
    if (!m_pCurrentShape)
        return;
    CDV_VrimPathList& list = m_pCurrentShape->GetOwnPathList();
    double x0 = 0, y0 = 0;
    if (!list.GetCurrentPoint(&x0, &y0))
        return;
    // The endpoints meet: no arc. A zero radius: a straight line.
    if (x0 == x && y0 == y)
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry))
    {
        list.LineTo(x, y);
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
        list.LineTo(x, y);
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
        list.CurveTo(p1x, p1y, p2x, p2y, p3x, p3y);
    }
}

void CDV_VrimObjectImporterSvg::EndPath()
{
    ApplyStyle();
}

void CDV_VrimObjectImporterSvg::Line(const CDV_SvgLength& x1, const CDV_SvgLength& y1, const CDV_SvgLength& x2,
                                     const CDV_SvgLength& y2)
{
    if (!m_pCurrentShape)
        return;
    MoveTo(ToUserUnits(x1), ToUserUnits(y1));
    LineTo(ToUserUnits(x2), ToUserUnits(y2));
    ApplyStyle();
}

CDV_VrimObjectImporterSvg::StyleAtEnd::~StyleAtEnd()
{
  importer->ApplyStyle();
}

void CDV_VrimObjectImporterSvg::Ellipse(const CDV_SvgLength& cxl, const CDV_SvgLength& cyl, const CDV_SvgLength& rxl,
                                        const CDV_SvgLength& ryl)
{
  if (!m_pCurrentShape)
    return;
  StyleAtEnd styleAtEnd{this};
  const double cx = ToUserUnits(cxl), cy = ToUserUnits(cyl), rx = ToUserUnits(rxl), ry = ToUserUnits(ryl);
  if (rx <= 0 || ry <= 0)
    return;
  const double kx = rx * kKappa, ky = ry * kKappa;
  CDV_VrimPathList& list = m_pCurrentShape->GetOwnPathList();
  list.MoveTo(2, cx - rx, cy);
  list.CurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  list.CurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  list.CurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  list.CurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  list.EndSubpath(1);
}

void CDV_VrimObjectImporterSvg::Rect(const CDV_SvgLength& xl, const CDV_SvgLength& yl, const CDV_SvgLength& wl,
                                     const CDV_SvgLength& hl, const CDV_SvgLength& rxl, const CDV_SvgLength& ryl)
{
  if (!m_pCurrentShape)
    return;
  StyleAtEnd styleAtEnd{this};
  const double w = ToUserUnits(wl), h = ToUserUnits(hl);
  const double x = ToUserUnits(xl), y = ToUserUnits(yl);
  const double rx = ToUserUnits(rxl), ry = ToUserUnits(ryl);
  CDV_VrimPathList& list = m_pCurrentShape->GetOwnPathList();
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

// ---------------------------------------------------------------- viewport

void CDV_VrimObjectImporterSvg::SetViewportSize(const CDV_SvgLength& width, const CDV_SvgLength& height)
{
    m_rootWidth = width;
    m_rootHeight = height;
    // The outermost element's size, until its viewBox says otherwise.
    if (m_pCurrentGroup && m_pCurrentGroup == m_pRoot && !m_bViewportSeen)
    {
        m_viewportWidth = width.m_nUnit == kDV_SvgUnitPercent ? 0.0 : ToUserUnits(width);
        m_viewportHeight = height.m_nUnit == kDV_SvgUnitPercent ? 0.0 : ToUserUnits(height);
    }
}

void CDV_VrimObjectImporterSvg::SetViewport(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                                            const CDV_SvgLength& height, uint8_t align, const double viewBox[4])
{
  if (!(m_pCurrentGroup && m_pCurrentGroup == m_pRoot && !m_bViewportSeen))
  {
    SetNestedViewport(x, y, width, height, align, viewBox);
    return;
  }
  m_viewportWidth = viewBox[2];
  m_viewportHeight = viewBox[3];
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
      case kDV_SvgUnitQ: unitsPerInch = extent / (v / 101.6); return extent;
      case kDV_SvgUnitPt: unitsPerInch = extent / (v / 72); return extent;
      case kDV_SvgUnitPc: unitsPerInch = extent / (v / 6); return extent;
      case kDV_SvgUnitEm: return unitsPerInch * v / 1024;
      case kDV_SvgUnitPercent: return extent;
      default: return v;
    }
  };
  double upiX = m_unitsPerInchX, upiY = m_unitsPerInchY;
  const double g = axis(width, width.m_nUnit, W, upiX);
  const int heightUnit =
      height.m_nUnit == kDV_SvgUnitPx && width.m_nUnit == kDV_SvgUnitMm ? kDV_SvgUnitMm : height.m_nUnit;
  const double h = axis(height, heightUnit, H, upiY);
  // Sizes that are zero, negative or not finite keep the resolution as it was.
  if (std::isfinite(upiX) && upiX > 0)
    m_unitsPerInchX = upiX;
  if (std::isfinite(upiY) && upiY > 0)
    m_unitsPerInchY = upiY;
  // The viewBox fitted into the viewport (g by h user units, at the units per inch of each axis)
  // by its preserveAspectRatio, measured in inches so that both axes are alike.
  const double inchesX = g / m_unitsPerInchX, inchesY = h / m_unitsPerInchY;
  double kx = 0, ky = 0, tx = 0, ty = 0;
  if (g > 0 && h > 0 && SvgViewBoxTransform(viewBox, align, inchesX, inchesY, kx, ky, tx, ty))
  {
    PushMatrix({kx * m_unitsPerInchX, 0, 0, 0, ky * m_unitsPerInchY, 0, x.m_dValue + tx * m_unitsPerInchX,
                y.m_dValue + ty * m_unitsPerInchY, 1});
    return;
  }
  const double sx = (g == W || W == 0) ? 1.0 : g / W;
  const double sy = (h == H || H == 0) ? 1.0 : h / H;
  PushMatrix({sx, 0, 0, 0, sy, 0, x.m_dValue - sx * viewBox[0], y.m_dValue - sy * viewBox[1], 1});
}

void CDV_VrimObjectImporterSvg::SetNestedViewport(const CDV_SvgLength& xl, const CDV_SvgLength& yl,
                                                  const CDV_SvgLength& widthl, const CDV_SvgLength& heightl,
                                                  uint8_t align, const double viewBox[4])
{
  // The viewport in the enclosing one's user units; its percentages refer to that one.
  const double x = ToUserUnits(xl), y = ToUserUnits(yl);
  const double width = ToUserUnits(widthl), height = ToUserUnits(heightl);
  Matrix local{1, 0, 0, 0, 1, 0, x, y, 1};
  SDV_SvgNestedViewport viewport;
  viewport.group = m_pCurrentGroup;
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
  if ((align & kDV_SvgAlignClips) && m_pCurrentGroup && width >= 0 && height >= 0)
  {
    CDV_VrimObject* clip = CDV_VrimObjectShape::Create();
    AddRectangle(clip->GetOwnPathList(), x, y, width, height);
    if (!m_matrixStack.empty())
      clip->ApplyMatrix(m_matrixStack.back().data(), 2);
    viewport.clip = clip;
  }
  m_nestedViewports.push_back(viewport);
  PushMatrix(local);
}

// ---------------------------------------------------------------- clip paths and masks

void CDV_VrimObjectImporterSvg::BeginClipped(const char* id)
{
    PushStyleCopy();
    PushMatrix(Identity());
    if (!m_pCurrentGroup)
    {
        // A clip on the outermost element has nothing to attach to.
        m_clipStack.push_back(nullptr);
        m_pCurrentClipGroup = nullptr;
        return;
    }
    CDV_VrimObject* g = new CDV_VrimObjectGroup();
    g->SetName((std::string(id ? id : "") + "<clipped>").c_str());
    CDV_VrimObject* c = new CDV_VrimObjectGroup();
    c->SetName("<ClipPath>");
    m_clipStack.push_back(c);
    m_pCurrentClipGroup = c;
    m_pCurrentGroup->AddChild(g);
    g->AddChild(c);
    m_groupStack.push_back(g);
    m_pCurrentGroup = g;
    g->SetClip(1);
}

void CDV_VrimObjectImporterSvg::AttachDefinition(const char* id, const char* suffix)
{
    PushStyleCopy();
    CDV_VrimObject* d = new CDV_VrimObjectGroup();
    d->SetName((std::string(id ? id : "") + suffix).c_str());
    if (m_pCurrentClipGroup)
        m_pCurrentClipGroup->AddChild(d);
    else
        m_definitionGroups.push_back(d);   // attached nowhere: released with the importer
    m_groupStack.push_back(d);
    m_pCurrentGroup = d;
}

void CDV_VrimObjectImporterSvg::EndDefinition()
{
    PopStyle();
    CloseGroup();
    m_pCurrentClipGroup = nullptr;
}

void CDV_VrimObjectImporterSvg::BeginClipPathDef(const char* id)
{
  ++m_nClipDefinitions;
  AttachDefinition(id, " <clipping>");
}

void CDV_VrimObjectImporterSvg::EndClipPathDef()
{
  if (m_nClipDefinitions > 0)
    --m_nClipDefinitions;
  EndDefinition();
}

void CDV_VrimObjectImporterSvg::EndClipped()
{
    if (m_clipStack.empty())
        return;
    CDV_VrimObject* c = m_clipStack.back();
    m_clipStack.pop_back();
    m_pCurrentClipGroup = m_clipStack.empty() ? nullptr : m_clipStack.back();
    PopMatrix();
    PopStyle();
    m_bClipJustEnded = true;
    if (!c)
        return;
    CDV_VrimObject* g = m_pCurrentGroup;
    if (g && g->GetChildCount() >= 2)
        MoveChildToEnd(g, c);
    CloseGroup();
}

void CDV_VrimObjectImporterSvg::BeginMasked(const char* id)
{
    PushStyleCopy();
    if (!m_pCurrentGroup)
    {
        m_clipStack.push_back(nullptr);
        m_pCurrentClipGroup = nullptr;
        return;
    }
    CDV_VrimObject* m = new CDV_VrimObjectGroup();
    m->SetName("<Mask>");
    m_clipStack.push_back(m);
    m_pCurrentClipGroup = m;
    m_pCurrentGroup->AddChild(m);
    m_pCurrentGroup->SetClip(2);
}

void CDV_VrimObjectImporterSvg::BeginMaskDef(const char* id)
{
    AttachDefinition(id, " <mask>");
}

void CDV_VrimObjectImporterSvg::EndMaskDef()
{
    EndDefinition();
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
    m_pCurrentClipGroup = m_clipStack.empty() ? nullptr : m_clipStack.back();
    PopStyle();
    if (m && m_pCurrentGroup)
        MoveChildToEnd(m_pCurrentGroup, m);
}

// ---------------------------------------------------------------- text and pictures

void CDV_VrimObjectImporterSvg::Text(const CDV_SvgLength& x, const CDV_SvgLength& y, const char* text)
{
    PlaceTextRun(ToUserUnits(x), ToUserUnits(y), text);
}

void CDV_VrimObjectImporterSvg::TextRun(const SvgTextPlacement& placement, const char* text)
{
  if (!text)
    return;
  if (placement.flowed)
  {
    FlowTextRun(placement, text);
    return;
  }
  if (placement.startsText)
  {
    m_dPenX = placement.textX ? ToUserUnits(*placement.textX) : 0.0;
    m_dPenY = placement.textY ? ToUserUnits(*placement.textY) : 0.0;
    m_bTextEndsInSpace = false;
    m_nTextCharacter = 0;
  }
  if (placement.x)
    m_dPenX = ToUserUnits(*placement.x);
  if (placement.y)
    m_dPenY = ToUserUnits(*placement.y);
  m_dPenX += ToUserUnits(placement.dx);
  m_dPenY += ToUserUnits(placement.dy);
  // White space at the start of a text, or where a run is put at a place of its own, is not
  // drawn and moves nothing; a space after one that ended the run before is the same space.
  // Preserved spaces all count.
  if (!placement.preserveSpaces)
  {
    if (placement.startsText || placement.x || placement.y || m_bTextEndsInSpace)
      while (*text == ' ')
        ++text;
    if (*text)
      m_bTextEndsInSpace = text[std::strlen(text) - 1] == ' ';
  }
  else
    m_bTextEndsInSpace = false;
  const SvgImportStyle* s = TopStyle();
  const double size = s ? s->m_dFontSize : 0.0;
  m_dBaselineShift = placement.shiftEm * size + (placement.shiftLength ? ToUserUnits(*placement.shiftLength) : 0.0);
  m_dLetterSpacing = placement.letterSpacing ? ToUserUnits(*placement.letterSpacing) : 0.0;
  if (placement.vertical)
    m_dPenY = PlaceVerticalRun(m_dPenX, m_dPenY, text, placement.preserveSpaces);
  else if (placement.runPositions || placement.textPositions)
    PlacePositionedRun(placement, text);
  else
    m_dPenX = PlaceTextRun(m_dPenX, m_dPenY - m_dBaselineShift, text, placement.preserveSpaces);
  m_dBaselineShift = 0.0;
  m_dLetterSpacing = 0.0;
  for (const char* p = text; *p; ++p)
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80)
      ++m_nTextCharacter;
}

void CDV_VrimObjectImporterSvg::PlacePositionedRun(const SvgTextPlacement& placement, const char* text)
{
  // Where each character starts in the text.
  std::vector<size_t> starts;
  for (size_t i = 0; text[i]; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      starts.push_back(i);
  const SvgCharPositions* own = placement.runPositions;
  const SvgCharPositions* whole = placement.textPositions;
  // The value of list i for the character k of the run: the span's own list first, then the
  // text's by the character's place in the text. The first values have moved the pen already.
  auto value = [&](int i, size_t k, CDV_SvgLength& out) {
    if (own && k < own->m_lists[i].size())
    {
      out = own->m_lists[i][k];
      return k > 0;
    }
    const size_t g = static_cast<size_t>(m_nTextCharacter) + k;
    if (whole && g < whole->m_lists[i].size())
    {
      out = whole->m_lists[i][g];
      return g > 0 && !(k == 0 && own && !own->m_lists[i].empty());
    }
    return false;
  };
  auto rotation = [&](size_t k) {
    if (own && !own->m_rotate.empty())
      return own->m_rotate[std::min(k, own->m_rotate.size() - 1)];
    const size_t g = static_cast<size_t>(m_nTextCharacter) + k;
    if (whole && !whole->m_rotate.empty())
      return whole->m_rotate[std::min(g, whole->m_rotate.size() - 1)];
    return 0.0;
  };
  auto placed = [&](size_t k) {
    CDV_SvgLength unused;
    return value(0, k, unused) || value(1, k, unused) || value(2, k, unused) || value(3, k, unused);
  };
  size_t k = 0;
  while (k < starts.size())
  {
    const double turn = rotation(k);
    // The piece runs to the next character with a place of its own; a turned character is a
    // piece of its own.
    size_t end = k + 1;
    if (turn == 0.0)
      while (end < starts.size() && rotation(end) == 0.0 && !placed(end))
        ++end;
    CDV_SvgLength v;
    if (value(0, k, v))
      m_dPenX = ToUserUnits(v);
    if (value(1, k, v))
      m_dPenY = ToUserUnits(v);
    if (value(2, k, v))
      m_dPenX += ToUserUnits(v);
    if (value(3, k, v))
      m_dPenY += ToUserUnits(v);
    const size_t from = starts[k];
    const size_t to = end < starts.size() ? starts[end] : std::strlen(text);
    const std::string piece(text + from, to - from);
    m_dPenX = PlaceTextRun(m_dPenX, m_dPenY - m_dBaselineShift, piece.c_str(), true, turn);
    k = end;
  }
}

void CDV_VrimObjectImporterSvg::BeginTextRun()
{
  PushStyleCopy();
}

void CDV_VrimObjectImporterSvg::EndTextRun()
{
  PopStyle();
}

namespace {

// Characters that stand upright in vertical writing: CJK ideographs, kana, hangul, full-width
// forms; the others lie turned.
bool VrimSvgCharacterIsUpright(uint32_t code)
{
  return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x2E80 && code <= 0x2FDF) ||
         (code >= 0x3000 && code <= 0x303F && code != 0x3030) || (code >= 0x3040 && code <= 0x9FFF) ||
         (code >= 0xAC00 && code <= 0xD7FF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) || (code >= 0xFFE0 && code <= 0xFFE6);
}

bool IsBlankText(const char* text)
{
    for (const char* p = text; *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
            return false;
    return true;
}

}  // namespace

SDV_SvgTextRun CDV_VrimObjectImporterSvg::MakeTextRun(const char* text) const
{
    const SvgImportStyle* s = m_styleStack.empty() ? nullptr : &m_styleStack.back();
    FDV_SvgTextRunMaker maker;
    {
        std::lock_guard<std::mutex> lock(g_textRunMutex);
        maker = g_textRunMaker;
    }
    if (!maker || !s || !text)
        return SDV_SvgTextRun();
    return maker(text, s->m_fontFamily, s->m_nFontStyle, s->m_dFontSize, m_dLetterSpacing);
}

void CDV_VrimObjectImporterSvg::FlowTextRun(const SvgTextPlacement& placement, const char* text)
{
    const SvgImportStyle* s = TopStyle();
    if (placement.startsText)
        m_bFlowLine = false;
    if (!s || IsBlankText(text))
        return;
    // Without a frame the text stands at its first line, unbroken.
    const double frameX = placement.frame ? placement.frame[0] : 0.0;
    const double frameY = placement.frame ? placement.frame[1] : 0.0;
    const double right = placement.frame ? frameX + placement.frame[2] : HUGE_VAL;
    const double lineHeight = 1.25 * s->m_dFontSize;
    auto newLine = [&](double ascent) {
        m_dPenY = m_bFlowLine ? m_dPenY + lineHeight : frameY + ascent;
        m_dPenX = frameX;
        m_bFlowLine = true;
    };
    // The words of the run, one space apart.
    std::vector<std::string> words;
    std::string word;
    for (const char* p = text;; ++p)
    {
        if (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
        {
            word += *p;
            continue;
        }
        if (!word.empty())
            words.push_back(word);
        word.clear();
        if (!*p)
            break;
    }
    auto advanceOf = [&](const std::string& line, double* ascent) {
        SDV_SvgTextRun run = MakeTextRun(line.c_str());
        delete run.object;
        if (ascent)
            *ascent = run.ascent;
        return run.advance;
    };
    if (placement.startsParagraph || !m_bFlowLine)
    {
        double ascent = 0.0;
        advanceOf(words.front(), &ascent);
        newLine(ascent);
    }
    std::string line;
    for (const std::string& w : words)
    {
        const std::string trial = line.empty() ? w : line + " " + w;
        const bool lineStart = line.empty() && m_dPenX == frameX;
        if (lineStart || m_dPenX + advanceOf(trial, nullptr) <= right)
        {
            line = trial;
            continue;
        }
        if (!line.empty())
            PlaceTextRun(m_dPenX, m_dPenY, line.c_str());
        newLine(0.0);
        line = w;
    }
    if (!line.empty())
        m_dPenX = PlaceTextRun(m_dPenX, m_dPenY, line.c_str());
}

double CDV_VrimObjectImporterSvg::PlaceTextRun(double x, double y, const char* text, bool keepBlank, double rotate)
{
    const SvgImportStyle* s = TopStyle();
    if (!text || !*text || !s || !m_pCurrentGroup)
      return x;
    if (IsBlankText(text))
    {
      if (!keepBlank)
        return x;
      SDV_SvgTextRun blank = MakeTextRun(text);
      delete blank.object;
      return x + (std::isfinite(blank.advance) ? blank.advance : 0.0);
    }
    SDV_SvgTextRun laid = MakeTextRun(text);
    CDV_VrimObject* run = laid.object;
    if (!run)
        return x;
    if (m_pCurrentShape)
        run->m_strName = m_pCurrentShape->m_strName;
    const double advance = std::isfinite(laid.advance) ? laid.advance : 0.0;
    // The run's origin is its pen start on the baseline; the anchor moves it by its advance.
    const double left = x - (s->m_nTextAnchor == 1 ? advance / 2 : s->m_nTextAnchor == 2 ? advance : 0.0);
    // Turned (rotate, degrees clockwise) about the pen start.
    const double a = rotate * M_PI / 180.0;
    const double cosine = rotate == 0.0 ? 1.0 : std::cos(a), sine = rotate == 0.0 ? 0.0 : std::sin(a);
    const Matrix place{cosine, sine, 0, -sine, cosine, 0, left, y, 1};
    const Matrix m = Multiply(place, m_matrixStack.empty() ? Identity() : m_matrixStack.back());
    if (IsFiniteMatrix(m))
        run->ApplyMatrix(m.data(), 2);
    m_pCurrentGroup->AddChild(run);
    CDV_VrimObject* shape = m_pCurrentShape;
    m_pCurrentShape = run;
    ApplyStyle();
    m_pCurrentShape = shape;
    return left + advance;
}

double CDV_VrimObjectImporterSvg::PlaceVerticalRun(double x, double y, const char* text, bool keepBlank)
{
  const SvgImportStyle* s = TopStyle();
  if (!text || !*text || !s || !m_pCurrentGroup || (IsBlankText(text) && !keepBlank))
    return y;
  // The text in pieces of upright characters and of turned ones.
  struct Piece
  {
    std::string text;
    bool upright = false;
  };
  std::vector<Piece> pieces;
  for (const char* p = text; *p;)
  {
    const unsigned char c = static_cast<unsigned char>(*p);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t code = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    int used = 1;
    for (; used < length && (static_cast<unsigned char>(p[used]) & 0xC0) == 0x80; ++used)
      code = (code << 6) | (static_cast<unsigned char>(p[used]) & 0x3F);
    const bool upright = VrimSvgCharacterIsUpright(code);
    if (pieces.empty() || pieces.back().upright != upright || upright)
      pieces.push_back({std::string(), upright});
    pieces.back().text.append(p, static_cast<size_t>(used));
    p += used;
  }
  const Matrix& outer = m_matrixStack.empty() ? Identity() : m_matrixStack.back();
  // Laid out first, so that the anchor can move the whole run.
  struct Laid
  {
    CDV_VrimObject* object;
    Matrix place;
  };
  std::vector<Laid> laid;
  double pen = 0.0;
  for (const Piece& piece : pieces)
  {
    SDV_SvgTextRun run = MakeTextRun(piece.text.c_str());
    const double advance = std::isfinite(run.advance) ? run.advance : 0.0;
    if (piece.upright)
    {
      // As the font places the character top to bottom; without that, one em down the column,
      // centred on it, the baseline an ascent below the pen.
      if (run.object)
        laid.push_back({run.object, run.upright ? Matrix{1, 0, 0, 0, 1, 0, x + run.uprightX, pen + run.uprightY, 1}
                                                : Matrix{1, 0, 0, 0, 1, 0, x - advance / 2, pen + run.ascent, 1}});
      pen += run.upright ? run.uprightAdvance : s->m_dFontSize;
      continue;
    }
    // Turned a quarter clockwise, the glyphs centred on the column (their central baseline
    // half way between ascent and descent).
    const double central = (run.ascent - run.descent) / 2;
    if (run.object && !IsBlankText(piece.text.c_str()))
      laid.push_back({run.object, Matrix{0, 1, 0, -1, 0, 0, x - central, pen, 1}});
    else
      delete run.object;
    pen += advance;
  }
  const double start = y - (s->m_nTextAnchor == 1 ? pen / 2 : s->m_nTextAnchor == 2 ? pen : 0.0);
  for (Laid& l : laid)
  {
    l.place[7] += start;
    const Matrix m = Multiply(l.place, outer);
    if (IsFiniteMatrix(m))
      l.object->ApplyMatrix(m.data(), 2);
    if (m_pCurrentShape)
      l.object->m_strName = m_pCurrentShape->m_strName;
    m_pCurrentGroup->AddChild(l.object);
    CDV_VrimObject* shape = m_pCurrentShape;
    m_pCurrentShape = l.object;
    ApplyStyle();
    m_pCurrentShape = shape;
  }
  return start + pen;
}

void CDV_VrimObjectImporterSvg::Image(const uint8_t* pixels, uint32_t pixelWidth, uint32_t pixelHeight,
                                      const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                                      const CDV_SvgLength& height)
{
    if (!pixels || pixelWidth == 0 || pixelHeight == 0 || !m_pCurrentGroup)
        return;
    CDV_Image picture;
    if (!picture.Create(pixelWidth, pixelHeight, 32, const_cast<uint8_t*>(pixels), true))
        return;
    // The pictures of this import go to a folder of its own, made at the first picture.
    if (!m_pPictureFolder)
        m_pPictureFolder = std::make_unique<CDV_ImportPictureFolder>();
    auto* image = new CDV_VrimObjectImage();
    image->SetFromImage(picture, 1);
    if (!m_matrixStack.empty())
    {
        const Matrix place{ToUserUnits(width) / pixelWidth, 0, 0, 0, ToUserUnits(height) / pixelHeight, 0,
                           ToUserUnits(x), ToUserUnits(y), 1};
        const Matrix m = Multiply(place, m_matrixStack.back());
        if (!IsFiniteMatrix(m))
        {
            delete image;
            return;
        }
        BakeImportedMatrix(image, m.data());
    }
    m_pCurrentGroup->AddChild(image);
}
