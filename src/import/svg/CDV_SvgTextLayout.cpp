// The SVG importer's text: runs laid out by the text side's maker, placed at their pens by the
// anchor, character by character where they have positions of their own, down a column in
// vertical writing and along the lines of a frame in flowed text.
#include "internal/CDV_SvgTextLayout.h"

#include "CDV_VrimObjectImporterSvg.h"
#include "internal/CDV_SvgImportSupport.h"
#include "internal/CDV_SvgStyleResolver.h"

#include "document/CDV_ImportPictureFolder.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimTextHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/CDV_ImportedTree.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

using namespace svgimport;

namespace {

FDV_SvgTextRunMaker g_textRunMaker;
std::mutex g_textRunMutex;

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
  SetSvgTextRunMaker([measure](const char* utf8, const SDV_SvgFontFace& face, double size, double letterSpacing) {
    SDV_SvgTextRun run;
    double upright[3] = {0.0, 0.0, 0.0};
    double lines[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    lines[1] = -1.0;
    run.object = measure(utf8, face.family, face.weight, face.style, size, run.advance, run.ascent, &run.descent,
                         letterSpacing, upright, &run.emAscent, lines);
    run.SetUpright(upright);
    if (lines[1] >= 0.0)
    {
      run.lines = true;
      run.underline = lines[0];
      run.underlineThickness = lines[1];
      run.lineThrough = lines[2];
      run.lineThroughThickness = lines[3];
      run.overline = lines[4];
    }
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
  SetSvgTextRunMaker([builder](const char* utf8, const SDV_SvgFontFace& face, double size, double) {
    SDV_SvgTextRun run;
    run.object = builder(utf8, face, size);
    if (run.object)
    {
      RefreshImportedBounds(run.object);
      run.advance = std::max(0.0, run.object->GetBounds().maxX);
    }
    run.ascent = 0.8 * size;
    return run;
  });
}

CDV_SvgTextLayout::CDV_SvgTextLayout(SDV_SvgImportContext& context, CDV_SvgStyleResolver& style)
    : m_ctx(context), m_style(style)
{
}

CDV_SvgTextLayout::~CDV_SvgTextLayout()
{
  ForgetTextsOnPaths();
  DropChunk();
}

void CDV_SvgTextLayout::Reset()
{
  m_pSavedShape = m_pOpenTextOnPath = nullptr;
  ForgetTextsOnPaths();
  DropChunk();
  m_nTextPathPartsLeftOut = 0;
}

void CDV_SvgTextLayout::Text(const CDV_SvgLength& x, const CDV_SvgLength& y, const char* text)
{
  PlaceTextRun(m_ctx.ToUserUnits(x), m_ctx.ToUserUnits(y), text);
}

void CDV_SvgTextLayout::TextRun(const SvgTextPlacement& placement, const char* text)
{
  if (!text)
    return;
  if (placement.startsText)
    EndChunk();
  if (placement.flowed)
  {
    FlowTextRun(placement, text);
    return;
  }
  // The text and each span with a place of its own begin a chunk, which the anchor of the
  // element that begins it places as a whole: the text's own, or the span's. Ending the chunk
  // before lays its pieces out through the style stack, so the style is looked up after it.
  const bool beginsChunk = !placement.onPath && (placement.startsText || placement.x || placement.y);
  if (beginsChunk)
    EndChunk();
  const SDV_SvgImportStyle* s = m_ctx.TopStyle();
  if (beginsChunk)
    BeginChunk(placement.x || placement.y ? (s ? s->m_nTextAnchor : 0) : m_nRunOuterAnchor, placement.vertical);
  if (placement.startsText)
  {
    m_dPenX = placement.textX ? m_ctx.ToUserUnits(*placement.textX) : 0.0;
    m_dPenY = placement.textY ? m_ctx.ToUserUnits(*placement.textY) : 0.0;
    m_nTextCharacter = 0;
  }
  if (placement.x)
    m_dPenX = m_ctx.ToUserUnits(*placement.x);
  if (placement.y)
    m_dPenY = m_ctx.ToUserUnits(*placement.y);
  m_dPenX += m_ctx.ToUserUnits(placement.dx);
  m_dPenY += m_ctx.ToUserUnits(placement.dy);
  const double size = s ? s->m_dFontSize : 0.0;
  m_dBaselineShift =
      placement.shiftEm * size + (placement.shiftLength ? m_ctx.ToUserUnits(*placement.shiftLength) : 0.0);
  m_dLetterSpacing = placement.letterSpacing ? m_ctx.ToUserUnits(*placement.letterSpacing) : 0.0;
  m_nDecoration = placement.decoration;
  // The reader has taken the white space as renderers take it: every space left counts.
  if (placement.onPath)
  {
    EndChunk();
    PlaceRunOnPath(placement, text);
  }
  else if (placement.vertical)
    m_dPenY = PlaceVerticalRun(m_dPenX, m_dPenY, text);
  else if (placement.runPositions || placement.textPositions)
    PlacePositionedRun(placement, text);
  else
    m_dPenX = PlaceTextRun(m_dPenX, m_dPenY - m_dBaselineShift, text);
  m_dBaselineShift = 0.0;
  m_dLetterSpacing = 0.0;
  m_nDecoration = 0;
  for (const char* p = text; *p; ++p)
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80)
      ++m_nTextCharacter;
}

void CDV_SvgTextLayout::EndText()
{
  EndChunk();
  m_flowRegions.clear();
  m_flowExclusions.clear();
}

void CDV_SvgTextLayout::BeginChunk(int anchor, bool vertical)
{
  m_nChunkAnchor = anchor;
  m_bChunkVertical = vertical;
  m_bChunkOpen = true;
  m_dChunkFrom = HUGE_VAL;
  m_dChunkTo = -HUGE_VAL;
}

void CDV_SvgTextLayout::AddChunkPiece(CDV_VrimObject* object, const Matrix& place, double from, double to)
{
  if (!m_bChunkOpen)
    BeginChunk(0, false);
  m_dChunkFrom = std::min({m_dChunkFrom, from, to});
  m_dChunkTo = std::max({m_dChunkTo, from, to});
  if (!object)
    return;
  if (m_ctx.m_pCurrentShape)
    object->m_strName = m_ctx.m_pCurrentShape->m_strName;
  const SDV_SvgImportStyle* s = m_ctx.TopStyle();
  m_chunk.push_back({object, place, s ? *s : SDV_SvgImportStyle()});
}

void CDV_SvgTextLayout::EndChunk()
{
  if (!m_bChunkOpen)
    return;
  m_bChunkOpen = false;
  std::vector<SDV_SvgChunkPiece> pieces;
  pieces.swap(m_chunk);
  // The anchor moves the chunk by its extent along the line: its middle or its end to where it
  // starts.
  const double extent = m_dChunkTo > m_dChunkFrom ? m_dChunkTo - m_dChunkFrom : 0.0;
  const double shift = m_nChunkAnchor == 1 ? -extent / 2 : m_nChunkAnchor == 2 ? -extent : 0.0;
  const Matrix& outer = m_ctx.m_matrixStack.empty() ? Identity() : m_ctx.m_matrixStack.back();
  for (SDV_SvgChunkPiece& piece : pieces)
  {
    piece.place[m_bChunkVertical ? 7 : 6] += shift;
    const Matrix m = Multiply(piece.place, outer);
    if (IsFiniteMatrix(m))
      piece.object->ApplyMatrix(m.data(), 2);
    if (!m_ctx.m_pCurrentGroup)
    {
      delete piece.object;
      continue;
    }
    m_ctx.m_pCurrentGroup->AddChild(piece.object);
    m_ctx.m_styleStack.push_back(std::move(piece.style));
    CDV_VrimObject* shape = m_ctx.m_pCurrentShape;
    m_ctx.m_pCurrentShape = piece.object;
    m_style.ApplyStyle();
    m_ctx.m_pCurrentShape = shape;
    m_ctx.m_styleStack.pop_back();
  }
  // The pen goes on from where the chunk ended, moved with it.
  if (m_bChunkVertical)
    m_dPenY += shift;
  else
    m_dPenX += shift;
}

void CDV_SvgTextLayout::DropChunk()
{
  for (SDV_SvgChunkPiece& piece : m_chunk)
    delete piece.object;
  m_chunk.clear();
  m_bChunkOpen = false;
}

void CDV_SvgTextLayout::PlacePositionedRun(const SvgTextPlacement& placement, const char* text)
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
    CDV_SvgLength x, y, v;
    const bool ownX = value(0, k, x);
    const bool ownY = value(1, k, y);
    // A character at a place of its own begins a chunk.
    if (ownX || ownY)
    {
      EndChunk();
      const SDV_SvgImportStyle* s = m_ctx.TopStyle();
      BeginChunk(s ? s->m_nTextAnchor : 0, false);
    }
    if (ownX)
      m_dPenX = m_ctx.ToUserUnits(x);
    if (ownY)
      m_dPenY = m_ctx.ToUserUnits(y);
    if (value(2, k, v))
      m_dPenX += m_ctx.ToUserUnits(v);
    if (value(3, k, v))
      m_dPenY += m_ctx.ToUserUnits(v);
    const size_t from = starts[k];
    const size_t to = end < starts.size() ? starts[end] : std::strlen(text);
    const std::string piece(text + from, to - from);
    m_dPenX = PlaceTextRun(m_dPenX, m_dPenY - m_dBaselineShift, piece.c_str(), turn);
    k = end;
  }
}

void CDV_SvgTextLayout::BeginTextRun()
{
  const SDV_SvgImportStyle* s = m_ctx.TopStyle();
  m_nRunOuterAnchor = s ? s->m_nTextAnchor : 0;
  m_ctx.PushStyleCopy();
}

void CDV_SvgTextLayout::EndTextRun()
{
  m_ctx.PopStyle();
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

SDV_SvgTextRun CDV_SvgTextLayout::MakeTextRun(const char* text) const
{
  const SDV_SvgImportStyle* s = m_ctx.m_styleStack.empty() ? nullptr : &m_ctx.m_styleStack.back();
  FDV_SvgTextRunMaker maker;
  {
    std::lock_guard<std::mutex> lock(g_textRunMutex);
    maker = g_textRunMaker;
  }
  // Text of size 0 draws nothing (and moves the pen by nothing).
  if (!maker || !s || !text || !(s->m_dFontSize > 0))
    return SDV_SvgTextRun();
  SDV_SvgFontFace face;
  face.family = s->m_fontFamily;
  face.style = s->m_nFontStyle;
  face.weight = s->m_nFontWeight;
  return maker(text, face, s->m_dFontSize, m_dLetterSpacing);
}

void CDV_SvgTextLayout::BeginFlowRegion(int region)
{
  m_nFlowRegionShapes = region;
  m_pFlowSavedClipGroup = m_ctx.m_pCurrentClipGroup;
  m_ctx.m_pCurrentClipGroup = nullptr;
  m_ctx.AttachDefinition(nullptr, " <flowRegion>");
}

namespace {

// The outlines of a region's shapes (every leaf of the group) as polygons, in the space `toText`
// takes their points to.
void CollectFlowPolygons(CDV_VrimObject* o, const std::array<double, 9>& toText,
                         std::vector<std::vector<CDV_Point>>& out)
{
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    CollectFlowPolygons(o->GetChild(i), toText, out);
  if (o->GetChildCount() > 0 || o->m_nKind != kVrimKindShape)
    return;
  const CDV_VrimPathList& list = o->GetOwnPathList();
  for (int64_t k = 0; k < list.GetSubpathCount(); ++k)
  {
    std::unique_ptr<CDV_VrimSubpath> flat(list.GetSubpath(k)->FlattenCurrent(false, 0.5, 1.0));
    if (!flat)
      continue;
    std::vector<CDV_Point> polygon;
    for (const CDV_VrimPathPoint* p : flat->m_vecPoints)
      polygon.push_back({p->m_dX * toText[0] + p->m_dY * toText[3] + toText[6],
                         p->m_dX * toText[1] + p->m_dY * toText[4] + toText[7]});
    if (polygon.size() >= 3)
      out.push_back(std::move(polygon));
  }
}

// Where the horizontal line at y crosses the polygons' edges, sorted: the inside lies between the
// first and second crossing, the third and fourth, ... (the even-odd rule).
std::vector<double> FlowCrossings(const std::vector<std::vector<CDV_Point>>& polygons, double y)
{
  std::vector<double> xs;
  for (const std::vector<CDV_Point>& polygon : polygons)
    for (size_t i = 0; i < polygon.size(); ++i)
    {
      const CDV_Point& a = polygon[i];
      const CDV_Point& b = polygon[(i + 1) % polygon.size()];
      if ((a.y <= y) != (b.y <= y))
        xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
  std::sort(xs.begin(), xs.end());
  return xs;
}

using FlowSpans = std::vector<std::pair<double, double>>;

FlowSpans InsideAt(const std::vector<std::vector<CDV_Point>>& polygons, double y)
{
  const std::vector<double> xs = FlowCrossings(polygons, y);
  FlowSpans spans;
  for (size_t i = 0; i + 1 < xs.size(); i += 2)
    if (xs[i + 1] > xs[i])
      spans.emplace_back(xs[i], xs[i + 1]);
  return spans;
}

FlowSpans Intersect(const FlowSpans& a, const FlowSpans& b)
{
  FlowSpans out;
  for (const auto& [a0, a1] : a)
    for (const auto& [b0, b1] : b)
      if (std::min(a1, b1) > std::max(a0, b0))
        out.emplace_back(std::max(a0, b0), std::min(a1, b1));
  std::sort(out.begin(), out.end());
  return out;
}

FlowSpans Subtract(const FlowSpans& a, const FlowSpans& cut)
{
  FlowSpans out = a;
  for (const auto& [c0, c1] : cut)
  {
    FlowSpans next;
    for (const auto& [s0, s1] : out)
    {
      if (c1 <= s0 || c0 >= s1)
      {
        next.emplace_back(s0, s1);
        continue;
      }
      if (c0 > s0)
        next.emplace_back(s0, c0);
      if (c1 < s1)
        next.emplace_back(c1, s1);
    }
    out.swap(next);
  }
  return out;
}

}  // namespace

void CDV_SvgTextLayout::EndFlowRegion()
{
  CDV_VrimObject* group = m_ctx.m_pCurrentGroup;
  Matrix toText;
  const Matrix& text = m_ctx.m_matrixStack.empty() ? Identity() : m_ctx.m_matrixStack.back();
  std::vector<std::vector<CDV_Point>> polygons;
  if (group && Invert(text, toText))
    CollectFlowPolygons(group, toText, polygons);
  // Each shape of the regions is a region of its own: the text flows from one to the next in
  // their order, as the drawing program flows it.
  if (m_nFlowRegionShapes < 0)
    m_flowExclusions.insert(m_flowExclusions.end(), polygons.begin(), polygons.end());
  else if (!polygons.empty())
    m_flowRegions.push_back(std::move(polygons));
  m_ctx.EndDefinition();
  m_ctx.m_pCurrentClipGroup = m_pFlowSavedClipGroup;
  m_pFlowSavedClipGroup = nullptr;
}

bool CDV_SvgTextLayout::NextFlowLine(double below, double lineHeight, double em)
{
  // Without a region the text stands at its first line, unbroken.
  if (m_flowRegions.empty())
  {
    m_dPenY = m_bFlowLine ? m_dPenY + lineHeight : below;
    m_flowSpans.assign(1, {0.0, HUGE_VAL});
    m_nFlowSpan = 0;
    m_dPenX = 0.0;
    m_bFlowLine = true;
    return true;
  }
  // The next line box that the region holds with room in it, down the regions in their order;
  // a text that the regions do not hold shows no more.
  double top = m_bFlowLine ? m_dFlowLineTop + m_dFlowLineHeight : HUGE_VAL;
  while (!m_bFlowEnded && m_nFlowRegion < m_flowRegions.size())
  {
    const std::vector<std::vector<CDV_Point>>& region = m_flowRegions[m_nFlowRegion];
    double regionTop = HUGE_VAL, regionBottom = -HUGE_VAL;
    for (const auto& polygon : region)
      for (const CDV_Point& p : polygon)
      {
        regionTop = std::min(regionTop, p.y);
        regionBottom = std::max(regionBottom, p.y);
      }
    if (top == HUGE_VAL)
      top = regionTop;
    // The room is that of the line's em box (the line box less its leading): inside the region
    // at its top, at its bottom and at every corner of the region between them, out of every
    // exclusion there.
    const double boxTop = top + (lineHeight - em) / 2, boxBottom = boxTop + em;
    if (!(boxBottom <= regionBottom + 1e-9) || !(lineHeight > 0))
    {
      ++m_nFlowRegion;
      top = HUGE_VAL;
      continue;
    }
    std::vector<double> levels{boxTop, boxBottom};
    for (const std::vector<std::vector<CDV_Point>>* polygons : {&region, &std::as_const(m_flowExclusions)})
      for (const auto& polygon : *polygons)
        for (const CDV_Point& p : polygon)
          if (p.y > boxTop && p.y < boxBottom)
            levels.push_back(p.y);
    FlowSpans room = InsideAt(region, levels[0]);
    FlowSpans kept;
    for (double y : levels)
    {
      room = Intersect(room, InsideAt(region, y));
      const FlowSpans out = InsideAt(m_flowExclusions, y);
      kept.insert(kept.end(), out.begin(), out.end());
    }
    room = Subtract(room, kept);
    if (room.empty())
    {
      top += lineHeight;
      continue;
    }
    m_dFlowLineTop = top;
    m_dFlowLineHeight = lineHeight;
    m_dPenY = top + below;
    m_flowSpans = room;
    m_nFlowSpan = 0;
    m_dPenX = room[0].first;
    m_bFlowLine = true;
    return true;
  }
  m_bFlowEnded = true;
  return false;
}

void CDV_SvgTextLayout::FlowTextRun(const SvgTextPlacement& placement, const char* text)
{
  const SDV_SvgImportStyle* s = m_ctx.TopStyle();
  if (placement.startsText)
  {
    m_bFlowLine = false;
    m_bFlowEnded = false;
    m_nFlowRegion = 0;
    m_dFlowSpace = 0.0;
  }
  if (!s || m_bFlowEnded)
    return;
  // The line holds the run's font and the text's own (its strut), each 1.25 of its size high.
  const double strutSize =
      m_ctx.m_styleStack.size() >= 2 ? m_ctx.m_styleStack[m_ctx.m_styleStack.size() - 2].m_dFontSize : 0.0;
  const double em = std::max(s->m_dFontSize, strutSize);
  const double lineHeight = 1.25 * em;
  auto measure = [&](const std::string& line) {
    SDV_SvgTextRun run = MakeTextRun(line.c_str());
    delete run.object;
    return std::isfinite(run.advance) ? run.advance : 0.0;
  };
  // The words of the run, one space apart; a space at either end of it stands between it and
  // the run beside it, as wide as the space of the run it belongs to (white space collapsed, the
  // first of two kept).
  std::vector<std::string> words;
  std::string word;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  const bool lineBreak = std::strcmp(text, "\n") == 0;
  double spaceBefore = m_dFlowSpace;
  if (spaceBefore <= 0 && !lineBreak && *text && blank(*text))
    spaceBefore = measure(" ");
  for (const char* p = text;; ++p)
  {
    if (*p && !blank(*p))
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
  // A line break (flowLine) ends the line.
  if (lineBreak)
  {
    m_dFlowSpace = 0.0;
    if (m_bFlowLine)
      NextFlowLine(m_dPenY - m_dFlowLineTop, lineHeight, em);
    return;
  }
  if (words.empty())
  {
    m_dFlowSpace = spaceBefore;
    return;
  }
  m_dFlowSpace = blank(text[std::strlen(text) - 1]) ? measure(" ") : 0.0;
  // Each font's box on the line is an em box with half its leading above and below it, the font's
  // ascent and descent made to share the em, as the drawing program lays flowed text out; the
  // baselines meet where the lower of them stands.
  double share = 0.8;
  {
    SDV_SvgTextRun run = MakeTextRun(words.front().c_str());
    delete run.object;
    if (run.emAscent > 0 && run.emAscent < 1)
      share = run.emAscent;
    else if (run.ascent > 0 && run.descent >= 0 && std::isfinite(run.ascent + run.descent))
      share = run.ascent / (run.ascent + run.descent);
  }
  const double below =
      std::max(0.25 * s->m_dFontSize / 2 + share * s->m_dFontSize, 0.25 * strutSize / 2 + share * strutSize);
  if ((placement.startsParagraph || !m_bFlowLine) && !NextFlowLine(below, lineHeight, em))
    return;
  // The words fill the line's stretches of room from the left; a word that fits in none of them
  // goes to the next line (alone on an empty line it stands there anyway).
  std::string line;
  bool atSpanStart = m_dPenX == m_flowSpans[m_nFlowSpan].first;
  double space = atSpanStart ? 0.0 : spaceBefore;
  for (const std::string& w : words)
  {
    for (;;)
    {
      const std::string trial = line.empty() ? w : line + " " + w;
      const double right = m_flowSpans[m_nFlowSpan].second;
      // A word goes where it fits: down the stretches and lines of room until one holds it (a
      // word that none holds ends what is shown).
      if (right == HUGE_VAL || m_dPenX + space + measure(trial) <= right + 1e-9)
      {
        line = trial;
        break;
      }
      if (!line.empty())
        m_dPenX = PlaceFlowedLine(m_dPenX + space, line);
      line.clear();
      space = 0.0;
      if (m_nFlowSpan + 1 < m_flowSpans.size())
        m_dPenX = m_flowSpans[++m_nFlowSpan].first;
      else if (!NextFlowLine(below, lineHeight, em))
        return;
      atSpanStart = true;
    }
    atSpanStart = false;
  }
  if (!line.empty())
    m_dPenX = PlaceFlowedLine(m_dPenX + space, line);
}

double CDV_SvgTextLayout::PlaceFlowedLine(double x, const std::string& line)
{
  const double end = PlaceTextRun(x, m_dPenY, line.c_str());
  EndChunk();
  return end;
}

namespace {

// The pieces of a text in small capitals: its lower-case letters written as capitals at the
// smaller size (`small` true), the other characters as they are.
struct SDV_SvgCapsPiece
{
  std::string text;
  bool small = false;
};

std::vector<SDV_SvgCapsPiece> SmallCapsPieces(const char* text)
{
  std::vector<SDV_SvgCapsPiece> pieces;
  for (const char* p = text; *p;)
  {
    const char* next = g_utf8_find_next_char(p, nullptr);
    if (!next)
      next = p + std::strlen(p);
    const gunichar c = g_utf8_get_char_validated(p, next - p);
    const gunichar upper = c < 0x110000 ? g_unichar_toupper(c) : c;
    const bool small = upper != c && g_unichar_islower(c);
    if (pieces.empty() || pieces.back().small != small)
      pieces.push_back({std::string(), small});
    if (small)
    {
      char bytes[6];
      pieces.back().text.append(bytes, static_cast<size_t>(g_unichar_to_utf8(upper, bytes)));
    }
    else
      pieces.back().text.append(p, static_cast<size_t>(next - p));
    p = next;
  }
  return pieces;
}

}  // namespace

double CDV_SvgTextLayout::PlaceTextRun(double x, double y, const char* text, double rotate)
{
  SDV_SvgImportStyle* s = m_ctx.TopStyle();
  if (!text || !*text || !s || !m_ctx.m_pCurrentGroup)
    return x;
  // The run's origin is its pen start on the baseline, turned (rotate, degrees clockwise) about
  // it; the chunk's anchor moves it when the chunk ends.
  const double a = rotate * M_PI / 180.0;
  const double cosine = rotate == 0.0 ? 1.0 : std::cos(a), sine = rotate == 0.0 ? 0.0 : std::sin(a);
  const auto placeAt = [&](double along) {
    return Matrix{cosine, sine, 0, -sine, cosine, 0, x + along * cosine, y + along * sine, 1};
  };
  // Small capitals: the lower-case letters as capitals of a smaller size, as browsers make them
  // where the font has none of its own.
  std::vector<SDV_SvgCapsPiece> pieces;
  if (s->m_nFontVariant == 1)
    pieces = SmallCapsPieces(text);
  else
    pieces.push_back({text, false});
  const double size = s->m_dFontSize;
  double advance = 0.0;
  // Where the run's glyphs draw along the line, from the pen.
  double inkFrom = HUGE_VAL, inkTo = -HUGE_VAL;
  SDV_SvgTextRun lines;
  for (const SDV_SvgCapsPiece& piece : pieces)
  {
    s->m_dFontSize = piece.small ? size * kSvgSmallCapsScale : size;
    SDV_SvgTextRun laid = MakeTextRun(piece.text.c_str());
    s->m_dFontSize = size;
    const double step = std::isfinite(laid.advance) ? laid.advance : 0.0;
    CDV_VrimObject* run = laid.object;
    if (run && IsBlankText(piece.text.c_str()))
    {
      delete run;
      run = nullptr;
    }
    if (!piece.small && laid.lines)
      lines = laid;
    if (run && m_nDecoration != 0)
    {
      RefreshImportedBounds(run);
      const CDV_Box2d ink = run->GetBounds();
      if (ink.maxX >= ink.minX && std::isfinite(ink.minX) && std::isfinite(ink.maxX))
      {
        inkFrom = std::min(inkFrom, advance + ink.minX);
        inkTo = std::max(inkTo, advance + ink.maxX);
      }
    }
    AddChunkPiece(run, placeAt(advance), x + advance, x + advance + step);
    advance += step;
  }
  // The decoration lines lie at the font's own places, in the run's paint: the underline along
  // the whole advance, the overline and the line through along what the glyphs draw (as the
  // renderers draw them).
  if (m_nDecoration != 0 && advance > 0.0)
  {
    if (!lines.lines)
    {
      lines = MakeTextRun(text);
      delete lines.object;
      lines.object = nullptr;
    }
    struct Line
    {
      int bit;
      double top, thickness, from, to;
    };
    const Line kinds[3] = {{kDV_SvgUnderline, lines.underline, lines.underlineThickness, 0.0, advance},
                           {kDV_SvgOverline, lines.overline, lines.underlineThickness, inkFrom, inkTo},
                           {kDV_SvgLineThrough, lines.lineThrough, lines.lineThroughThickness, inkFrom, inkTo}};
    for (const Line& k : kinds)
      if ((m_nDecoration & k.bit) && lines.lines && k.thickness > 0.0 && k.to > k.from)
      {
        CDV_VrimObject* line = CDV_VrimObjectShape::Create();
        AddRectangle(line->GetOwnPathList(), k.from, k.top, k.to - k.from, k.thickness);
        AddChunkPiece(line, placeAt(0.0), x, x + advance);
      }
  }
  return x + advance;
}

double CDV_SvgTextLayout::PlaceVerticalRun(double x, double y, const char* text)
{
  const SDV_SvgImportStyle* s = m_ctx.TopStyle();
  if (!text || !*text || !s || !m_ctx.m_pCurrentGroup)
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
  // The pieces down the column from the pen; the chunk's anchor moves them when it ends.
  double pen = 0.0;
  for (const Piece& piece : pieces)
  {
    SDV_SvgTextRun run = MakeTextRun(piece.text.c_str());
    const double advance = std::isfinite(run.advance) ? run.advance : 0.0;
    if (piece.upright)
    {
      // As the font places the character top to bottom; without that, one em down the column,
      // centred on it, the baseline an ascent below the pen.
      const double step = run.upright ? run.uprightAdvance : s->m_dFontSize;
      AddChunkPiece(run.object,
                    run.upright ? Matrix{1, 0, 0, 0, 1, 0, x + run.uprightX, y + pen + run.uprightY, 1}
                                : Matrix{1, 0, 0, 0, 1, 0, x - advance / 2, y + pen + run.ascent, 1},
                    y + pen, y + pen + step);
      pen += step;
      continue;
    }
    // Turned a quarter clockwise, the glyphs centred on the column (their central baseline
    // half way between ascent and descent).
    const double central = (run.ascent - run.descent) / 2;
    if (run.object && IsBlankText(piece.text.c_str()))
    {
      delete run.object;
      run.object = nullptr;
    }
    AddChunkPiece(run.object, Matrix{0, 1, 0, -1, 0, 0, x - central, y + pen, 1}, y + pen, y + pen + advance);
    pen += advance;
  }
  return y + pen;
}

void CDV_SvgTextLayout::BeginTextPathGuide(const CDV_SvgMatrix& t, bool drawn)
{
  // A path no run took (its runs were all blank) goes.
  delete m_ctx.m_pPathGuide;
  m_ctx.m_pPathGuide = CDV_VrimObjectShape::Create();
  // The guide shows where the document draws its path; a path of the definitions stays hidden.
  if (!drawn)
    m_ctx.m_pPathGuide->SetVisible(false);
  m_pSavedShape = m_ctx.m_pCurrentShape;
  m_ctx.m_pCurrentShape = m_ctx.m_pPathGuide;
  m_ctx.PushMatrix({t.a, t.b, 0, t.c, t.d, 0, t.e, t.f, 1});
}

void CDV_SvgTextLayout::EndTextPathGuide()
{
  CDV_VrimObject* guide = m_ctx.m_pPathGuide;
  if (guide)
  {
    guide->GetOwnPathList().EndSubpath(0);
    if (!m_ctx.m_matrixStack.empty())
      guide->ApplyMatrix(m_ctx.m_matrixStack.back().data(), 2);
  }
  m_ctx.PopMatrix();
  m_ctx.m_pCurrentShape = m_pSavedShape;
  m_pSavedShape = nullptr;
  m_pOpenTextOnPath = nullptr;
}

void CDV_SvgTextLayout::PlaceRunOnPath(const SvgTextPlacement& placement, const char* text)
{
  CDV_VrimTextHooks& hooks = GetTextHooks();
  SDV_SvgImportStyle* s = m_ctx.m_styleStack.empty() ? nullptr : &m_ctx.m_styleStack.back();
  if (placement.startsPath)
  {
    m_pOpenTextOnPath = nullptr;
    CDV_VrimObject* guide = m_ctx.m_pPathGuide;
    m_ctx.m_pPathGuide = nullptr;
    CDV_VrimObject* pathText = guide && s && m_ctx.m_pCurrentGroup && hooks.newPathText ? hooks.newPathText() : nullptr;
    // The layout follows one subpath: the first.
    CDV_VrimPathList* list = guide ? &guide->GetOwnPathList() : nullptr;
    if (list && list->GetSubpathCount() > 1)
    {
      while (list->GetSubpathCount() > 1)
        list->RemoveSubpathAt(list->GetSubpathCount() - 1);
      ++m_nTextPathPartsLeftOut;
    }
    if (!pathText || !HasDrawnSubpath(guide))
    {
      delete pathText;
      delete guide;
      ++m_nTextPathPartsLeftOut;
      return;
    }
    auto* group = new CDV_VrimObjectGroupPath();
    group->SetName(kVrimTextPathGroupName);
    AttachImportedChild(group, pathText, -1);
    AttachImportedChild(group, guide, -1);
    m_ctx.m_pCurrentGroup->AddChild(group);
    SDV_SvgTextOnPath& entry = m_textsOnPaths[group];
    for (CDV_VrimObject* glyph : entry.glyphs)
      delete glyph;
    entry = SDV_SvgTextOnPath();
    entry.text = pathText;
    entry.anchor = s->m_nTextAnchor;
    if (const CDV_SvgLength* offset = placement.startOffset; offset && offset->m_nUnit == kDV_SvgUnitPercent)
    {
      entry.share = true;
      entry.start = offset->m_dValue / 100.0;
    }
    else if (offset)
      entry.start = m_ctx.ToUserUnits(*offset) * DocumentScale();
    m_pOpenTextOnPath = group;
  }
  const auto open = m_textsOnPaths.find(m_pOpenTextOnPath);
  if (!s || open == m_textsOnPaths.end() || IsBlankText(text))
    return;
  SDV_SvgTextOnPath& entry = open->second;
  // The glyphs are made at their size in the document: the layout along the path places them
  // without turning or scaling them further.
  const double k = DocumentScale();
  const double size = s->m_dFontSize;
  s->m_dFontSize = size * k;
  SDV_SvgTextRun laid = MakeTextRun(text);
  s->m_dFontSize = size;
  // The layout puts each glyph one advance after the one before (the letter spacing is in the
  // advances): a shift of the baseline is left out.
  if (m_dBaselineShift != 0.0)
    ++m_nTextPathPartsLeftOut;
  CDV_VrimObject* run = laid.object;
  if (!run)
    return;
  // The characters' dx shifts along the path: room after the glyph before each.
  if (hooks.addGlyphAdvance && (placement.runPositions || placement.textPositions))
  {
    const auto dxAt = [&](size_t k) {
      const SvgCharPositions* own = placement.runPositions;
      const SvgCharPositions* whole = placement.textPositions;
      const size_t g = static_cast<size_t>(m_nTextCharacter) + k;
      if (own && k < own->m_lists[2].size())
        return m_ctx.ToUserUnits(own->m_lists[2][k]);
      if (whole && g < whole->m_lists[2].size())
        return m_ctx.ToUserUnits(whole->m_lists[2][g]);
      return 0.0;
    };
    const double toGlyph = k / g_dUnitsPerInch;
    const std::vector<CDV_VrimObject*>& glyphs = run->m_vecChildren;
    for (size_t i = 0; i < glyphs.size(); ++i)
    {
      const double dx = dxAt(i);
      if (dx == 0.0 || !std::isfinite(dx))
        continue;
      if (i > 0)
        hooks.addGlyphAdvance(glyphs[i - 1], dx * toGlyph);
      else if (!entry.glyphs.empty())
        hooks.addGlyphAdvance(entry.glyphs.back(), dx * toGlyph);
      else
        entry.start += dx * k;
      entry.advance += dx * k;
    }
  }
  entry.advance += std::isfinite(laid.advance) ? laid.advance : 0.0;
  if (m_ctx.m_pCurrentShape)
    run->m_strName = m_ctx.m_pCurrentShape->m_strName;
  CDV_VrimObject* shape = m_ctx.m_pCurrentShape;
  m_ctx.m_pCurrentShape = run;
  m_style.ApplyStyle();
  m_ctx.m_pCurrentShape = shape;
  // The styled glyphs wait until the group is bound to its path.
  std::vector<CDV_VrimObject*> glyphs;
  glyphs.swap(run->m_vecChildren);
  for (CDV_VrimObject* glyph : glyphs)
  {
    glyph->SetParent(nullptr);
    entry.glyphs.push_back(glyph);
  }
  delete run;
}

double CDV_SvgTextLayout::DocumentScale() const
{
  return m_ctx.DocumentScale();
}

namespace {

// The text-on-path groups of the tree, in order.
void CollectTextsOnPaths(CDV_VrimObject* o, std::vector<CDV_VrimObject*>& groups)
{
  if (o->m_nKind == kVrimKindTextOnPath)
  {
    groups.push_back(o);
    return;
  }
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    CollectTextsOnPaths(o->GetChild(i), groups);
}

// The length of the guide a shape holds for its text (document units); 0 without one.
double GuideLength(CDV_VrimObject* shape)
{
  CDV_VrimObject* guide = shape->Rare().m_pPathObject;
  const CDV_VrimPathList* list = guide ? guide->GetPathList(0xFFFF) : nullptr;
  if (!list || list->GetSubpathCount() != 1)
    return 0.0;
  const CDV_VrimSubpath* subpath = list->GetSubpath(0);
  std::vector<const CDV_VrimPathPoint*> anchors;
  for (const CDV_VrimPathPoint* p : subpath->m_vecPoints)
    if (p->IsAnchor())
      anchors.push_back(p);
  double length = 0.0;
  const size_t count = anchors.size();
  for (size_t i = 1; i < count + (subpath->m_bClosed && count > 2 ? 1 : 0); ++i)
  {
    const CDV_VrimPathPoint* a = anchors[i - 1];
    const CDV_VrimPathPoint* b = anchors[i % count];
    length += std::hypot(b->m_dX - a->m_dX, b->m_dY - a->m_dY);
  }
  return length;
}

}  // namespace

void CDV_SvgTextLayout::LayOutTextsOnPaths(CDV_VrimObject* root, uint64_t flags)
{
  if (m_textsOnPaths.empty() || !root)
    return;
  std::vector<CDV_VrimObject*> groups;
  CollectTextsOnPaths(root, groups);
  std::vector<CDV_VrimObject*> laid;
  CDV_VrimTextHooks& textHooks = GetTextHooks();
  for (CDV_VrimObject* group : groups)
  {
    const auto found = m_textsOnPaths.find(group);
    CDV_VrimObject* path = CDV_VrimObjectGroupPath::GetPathMember(group);
    if (found == m_textsOnPaths.end() || CDV_VrimObjectGroupPath::GetTextMember(group) != found->second.text || !path ||
        !path->EnsurePathObject(false))
      continue;
    SDV_SvgTextOnPath& entry = found->second;
    // A text that starts past the path's end shows nothing (the path, where the document draws
    // it, is a shape of its own).
    const double length = GuideLength(path);
    double start = entry.share ? entry.start * length : entry.start;
    if (start >= length && std::isfinite(start))
    {
      for (CDV_VrimObject* glyph : entry.glyphs)
        delete glyph;
      entry.glyphs.clear();
      DetachImportedChild(group);
      delete group;
      continue;
    }
    for (CDV_VrimObject* glyph : entry.glyphs)
      if (!textHooks.stageGlyph || !textHooks.stageGlyph(entry.text, glyph))
        delete glyph;
    entry.glyphs.clear();
    // The anchor puts the middle or the end of the text at the start.
    start -= entry.anchor == 1 ? entry.advance / 2 : entry.anchor == 2 ? entry.advance : 0.0;
    if (!(start > 0.0) || !std::isfinite(start))
      start = 0.0;
    if (static_cast<CDV_VrimObjectGroupPath*>(group)->RebindText(start))
      laid.push_back(group);
  }
  ForgetTextsOnPaths();
  RefreshImportedBounds(root);
  if ((flags & kDV_SvgImportKeepPosition) || laid.empty())
    return;
  // The texts reach past the other content: everything moves so that the corner is the origin
  // again, each text by its path and a layout along it.
  const CDV_Box2d bounds = root->GetBounds();
  if ((bounds.minX == 0.0 && bounds.minY == 0.0) || !std::isfinite(bounds.minX) || !std::isfinite(bounds.minY))
    return;
  const Matrix move{1, 0, 0, 0, 1, 0, -bounds.minX, -bounds.minY, 1};
  std::vector<std::pair<CDV_VrimObject*, int64_t>> places;
  for (CDV_VrimObject* group : laid)
  {
    CDV_VrimObject* parent = group->GetParent();
    const std::vector<CDV_VrimObject*>& list = parent->m_vecChildren;
    places.emplace_back(parent, std::find(list.begin(), list.end(), group) - list.begin());
    DetachImportedChild(group);
  }
  BakeAndRefreshImportedTree(root, move.data());
  if (m_ctx.m_nGradientFills > 0)
    TransformTreeGradients(root, move);
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  for (size_t i = laid.size(); i-- > 0;)
  {
    CDV_VrimObject* group = laid[i];
    CDV_VrimObject* path = CDV_VrimObjectGroupPath::GetPathMember(group);
    path->ApplyMatrix(move.data(), 2 | 16);
    path->RecomputeBoundsFromPaths();
    if (hooks.relinkTextOnPath)
      hooks.relinkTextOnPath(group);
    AttachImportedChild(places[i].first, group, places[i].second);
  }
  RefreshImportedBounds(root);
}

void CDV_SvgTextLayout::ForgetTextsOnPaths()
{
  for (auto& [group, entry] : m_textsOnPaths)
    for (CDV_VrimObject* glyph : entry.glyphs)
      delete glyph;
  m_textsOnPaths.clear();
}
