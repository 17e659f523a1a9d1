/*
 * Turns style properties, from whatever source, into fields and given bits of an SvgStyleRecord,
 * and parses style sheet text into rules. Initial values, presentation attributes, declarations
 * and postponed references all end in ApplyProperty, which picks the reader by the property's
 * index in kPropertyNames. SvgCssSheet collects text, ParseText cuts it into rules, and
 * ApplySvgElementStyle asks for the matching ones and applies them in cascade order, where a later
 * value overwrites an earlier one. A url(#id) whose element has not been read waits in the record
 * until ResolveSvgLateReferences applies it again.
 */
#include "CDV_SvgStyle.h"

#include "CDV_SvgAttributes.h"
#include "CDV_SvgParser.h"
#include "document/CDV_VrimSvgStyleSheet.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <strings.h>
#include <iterator>
#include <string>

namespace {

// clang-format off
const char* const kPropertyNames[kDV_SvgStylePropertyCount] = {
    "clip-path",        "color",           "display",          "fill-opacity",  "fill",
    "fill-rule",        "font-family",     "font-size",        "font-style",    "font-weight",
    "mask",             "opacity",         "stroke-dasharray", "stroke-dashoffset",
    "stroke-linecap",   "stroke-linejoin", "stroke-miterlimit", "stroke-opacity", "stroke",
    "stroke-width",     "text-anchor",     "visibility",       "stop-opacity",  "stop-color",
    "marker-start",     "marker-mid",      "marker-end",       "marker",        "clip-rule",
    "font",             "font-variant",    "text-decoration",  "transform"};

// Parallel to kPropertyNames: entry i is the initial value of property i, so a property added to
// one table needs its place in the other. The "inherit" of font and transform makes their readers
// leave the record as it is, so the font shorthand does not undo the single font properties set
// before it.
const char* const kInitialValues[kDV_SvgStylePropertyCount] = {
    "none", "black", "inline", "1.0", "black", "nonzero", "sans-serif", "12.0", "normal", "normal",
    "none", "1.0", "none", "0.0", "butt", "miter", "4.0", "1.0", "none", "1.0", "start", "visible",
    "1.0", "#ffffff", "none", "none", "none", "none", "nonzero", "inherit", "normal", "none", "inherit"};
// clang-format on

// The transform property, the last: its attribute is the element's own, not a presentation
// attribute.
constexpr int kTransformProperty = 32;

// A keyword among `names` gives its code (codes[i]); otherwise -1.
int Keyword(const char* value, std::initializer_list<std::pair<const char*, int>> names)
{
  // The comparison is exact, case included, so "Bold" does not match "bold".
  for (const auto& n : names)
    if (std::strcmp(value, n.first) == 0)
      return n.second;
  return -1;
}

int SetKeyword(int& field, SvgStyleRecord& style, int bit, const char* value,
               std::initializer_list<std::pair<const char*, int>> names)
{
  // inherit keeps what the element inherits.
  if (std::strcmp(value, "inherit") == 0)
    return kDV_SvgOk;
  // An unknown keyword leaves both the field and its given bit alone, so an earlier or inherited
  // value stays in force.
  const int code = Keyword(value, names);
  if (code < 0)
    return kDV_SvgMalformed;
  field = code;
  style.SetGiven(bit);
  return kDV_SvgOk;
}

int ReadOpacity(const char* value, double& out)
{
  // The number is read into a local and stored only on success, so a malformed value does not
  // disturb the field. "50%" is stored as 0.5, the same as "0.5".
  double v = 0;
  const char* end = value;
  if (!ReadSvgNumber(value, v, &end))
    return kDV_SvgMalformed;
  if (*end == '%')
    v /= 100.0;
  out = v;
  return kDV_SvgOk;
}

int SetOpacity(double& field, SvgStyleRecord& style, int bit, const char* value)
{
  const int r = ReadOpacity(value, field);
  if (r == kDV_SvgOk)
    style.SetGiven(bit);
  return r;
}

int SetLength(CDV_SvgLength& field, SvgStyleRecord& style, int bit, const char* value)
{
  const int r = field.Parse(value, kDV_SvgUnitPx);
  if (r == kDV_SvgOk)
    style.SetGiven(bit);
  return r;
}

// url(#id) naming an element of `kind` in the record's context.
int SetReference(const SvgElement*& field, SvgStyleRecord& style, int bit, const char* value, int kind)
{
  if (std::strcmp(value, "inherit") == 0)
    return kDV_SvgOk;
  // "none" counts as a given value: it sets the bit with a null pointer, which tells it apart from
  // a property that was not mentioned at all.
  if (std::strcmp(value, "none") == 0)
  {
    field = nullptr;
    style.SetGiven(bit);
    return kDV_SvgOk;
  }
  // A value of another form is passed over without an error, and the field keeps what it had.
  if (std::strncmp(value, "url(#", 5) != 0)
    return kDV_SvgOk;
  const char* close = std::strchr(value, ')');
  if (!close)
    return kDV_SvgOk;
  // The 5 is the length of "url(#": for "url(#clip1)" the bracket is at 10, so the id is the 5
  // characters from position 5, "clip1".
  const std::string id(value + 5, static_cast<size_t>(close - value - 5));
  const SvgElement* e = style.m_pContext ? style.m_pContext->FindElement(id) : nullptr;
  // An element not read yet is looked for again when the element is walked.
  if (!e && style.m_pLateReferences)
    return kDV_SvgOk;
  // The kind must fit too: a clip-path that names a mask is a bad reference, and the old pointer
  // stays.
  if (!e || e->m_nKind != kind)
    return kDV_SvgBadReference;
  field = e;
  style.SetGiven(bit);
  return kDV_SvgOk;
}

int SetFontWeight(SvgStyleRecord& style, const char* value)
{
  // A relative weight can be worked out at once only against a number already in the record.
  // Otherwise the steps are collected and m_nFontWeight is set to 0, which marks the weight as
  // still to be worked out from the inherited one.
  const bool bolder = std::strcmp(value, "bolder") == 0;
  if (bolder || std::strcmp(value, "lighter") == 0)
  {
    // One step from a weight the record holds (a span inside a span starts from the outer
    // one's); else a step from the inherited weight, which the reader of the tree knows.
    if (style.IsGiven(kDV_SvgBitFontWeight) && style.m_nFontWeight > 0)
      style.m_nFontWeight = SvgRelativeFontWeight(style.m_nFontWeight, bolder);
    else
    {
      // Steps are kept only while they belong to a weight given in this record; if none is given,
      // what the fields hold is left over and the count starts again.
      if (!style.IsGiven(kDV_SvgBitFontWeight))
      {
        style.m_nFontWeightSteps = 0;
        style.m_nFontWeightStepCount = 0;
      }
      // Step i sits in bit i, 1 for bolder and 0 for lighter. "bolder" followed by "lighter" gives
      // bits 01 and a count of 2; the count is needed because a lighter step leaves no set bit.
      // Steps beyond the maximum are dropped.
      if (style.m_nFontWeightStepCount < kDV_SvgMaxFontWeightSteps)
        style.m_nFontWeightSteps |= (bolder ? 1u : 0u) << style.m_nFontWeightStepCount++;
      style.m_nFontWeight = 0;
    }
    style.SetGiven(kDV_SvgBitFontWeight);
    return kDV_SvgOk;
  }
  long weight;
  if (std::strcmp(value, "inherit") == 0)
    return kDV_SvgOk;
  if (std::strcmp(value, "normal") == 0)
    weight = 400;
  else if (std::strcmp(value, "bold") == 0)
    weight = 700;
  else
  {
    // A whole number from 1 to 1000; anything else is no weight, and the inherited one stays.
    double v = 0;
    const char* end = value;
    if (!ReadSvgNumber(value, v, &end) || *end || v != std::floor(v) || v < 1 || v > 1000)
      return kDV_SvgMalformed;
    // Accepted numbers are brought into 100 to 900: 50 becomes 100 and 950 becomes 900, while 450
    // stays 450.
    weight = std::clamp(static_cast<long>(v), 100L, 900L);
  }
  // An absolute weight ends any pending relative one, so the collected steps must be cleared with
  // it.
  style.m_nFontWeight = static_cast<int>(weight);
  style.m_nFontWeightSteps = 0;
  style.m_nFontWeightStepCount = 0;
  style.SetGiven(kDV_SvgBitFontWeight);
  return kDV_SvgOk;
}

// font-size: a length, or a keyword: larger and smaller are 1.2 times the inherited size and its
// 1.2th part, the absolute sizes steps of 1.2 about medium, 12 points.
int SetFontSize(SvgStyleRecord& style, const char* value)
{
  // The order matters: the place in this list, less 3, is the power of 1.2. "medium" is at 3 and
  // gives 12 pt, "x-large" at 5 gives 12 * 1.44 = 17.28 pt, and "small" at 2 gives 10 pt.
  static const char* const kAbsolute[] = {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"};
  // Everything is read into this local first, so a size that does not parse leaves the record's
  // size and bit unchanged. The relative keywords become percentages, which leaves the inherited
  // size out of this function.
  CDV_SvgLength size;
  if (std::strcmp(value, "larger") == 0)
    size.Set(120.0, kDV_SvgUnitPercent, kDV_SvgAxisNone);
  else if (std::strcmp(value, "smaller") == 0)
    size.Set(100.0 / 1.2, kDV_SvgUnitPercent, kDV_SvgAxisNone);
  else
  {
    const auto found = std::find_if(std::begin(kAbsolute), std::end(kAbsolute),
                                    [value](const char* name) { return std::strcmp(value, name) == 0; });
    if (found != std::end(kAbsolute))
      size.Set(12.0 * std::pow(1.2, static_cast<double>(found - std::begin(kAbsolute)) - 3.0), kDV_SvgUnitPt,
               kDV_SvgAxisNone);
    else if (size.Parse(value, kDV_SvgUnitPx) != kDV_SvgOk)
      return kDV_SvgMalformed;
  }
  style.m_fontSize = size;
  style.SetGiven(kDV_SvgBitFontSize);
  return kDV_SvgOk;
}

int SetDashArray(SvgStyleRecord& style, const char* value)
{
  // The list is replaced, not extended. "none" leaves it empty but still sets the bit, so it
  // overrides an earlier pattern.
  style.m_dashes.clear();
  if (std::strcmp(value, "none") != 0)
  {
    const char* p = value;
    double v = 0;
    // The reader moves p past each number it takes, and the first text that is no number ends the
    // list. The limit of 1024 bounds what one attribute can make the record hold; being even, it
    // does not lead to the doubling below.
    while (ReadSvgNumberList(p, 1, &v) == kDV_SvgOk && style.m_dashes.size() < 1024)
      style.m_dashes.push_back(v);
    if (style.m_dashes.size() % 2 == 1)
    {
      // An odd list is repeated once so that dashes and gaps pair up: "5 3 2" becomes 5 3 2 5 3 2.
      // The count is taken before the loop because the list grows inside it.
      const size_t n = style.m_dashes.size();
      for (size_t i = 0; i < n; ++i)
        style.m_dashes.push_back(style.m_dashes[i]);
    }
  }
  style.SetGiven(kDV_SvgBitDashArray);
  return kDV_SvgOk;
}

// text-decoration: none, or the lines among underline, overline and line-through (blink draws
// nothing of its own).
int SetTextDecoration(SvgStyleRecord& style, const char* value)
{
  if (std::strcmp(value, "inherit") == 0)
    return kDV_SvgOk;
  // The lines are gathered in a local, so one unknown word rejects the whole value and keeps the
  // old decoration. "underline overline" sets both flags; "none" alone stores 0 with the bit set.
  int lines = 0;
  const char* p = value;
  for (;;)
  {
    while (std::isspace(static_cast<unsigned char>(*p)))
      ++p;
    const char* end = p;
    while (*end && !std::isspace(static_cast<unsigned char>(*end)))
      ++end;
    const std::string token(p, end);
    if (token.empty())
      break;
    if (token == "underline")
      lines |= kDV_SvgUnderline;
    else if (token == "overline")
      lines |= kDV_SvgOverline;
    else if (token == "line-through")
      lines |= kDV_SvgLineThrough;
    else if (token != "none" && token != "blink")
      return kDV_SvgMalformed;
    p = end;
  }
  style.m_nTextDecoration = static_cast<int16_t>(lines);
  style.SetGiven(kDV_SvgBitTextDecoration);
  return kDV_SvgOk;
}

// The font shorthand: [style] [variant] [weight] size[/line-height] family. What it leaves out
// goes back to normal; a value it cannot read (a system font, inherit) changes nothing.
const char* SkipSpace(const char* p)
{
  while (std::isspace(static_cast<unsigned char>(*p)))
    ++p;
  return p;
}

int SetFontShorthand(SvgStyleRecord& style, const char* value)
{
  // Each part is read into a local and the record is written only after the family was found, so a
  // shorthand that fails halfway changes nothing. In "italic bold 12px/14px Arial" the loop takes
  // the first two words and stops at "12px/14px"; the size is then 12px, the line height is
  // skipped and the family is "Arial".
  const char* p = value;
  int fontStyle = 0;
  int variant = 0;
  std::string weight = "normal";
  for (;;)
  {
    p = SkipSpace(p);
    const char* end = p;
    while (*end && !std::isspace(static_cast<unsigned char>(*end)))
      ++end;
    const std::string token(p, end);
    if (token.empty())
      return kDV_SvgMalformed;
    // Tested before the size, because both begin with a digit: "700" is a weight, while "12px" or
    // "10.5" falls through to the size and ends the loop.
    const bool numericWeight =
        token.size() == 3 && token[0] >= '1' && token[0] <= '9' && token.compare(1, 2, "00") == 0;
    if (numericWeight || token == "bold" || token == "bolder" || token == "lighter")
      weight = token;
    else if (token == "italic" || token == "oblique")
      fontStyle = token == "italic" ? 1 : 2;
    else if (std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '.')
      break;
    else if (token == "small-caps")
      variant = 1;
    else if (token != "normal")
      return kDV_SvgMalformed;
    // Not reached when the size ends the loop, so p still points at the first character of the
    // size for the reading below.
    p = end;
  }
  // The size, up to a line height after "/".
  const char* sizeEnd = p;
  while (*sizeEnd && *sizeEnd != '/' && !std::isspace(static_cast<unsigned char>(*sizeEnd)))
    ++sizeEnd;
  CDV_SvgLength size;
  if (size.Parse(std::string(p, sizeEnd).c_str()) != kDV_SvgOk)
    return kDV_SvgMalformed;
  p = SkipSpace(sizeEnd);
  // The slash may touch the size or have spaces on either side. The line height itself is passed
  // over, not stored.
  if (*p == '/')
  {
    p = SkipSpace(p + 1);
    while (*p && !std::isspace(static_cast<unsigned char>(*p)))
      ++p;
  }
  p = SkipSpace(p);
  // The family is the whole rest of the value, so names with spaces and lists with commas stay in
  // one piece. It is required: a shorthand without a family is malformed.
  std::string family(p);
  while (!family.empty() && std::isspace(static_cast<unsigned char>(family.back())))
    family.pop_back();
  if (family.empty())
    return kDV_SvgMalformed;
  style.m_nFontStyle = fontStyle;
  style.SetGiven(kDV_SvgBitFontStyle);
  style.m_nFontVariant = static_cast<int16_t>(variant);
  style.SetGiven(kDV_SvgBitFontVariant);
  // Going through SetFontWeight lets "bolder" and "lighter" work as steps here as well, and the
  // default "normal" resets the weight to 400.
  SetFontWeight(style, weight.c_str());
  style.m_fontSize = size;
  style.SetGiven(kDV_SvgBitFontSize);
  style.m_fontFamily = family;
  style.SetGiven(kDV_SvgBitFontFamily);
  return kDV_SvgOk;
}

// The CSS transform property (the attribute of that name is read with the element).
int SetCssTransform(SvgStyleRecord& style, const char* value)
{
  // A transform that does not parse is not marked as given, yet the result is still kDV_SvgOk, so
  // a caller cannot see the failure from it.
  if (std::strcmp(value, "inherit") != 0 && ParseCssTransform(value, style.m_transform) == kDV_SvgOk)
    style.SetGiven(kDV_SvgBitTransform);
  return kDV_SvgOk;
}

// A marker reference: none, inherit, or url(#id) (the id is kept; the walk looks it up).
int SetMarker(SvgStyleRecord& style, int which, const char* value)
{
  if (std::strcmp(value, "inherit") == 0)
    return kDV_SvgOk;
  // For "none" the id stays empty, and that empty id is what the record stores. No element is
  // looked up here, so an id that finds nothing is not noticed at this point.
  std::string id;
  if (std::strncmp(value, "url(#", 5) == 0)
  {
    const char* close = std::strchr(value, ')');
    if (!close)
      return kDV_SvgMalformed;
    id.assign(value + 5, static_cast<size_t>(close - value - 5));
  }
  else if (std::strcmp(value, "none") != 0)
    return kDV_SvgMalformed;
  // A negative `which` is the marker shorthand and sets start, mid and end together. The three
  // given bits must be consecutive, as the bit is reckoned from the first one.
  for (int i = 0; i < 3; ++i)
    if (which < 0 || which == i)
    {
      style.SetMarker(i, id);
      style.SetGiven(kDV_SvgBitMarkerStart + i);
    }
  return kDV_SvgOk;
}

// The properties that refer to other elements: clip-path, fill, mask, stroke.
bool RefersToElements(int index)
{
  // These numbers are positions in kPropertyNames, like the cases of ApplyProperty; moving a
  // property in that table means changing them here too.
  return index == 0 || index == 4 || index == 10 || index == 18;
}

// A value given for such a property takes the place of one waiting for its element; a url(#id)
// whose element is not read yet waits to be read again when the element is walked.
void KeepLateReference(SvgStyleRecord& s, int index, const char* v)
{
  // The shared list is const and is replaced rather than edited, so another holder of the same
  // pointer keeps the list it had. Entries for other properties are carried over; the one for
  // `index` is dropped whatever the new value is.
  const std::vector<std::pair<int, std::string>>* late = s.m_pLateReferences.get();
  std::vector<std::pair<int, std::string>> kept;
  if (late)
    for (const auto& entry : *late)
      if (entry.first != index)
        kept.push_back(entry);
  // The whole value is kept, not just the id, so that a fallback after the reference is there at
  // the second reading. For "url(#p) red" with no element p yet, the entry is the index with
  // "url(#p) red".
  if (std::strncmp(v, "url(#", 5) == 0 && s.m_pContext)
    if (const char* close = std::strchr(v, ')'))
      if (!s.m_pContext->FindElement(std::string(v + 5, static_cast<size_t>(close - v - 5))))
        kept.emplace_back(index, v);
  // An empty list is held as a null pointer, which is what the other functions test for. The last
  // comparison saves making a new list when nothing has changed.
  if (kept.empty())
    s.m_pLateReferences.reset();
  else if (!late || kept.size() != late->size() || kept != *late)
    s.m_pLateReferences = std::make_shared<const std::vector<std::pair<int, std::string>>>(std::move(kept));
}

// A reference written with spaces or quotes inside its parentheses ("url( #a )", "url('#a')") in
// the plain form the readers take ("url(#a)"), what follows it kept; false when `v` is no such
// reference or is plain already.
bool PlainUrlReference(const char* v, std::string& out)
{
  if (std::strncmp(v, "url(", 4) != 0)
    return false;
  const char* p = SkipSpace(v + 4);
  // The opening quote is remembered so that only the same character closes the id. Without a quote
  // it is the null character, at which the loop below stops in any case.
  const char quote = *p == '\'' || *p == '"' ? *p++ : '\0';
  if (*p != '#')
    return false;
  const char* id = p;
  while (*p && *p != ')' && *p != quote && !std::isspace(static_cast<unsigned char>(*p)))
    ++p;
  std::string reference(id, p);
  if (quote && *p == quote)
    ++p;
  p = SkipSpace(p);
  // The bracket must follow the id directly, apart from space, so "url(#a b)" is refused; a size
  // below 2 means a "#" with no name after it.
  if (*p != ')' || reference.size() < 2)
    return false;
  // p stands at the closing bracket, so the rest comes along with it: "url( '#a' ) red" becomes
  // "url(#a) red".
  out = "url(" + reference + p;
  return out != v;
}

int ApplyProperty(SvgStyleRecord& s, int index, const char* v)
{
  // Declared out here because v may point into it until the function returns.
  std::string plain;
  if (PlainUrlReference(v, plain))
    v = plain.c_str();
  // This has to come before the switch: SetReference takes a missing element for one still to be
  // read only when the waiting list exists. A plain value such as "none" goes through it as well
  // if something waits, so that the old reference does not come back later.
  if (RefersToElements(index) && (s.m_pLateReferences || std::strncmp(v, "url(#", 5) == 0))
    KeepLateReference(s, index, v);
  switch (index)
  {
    case 0: return SetReference(s.m_pClipPath, s, kDV_SvgBitClipPath, v, kDV_SvgKindClipPath);
    case 1:
    // stop-color shares the field and the bit of color, so whichever of the two is applied last
    // holds.
    case 23: {
      if (index == 1 && std::strcmp(v, "inherit") == 0)
        return kDV_SvgOk;
      const int r = ParseSvgPaintColor(s.m_color, v);
      if (r == kDV_SvgOk)
        s.SetGiven(kDV_SvgBitColor);
      return r;
    }
    case 2:
      if (std::strcmp(v, "inherit") == 0)
        return kDV_SvgOk;
      // This bit works the other way from most: it says that the element is displayed, so "none"
      // clears it and the other accepted values set it.
      if (std::strcmp(v, "none") == 0)
      {
        s.ClearGiven(kDV_SvgBitDisplay);
        return kDV_SvgOk;
      }
      // The record keeps only shown or not shown, so the accepted values share the code 0 and the
      // list serves just to tell them from unknown words.
      if (Keyword(v, {{"inline", 0},
                      {"block", 0},
                      {"list-item", 0},
                      {"run-in", 0},
                      {"compact", 0},
                      {"marker", 0},
                      {"table", 0},
                      {"inline-table", 0},
                      {"table-row-group", 0},
                      {"table-header-group", 0},
                      {"table-footer-group", 0},
                      {"table-row", 0},
                      {"table-column-group", 0},
                      {"table-column", 0},
                      {"table-cell", 0},
                      {"table-caption", 0}}) < 0)
        return kDV_SvgMalformed;
      s.SetGiven(kDV_SvgBitDisplay);
      return kDV_SvgOk;
    case 3: return SetOpacity(s.m_dFillOpacity, s, kDV_SvgBitFillOpacity, v);
    case 4:
    // The two paints differ only in the field and the bit. "inherit" is caught before the reader,
    // because ReadSvgPaint answers it with kDV_SvgOk and the property would then be marked as
    // given.
    case 18: {
      SvgPaint& paint = index == 4 ? s.m_fill : s.m_stroke;
      if (std::strcmp(v, "inherit") == 0)
        return kDV_SvgOk;
      const int r = ReadSvgPaint(paint, s.m_pContext, v);
      if (r == kDV_SvgOk)
        s.SetGiven(index == 4 ? kDV_SvgBitFill : kDV_SvgBitStroke);
      return r;
    }
    case 5: return SetKeyword(s.m_nFillRule, s, kDV_SvgBitFillRule, v, {{"evenodd", 1}, {"nonzero", 0}});
    case 6:
      s.m_fontFamily = v;
      s.SetGiven(kDV_SvgBitFontFamily);
      return kDV_SvgOk;
    case 7: return SetFontSize(s, v);
    case 8:
      return SetKeyword(s.m_nFontStyle, s, kDV_SvgBitFontStyle, v, {{"normal", 0}, {"italic", 1}, {"oblique", 2}});
    case 9: return SetFontWeight(s, v);
    case 10: return SetReference(s.m_pMask, s, kDV_SvgBitMask, v, kDV_SvgKindMask);
    case 11:
    // opacity and stop-opacity share one field and one bit, as the two colours do.
    case 22: return SetOpacity(s.m_dOpacity, s, kDV_SvgBitOpacity, v);
    case 12: return SetDashArray(s, v);
    case 13: return SetLength(s.m_dashOffset, s, kDV_SvgBitDashOffset, v);
    case 14: return SetKeyword(s.m_nLineCap, s, kDV_SvgBitLineCap, v, {{"butt", 0}, {"round", 1}, {"square", 2}});
    // The codes are not in the order of the keywords: bevel is 0, miter 1 and round 2. They differ
    // from those of the line caps above, where round is 1.
    case 15: return SetKeyword(s.m_nLineJoin, s, kDV_SvgBitLineJoin, v, {{"miter", 1}, {"round", 2}, {"bevel", 0}});
    case 16: {
      double limit = 0;
      if (!ReadSvgNumber(v, limit, nullptr))
        return kDV_SvgMalformed;
      s.m_dMiterLimit = limit;
      s.SetGiven(kDV_SvgBitMiterLimit);
      return kDV_SvgOk;
    }
    case 17: return SetOpacity(s.m_dStrokeOpacity, s, kDV_SvgBitStrokeOpacity, v);
    case 19: return SetLength(s.m_strokeWidth, s, kDV_SvgBitStrokeWidth, v);
    case 20: return SetKeyword(s.m_nTextAnchor, s, kDV_SvgBitTextAnchor, v, {{"start", 0}, {"middle", 1}, {"end", 2}});
    case 21:
      // Visibility takes two bits: one for the state and one for whether the element states it
      // itself. "inherit" clears the second, so that a value set earlier in the cascade no longer
      // counts as the element's own.
      if (std::strcmp(v, "inherit") == 0)
      {
        s.ClearGiven(kDV_SvgBitVisibilityGiven);
        s.SetGiven(kDV_SvgBitVisible);
        return kDV_SvgOk;
      }
      if (std::strcmp(v, "hidden") == 0 || std::strcmp(v, "collapse") == 0)
        s.ClearGiven(kDV_SvgBitVisible);
      else if (std::strcmp(v, "visible") == 0)
        s.SetGiven(kDV_SvgBitVisible);
      else
        return kDV_SvgMalformed;
      s.SetGiven(kDV_SvgBitVisibilityGiven);
      return kDV_SvgOk;
    case 24:
    case 25:
    case 26: return SetMarker(s, index - 24, v);
    // The -1 makes the shorthand set all three markers.
    case 27: return SetMarker(s, -1, v);
    case 28: return SetKeyword(s.m_nClipRule, s, kDV_SvgBitClipRule, v, {{"evenodd", 1}, {"nonzero", 0}});
    case 29: return SetFontShorthand(s, v);
    case 30: {
      // The field is an int16_t and SetKeyword writes an int, so the value goes through a local.
      // It starts from the current value, so writing it back after "inherit" or an unknown word
      // changes nothing.
      int variant = s.m_nFontVariant;
      const int r = SetKeyword(variant, s, kDV_SvgBitFontVariant, v, {{"normal", 0}, {"small-caps", 1}});
      s.m_nFontVariant = static_cast<int16_t>(variant);
      return r;
    }
    case 31: return SetTextDecoration(s, v);
    case 32: return SetCssTransform(s, v);
    default: return -1;
  }
}

// The longest property name ("stroke-dashoffset", "stroke-miterlimit").
constexpr size_t kLongestPropertyName = 17;

// The property indices by the length of their names, each list ending in -1: a name is compared
// only with the few of its own length.
struct PropertiesByLength
{
  // One extra row makes the length itself usable as an index, and one extra column leaves room for
  // the closing -1 even if all names had the same length. The row for 4 holds 4, 10 and 29, for
  // fill, mask and font.
  int8_t m_indices[kLongestPropertyName + 1][kDV_SvgStylePropertyCount + 1];
  PropertiesByLength()
  {
    int counts[kLongestPropertyName + 1] = {};
    for (auto& list : m_indices)
      std::fill(std::begin(list), std::end(list), int8_t{-1});
    for (int i = 0; i < kDV_SvgStylePropertyCount; ++i)
    {
      const size_t length = std::strlen(kPropertyNames[i]);
      // A name longer than kLongestPropertyName would write past the table, so that constant must
      // grow with the longest name.
      m_indices[length][counts[length]++] = static_cast<int8_t>(i);
    }
  }
};

// The name need not end in a null character, which lets the declaration reader pass a piece of a
// longer text. The match is exact: a space or a capital letter in the name makes it unknown.
int PropertyIndex(const char* name, size_t length)
{
  // Built once, at the first call, and only read after that.
  static const PropertiesByLength s_byLength;
  if (length > kLongestPropertyName)
    return -1;
  for (const int8_t* i = s_byLength.m_indices[length]; *i >= 0; ++i)
    if (std::memcmp(kPropertyNames[*i], name, length) == 0)
      return *i;
  return -1;
}

}  // namespace

const char* GetSvgStylePropertyName(int index)
{
  return index >= 0 && index < kDV_SvgStylePropertyCount ? kPropertyNames[index] : nullptr;
}

// The array holds names and values in turn and ends with a null name. The result points into the
// array's own strings, so it is valid only as long as they are. The first match wins, and the test
// of the first character spares most calls of strcmp.
const char* FindSvgAttribute(const char** attributes, const char* name)
{
  if (!attributes)
    return nullptr;
  for (int i = 0; attributes[i]; i += 2)
    if (attributes[i][0] == name[0] && std::strcmp(attributes[i], name) == 0)
      return attributes[i + 1];
  return nullptr;
}

const char* FindSvgHref(const char** attributes)
{
  // The plain href takes precedence when an element carries both forms.
  const char* href = FindSvgAttribute(attributes, "href");
  return href ? href : FindSvgAttribute(attributes, "xlink:href");
}

void ResolveSvgLateReferences(SvgStyleRecord& style)
{
  if (!style.m_pLateReferences)
    return;
  // This copy of the pointer keeps the list alive during the loop: each ApplyProperty may replace
  // or drop the record's own list, and `value` lies inside the one being read.
  const auto late = style.m_pLateReferences;
  for (const auto& [index, value] : *late)
    ApplyProperty(style, index, value.c_str());
  // What still refers to nothing stays as the first reading left it.
  style.m_pLateReferences.reset();
}

// The result is -1 for a name that is no known property, which differs from a known property with
// an unreadable value. A null value is read as an empty text.
int ApplySvgStyleProperty(SvgStyleRecord& style, const char* name, const char* value)
{
  const int index = PropertyIndex(name, std::strlen(name));
  return index < 0 ? -1 : ApplyProperty(style, index, value ? value : "");
}

void ApplySvgInitialStyle(SvgStyleRecord& style)
{
  // The values take the same way as any other, so they also set the given bits. The order of the
  // table counts where two properties share a field.
  for (int i = 0; i < kDV_SvgStylePropertyCount; ++i)
    ApplyProperty(style, i, kInitialValues[i]);
}

void ApplySvgDeclarations(SvgStyleRecord& style, const char* text)
{
  if (!text)
    return;
  const char* p = text;
  while (*p)
  {
    const char* end = std::strchr(p, ';');
    // The search for the colon is limited to this declaration. In "foo;fill:red" the part "foo"
    // has none and is skipped instead of borrowing the colon of the next one.
    const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
    const char* colon = static_cast<const char*>(std::memchr(p, ':', length));
    if (colon)
    {
      const int index = PropertyIndex(p, static_cast<size_t>(colon - p));
      if (index >= 0)
      {
        // The value without the white space around it (a rule's last declaration runs up to the
        // brace: "{ font-weight: bold }").
        const char* value = colon + 1;
        const char* valueEnd = p + length;
        while (value < valueEnd && std::isspace(static_cast<unsigned char>(*value)))
          ++value;
        while (valueEnd > value && std::isspace(static_cast<unsigned char>(valueEnd[-1])))
          --valueEnd;
        // The value is copied because the readers need a text that ends where the value does. The
        // result is dropped on purpose: a declaration that cannot be read does not stop the ones
        // after it.
        ApplyProperty(style, index, std::string(value, static_cast<size_t>(valueEnd - value)).c_str());
      }
    }
    if (!end)
      break;
    p = end + 1;
    while (*p == ' ')
      ++p;
  }
}

int ApplySvgElementStyle(SvgStyleRecord& style, const char** attributes, const char* tag)
{
  // One pass over the attributes finds the presentation attributes and the few others read here.
  const char* presentation[kTransformProperty] = {};
  // These slots stay null when the attribute is absent. The pointers refer to the caller's
  // attribute array and are used only during this call.
  const char* type = nullptr;
  const char* classValue = nullptr;
  const char* id = nullptr;
  const char* inlineStyle = nullptr;
  for (int i = 0; attributes && attributes[i]; i += 2)
  {
    const char* name = attributes[i];
    const size_t length = std::strlen(name);
    const int index = PropertyIndex(name, length);
    // An attribute given twice counts once, the first time (as a search from the start finds it).
    auto take = [&](const char*& slot) {
      if (!slot)
        slot = attributes[i + 1];
    };
    // kTransformProperty is both the first index left out and the size of `presentation`, so a new
    // property has to go before transform in the name table.
    if (index >= 0 && index < kTransformProperty)
      take(presentation[index]);
    else if (length == 4 && std::memcmp(name, "type", 4) == 0)
      take(type);
    else if (length == 5 && std::memcmp(name, "class", 5) == 0)
      take(classValue);
    else if (length == 2 && std::memcmp(name, "id", 2) == 0)
      take(id);
    else if (length == 5 && std::memcmp(name, "style", 5) == 0)
      take(inlineStyle);
  }
  // An element that declares itself as CSS gets no styling at all; none of the steps below runs.
  if (type && std::strcmp(type, "text/css") == 0)
    return kDV_SvgOk;
  // Presentation attributes first, in the order of the properties: class rules and the `style`
  // attribute override them.
  // One that does not read is left out, and the others still apply; the first failure is the
  // step's result.
  int result = kDV_SvgOk;
  for (int i = 0; i < kTransformProperty; ++i)
    if (const char* value = presentation[i])
      if (const int r = ApplyProperty(style, i, value); r != kDV_SvgOk && result == kDV_SvgOk)
        result = r;
  // Rules weaker than a class, the class rules, then the stronger ones.
  const SvgCssSheet* sheet = style.m_pContext ? style.m_pContext->m_pTextSheet.get() : nullptr;
  // The specificity decides the step. "rect" counts 1 and comes here, before the classes; ".a"
  // alone is looked up after it; "rect.a" counts 11 and comes in the last MatchRules call.
  // Changing the order of these calls changes which rule wins.
  if (sheet)
    ApplySvgDeclarations(style, sheet->MatchRules(tag, id, classValue, attributes, true).c_str());
  if (classValue && style.m_pContext)
  {
    SvgParseContext* context = style.m_pContext;
    // Once a sheet from CDATA sections exists, it answers for single classes alone; the text sheet
    // is asked for them only when there is none.
    if (CDV_VrimSvgStyleSheet* cdata = context->GetCdataSheet())
      ApplySvgDeclarations(style, cdata->GetClassStyle(classValue));
    else if (context->m_pTextSheet)
      ApplySvgDeclarations(style, context->m_pTextSheet->Lookup(classValue).c_str());
  }
  if (sheet)
    ApplySvgDeclarations(style, sheet->MatchRules(tag, id, classValue, attributes, false).c_str());
  // Applied last, so the style attribute beats every rule. Failures in sheets and in this
  // attribute do not show in the result, which speaks for the presentation attributes only.
  ApplySvgDeclarations(style, inlineStyle);
  return result;
}

// One step of CSS's relative weights. Bolder takes 300 to 400, 400 to 700 and 600 to 900; lighter
// takes 400 to 100, 700 to 400 and 900 to 700. Weights already at or past the end (900 and up for
// bolder, below 100 for lighter) stay as they are.
int SvgRelativeFontWeight(int inherited, bool bolder)
{
  if (bolder)
    return inherited < 350 ? 400 : inherited < 550 ? 700 : inherited < 900 ? 900 : inherited;
  return inherited < 100 ? inherited : inherited < 550 ? 100 : inherited < 750 ? 400 : 700;
}

namespace {

// The colour of a CSS hsl() or hsla() text ("hsl(120, 50%, 50%)", also with spaces between the
// parts, "deg" after the hue and an alpha after the lightness, which is not kept), as CSS
// converts it. False when the text is not such a colour.
bool ReadHslColour(const char* text, CDV_SvgPaint& colour)
{
  // The text must begin with "hsl", which the caller has checked; the 3 skips it.
  const char* p = text + 3;
  if (*p == 'a')
    ++p;
  if (*p != '(')
    return false;
  ++p;
  double parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
  {
    while (*p == ' ' || *p == ',' || *p == '\t')
      ++p;
    const char* end = nullptr;
    // A part without a number fails here, before `colour` is touched. The hue may be followed by
    // "deg", while saturation and lightness must have their percent sign. Reading stops after the
    // third part, so an alpha or a missing bracket goes unnoticed.
    if (!ReadSvgNumber(p, parts[i], &end) || end == p)
      return false;
    p = end;
    if (i == 0 && std::strncmp(p, "deg", 3) == 0)
      p += 3;
    else if (i > 0 && *p++ != '%')
      return false;
  }
  // The double fmod brings negative hues into the circle: -120 gives -120, then 240, then 240
  // again, and 240 / 360 is about 0.667.
  const double hue = std::fmod(std::fmod(parts[0], 360.0) + 360.0, 360.0) / 360.0;
  const double saturation = std::clamp(parts[1] / 100.0, 0.0, 1.0);
  const double lightness = std::clamp(parts[2] / 100.0, 0.0, 1.0);
  // m2 and m1 are the highest and lowest channel values. For hsl(120, 50%, 50%) m2 is 0.5 * 1.5 =
  // 0.75 and m1 is 1 - 0.75 = 0.25, which gives green 191 and red and blue 64.
  const double m2 = lightness <= 0.5 ? lightness * (saturation + 1.0) : lightness + saturation - lightness * saturation;
  const double m1 = lightness * 2.0 - m2;
  const auto channel = [&](double h) {
    // The callers shift the hue by a third either way, so it can leave 0 to 1 by less than one
    // turn, and a single correction is enough.
    h = h < 0.0 ? h + 1.0 : h > 1.0 ? h - 1.0 : h;
    const double v = h * 6.0 < 1.0   ? m1 + (m2 - m1) * h * 6.0
                     : h * 2.0 < 1.0 ? m2
                     : h * 3.0 < 2.0 ? m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6.0
                                     : m1;
    return static_cast<int>(std::lround(v * 255.0));
  };
  colour.m_nKind = 0;
  colour.SetRGB(channel(hue + 1.0 / 3.0), channel(hue), channel(hue - 1.0 / 3.0));
  return true;
}

}  // namespace

// Reads a paint value in order of form: keyword, reference, then colour. "inherit" returns
// kDV_SvgOk without touching `paint`, so a caller that marks properties as given has to test for
// it first. A reference finds its element only if that has been read already and is a pattern or
// gradient.
int ReadSvgPaint(SvgPaint& paint, SvgParseContext* context, const char* text)
{
  if (!text)
    return kDV_SvgMalformed;
  if (std::strcmp(text, "none") == 0)
  {
    paint.m_nKind = kDV_SvgPaintNone;
    return kDV_SvgOk;
  }
  if (std::strcmp(text, "inherit") == 0)
    return kDV_SvgOk;
  if (std::strncmp(text, "url(#", 5) == 0)
    if (const char* close = std::strchr(text, ')'))
    {
      const std::string id(text + 5, static_cast<size_t>(close - text - 5));
      const SvgElement* e = context ? context->FindElement(id) : nullptr;
      if (e && e->m_nKind == kDV_SvgKindPattern)
        paint.m_nKind = kDV_SvgPaintPattern;
      else if (e && e->m_nKind == kDV_SvgKindGradient)
        paint.m_nKind = kDV_SvgPaintGradient;
      else
      {
        // A reference to nothing that paints: the fallback written after it, else none
        // (as renderers take it).
        const char* fallback = close + 1;
        while (*fallback == ' ' || *fallback == '\t' || *fallback == '\n' || *fallback == '\r')
          ++fallback;
        // The null context keeps the fallback from leading to another element: a second url(#id)
        // in it finds nothing and falls through to its own fallback or to none. For "url(#gone)
        // red" the paint becomes red.
        if (*fallback && ReadSvgPaint(paint, nullptr, fallback) == kDV_SvgOk)
          return kDV_SvgOk;
        paint.m_nKind = kDV_SvgPaintNone;
        paint.m_pElement = nullptr;
        return kDV_SvgOk;
      }
      paint.m_pElement = e;
      return kDV_SvgOk;
    }
  // The CSS forms other programs write beside SVG 1.1's: "transparent" paints nothing, and of
  // rgba(), hsl() and hsla() the colour is kept (the alpha is not).
  if (strcasecmp(text, "transparent") == 0)
  {
    paint.m_nKind = kDV_SvgPaintNone;
    paint.m_pElement = nullptr;
    return kDV_SvgOk;
  }
  if (std::strncmp(text, "hsl", 3) == 0)
  {
    if (!ReadHslColour(text, paint.m_color))
      return kDV_SvgMalformed;
    paint.m_nKind = kDV_SvgPaintColor;
    return kDV_SvgOk;
  }
  // text + 4 starts at the bracket, so "rgba(1,2,3,0.5)" is handed on as "rgb(1,2,3,0.5)".
  const int r = std::strncmp(text, "rgba(", 5) == 0
                    ? ParseSvgPaintColor(paint.m_color, ("rgb" + std::string(text + 4)).c_str())
                    : ParseSvgPaintColor(paint.m_color, text);
  if (r == kDV_SvgOk)
    paint.m_nKind = kDV_SvgPaintColor;
  return r;
}

// ---------------------------------------------------------------- text style sheet

void SvgCssSheet::BeginText(size_t capacity)
{
  // Starts a new text without touching the rules of earlier ones, so several style sections add
  // up. The order is BeginText, AppendText for each piece, then ParseText; pieces may break
  // anywhere, since nothing is interpreted before ParseText.
  m_text.clear();
  m_text.reserve(capacity);
}

void SvgCssSheet::AppendText(const char* text, size_t length)
{
  if (text)
    m_text.append(text, length);
}

// Reads the gathered text one character at a time through three states. A rule is stored only at
// its closing brace, so one cut off by the end of the text or by an open comment is dropped, while
// the rules before it stay.
void SvgCssSheet::ParseText()
{
  enum
  {
    kOutside,
    kSelector,
    kDeclarations
  } state = kOutside;
  std::string selector, declarations;
  bool bInValue = false;
  // Counts the characters kept in the current stretch. White space is kept only once this is above
  // 0, so "{ fill: red; stroke: blue }" is stored as "fill: red;stroke: blue ". Line breaks after
  // a semicolon must go, because ApplySvgDeclarations skips only plain spaces there and compares
  // names exactly.
  int taken = 0;
  const std::string& t = m_text;
  for (size_t i = 0; i < t.size(); ++i)
  {
    const char c = t[i];
    if (c == '/' && i + 1 < t.size() && t[i + 1] == '*')
    {
      const size_t close = t.find("*/", i + 2);
      if (close == std::string::npos)
        break;  // an open comment abandons the rest
      // Set to the comment's last character; the loop's own step then moves past it.
      i = close + 1;
      continue;
    }
    const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    switch (state)
    {
      case kOutside:
        if (c == '@')
        {
          // An at-rule is passed over: up to its ";", or its block with what it nests.
          size_t j = i;
          while (j < t.size() && t[j] != ';' && t[j] != '{')
            ++j;
          // Starts at the ";" or "{" found above. For "@import x;" it stops at once; for "@media
          // print { .a { fill: red } }" the depth goes 1, 2, 1, 0 and the outer brace ends it. A
          // block left open uses up the rest of the text.
          for (int depth = 0; j < t.size(); ++j)
            if (t[j] == '{')
              ++depth;
            else if (t[j] == '}' && --depth <= 0)
              break;
            else if (t[j] == ';' && depth == 0)
              break;
          i = j;
        }
        else if (!space && c != '}' && c != ';')
        {
          selector.assign(1, c);
          state = kSelector;
        }
        break;
      case kSelector:
        if (space)
        {
          // Runs of white space, line breaks included, shrink to one space, which is enough for
          // AddSelector to see that a selector has several parts.
          if (!selector.empty() && selector.back() != ' ')
            selector.push_back(' ');
          break;
        }
        if (c == '{')
        {
          declarations.clear();
          bInValue = true;
          taken = 0;
          state = kDeclarations;
        }
        else
          selector.push_back(c);
        break;
      case kDeclarations:
        if (c == '}')
        {
          // A list such as "rect, .a" is stored as two selectors with the same declarations. The
          // last piece has no comma, so the end of the text stands in for one and the next start
          // lies past the size, which ends the loop.
          size_t start = 0;
          while (start <= selector.size())
          {
            size_t comma = selector.find(',', start);
            if (comma == std::string::npos)
              comma = selector.size();
            AddSelector(selector.substr(start, comma - start), declarations);
            start = comma + 1;
          }
          state = kOutside;
          break;
        }
        if (c == '{' || c == ':')
        {
          bInValue = true;
          if (c == '{')
            taken = 0;
        }
        else if (c == ';')
        {
          bInValue = false;
          taken = 0;
        }
        if (space)
        {
          if (bInValue && taken > 0)
            declarations.push_back(c);
          break;
        }
        declarations.push_back(c);
        if (bInValue)
          ++taken;
        break;
    }
  }
  // The text is no longer needed once the rules are made, so its memory is given back.
  m_text.clear();
  m_text.shrink_to_fit();
}

namespace {

bool IsCssNameCharacter(char c)
{
  // Bytes with the high bit set are parts of UTF-8 characters and count as name characters, so
  // class names outside ASCII stay whole.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || (c & 0x80);
}

// A name from `at` on; `at` ends after it.
std::string ReadCssName(const std::string& text, size_t& at)
{
  const size_t start = at;
  while (at < text.size() && IsCssNameCharacter(text[at]))
    ++at;
  return text.substr(start, at - start);
}

}  // namespace

void SvgCssSheet::AddSelector(const std::string& selector, const std::string& declarations)
{
  const size_t first = selector.find_first_not_of(' ');
  if (first == std::string::npos)
    return;
  const std::string text = selector.substr(first, selector.find_last_not_of(' ') - first + 1);
  // Counted for each selector that is not blank, even one that is then refused, so an index tells
  // the place in the sheet and may have gaps among the stored rules.
  ++m_nRuleCount;
  size_t at = 1;
  // A single class: rules for the same class accumulate.
  if (text[0] == '.' && !ReadCssName(text, at).empty() && at == text.size())
  {
    m_rules[text.substr(1)] += declarations;
    m_classRules.emplace_back(text.substr(1), declarations);
    return;
  }
  // One compound selector: [type or *] then classes, an id and attribute conditions. Others
  // (combinators, pseudo-classes) are not taken.
  Rule rule;
  rule.index = m_nRuleCount - 1;
  // The test for a single class may have moved `at`, so the reading starts again from the front.
  at = 0;
  if (text[0] == '*')
    ++at;
  else
    rule.tag = ReadCssName(text, at);
  // A type counts 1, a class or an attribute condition 10 and an id 100: "rect.a#b" comes to 111,
  // and "*" to 0.
  rule.specificity = rule.tag.empty() ? 0 : 1;
  while (at < text.size())
  {
    const char c = text[at++];
    if (c == '.' || c == '#')
    {
      // A dot or hash with no name after it drops the whole rule. Nothing has been stored by then,
      // since the rule is added only at the end.
      const std::string name = ReadCssName(text, at);
      if (name.empty())
        return;
      if (c == '.')
        rule.classes.push_back(name);
      else
        rule.id = name;
      rule.specificity += c == '.' ? 10 : 100;
    }
    else if (c == '[')
    {
      const size_t close = text.find(']', at);
      if (close == std::string::npos)
        return;
      std::string inside = text.substr(at, close - at);
      at = close + 1;
      Rule::AttributeTest test;
      const size_t equals = inside.find('=');
      test.name = inside.substr(0, equals);
      if (equals != std::string::npos)
      {
        // Set only when there is an equals sign: "[x]" asks just for the attribute to be present,
        // and "[x=y]" also for its exact value.
        test.valued = true;
        test.value = inside.substr(equals + 1);
        if (test.value.size() >= 2 && (test.value[0] == '"' || test.value[0] == '\'') &&
            test.value.back() == test.value[0])
          test.value = test.value.substr(1, test.value.size() - 2);
      }
      while (!test.name.empty() && test.name.back() == ' ')
        test.name.pop_back();
      size_t nameAt = 0;
      // This also refuses operators such as "~=" or "^=": the character before the equals sign
      // stays in the name and is not a name character.
      if (test.name.empty() || ReadCssName(test.name, nameAt) != test.name)
        return;
      rule.attributes.push_back(test);
      rule.specificity += 10;
    }
    else
      return;
  }
  rule.declarations = declarations;
  m_general.push_back(std::move(rule));
}

// Returns the declarations of the general rules that fit an element, as one text ready for
// ApplySvgDeclarations. `weak` selects those below 10, that is, a type or "*" alone, and otherwise
// the rest. Rules whose index is below `from` are passed over. Rules for a single class are not in
// this list; Lookup answers for those.
std::string SvgCssSheet::MatchRules(const char* tag, const char* id, const char* classValue, const char** attributes,
                                    bool weak, size_t from) const
{
  std::vector<const Rule*> matched;
  for (const Rule& rule : m_general)
  {
    if (rule.index < from || (rule.specificity < 10) != weak || (!rule.tag.empty() && (!tag || rule.tag != tag)) ||
        (!rule.id.empty() && (!id || rule.id != id)) || (!rule.attributes.empty() && !attributes))
      continue;
    bool all = true;
    for (const std::string& name : rule.classes)
    {
      // One of the white-space separated names of the class attribute.
      bool found = false;
      for (const char* p = classValue ? classValue : ""; *p && !found;)
      {
        while (std::isspace(static_cast<unsigned char>(*p)))
          ++p;
        const char* end = p;
        while (*end && !std::isspace(static_cast<unsigned char>(*end)))
          ++end;
        // The whole name is compared, so a rule for "a" does not fit class="ab". The test end > p
        // keeps trailing white space from counting as an empty name.
        found = end > p && name.compare(0, std::string::npos, p, static_cast<size_t>(end - p)) == 0;
        p = end;
      }
      all = all && found;
    }
    for (const Rule::AttributeTest& test : rule.attributes)
    {
      // After a failed class or condition the value is null, so `all` stays false and the
      // remaining searches are saved.
      const char* value = all ? FindSvgAttribute(attributes, test.name.c_str()) : nullptr;
      all = value && (!test.valued || test.value == value);
    }
    if (all)
      matched.push_back(&rule);
  }
  // The sort must be stable: among rules of equal weight the later one in the sheet has to stay
  // later, since later declarations override earlier ones.
  std::stable_sort(matched.begin(), matched.end(),
                   [](const Rule* a, const Rule* b) { return a->specificity < b->specificity; });
  std::string declarations;
  for (const Rule* rule : matched)
    declarations += rule->declarations + ";";
  return declarations;
}

std::string SvgCssSheet::Lookup(const std::string& classValue) const
{
  // The names of the attribute.
  std::vector<std::string> names;
  // The second search gives npos for the last name, and std::min turns that into the size, which
  // also ends the loop.
  for (size_t at = 0; at < classValue.size();)
  {
    const size_t begin = classValue.find_first_not_of(" \t\r\n", at);
    if (begin == std::string::npos)
      break;
    const size_t end = std::min(classValue.find_first_of(" \t\r\n", begin), classValue.size());
    names.push_back(classValue.substr(begin, end - begin));
    at = end;
  }
  if (names.size() == 1)
  {
    const auto found = m_rules.find(names[0]);
    return found == m_rules.end() ? std::string() : found->second;
  }
  std::string declarations;
  // With several names the sheet's order decides, not the attribute's: for class="b a" and rules
  // .a then .b, the text of .b comes last and wins. That is why this walks the list of rules and
  // does not look up the names one after another.
  for (const auto& [name, text] : m_classRules)
    if (std::find(names.begin(), names.end(), name) != names.end())
      declarations += text + ";";
  return declarations;
}
