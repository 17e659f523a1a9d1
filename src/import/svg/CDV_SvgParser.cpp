#include "CDV_SvgParser.h"

#include "import/svg/internal/CDV_SvgImageRef.h"
#include "import/svg/internal/CDV_SvgRectLengths.h"
#include "CDV_SvgStyle.h"
#include "document/CDV_VrimSvgStyleSheet.h"
#include "foundation/CDV_Thread.h"

// The system Expat is built with DTD support; its header shows the entity guards only then.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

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

// ---------------------------------------------------------------- element creation

void InitLength(CDV_SvgLength& length, const char* text, int axis)
{
  length.Parse(text);
  length.m_nAxis = axis;
}

// Reads an attribute into a length whose default is already there; 1003 when absent.
int GetSvgLengthAttribute(const char** attributes, const char* name, CDV_SvgLength& length, const char* defaultText)
{
  const int axis = length.m_nAxis;
  length.Parse(defaultText);
  length.m_nAxis = axis;
  const char* value = FindSvgAttribute(attributes, name);
  if (!value)
    return kDV_SvgAttributeAbsent;
  length.Parse(value);
  length.m_nAxis = axis;
  return kDV_SvgOk;
}

void InitGradientDefaults(SvgGradient& g)
{
  if (g.m_nType == 0)
  {
    InitLength(g.m_coords[0], "0%", kDV_SvgAxisHorizontal);
    InitLength(g.m_coords[1], "0%", kDV_SvgAxisVertical);
    InitLength(g.m_coords[2], "100%", kDV_SvgAxisHorizontal);
    InitLength(g.m_coords[3], "0%", kDV_SvgAxisVertical);
    InitLength(g.m_coords[4], "0%", kDV_SvgAxisNone);
  }
  else
  {
    InitLength(g.m_coords[0], "50%", kDV_SvgAxisHorizontal);
    InitLength(g.m_coords[1], "50%", kDV_SvgAxisVertical);
    InitLength(g.m_coords[2], "50%", kDV_SvgAxisHorizontal);
    InitLength(g.m_coords[3], "50%", kDV_SvgAxisHorizontal);
    InitLength(g.m_coords[4], "50%", kDV_SvgAxisVertical);
  }
}

void InitPart(SvgElement& e, int gradientType)
{
  switch (e.m_nKind)
  {
    case kDV_SvgKindSvg:
    case kDV_SvgKindSymbol:
    case kDV_SvgKindUse:
      InitLength(e.m_container.m_width, "100%", kDV_SvgAxisHorizontal);
      InitLength(e.m_container.m_height, "100%", kDV_SvgAxisVertical);
      InitLength(e.m_container.m_x, "0", kDV_SvgAxisHorizontal);
      InitLength(e.m_container.m_y, "0", kDV_SvgAxisVertical);
      break;
    case kDV_SvgKindMask:
      InitLength(e.m_lengths[0], "-10%", kDV_SvgAxisNone);
      InitLength(e.m_lengths[1], "-10%", kDV_SvgAxisNone);
      InitLength(e.m_lengths[2], "120%", kDV_SvgAxisNone);
      InitLength(e.m_lengths[3], "120%", kDV_SvgAxisNone);
      break;
    case kDV_SvgKindCircle:
    case kDV_SvgKindEllipse:
    case kDV_SvgKindLine:
    case kDV_SvgKindText:
    case kDV_SvgKindImage: {
      static const int kAxes[3][6] = {
          {0, 1, 0, 0, 2, 2},  // circle: cx, cy, r, r
          {0, 1, 0, 1, 2, 2},  // ellipse, line
          {0, 1, 2, 2, 2, 2},  // text
      };
      const int row = e.m_nKind == kDV_SvgKindCircle ? 0 : e.m_nKind == kDV_SvgKindText ? 2 : 1;
      for (int i = 0; i < 6; ++i)
        InitLength(e.m_lengths[i], "0", kAxes[row][i]);
      if (e.m_nKind == kDV_SvgKindImage)
      {
        e.m_lengths[2].m_nAxis = kDV_SvgAxisHorizontal;
        e.m_lengths[3].m_nAxis = kDV_SvgAxisVertical;
      }
      break;
    }
    case kDV_SvgKindRect: InitSvgRectLengths(e.m_lengths); break;
    case kDV_SvgKindGradient:
      e.Gradient().m_nType = gradientType;
      InitGradientDefaults(e.Gradient());
      break;
    case kDV_SvgKindPattern:
      for (int i = 0; i < 4; ++i)
        InitLength(e.m_lengths[i], "0", kDV_SvgAxisHorizontal);
      break;
    case kDV_SvgKindMarker:
      // refX, refY, markerWidth, markerHeight.
      for (int i = 0; i < 4; ++i)
        InitLength(e.m_lengths[i], i < 2 ? "0" : "3", i % 2 ? kDV_SvgAxisVertical : kDV_SvgAxisHorizontal);
      break;
    default: break;
  }
}

enum Row
{
  kRowA,
  kRowSvg,
  kRowG,
  kRowPath,
  kRowLine,
  kRowRect,
  kRowCircle,
  kRowEllipse,
  kRowDefs,
  kRowUse,
  kRowSymbol,
  kRowPolygon,
  kRowPolyline,
  kRowText,
  kRowImage,
  kRowLinear,
  kRowRadial,
  kRowStop,
  kRowPattern,
  kRowSwitch,
  kRowClipPath,
  kRowMask,
  kRowMarker,
  kRowStyle,
  kRowTspan,
  kRowFlowRoot,
  kRowFlowRegion,
  kRowFlowPara,
  kRowFlowDiv,
  kRowFlowSpan,
  kRowTextPath,
  kRowTref,
  kRowFlowRegionExclude,
  kRowFlowLine,
  kRowCount
};

const char* const kRowNames[kRowCount] = {
    "a", "svg", "g", "path", "line", "rect", "circle", "ellipse", "defs", "use", "symbol", "polygon", "polyline",
    "text", "image", "linearGradient", "radialGradient", "stop", "pattern", "switch", "clipPath", "mask", "marker",
    "style", "tspan",
    // Flowed text as drawing programs write it: a text whose paragraphs flow in a frame.
    "flowRoot", "flowRegion", "flowPara", "flowDiv", "flowSpan",
    // A text's characters laid along a path of the document.
    "textPath",
    // The characters of another text, in the style of the text they stand in.
    "tref",
    // What a flowed text keeps out of its region, and a line break in it.
    "flowRegionExclude", "flowLine"};

SvgParseContext* Context(void* userData)
{
  return static_cast<SvgParseContext*>(static_cast<CDV_SvgSaxContext*>(userData)->m_pOwner);
}

// Creates a record of `kind` and attaches it to the entry's current element (or its text).
SvgElement* NewElement(SvgParseContext& ctx, SvgParseContext::StackEntry& entry, SvgElementKind kind,
                       int gradientType = 0)
{
  if (kind == 12)
    return nullptr;
  // A stopped import reads no more elements.
  if (IsWorkCancelled())
    ctx.m_pParser->ElementBudget() = 0;
  if (ctx.m_pParser->ElementBudget() <= 0)
    return nullptr;
  --ctx.m_pParser->ElementBudget();
  auto element = std::make_unique<SvgElement>();
  element->m_nKind = kind;
  element->m_container.m_nFlowRegion = entry.m_bFlowExclude ? SvgContainer::kFlowExclusion : entry.m_nFlowRegion;
  element->m_pParent = entry.m_pCurrent;
  element->m_pContext = &ctx;
  element->m_style.m_pContext = &ctx;
  InitPart(*element, gradientType);
  SvgElement* raw = element.get();
  if (!entry.m_pCurrent)
  {
    if (kind != kDV_SvgKindSvg || ctx.m_pRoot)
      return nullptr;
    ctx.m_pRoot = std::move(element);
    ApplySvgInitialStyle(raw->m_style);
    return raw;
  }
  if (entry.m_pCurrent->m_nKind == kDV_SvgKindText)
    entry.m_pCurrent->TextPart().m_runs.push_back(std::move(element));
  else
    entry.m_pCurrent->m_container.m_children.push_back(std::move(element));
  return raw;
}

double ReadOffsetNumber(const char* text, double fallback)
{
  double v = 0;
  const char* end = text;
  if (!text || !ReadSvgNumber(text, v, &end))
    return fallback;
  return *end == '%' ? v / 100.0 : v;
}

int ReadUnitsKeyword(const char* value, int& field, int absentValue, bool keepWhenAbsent)
{
  if (!value)
  {
    if (!keepWhenAbsent)
      field = absentValue;
    return kDV_SvgOk;
  }
  if (std::strcmp(value, "userSpaceOnUse") == 0)
    field = 0;
  else if (std::strcmp(value, "objectBoundingBox") == 0)
    field = 1;
  else
    return kDV_SvgBadKeyword;
  return kDV_SvgOk;
}

int ReadGradientAttributes(SvgParseContext& ctx, SvgElement& e, const char** attributes)
{
  SvgGradient& g = e.Gradient();
  const int ownType = g.m_nType;
  bool inherited = false;
  bool sameType = false;
  if (const char* href = FindSvgHref(attributes); href && *href)
  {
    const SvgElement* target = ctx.FindElement(href + 1);
    if (target && target->m_nKind == kDV_SvgKindGradient && target != &e)
    {
      g = target->Gradient();
      inherited = true;
      sameType = g.m_nType == ownType;
      if (!sameType)
      {
        g.m_nType = ownType;
        InitGradientDefaults(g);
      }
    }
  }
  int r = ReadUnitsKeyword(FindSvgAttribute(attributes, "gradientUnits"), g.m_nUnits, 1, inherited);
  if (r != kDV_SvgOk)
    return r;
  if (const char* t = FindSvgAttribute(attributes, "gradientTransform"))
    ParseSvgTransform(t, g.m_matrix);
  else if (!inherited)
    g.m_matrix = CDV_SvgMatrix();
  if (const char* spread = FindSvgAttribute(attributes, "spreadMethod"))
  {
    if (std::strcmp(spread, "pad") == 0)
      g.m_nSpread = 0;
    else if (std::strcmp(spread, "reflect") == 0)
      g.m_nSpread = 2;
    else if (std::strcmp(spread, "repeat") == 0)
      g.m_nSpread = 1;
    else
      return kDV_SvgBadKeyword;
  }
  else if (!inherited)
    g.m_nSpread = 0;
  static const char* const kLinear[] = {"x1", "y1", "x2", "y2"};
  static const char* const kRadial[] = {"cx", "cy", "r", "fx", "fy"};
  const int count = g.m_nType == 0 ? 4 : 5;
  for (int i = 0; i < count; ++i)
  {
    const char* name = g.m_nType == 0 ? kLinear[i] : kRadial[i];
    if (const char* value = FindSvgAttribute(attributes, name))
    {
      const int axis = g.m_coords[i].m_nAxis;
      g.m_coords[i].Parse(value);
      g.m_coords[i].m_nAxis = axis;
    }
    else if (g.m_nType == 1 && i >= 3)
    {
      const int axis = g.m_coords[i].m_nAxis;
      g.m_coords[i] = g.m_coords[i - 3];
      g.m_coords[i].m_nAxis = axis;
    }
  }
  return kDV_SvgOk;
}

int AddStop(SvgParseContext::StackEntry& entry, const char** attributes)
{
  SvgElement* gradient = entry.m_pCurrent;
  if (!gradient || gradient->m_nKind != kDV_SvgKindGradient)
    return kDV_SvgMalformed;
  SvgStyleRecord style;
  style.m_pContext = gradient->m_pContext;
  style.m_nGiven = 0;
  ApplySvgElementStyle(style, attributes, "stop");
  SvgGradientStop stop;
  if (style.IsGiven(kDV_SvgBitColor))
    stop.m_color = style.m_color;
  if (const char* color = FindSvgAttribute(attributes, "stop-color"))
    ParseSvgPaintColor(stop.m_color, color);
  if (stop.m_color.m_nKind == 1)
    stop.m_color = gradient->m_style.m_color;
  stop.m_dOpacity = ReadOffsetNumber(FindSvgAttribute(attributes, "stop-opacity"), style.m_dOpacity);
  stop.m_dOffset = ReadOffsetNumber(FindSvgAttribute(attributes, "offset"), 0.0);
  if (gradient->Gradient().m_stops.size() < 65536)
    gradient->Gradient().m_stops.push_back(stop);
  return kDV_SvgNotHandled;
}

int ReadUseAttributes(SvgParseContext& ctx, SvgElement& e, const char** attributes)
{
  const char* href = FindSvgHref(attributes);
  if (!href || !*href)
    return kDV_SvgOk;
  const std::string id(href + 1);
  const SvgElement* target = ctx.FindElement(id);
  if (!target && ctx.m_bHasSecondPass && ctx.m_pSecondPass)
  {
    if (!ctx.m_bSecondPassDone)
    {
      ctx.m_bSecondPassDone = true;
      if (ctx.m_pBuffer)
        ctx.m_pParser->ReadMemoryInto(*ctx.m_pSecondPass, ctx.m_pBuffer, ctx.m_nBufferLength);
      else if (!ctx.m_sourcePath.empty())
        ctx.m_pParser->ReadFileInto(*ctx.m_pSecondPass, ctx.m_sourcePath);
    }
    target = ctx.m_pSecondPass->FindElement(id);
  }
  if (!target)
    return kDV_SvgOk;
  GetSvgLengthAttribute(attributes, "width", e.m_container.m_width, "100%");
  GetSvgLengthAttribute(attributes, "height", e.m_container.m_height, "100%");
  int result = kDV_SvgOk;
  std::unique_ptr<SvgElement> copy = CopySvgElement(*target, &e, result, ctx.m_pParser->CopyBudget());
  if (!copy)
    return result;
  if (copy->m_nKind == kDV_SvgKindSymbol)
  {
    copy->m_container.m_width = e.m_container.m_width;
    copy->m_container.m_height = e.m_container.m_height;
    if (copy->HasViewBox())
      copy->m_nKind = kDV_SvgKindGroup;
  }
  e.m_container.m_children.push_back(std::move(copy));
  GetSvgLengthAttribute(attributes, "x", e.m_container.m_x, "0");
  GetSvgLengthAttribute(attributes, "y", e.m_container.m_y, "0");
  return kDV_SvgOk;
}

// A text property given as an attribute or in the style attribute's declarations (the last
// declaration of the name wins); null when neither gives it.
const char* FindTextProperty(const char** attributes, const char* name, std::string& buffer)
{
  const char* value = FindSvgAttribute(attributes, name);
  if (const char* style = FindSvgAttribute(attributes, "style"))
  {
    const size_t length = std::strlen(name);
    for (const char* p = style; (p = std::strstr(p, name)) != nullptr; p += length)
    {
      if (p != style && !std::isspace(static_cast<unsigned char>(p[-1])) && p[-1] != ';')
        continue;
      const char* q = p + length;
      while (std::isspace(static_cast<unsigned char>(*q)))
        ++q;
      if (*q != ':')
        continue;
      ++q;
      while (std::isspace(static_cast<unsigned char>(*q)))
        ++q;
      const char* end = q;
      while (*end && *end != ';')
        ++end;
      while (end > q && std::isspace(static_cast<unsigned char>(end[-1])))
        --end;
      buffer.assign(q, static_cast<size_t>(end - q));
      value = buffer.c_str();
    }
  }
  return value;
}

// The x, y, dx, dy and rotate lists of a text or a span.
void ReadCharPositions(const char** attributes, SvgCharPositions& positions)
{
  static const char* const kNames[4] = {"x", "y", "dx", "dy"};
  auto tokens = [](const char* value) {
    std::vector<std::string> out;
    std::string token;
    for (const char* p = value;; ++p)
    {
      if (*p && *p != ',' && !std::isspace(static_cast<unsigned char>(*p)))
      {
        token.push_back(*p);
        continue;
      }
      if (!token.empty())
        out.push_back(token);
      token.clear();
      if (!*p || out.size() >= 100000)
        break;
    }
    return out;
  };
  for (int i = 0; i < 4; ++i)
    if (const char* value = FindSvgAttribute(attributes, kNames[i]))
      for (const std::string& token : tokens(value))
      {
        CDV_SvgLength length;
        if (length.Parse(token.c_str()) != kDV_SvgOk)
          break;
        length.m_nAxis = i % 2 == 0 ? kDV_SvgAxisHorizontal : kDV_SvgAxisVertical;
        positions.m_lists[i].push_back(length);
      }
  // A rotate list with a value that is no plain number (an angle with a unit) is no list.
  if (const char* value = FindSvgAttribute(attributes, "rotate"))
    for (const std::string& token : tokens(value))
    {
      double v = 0;
      const char* end = nullptr;
      if (!ReadSvgNumber(token.c_str(), v, &end) || *end)
      {
        positions.m_rotate.clear();
        break;
      }
      positions.m_rotate.push_back(v);
    }
}

// Whether a span's lists shift characters off their line (dy) or turn them (rotate).
bool MovesAcrossOrTurns(const SvgCharPositions& positions)
{
  return std::any_of(positions.m_lists[3].begin(), positions.m_lists[3].end(),
                     [](const CDV_SvgLength& dy) { return dy.m_dValue != 0.0; }) ||
         std::any_of(positions.m_rotate.begin(), positions.m_rotate.end(), [](double turn) { return turn != 0.0; });
}

// letter-spacing of a text or a span: "normal" is none; false when not given.
bool ReadLetterSpacing(const char** attributes, CDV_SvgLength& out)
{
  std::string buffer;
  const char* value = FindTextProperty(attributes, "letter-spacing", buffer);
  if (!value || std::strcmp(value, "inherit") == 0)
    return false;
  CDV_SvgLength length;
  if (std::strcmp(value, "normal") != 0 && length.Parse(value) != kDV_SvgOk)
    return false;
  length.m_nAxis = kDV_SvgAxisHorizontal;
  out = length;
  return true;
}

// An absolute length in px at 96 an inch.
double SvgAbsoluteLengthInPx(const CDV_SvgLength& length)
{
  const double v = length.m_dValue;
  switch (length.m_nUnit)
  {
    case kDV_SvgUnitCm: return v / 2.54 * 96.0;
    case kDV_SvgUnitIn: return v * 96.0;
    case kDV_SvgUnitMm: return v / 25.4 * 96.0;
    case kDV_SvgUnitPc: return v * 16.0;
    case kDV_SvgUnitPt: return v / 72.0 * 96.0;
    default: return v;
  }
}

// baseline-shift of a span into its run (on top of the enclosing span's): sub and super in em
// of the font size (0.2 down, 0.4 up, as the renderer has them), percentages of the font size,
// lengths.
void ReadBaselineShift(const char** attributes, SvgTextRun& run)
{
  std::string buffer;
  const char* value = FindTextProperty(attributes, "baseline-shift", buffer);
  if (!value || std::strcmp(value, "baseline") == 0 || std::strcmp(value, "inherit") == 0)
    return;
  if (std::strcmp(value, "sub") == 0)
    run.m_dShiftEm -= 0.2;
  else if (std::strcmp(value, "super") == 0)
    run.m_dShiftEm += 0.4;
  else
  {
    // A span's shift adds to the enclosing span's: percentages and em of the font size, other
    // lengths to the enclosing one's (in its unit, or in px at 96 an inch when they differ).
    CDV_SvgLength length;
    if (length.Parse(value) != kDV_SvgOk)
      return;
    if (length.m_nUnit == kDV_SvgUnitPercent || length.m_nUnit == kDV_SvgUnitEm || length.m_nUnit == kDV_SvgUnitEx)
      run.m_dShiftEm += length.m_dValue / (length.m_nUnit == kDV_SvgUnitPercent ? 100.0
                                           : length.m_nUnit == kDV_SvgUnitEx    ? 2.0
                                                                                : 1.0);
    else
    {
      length.m_nAxis = kDV_SvgAxisVertical;
      if (run.m_bShiftLength && run.m_shiftLength.m_nUnit == length.m_nUnit)
        length.m_dValue += run.m_shiftLength.m_dValue;
      else if (run.m_bShiftLength)
        length.Set(SvgAbsoluteLengthInPx(run.m_shiftLength) + SvgAbsoluteLengthInPx(length), kDV_SvgUnitPx,
                   kDV_SvgAxisVertical);
      run.m_shiftLength = length;
      run.m_bShiftLength = true;
    }
  }
}

void ReadContainerAttributes(SvgElement& e, const char** attributes)
{
  GetSvgLengthAttribute(attributes, "width", e.m_container.m_width, "100%");
  GetSvgLengthAttribute(attributes, "height", e.m_container.m_height, "100%");
  GetSvgLengthAttribute(attributes, "x", e.m_container.m_x, "0");
  GetSvgLengthAttribute(attributes, "y", e.m_container.m_y, "0");
  if (const char* viewBox = FindSvgAttribute(attributes, "viewBox"))
  {
    ParseSvgViewBox(viewBox, e.m_container.m_viewBox, e.m_container.m_nAlign);
    ReadSvgAspectRatio(FindSvgAttribute(attributes, "preserveAspectRatio"), e.m_container.m_nAlign);
  }
  // The viewport clips unless its overflow is visible (as an attribute or in the style, as
  // drawing programs write their markers).
  std::string buffer;
  const char* overflow = FindTextProperty(attributes, "overflow", buffer);
  if (!overflow || (std::strcmp(overflow, "visible") != 0 && std::strcmp(overflow, "auto") != 0))
    e.m_container.m_nAlign |= kDV_SvgAlignClips;
}

// writing-mode as given on the element (-1 when it is not given): 1 for the top-to-bottom modes
// (tb, tb-rl, vertical-rl, vertical-lr), 0 for the others.
int8_t ReadWritingMode(const char** attributes)
{
  std::string buffer;
  const char* mode = FindTextProperty(attributes, "writing-mode", buffer);
  if (!mode)
    return -1;
  return std::strncmp(mode, "tb", 2) == 0 || std::strncmp(mode, "vertical", 8) == 0 ? 1 : 0;
}

// Reads path data or points into an element's lists with `read`; where the reading stood is
// let go once it is done.
template <class F>
int ReadIntoPathLists(SvgPathLists& lists, F&& read)
{
  SvgPathData path;
  static_cast<SvgPathLists&>(path) = std::move(lists);
  const int result = read(path);
  lists = std::move(static_cast<SvgPathLists&>(path));
  return result;
}

// The element's own attributes, read after the common ones.
int ReadOwnAttributes(SvgParseContext& ctx, SvgElement& e, int row, const char** attributes)
{
  switch (row)
  {
    case kRowG:
    case kRowSwitch: e.m_container.m_nWritingMode = ReadWritingMode(attributes); return kDV_SvgOk;
    case kRowSvg:
    case kRowSymbol:
      ReadContainerAttributes(e, attributes);
      e.m_container.m_nWritingMode = ReadWritingMode(attributes);
      return kDV_SvgOk;
    case kRowUse: return ReadUseAttributes(ctx, e, attributes);
    case kRowPath: {
      const char* d = FindSvgAttribute(attributes, "d");
      return ReadIntoPathLists(e.m_path, [d](SvgPathData& path) { return ParseSvgPathData(path, d); });
    }
    case kRowLinear:
    case kRowRadial: return ReadGradientAttributes(ctx, e, attributes);
    case kRowPattern: {
      SvgPatternDef& pattern = e.Pattern();
      const char* units = FindSvgAttribute(attributes, "patternUnits");
      const char* contentUnits = FindSvgAttribute(attributes, "patternContentUnits");
      int r = ReadUnitsKeyword(units, pattern.m_nPatternUnits, 1, false);
      if (r == kDV_SvgOk)
        r = ReadUnitsKeyword(contentUnits, pattern.m_nContentUnits, 0, false);
      if (r != kDV_SvgOk)
        return r;
      if (units)
        pattern.m_nGiven |= kDV_SvgPatternGivesUnits;
      if (contentUnits)
        pattern.m_nGiven |= kDV_SvgPatternGivesContentUnits;
      static const char* const kNames[] = {"x", "y", "width", "height"};
      for (int i = 0; i < 4; ++i)
      {
        if (FindSvgAttribute(attributes, kNames[i]))
          pattern.m_nGiven |= kDV_SvgPatternGivesX << i;
        GetSvgLengthAttribute(attributes, kNames[i], e.m_lengths[i], "0");
      }
      if (const char* t = FindSvgAttribute(attributes, "patternTransform"))
      {
        ParseSvgTransform(t, pattern.m_matrix);
        pattern.m_nGiven |= kDV_SvgPatternGivesTransform;
      }
      // A viewBox that does not read is as none.
      if (const char* viewBox = FindSvgAttribute(attributes, "viewBox"))
        if (ParseSvgViewBox(viewBox, e.m_container.m_viewBox, e.m_container.m_nAlign) == kDV_SvgOk)
          pattern.m_nGiven |= kDV_SvgPatternGivesViewBox;
      if (FindSvgAttribute(attributes, "preserveAspectRatio"))
        pattern.m_nGiven |= kDV_SvgPatternGivesAspectRatio;
      // The alignment without a viewBox of its own: xMidYMid meet unless the attribute says.
      uint8_t align = kDV_SvgAlignViewBoxOnly;
      ReadSvgAspectRatio(FindSvgAttribute(attributes, "preserveAspectRatio"), align);
      e.m_container.m_nAlign = (pattern.m_nGiven & kDV_SvgPatternGivesViewBox) ? align : kDV_SvgAlignNoViewBox;
      pattern.m_nAspect = align;
      if (const char* href = FindSvgHref(attributes))
        pattern.m_href = href;
      return kDV_SvgOk;
    }
    case kRowMarker: {
      ReadContainerAttributes(e, attributes);
      static const char* const kNames[] = {"refX", "refY", "markerWidth", "markerHeight"};
      static const char* const kDefaults[] = {"0", "0", "3", "3"};
      for (int i = 0; i < 4; ++i)
        GetSvgLengthAttribute(attributes, kNames[i], e.m_lengths[i], kDefaults[i]);
      SvgMarkerDef& marker = e.Marker();
      if (const char* orient = FindSvgAttribute(attributes, "orient"))
      {
        if (std::strcmp(orient, "auto") == 0)
          marker.m_nOrient = 1;
        else if (std::strcmp(orient, "auto-start-reverse") == 0)
          marker.m_nOrient = 2;
        else
        {
          double angle = 0;
          if (ReadSvgNumber(orient, angle, nullptr))
            marker.m_dAngle = angle;
        }
      }
      if (const char* units = FindSvgAttribute(attributes, "markerUnits"))
        marker.m_nUnits = std::strcmp(units, "userSpaceOnUse") == 0 ? 1 : 0;
      return kDV_SvgOk;
    }
    case kRowClipPath:
      // A value that does not read is as none.
      if (ReadUnitsKeyword(FindSvgAttribute(attributes, "clipPathUnits"), e.m_container.m_nContentUnits, 0, false) !=
          kDV_SvgOk)
        e.m_container.m_nContentUnits = 0;
      return kDV_SvgOk;
    case kRowMask: {
      if (ReadUnitsKeyword(FindSvgAttribute(attributes, "maskContentUnits"), e.m_container.m_nContentUnits, 0, false) !=
          kDV_SvgOk)
        e.m_container.m_nContentUnits = 0;
      int units = 1;
      if (ReadUnitsKeyword(FindSvgAttribute(attributes, "maskUnits"), units, 1, false) == kDV_SvgOk)
        e.m_container.m_nUnits = static_cast<int8_t>(units);
      static const char* const kNames[] = {"x", "y", "width", "height"};
      static const char* const kDefaults[] = {"-10%", "-10%", "120%", "120%"};
      for (int i = 0; i < 4; ++i)
        GetSvgLengthAttribute(attributes, kNames[i], e.m_lengths[i], kDefaults[i]);
      return kDV_SvgOk;
    }
    case kRowImage: {
      static const char* const kNames[] = {"x", "y", "width", "height"};
      for (int i = 0; i < 4; ++i)
        GetSvgLengthAttribute(attributes, kNames[i], e.m_lengths[i], "0");
      if (e.m_lengths[2].m_dValue < 0 || e.m_lengths[3].m_dValue < 0)
        return kDV_SvgMalformed;
      const char* href = FindSvgHref(attributes);
      e.Picture().m_href = href ? href : "";
      // How a picture that is an SVG document fits its place (its viewBox into x, y, width,
      // height); the picture always clips to the place.
      ReadSvgAspectRatio(FindSvgAttribute(attributes, "preserveAspectRatio"), e.m_container.m_nAlign);
      return kDV_SvgOk;
    }
    case kRowText: {
      // Its own writing-mode, else the nearest one an enclosing element gives.
      int8_t mode = ReadWritingMode(attributes);
      for (const SvgElement* up = e.m_pParent; mode < 0 && up; up = up->m_pParent)
        mode = up->m_container.m_nWritingMode;
      e.TextPart().m_bVertical = mode == 1;
    }
      GetSvgLengthAttribute(attributes, "x", e.m_lengths[0], "0");
      GetSvgLengthAttribute(attributes, "y", e.m_lengths[1], "0");
      GetSvgLengthAttribute(attributes, "dx", e.m_lengths[2], "0");
      GetSvgLengthAttribute(attributes, "dy", e.m_lengths[3], "0");
      ReadCharPositions(attributes, e.TextPart().m_positions);
      e.TextPart().m_bLetterSpacing = ReadLetterSpacing(attributes, e.TextPart().m_letterSpacing);
      return kDV_SvgOk;
    case kRowTextPath: {
      auto path = std::make_shared<SvgTextOnPath>();
      const char* href = FindSvgHref(attributes);
      path->m_href = href ? href : "";
      if (const char* offset = FindSvgAttribute(attributes, "startOffset");
          offset && path->m_startOffset.Parse(offset) != kDV_SvgOk)
        path->m_startOffset = CDV_SvgLength();
      path->m_startOffset.m_nAxis = kDV_SvgAxisHorizontal;
      if (path->m_href.size() > 1 && path->m_href[0] == '#')
        ctx.m_textPathTargets.insert(path->m_href.substr(1));
      // Glyphs stretched along the path, put on its other side or spaced by the renderer's own
      // rule, and a path of the element's own, are more than the layout along a path holds.
      auto is = [attributes](const char* name, const char* value) {
        const char* given = FindSvgAttribute(attributes, name);
        return given && std::strcmp(given, value) == 0;
      };
      if (is("method", "stretch") || is("side", "right") || is("spacing", "auto") ||
          FindSvgAttribute(attributes, "path"))
        ++ctx.m_nTextPaths;
      e.Run().m_pOnPath = std::move(path);
      ReadBaselineShift(attributes, e.Run());
      if (ReadLetterSpacing(attributes, e.Run().m_letterSpacing))
        e.Run().m_bLetterSpacing = true;
      return kDV_SvgOk;
    }
    case kRowTref:
      // The reference as renderers read it: xlink:href alone (the element is no part of later
      // versions, which brought the plain href).
      if (const char* href = FindSvgAttribute(attributes, "xlink:href"); href && href[0] == '#' && href[1])
      {
        e.Run().m_tref = href + 1;
        ctx.m_textPathTargets.insert(e.Run().m_tref);
      }
      return kDV_SvgOk;
    case kRowA:
    case kRowTspan:
      ReadBaselineShift(attributes, e.Run());
      if (ReadLetterSpacing(attributes, e.Run().m_letterSpacing))
        e.Run().m_bLetterSpacing = true;
      if (row == kRowA)
        return kDV_SvgOk;
      ReadCharPositions(attributes, e.Run().m_positions);
      if (GetSvgLengthAttribute(attributes, "x", e.m_lengths[0], "0") == kDV_SvgOk)
        e.Run().m_nPositionFlags |= 1;
      if (GetSvgLengthAttribute(attributes, "y", e.m_lengths[1], "0") == kDV_SvgOk)
        e.Run().m_nPositionFlags |= 2;
      // The shifts (the first of a list: one run moves as a whole).
      if (GetSvgLengthAttribute(attributes, "dx", e.m_lengths[2], "0") == kDV_SvgOk)
        e.Run().m_nPositionFlags |= 4;
      if (GetSvgLengthAttribute(attributes, "dy", e.m_lengths[3], "0") == kDV_SvgOk)
        e.Run().m_nPositionFlags |= 8;
      // Along a path the glyphs follow one another, their dx shifts moving them along it: a
      // span's own places, dy shifts and turns are left out.
      if (e.Run().m_pOnPath && ((e.Run().m_nPositionFlags & 3) != 0 || MovesAcrossOrTurns(e.Run().m_positions)))
        ++ctx.m_nTextPaths;
      return kDV_SvgOk;
    default: return kDV_SvgOk;
  }
}

// The languages the user reads, from the locale ("en-GB" and "en" for en_GB.UTF-8); none for
// the C locale.
std::vector<std::string> UserLanguages()
{
  const char* locale = nullptr;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value)
    {
      locale = value;
      break;
    }
  std::string tag;
  for (const char* p = locale ? locale : ""; *p && *p != '.' && *p != '@'; ++p)
    tag.push_back(*p == '_' ? '-' : *p);
  if (tag.empty() || tag == "C" || tag == "POSIX")
    return {};
  std::vector<std::string> languages{tag};
  if (const size_t dash = tag.find('-'); dash != std::string::npos)
    languages.push_back(tag.substr(0, dash));
  return languages;
}

// systemLanguage: one of its comma-separated tags is a language of the user, or begins with
// one followed by "-".
bool MatchesUserLanguage(const char* list)
{
  static const std::vector<std::string> languages = UserLanguages();
  std::string tag;
  for (const char* p = list;; ++p)
  {
    if (*p && *p != ',')
    {
      if (!std::isspace(static_cast<unsigned char>(*p)))
        tag.push_back(*p);
      continue;
    }
    for (const std::string& language : languages)
      if (tag.size() >= language.size() && strncasecmp(tag.c_str(), language.c_str(), language.size()) == 0 &&
          (tag.size() == language.size() || tag[language.size()] == '-'))
        return true;
    tag.clear();
    if (!*p)
      return false;
  }
}

// The conditions a switch tests: no extension is supported, so a requiredExtensions that names
// one fails; systemLanguage must name a language of the user.
bool SvgConditionsHold(const char** attributes)
{
  if (const char* extensions = FindSvgAttribute(attributes, "requiredExtensions"))
    for (const char* p = extensions; *p; ++p)
      if (!std::isspace(static_cast<unsigned char>(*p)))
        return false;
  if (const char* languages = FindSvgAttribute(attributes, "systemLanguage"))
    return MatchesUserLanguage(languages);
  return true;
}

int ProcessCommonAttributes(SvgParseContext& ctx, SvgElement& e, int row, const char** attributes)
{
  if (const char* transform = FindSvgAttribute(attributes, "transform"))
    if (ParseSvgTransform(transform, e.m_transform) != kDV_SvgOk)
      return kDV_SvgMalformed;
  e.m_pTag = kRowNames[row];
  e.m_nRulesSeen = ctx.m_pTextSheet ? ctx.m_pTextSheet->RuleCount() : 0;
  const int styleResult = ApplySvgElementStyle(e.m_style, attributes, e.m_pTag);
  if (const char* id = FindSvgAttribute(attributes, "id"))
  {
    e.m_pId = ctx.InternId(id);
  }
  if (const char* name = FindSvgAttribute(attributes, "data-name"))
  {
    e.m_dataName = name;
    e.m_bHasDataName = true;
  }
  if (const char* inlineStyle = FindSvgAttribute(attributes, "style"))
  {
    e.m_inlineStyle = inlineStyle;
    e.m_bHasInlineStyle = true;
  }
  if (const char* cls = FindSvgAttribute(attributes, "class"))
  {
    e.m_class = cls;
    e.m_bHasClass = true;
  }
  e.m_bPassesTests = SvgConditionsHold(attributes);
  const int ownResult = ReadOwnAttributes(ctx, e, row, attributes);
  switch (row)
  {
    case kRowG:
    case kRowDefs:
    case kRowCircle:
    case kRowEllipse:
    case kRowLine:
    case kRowRect:
    case kRowStyle: return styleResult;
    case kRowUse:
    case kRowPath:
    case kRowLinear:
    case kRowRadial:
    case kRowPattern:
    case kRowImage: return ownResult;
    default: return kDV_SvgOk;
  }
}

// The start handler of a row: creates the record (or not) and adjusts the new stack entry.
// A run takes the style and baseline shift of the span it belongs to (the span's transform is
// the span's own).
void TakeSpanPresentation(SvgElement& run, const SvgElement& span)
{
  run.m_style = span.m_style;
  run.m_style.m_nGiven &= ~(1ull << kDV_SvgBitTransform);
  run.Run().m_dShiftEm = span.Run().m_dShiftEm;
  run.Run().m_shiftLength = span.Run().m_shiftLength;
  run.Run().m_bShiftLength = span.Run().m_bShiftLength;
  run.Run().m_letterSpacing = span.Run().m_letterSpacing;
  run.Run().m_bLetterSpacing = span.Run().m_bLetterSpacing;
  run.Run().m_pOnPath = span.Run().m_pOnPath;
}

// A span of a text (tspan, a link inside a text, the flowed text's paragraphs and spans): a run
// of the text that its character data goes into.
int StartSpan(SvgParseContext::StackEntry& entry, int row, SvgElement* created)
{
  if (!created)
    return kDV_SvgNotHandled;
  if (row == kRowFlowPara || row == kRowFlowDiv)
    created->Run().m_nPositionFlags |= 16;
  // A span inside a span starts from the outer one's style and baseline shift.
  if (const SvgElement* outer = entry.m_pOwnSpan)
    TakeSpanPresentation(*created, *outer);
  created->Run().m_bPreserveSpace = entry.m_bPreserveSpace;
  entry.m_pSpan = created;
  entry.m_pOwnSpan = created;
  return kDV_SvgOk;
}

int StartRow(SvgParseContext& ctx, SvgParseContext::StackEntry& entry, int row, const char** attributes,
             SvgElement*& created)
{
  created = nullptr;
  auto make = [&](SvgElementKind kind, int gradientType = 0) -> SvgElement* {
    created = NewElement(ctx, entry, kind, gradientType);
    return created;
  };
  auto lengths = [&](SvgElement* e, std::initializer_list<const char*> names, const char* def) {
    int i = 0;
    for (const char* name : names)
      GetSvgLengthAttribute(attributes, name, e->m_lengths[i++], def);
  };
  switch (row)
  {
    case kRowA:
      // A link inside a text is a span of it; elsewhere it is not drawn.
      if (!entry.m_pText || entry.m_pText->TextPart().m_bFlowed)
        return kDV_SvgNotHandled;
      return StartSpan(entry, row, make(kDV_SvgKindRun));
    case kRowSwitch:
      if (!make(kDV_SvgKindGroup))
        return kDV_SvgNotHandled;
      created->m_container.m_bSwitch = true;
      entry.m_pCurrent = created;
      return kDV_SvgOk;
    case kRowMarker:
      // A marker drawn where paths refer to it; one without an id, which nothing can refer to,
      // leaves its content to the enclosing element as before.
      if (!FindSvgAttribute(attributes, "id") || !make(kDV_SvgKindMarker))
        return kDV_SvgNotHandled;
      entry.m_pCurrent = created;
      return kDV_SvgOk;
    case kRowSvg:
    case kRowG:
    case kRowDefs:
    case kRowSymbol:
    case kRowClipPath:
    case kRowMask: {
      const SvgElementKind kind = row == kRowSvg        ? kDV_SvgKindSvg
                                  : row == kRowG        ? kDV_SvgKindGroup
                                  : row == kRowDefs     ? kDV_SvgKindDefs
                                  : row == kRowSymbol   ? kDV_SvgKindSymbol
                                  : row == kRowClipPath ? kDV_SvgKindClipPath
                                                        : kDV_SvgKindMask;
      if (!make(kind))
        return kDV_SvgNotHandled;
      entry.m_pCurrent = created;
      return kDV_SvgOk;
    }
    case kRowPath: return make(kDV_SvgKindPath) ? kDV_SvgOk : kDV_SvgNotHandled;
    case kRowLine:
      if (!make(kDV_SvgKindLine))
        return kDV_SvgNotHandled;
      lengths(created, {"x1", "y1", "x2", "y2"}, "0");
      return kDV_SvgOk;
    case kRowRect: {
      if (!make(kDV_SvgKindRect))
        return kDV_SvgNotHandled;
      lengths(created, {"x", "y", "width", "height"}, "0");
      const bool rx = GetSvgLengthAttribute(attributes, "rx", created->m_lengths[4], "0") == kDV_SvgOk;
      const bool ry = GetSvgLengthAttribute(attributes, "ry", created->m_lengths[5], "0") == kDV_SvgOk;
      if (rx && !ry)
      {
        created->m_lengths[5] = created->m_lengths[4];
        created->m_lengths[5].m_nAxis = kDV_SvgAxisVertical;
      }
      else if (ry && !rx)
      {
        created->m_lengths[4] = created->m_lengths[5];
        created->m_lengths[4].m_nAxis = kDV_SvgAxisHorizontal;
      }
      return kDV_SvgOk;
    }
    case kRowCircle:
      if (!make(kDV_SvgKindCircle))
        return kDV_SvgNotHandled;
      lengths(created, {"cx", "cy"}, "0");
      // Without r a circle has no radius (and draws nothing).
      GetSvgLengthAttribute(attributes, "r", created->m_lengths[2], "0");
      created->m_lengths[3] = created->m_lengths[2];
      return created->m_lengths[2].m_dValue < 0 ? kDV_SvgMalformed : kDV_SvgOk;
    case kRowEllipse: {
      if (!make(kDV_SvgKindEllipse))
        return kDV_SvgNotHandled;
      lengths(created, {"cx", "cy"}, "0");
      // A radius that is absent, not a length or negative is auto: the other one; both auto
      // draw nothing.
      bool given[2] = {false, false};
      for (int i = 0; i < 2; ++i)
      {
        CDV_SvgLength& radius = created->m_lengths[2 + i];
        const char* value = FindSvgAttribute(attributes, i == 0 ? "rx" : "ry");
        given[i] = value && radius.Parse(value) == kDV_SvgOk && radius.m_dValue >= 0;
        if (!given[i])
          radius.m_dValue = 0;
      }
      if (given[0] != given[1])
        created->m_lengths[given[0] ? 3 : 2] = created->m_lengths[given[0] ? 2 : 3];
      return kDV_SvgOk;
    }
    case kRowUse: return make(kDV_SvgKindUse) ? kDV_SvgOk : kDV_SvgNotHandled;
    case kRowPolygon:
    case kRowPolyline: {
      const char* points = FindSvgAttribute(attributes, "points");
      if (!points)
        return kDV_SvgMalformed;
      if (!make(kDV_SvgKindPath))
        return kDV_SvgNotHandled;
      const int r = ReadIntoPathLists(created->m_path, [points, row](SvgPathData& path) {
        const int read = ParseSvgPoints(path, points);
        if (read == kDV_SvgOk && row == kRowPolygon)
          CloseSvgPath(path);
        return read;
      });
      // Points that do not read to the end (an odd count, a stray character) draw nothing.
      if (r != kDV_SvgOk)
        created->m_path = SvgPathLists();
      return r;
    }
    case kRowText:
    case kRowFlowRoot:
      if (!make(kDV_SvgKindText))
        return kDV_SvgNotHandled;
      created->TextPart().m_bFlowed = row == kRowFlowRoot;
      entry.m_pCurrent = created;
      entry.m_pText = created;
      entry.m_pRun = nullptr;
      entry.m_pSpan = nullptr;
      return kDV_SvgOk;
    case kRowFlowLine: {
      // A line break of flowed text: a run of its own, the text after it in the next run.
      if (!entry.m_pText || !entry.m_pText->TextPart().m_bFlowed || ctx.m_stack.size() < 2)
        return kDV_SvgNotHandled;
      SvgElement* run = make(kDV_SvgKindRun);
      if (!run)
        return kDV_SvgNotHandled;
      if (entry.m_pOwnSpan)
        TakeSpanPresentation(*run, *entry.m_pOwnSpan);
      run->Run().m_text = "\n";
      ctx.m_stack[ctx.m_stack.size() - 2].m_pSpan = nullptr;
      return kDV_SvgOk;
    }
    case kRowFlowRegion:
    case kRowFlowRegionExclude:
      // Its shapes join the flowed text as its region (or what it keeps out of it).
      if (!entry.m_pText || !entry.m_pText->TextPart().m_bFlowed)
        return kDV_SvgNotHandled;
      if (row == kRowFlowRegionExclude)
        entry.m_bFlowExclude = true;
      else if (entry.m_pText->TextPart().m_nFlowRegions < SvgContainer::kFlowExclusion - 1)
        entry.m_nFlowRegion = ++entry.m_pText->TextPart().m_nFlowRegions;
      return kDV_SvgNotHandled;
    case kRowImage: return make(kDV_SvgKindImage) ? kDV_SvgOk : kDV_SvgNotHandled;
    case kRowLinear:
    case kRowRadial:
      if (!make(kDV_SvgKindGradient, row == kRowRadial ? 1 : 0))
        return kDV_SvgNotHandled;
      entry.m_pCurrent = created;
      return kDV_SvgOk;
    case kRowStop: return AddStop(entry, attributes);
    case kRowPattern: {
      if (!make(kDV_SvgKindPattern))
        return kDV_SvgNotHandled;
      auto content = std::make_unique<SvgElement>();
      content->m_nKind = kDV_SvgKindGroup;
      content->m_pParent = created;
      content->m_pContext = &ctx;
      content->m_style.m_pContext = &ctx;
      created->Pattern().m_pContent = std::move(content);
      entry.m_pCurrent = created->Pattern().m_pContent.get();
      return kDV_SvgOk;
    }
    case kRowStyle: {
      if (!make(kDV_SvgKindStyle))
        return kDV_SvgNotHandled;
      entry.m_pCurrent = created;
      const char* type = FindSvgAttribute(attributes, "type");
      if (!type || std::strcmp(type, "text/css") == 0)
      {
        ctx.m_reader.m_nStyleTextMode = kDV_SvgStyleTextElement;
        ctx.m_pTextSheet->BeginText(kDV_SvgSaxStyleTextCapacity);
      }
      return kDV_SvgOk;
    }
    case kRowTspan:
    case kRowFlowPara:
    case kRowFlowDiv:
    case kRowFlowSpan:
      if (!entry.m_pText)
        return kDV_SvgMalformed;
      return StartSpan(entry, row, make(kDV_SvgKindRun));
    case kRowTref:
      if (!entry.m_pText || entry.m_pText->TextPart().m_bFlowed)
        return kDV_SvgNotHandled;
      return StartSpan(entry, row, make(kDV_SvgKindRun));
    case kRowTextPath:
      // Only a text's own path is followed: one inside a flowed text or another path is not.
      if (!entry.m_pText || entry.m_pText->TextPart().m_bFlowed ||
          (entry.m_pOwnSpan && entry.m_pOwnSpan->Run().m_pOnPath))
        return kDV_SvgNotHandled;
      return StartSpan(entry, row, make(kDV_SvgKindRun));
    default: return kDV_SvgNotHandled;
  }
}

// ---------------------------------------------------------------- Expat handlers

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";

// Takes the element's namespace declarations into scope and answers its name in the SVG
// namespace: the name itself without a prefix (unless the default namespace is another one; a
// document that declares none reads as SVG), the part after a prefix bound to SVG; null for an
// element of another namespace.
const char* EnterNamespaces(SvgParseContext& ctx, const char* name, const char** attributes)
{
  ctx.m_namespaceMarks.push_back(ctx.m_namespaces.size());
  for (int i = 0; attributes && attributes[i]; i += 2)
  {
    const char* a = attributes[i];
    if (std::strncmp(a, "xmlns", 5) == 0 && (a[5] == '\0' || a[5] == ':'))
      ctx.m_namespaces.emplace_back(a[5] ? a + 6 : "", attributes[i + 1]);
  }
  const char* colon = std::strchr(name, ':');
  const std::string prefix = colon ? std::string(name, colon) : std::string();
  const std::string* uri = nullptr;
  for (auto it = ctx.m_namespaces.rbegin(); it != ctx.m_namespaces.rend() && !uri; ++it)
    if (it->first == prefix)
      uri = &it->second;
  if (!colon)
    return !uri || uri->empty() || *uri == kSvgNamespace ? name : nullptr;
  return uri && *uri == kSvgNamespace ? colon + 1 : nullptr;
}

void LeaveNamespaces(SvgParseContext& ctx)
{
  if (ctx.m_namespaceMarks.empty())
    return;
  ctx.m_namespaces.resize(ctx.m_namespaceMarks.back());
  ctx.m_namespaceMarks.pop_back();
}

// Appends character data to the text of a run as renderers take white space: under
// xml:space="preserve" every tab and line feed is a space and every space is kept; otherwise line
// feeds go, tabs and carriage returns are spaces, a space after a space goes (also across the
// pieces the XML reader delivers), and so do the spaces that begin the character data of an
// element before any child element of it (`leading`). The spaces that end it after the last child
// element go when the element ends (TrimCharacterDataEnd).
void AppendCharacterData(std::string& out, size_t nodeStart, const char* text, int length, bool preserve, bool leading)
{
  for (int i = 0; i < length; ++i)
  {
    const char c = text[i];
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (preserve)
    {
      out.push_back(space ? ' ' : c);
      continue;
    }
    if (c == '\n')
      continue;
    if (space && ((leading && out.size() == nodeStart) || (out.size() > nodeStart && out.back() == ' ')))
      continue;
    out.push_back(space ? ' ' : c);
  }
}

// The character data an element ends with, after its last child element, loses its spaces at
// the end.
void TrimCharacterDataEnd(SvgParseContext& ctx)
{
  SvgElement* run = ctx.m_pCharsRun;
  if (!ctx.m_bCharacterRunOpen || !run || ctx.m_bCharsPreserved)
    return;
  std::string& text = run->Run().m_text;
  while (text.size() > ctx.m_nCharsStart && text.back() == ' ')
    text.pop_back();
}

void SvgStartElementHandler(void* userData, const char* name, const char** attributes)
{
  CDV_SvgSaxContext* reader = static_cast<CDV_SvgSaxContext*>(userData);
  SvgParseContext& ctx = *Context(userData);
  const char* local = EnterNamespaces(ctx, name, attributes);
  reader->SetElementName(local ? local : name);
  ctx.m_bCharacterRunOpen = false;
  // The character data after this element is no longer at its parent's start.
  if (reader->m_nSkipDepth == 0 && !ctx.m_stack.empty())
    ctx.m_stack.back().m_bHadElement = true;
  if (reader->m_nSkipDepth != 0)
  {
    ++reader->m_nSkipDepth;
    return;
  }
  int row = -1;
  for (int i = 0; local && i < kRowCount; ++i)
    if (std::strcmp(local, kRowNames[i]) == 0)
    {
      row = i;
      break;
    }
  // Filter effects are left out of the import: counted for the user.
  if (row >= 0)
  {
    std::string buffer;
    const char* filter = FindTextProperty(attributes, "filter", buffer);
    if (filter && std::strcmp(filter, "none") != 0 && *filter)
      ++ctx.m_nFilters;
  }
  SvgParseContext::StackEntry entry{row, nullptr, nullptr, nullptr, nullptr};
  if (!ctx.m_stack.empty())
  {
    const SvgParseContext::StackEntry& previous = ctx.m_stack.back();
    entry.m_pCurrent = previous.m_pCurrent;
    entry.m_pText = previous.m_pText;
    entry.m_pRun = previous.m_pRun;
    entry.m_pSpan = previous.m_pSpan;
    entry.m_pOwnSpan = previous.m_pOwnSpan;
    entry.m_bPreserveSpace = previous.m_bPreserveSpace;
    entry.m_nFlowRegion = previous.m_nFlowRegion;
    entry.m_bFlowExclude = previous.m_bFlowExclude;
  }
  if (const char* space = FindSvgAttribute(attributes, "xml:space"))
    entry.m_bPreserveSpace = std::strcmp(space, "preserve") == 0;
  // Elements nested too deeply are skipped with all they hold, and so are unknown elements
  // outside the drawing or inside a text. Other unknown elements are not drawn, but what they
  // hold can be referred to: they become records that are never shown.
  if (ctx.m_stack.size() >= static_cast<size_t>(kDV_SvgMaxElementDepth) ||
      (row < 0 && (!entry.m_pCurrent || entry.m_pText)))
  {
    reader->m_nSkipDepth = 1;
    return;
  }
  if (row < 0)
  {
    SvgElement* hidden = NewElement(ctx, entry, kDV_SvgKindDefs);
    if (!hidden)
    {
      reader->m_nSkipDepth = 1;
      return;
    }
    hidden->m_style.ClearGiven(kDV_SvgBitDisplay);
    entry.m_pCurrent = hidden;
    ctx.m_stack.push_back(entry);
    return;
  }
  ctx.m_stack.push_back(entry);
  SvgElement* created = nullptr;
  const int result = StartRow(ctx, ctx.m_stack.back(), row, attributes, created);
  // A path that is not followed is skipped with what it holds.
  if (row == kRowTextPath && (result != kDV_SvgOk || !created))
  {
    ctx.m_stack.pop_back();
    reader->m_nSkipDepth = 1;
    return;
  }
  // Element errors stay with the element: they never stop the reading.
  if (result != kDV_SvgOk || !created)
    return;
  if (ProcessCommonAttributes(ctx, *created, row, attributes) != kDV_SvgOk)
    return;
  if (created->HasId())
    ctx.EnterId(created);
}

void SvgEndElementHandler(void* userData, const char*)
{
  CDV_SvgSaxContext* reader = static_cast<CDV_SvgSaxContext*>(userData);
  SvgParseContext& ctx = *Context(userData);
  LeaveNamespaces(ctx);
  if (reader->m_nSkipDepth != 0)
  {
    ctx.m_bCharacterRunOpen = false;
    --reader->m_nSkipDepth;
    return;
  }
  TrimCharacterDataEnd(ctx);
  ctx.m_bCharacterRunOpen = false;
  if (reader->m_nStyleTextMode == kDV_SvgStyleTextElement)
  {
    ctx.m_pTextSheet->ParseText();
    reader->m_nStyleTextMode = kDV_SvgStyleTextNone;
  }
  if (!ctx.m_stack.empty())
  {
    const SvgElement* closed = ctx.m_stack.back().m_pOwnSpan;
    ctx.m_stack.pop_back();
    // The character data of the enclosing span after a nested one comes after it, in a run of
    // the enclosing span's style.
    if (!ctx.m_stack.empty() && closed && ctx.m_stack.back().m_pOwnSpan != closed)
      ctx.m_stack.back().m_pSpan = nullptr;
  }
}

void SvgCharacterDataHandler(void* userData, const char* text, int length)
{
  CDV_SvgSaxContext* reader = static_cast<CDV_SvgSaxContext*>(userData);
  SvgParseContext& ctx = *Context(userData);
  if (length <= 0)
    return;
  const bool preserve = !ctx.m_stack.empty() && ctx.m_stack.back().m_bPreserveSpace;
  if (reader->m_nStyleTextMode != kDV_SvgStyleTextNone)
  {
    // Style sheets: runs of spaces and tabs are one space, line feeds go.
    std::string copy;
    copy.reserve(static_cast<size_t>(length));
    AppendCharacterData(copy, 0, text, length, preserve, false);
    if (reader->m_nStyleTextMode == kDV_SvgStyleTextElement)
      ctx.m_pTextSheet->AppendText(copy.data(), copy.size());
    else if (reader->m_nStyleTextMode == kDV_SvgStyleTextCdata && reader->m_pCdataStyleSheet)
      reader->m_pCdataStyleSheet->AppendText(copy.data(), copy.size());
  }
  if (reader->m_nSkipDepth != 0 || ctx.m_stack.empty())
    return;
  SvgParseContext::StackEntry& entry = ctx.m_stack.back();
  // The first piece of the element's character data since its last child element (or its start).
  const bool opens = !ctx.m_bCharacterRunOpen;
  ctx.m_bCharacterRunOpen = true;
  SvgElement* run = nullptr;
  if (entry.m_nRow == kRowText || entry.m_nRow == kRowFlowRoot)
  {
    // Character data the XML reader delivers in pieces (entities, buffer ends) is one run, made
    // when the first of them leaves some text.
    run = !opens && ctx.m_pCharsRun && ctx.m_pCharsRun == entry.m_pRun ? entry.m_pRun : nullptr;
    if (!run)
    {
      std::string first;
      AppendCharacterData(first, 0, text, length, preserve, !entry.m_bHadElement);
      if (opens)
        ctx.m_pCharsRun = nullptr;
      if (first.empty())
        return;
      run = NewElement(ctx, entry, kDV_SvgKindRun);
      if (!run)
        return;
      run->Run().m_bPreserveSpace = preserve;
      run->Run().m_text = std::move(first);
      entry.m_pRun = run;
      ctx.m_pCharsRun = run;
      ctx.m_nCharsStart = 0;
      ctx.m_bCharsPreserved = preserve;
      return;
    }
  }
  else if (entry.m_nRow == kRowTspan || entry.m_nRow == kRowFlowPara || entry.m_nRow == kRowFlowDiv ||
           entry.m_nRow == kRowFlowSpan || entry.m_nRow == kRowTextPath || (entry.m_nRow == kRowA && entry.m_pOwnSpan))
  {
    // After a nested span the span's text goes on in a run of the span's style (in flowed text
    // too: it had gone into the text's first run).
    if (!entry.m_pSpan && entry.m_pOwnSpan && entry.m_pText)
    {
      const SvgElement* own = entry.m_pOwnSpan;
      SvgElement* next = NewElement(ctx, entry, kDV_SvgKindRun);
      if (!next)
        return;
      TakeSpanPresentation(*next, *own);
      next->Run().m_bPreserveSpace = preserve;
      entry.m_pSpan = next;
    }
    run = entry.m_pSpan ? entry.m_pSpan : entry.m_pRun;
  }
  if (!run || run->Run().m_text.size() >= (1u << 24))
    return;
  std::string& out = run->Run().m_text;
  if (opens || ctx.m_pCharsRun != run)
  {
    ctx.m_pCharsRun = run;
    ctx.m_nCharsStart = out.size();
    ctx.m_bCharsPreserved = preserve;
  }
  AppendCharacterData(out, ctx.m_nCharsStart, text, length, preserve, !entry.m_bHadElement);
}

CDV_SvgSaxStyleSheet* NewCdataSheet()
{
  return new CDV_VrimSvgStyleSheet;
}

// Three namespace declarations some drawing programs write with entity references.
void PatchNamespaces(char* bytes, size_t length)
{
  static const char* const kDeclarations[] = {"xmlns:x=\"&ns_extend;\"", "xmlns:i=\"&ns_ai;\"",
                                              "xmlns:graph=\"&ns_graphs;\""};
  for (const char* declaration : kDeclarations)
  {
    const size_t n = std::strlen(declaration);
    for (size_t i = 0; i + n <= length; ++i)
      if (std::memcmp(bytes + i, declaration, n) == 0)
        bytes[i + std::strchr(declaration, '&') - declaration] = '1';
  }
}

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

class ReaderSession
{
public:
  explicit ReaderSession(SvgParseContext& ctx) : m_ctx(ctx)
  {
    CDV_SvgSaxContext& r = ctx.m_reader;
    r.Init(&ctx);
    // The reader's own text sheet is replaced by the context's.
    delete r.m_pElementStyleSheet;
    r.m_pElementStyleSheet = ctx.m_pTextSheet.get();
    r.m_hooks.m_pStartElement = SvgStartElementHandler;
    r.m_hooks.m_pEndElement = SvgEndElementHandler;
    r.m_hooks.m_pCharacterData = SvgCharacterDataHandler;
    r.m_hooks.m_pNewCdataStyleSheet = NewCdataSheet;
    // The reader holds the parser to its bound on entity expansion (LimitSvgEntityExpansion).
    r.Begin();
  }
  ~ReaderSession()
  {
    CDV_SvgSaxContext& r = m_ctx.m_reader;
    if (r.m_pParser)
      r.Finish();
    m_ctx.m_nReadStatus = r.m_nStatus;
    // The CDATA sheet outlives the reading; the text sheet belongs to the context.
    m_ctx.m_pCdataSheetOwned.reset(r.m_pCdataStyleSheet);
    m_ctx.m_pCdataSheet = static_cast<CDV_VrimSvgStyleSheet*>(r.m_pCdataStyleSheet);
    r.m_pCdataStyleSheet = nullptr;
    r.m_pElementStyleSheet = nullptr;
    r.Release();
    m_ctx.m_stack.clear();
  }
  CDV_SvgSaxContext& Reader() { return m_ctx.m_reader; }

private:
  SvgParseContext& m_ctx;
};

}  // namespace

// ---------------------------------------------------------------- context

SvgParseContext::SvgParseContext(CDV_SvgParser* parser)
    : m_pParser(parser), m_pTextSheet(std::make_unique<SvgCssSheet>()), m_reader()
{
}

SvgParseContext::~SvgParseContext()
{
  DestroySvgTree(std::move(m_pRoot));
}

SvgElement* SvgParseContext::FindElement(std::string_view id) const
{
  const CDV_SvgIdEntry* entry = m_ids.Find(id);
  return entry ? entry->second : nullptr;
}

CDV_SvgIdEntry* SvgParseContext::InternId(const char* id)
{
  return m_ids.Intern(id);
}

CDV_VrimSvgStyleSheet* SvgParseContext::GetCdataSheet() const
{
  if (m_reader.m_pCdataStyleSheet)
    return static_cast<CDV_VrimSvgStyleSheet*>(m_reader.m_pCdataStyleSheet);
  return m_pCdataSheet;
}

void SvgParseContext::EnterId(SvgElement* element)
{
  // The first element with an id keeps it.
  if (!element->m_pId->second)
    element->m_pId->second = element;
}

void SvgParseContext::ForgetId(const SvgElement* element)
{
  if (element->HasId() && element->m_pId->second == element)
    element->m_pId->second = nullptr;
}

// ---------------------------------------------------------------- parser

CDV_SvgParser::CDV_SvgParser() = default;
CDV_SvgParser::~CDV_SvgParser() = default;

SvgElement* CDV_SvgParser::FindElement(const SvgParseContext* context, std::string_view id)
{
  return context ? context->FindElement(id) : nullptr;
}

bool CDV_SvgParser::ReadFileInto(SvgParseContext& context, const std::string& path)
{
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
  {
    ::close(fd);
    return false;
  }
  // zlib reads gzip-compressed and plain files alike.
  gzFile in = gzdopen(fd, "rb");
  if (!in)
  {
    ::close(fd);
    return false;
  }
  {
    ReaderSession session(context);
    std::vector<char> chunk(kDV_SvgSaxChunkSize);
    bool first = true;
    // A stopped import reads no more of the file.
    while (!IsWorkCancelled())
    {
      const int n = gzread(in, chunk.data(), static_cast<unsigned>(chunk.size()));
      if (n <= 0)
        break;
      if (first)
        PatchNamespaces(chunk.data(), static_cast<size_t>(n));
      first = false;
      if (session.Reader().Feed(chunk.data(), n) != kDV_SvgOk)
        break;
    }
  }
  gzclose(in);
  return true;
}

void CDV_SvgParser::ReadMemoryInto(SvgParseContext& context, const char* data, size_t length)
{
  ReaderSession session(context);
  if (length > kDV_SvgSaxMaxInputBytes)
    return;
  session.Reader().Feed(data, static_cast<int32_t>(length));
}

bool CDV_SvgParser::ParseFile(const std::string& path)
{
  m_filePath = path;
  m_pContext.reset();
  m_nCopyBudget = kDV_SvgMaxUseCopies;
  m_nElementBudget = kDV_SvgMaxElements;
  m_nPixelBudget = kDV_SvgMaxTotalPixels;
  auto context = std::make_unique<SvgParseContext>(this);
  context->m_pSecondPass = std::make_unique<SvgParseContext>(this);
  context->m_bHasSecondPass = true;
  context->m_sourcePath = path;
  const size_t slash = path.find_last_of('/');
  context->m_folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  m_pContext = std::move(context);
  m_bEntityBomb = false;
  if (!ReadFileInto(*m_pContext, path))
  {
    m_pContext.reset();
    return false;
  }
  // A file whose entities expand without end is refused whole: a part of it is no drawing.
  if (m_pContext->m_nReadStatus == kDV_SvgSaxEntityBomb)
  {
    m_bEntityBomb = true;
    m_pContext.reset();
    return false;
  }
  StartWalk();
  return true;
}

bool CDV_SvgParser::CheckFile(const std::string& path)
{
  m_pContext.reset();
  m_nCopyBudget = kDV_SvgMaxUseCopies;
  m_nElementBudget = kDV_SvgMaxElements;
  m_nPixelBudget = kDV_SvgMaxTotalPixels;
  auto context = std::make_unique<SvgParseContext>(this);
  context->m_sourcePath = path;
  context->m_folder.clear();  // nothing is decoded: pictures are not read
  return ReadFileInto(*context, path);
}

bool CDV_SvgParser::ParseMemory(const char* data, size_t length)
{
  m_pContext.reset();
  if (!data)
    return false;
  m_nCopyBudget = kDV_SvgMaxUseCopies;
  m_nElementBudget = kDV_SvgMaxElements;
  m_nPixelBudget = kDV_SvgMaxTotalPixels;
  m_pContext = std::make_unique<SvgParseContext>(this);
  m_pContext->m_pSecondPass = std::make_unique<SvgParseContext>(this);
  m_pContext->m_bHasSecondPass = true;
  m_pContext->m_pBuffer = data;
  m_pContext->m_nBufferLength = length;
  m_pContext->m_folder.clear();  // text held in memory has no folder: no picture files
  m_bEntityBomb = false;
  ReadMemoryInto(*m_pContext, data, length);
  m_pContext->m_pBuffer = nullptr;
  if (m_pContext->m_nReadStatus == kDV_SvgSaxEntityBomb)
  {
    m_bEntityBomb = true;
    m_pContext.reset();
    return false;
  }
  StartWalk();
  return true;
}

void CDV_SvgParser::StartWalk()
{
  m_bWalking = true;
  if (m_pContext && m_pContext->m_pRoot)
    WalkElement(*m_pContext->m_pRoot);
}

bool CDV_SvgParser::GetRootViewBox(double viewBox[4], uint8_t& align) const
{
  const SvgElement* root = GetRoot();
  if (!root)
    return false;
  for (int i = 0; i < 4; ++i)
    viewBox[i] = root->m_container.m_viewBox[i];
  align = root->m_container.m_nAlign;
  return true;
}

void CDV_SvgParser::GetRootSize(CDV_SvgLength& width, CDV_SvgLength& height) const
{
  if (const SvgElement* root = GetRoot())
  {
    width = root->m_container.m_width;
    height = root->m_container.m_height;
    return;
  }
  width = CDV_SvgLength{0.0, kDV_SvgUnitPx, kDV_SvgAxisNone};
  height = width;
}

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
  // The pieces of text a run shows: its own, or a tref's, the characters of each run of the text
  // it refers to (each laid out on its own, as renderers lay them out).
  std::vector<const std::string*> pieces;
  for (auto& run : text.TextPart().m_runs)
  {
    if (run->m_nKind != kDV_SvgKindRun)
      continue;
    pieces.clear();
    if (!run->Run().m_tref.empty())
    {
      const SvgElement* source = FindElement(text.m_pContext, run->Run().m_tref);
      if (source && source->m_nKind == kDV_SvgKindText && source != &text)
        for (const auto& part : source->TextPart().m_runs)
          if (part && part->m_nKind == kDV_SvgKindRun && part->Run().m_tref.empty() && !part->Run().m_text.empty())
            pieces.push_back(&part->Run().m_text);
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
    placement.preserveSpaces = run->Run().m_bPreserveSpace;
    placement.vertical = text.TextPart().m_bVertical && !text.TextPart().m_bFlowed;
    placement.shiftEm = run->Run().m_dShiftEm;
    placement.shiftLength = run->Run().m_bShiftLength ? &run->Run().m_shiftLength : nullptr;
    placement.runPositions = run->Run().m_positions.IsEmpty() ? nullptr : &run->Run().m_positions;
    placement.textPositions = text.TextPart().m_positions.IsEmpty() ? nullptr : &text.TextPart().m_positions;
    placement.letterSpacing = run->Run().m_bLetterSpacing        ? &run->Run().m_letterSpacing
                              : text.TextPart().m_bLetterSpacing ? &text.TextPart().m_letterSpacing
                                                                 : nullptr;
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
