// The attributes of one element read into its record: the records each element kind makes and
// their defaults, the element's own attributes (gradients, stops, use, text positions and
// shifts, path data and points, viewports, patterns, pictures, markers), the conditional
// attributes, and the attributes every element shares.
#include "import/svg/internal/CDV_SvgElementAttributes.h"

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

using namespace svgread;

namespace {

void InitLength(CDV_SvgLength& length, const char* text, int axis)
{
  length.Parse(text);
  length.m_nAxis = axis;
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

// Whether the text is a number or a percentage, spaces around it allowed.
bool IsOffsetNumber(const char* text)
{
  double v = 0;
  const char* end = text;
  while (std::isspace(static_cast<unsigned char>(*text)))
    ++text;
  if (!ReadSvgNumber(text, v, &end))
    return false;
  if (*end == '%')
    ++end;
  while (std::isspace(static_cast<unsigned char>(*end)))
    ++end;
  return *end == '\0';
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
  // A value that does not read counts as none given: the gradient keeps the default (or what it
  // inherits), as renderers draw it.
  if (ReadUnitsKeyword(FindSvgAttribute(attributes, "gradientUnits"), g.m_nUnits, 1, inherited) != kDV_SvgOk)
    ReadUnitsKeyword(nullptr, g.m_nUnits, 1, inherited);
  if (const char* t = FindSvgAttribute(attributes, "gradientTransform"))
    ParseSvgTransform(t, g.m_matrix);
  else if (!inherited)
    g.m_matrix = CDV_SvgMatrix();
  const char* spread = FindSvgAttribute(attributes, "spreadMethod");
  if (spread && std::strcmp(spread, "pad") == 0)
    g.m_nSpread = 0;
  else if (spread && std::strcmp(spread, "reflect") == 0)
    g.m_nSpread = 2;
  else if (spread && std::strcmp(spread, "repeat") == 0)
    g.m_nSpread = 1;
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

}  // namespace

namespace svgread {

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

// Creates a record of `kind` and attaches it to the entry's current element (or its text).
SvgElement* NewElement(SvgParseContext& ctx, SvgParseContext::StackEntry& entry, SvgElementKind kind, int gradientType)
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
  // A stop whose offset is no number (or percentage) is no stop: renderers leave it out.
  const char* offset = FindSvgAttribute(attributes, "offset");
  if (offset && !IsOffsetNumber(offset))
    return kDV_SvgNotHandled;
  stop.m_dOffset = ReadOffsetNumber(offset, 0.0);
  if (gradient->Gradient().m_stops.size() < 65536)
    gradient->Gradient().m_stops.push_back(stop);
  return kDV_SvgNotHandled;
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

}  // namespace svgread
