// The line layout of the text object: placing the glyphs of a line, stacking the lines, the line
// measures, alignment and full justification.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/internal/CDV_VrimTextLineLayout.h"
#include "text/internal/CDV_VrimTextShaper.h"
#include "text/CDV_VrimFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// Glyph measures such as ascent, advance and offsets are in inches, while cell corners and bounds
// are in internal units; an advance of 0.5 inch is 48 units.
constexpr double kLayoutUnitsPerInch = 96.0;

CDV_VrimObjectGlyph* LayoutAsGlyph(CDV_VrimObject* object)
{
  return VrimGlyphOf(object);
}

// Only bit 0 of the flags counts here; the callers hand their flags through unchanged.
double LineHeightOf(const CDV_VrimObjectGlyph* glyph, int flags)
{
  return glyph->GetLineHeight((flags & 1) != 0);
}

// The length of the baseline of a glyph's cell (internal units).
double BoxBaselineLength(CDV_VrimObjectGlyph* glyph)
{
  // All four stay zero for a glyph without a highlight box, so its length is 0; the distance
  // between the two ends also holds for a turned cell.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (glyph->GetHiliteBox())
    glyph->GetHiliteBox()->GetBottomEdge(&x1, &y1, &x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

bool HasLayoutOffsets(const CDV_VrimObjectGlyph* glyph)
{
  return glyph->m_dAlignX != 0.0 || glyph->m_dAlignY != 0.0 || glyph->m_dJustifyX != 0.0 || glyph->m_dJustifyY != 0.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Placement

void CDV_VrimObjectGroupText::Reflow()
{
  CDV_VrimTextLineMetrics first;
  Reflow(GetLineMetrics(1, first) ? first.m_dBaseline * kLayoutUnitsPerInch : 0.0);
}

void CDV_VrimObjectGroupText::Reflow(double firstBaseline)
{
  CDV_VrimParentBoundsBatch batch;
  // After an edit only its line and the one a typed line break began need placing again; the
  // lines below keep their places unless their baselines moved.
  const int64_t changed = m_nChangedLine;
  const int64_t changedLast = std::max(m_nChangedLastLine, changed + 1);
  // Cleared at once, so that a later call without a new edit lays out the whole text.
  m_nChangedLine = m_nChangedLastLine = 0;
  const int64_t firstLine = changed > 1 ? changed : 1;
  const int64_t lastLine = changed > 0 ? changedLast : INT64_MAX;
  // Alignment and justification start again from unshifted glyphs.
  for (CDV_VrimObject* child : m_vecChildren)
    if (CDV_VrimObjectGlyph* glyph = LayoutAsGlyph(child);
        glyph && HasLayoutOffsets(glyph) &&
        (m_nAlignment != kVrimTextAlignLeft || (glyph->GetLine() >= firstLine && glyph->GetLine() <= lastLine)))
    {
      // With left alignment only the lines being placed need this. Any other alignment depends on
      // the longest line, which an edit may change, so there every shifted glyph is cleared.
      glyph->SetAlignOffset(0.0, 0.0);
      SettleGlyph(glyph);
    }
  PlaceLines(firstLine, lastLine);
  if (firstLine == 1)
  {
    // The first line stands on the given baseline.
    for (CDV_VrimObject* child : m_vecChildren)
    {
      CDV_VrimObjectGlyph* glyph = LayoutAsGlyph(child);
      if (!glyph || glyph->GetLine() != 1)
        continue;
      double x = 0, y = 0;
      GetCellCorner(glyph, &x, &y);
      // The top of a cell lies above the baseline by ascent plus raise: baseline 96, ascent 0.75
      // inch and no raise give 96 - 72 = 24.
      const double top = firstBaseline - (glyph->m_dAscent + glyph->m_dVerticalOffset) * kLayoutUnitsPerInch;
      MoveGlyph(glyph, 0.0, (top - y) / kLayoutUnitsPerInch);
    }
  }
  // Lets LayoutLinesFrom skip lines after the edited ones whose baseline still fits; 0 switches
  // the skipping off.
  m_nSettledFromLine = changed > 0 ? changedLast + 1 : 0;
  LayoutLinesFrom(firstLine);
  // Must be off before Realign, which may stack all lines again after changing font sizes.
  m_nSettledFromLine = 0;
  Realign();
  // Every glyph moved above shows under the text's transform already.
  RecomputeBoundsFromChildren();
  RefreshParentBounds();
}

// Shapes each line in runs and carries the runs to their visual places, then adds the letter
// spacing to the advances. PlaceLines calls it first because its pen adds up those advances.
void CDV_VrimObjectGroupText::ShapeLines(int64_t firstLine, int64_t lastLine)
{
  if (!m_bShapeRuns || m_nLayoutKind != kVrimTextLayoutStraight)
    return;
  auto sameRun = [](const CDV_VrimObjectGlyph* a, const CDV_VrimObjectGlyph* b) {
    return a->GetLine() == b->GetLine() && a->m_dFontSize == b->m_dFontSize && a->GetFont() == b->GetFont() &&
           a->IsSingleLine() == b->IsSingleLine();
  };
  const int64_t count = GetChildCount();
  // Glyphs that go on a grapheme (the rest of a ligature, a mark) and glyphs of right-to-left
  // runs, which the letter spacing leaves alone.
  std::unordered_map<const CDV_VrimObjectGlyph*, bool> noSpacingBefore;
  // The loop header does not step: the body either skips one glyph or collects a stretch that
  // holds at least `first`, so it moves on each time.
  for (int64_t i = 0; i < count;)
  {
    CDV_VrimObjectGlyph* first = GetGlyphAt(i);
    if (!first || first->GetLine() < firstLine || first->GetLine() > lastLine || first->IsLineBreak() ||
        first->m_nGlyphType != kVrimGlyphHorizontal)
    {
      ++i;
      continue;
    }
    // The glyphs of the line up to its end or a glyph of another kind: the bidirectional
    // algorithm gives their levels, and each run of one font and one level is shaped in its
    // direction.
    std::vector<CDV_VrimObjectGlyph*> line;
    // One UTF-16 unit per glyph, so index k means the same character in `line`, `units` and
    // `levels`.
    std::u16string units;
    for (; i < count; ++i)
    {
      CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
      if (!glyph || glyph->IsLineBreak() || glyph->m_nGlyphType != kVrimGlyphHorizontal ||
          glyph->GetLine() != first->GetLine())
        break;
      line.push_back(glyph);
      units.push_back(static_cast<char16_t>(glyph->GetCharacter()));
    }
    const std::vector<uint8_t> levels = VrimBidiLevels(units.data(), units.size());
    struct ShapedRun
    {
      size_t start, end;
      std::vector<CDV_VrimShapedCharacter> shaped;
      std::vector<uint32_t> own;
      double unitsPerEm = 0.0;
      bool whole = false;
      double width = 0.0;  // layout units
    };
    std::vector<ShapedRun> runs;
    for (size_t start = 0; start < line.size();)
    {
      // Levels 0 0 1 1 0 in one font give the runs 0..2, 2..4 and 4..5, the end not included.
      size_t end = start + 1;
      while (end < line.size() && sameRun(line[start], line[end]) && levels[end] == levels[start])
        ++end;
      ShapedRun run{start, end};
      const bool rightToLeft = levels[start] % 2 == 1;
      const bool done = line[start]->UseShapingFace([&](FT_Face face) {
        run.unitsPerEm = face->units_per_EM;
        VrimShapeRun(face, units.data() + start, end - start, rightToLeft, run.shaped);
        // The font's own glyph for the character alone, handed to ApplyShaping beside the shaped
        // result.
        for (size_t k = start; k < end; ++k)
          run.own.push_back(FT_Get_Char_Index(face, units[k]));
      });
      // Shaping is used only when it gave exactly one record per character; otherwise the indices
      // below would not match, and the run is neither shaped nor shifted.
      run.whole = done && run.shaped.size() == end - start;
      for (size_t k = start; k < end; ++k)
      {
        if (run.whole)
          line[k]->ApplyShaping(run.shaped[k - start], run.own[k - start], run.unitsPerEm);
        // Read after ApplyShaping, so the width of the run follows the advances the glyphs have by
        // then.
        run.width += line[k]->m_dAdvanceWidth;
        // The spacing is added to the glyph before, so the character after a right-to-left one is
        // marked too; otherwise the last glyph of that run would grow.
        noSpacingBefore[line[k]] = (run.whole && !run.shaped[k - start].m_bClusterStart) ||
                                   VrimCharacterIsMark(units[k]) || levels[k] % 2 == 1 ||
                                   (k > 0 && levels[k - 1] % 2 == 1);
      }
      runs.push_back(std::move(run));
      start = end;
    }
    // The runs stand in reading order, one after the other; the levels put them in their
    // visual order, and every glyph of a run that moves carries the shift to its place there
    // (the line keeps its width).
    std::vector<uint8_t> runLevels;
    for (const ShapedRun& run : runs)
      runLevels.push_back(levels[run.start]);
    // Run numbers from left to right. Widths 1, 2, 3 at levels 0, 1, 1 show as runs 0, 2, 1:
    // logical starts 0, 1, 3 become 0, 4, 1, so run 1 shifts by 3 and run 2 by -2.
    const std::vector<size_t> order = VrimVisualOrder(runLevels);
    std::vector<double> logical(runs.size(), 0.0), visual(runs.size(), 0.0);
    for (size_t r = 1; r < runs.size(); ++r)
      logical[r] = logical[r - 1] + runs[r - 1].width;
    double x = 0.0;
    for (size_t v : order)
    {
      visual[v] = x;
      x += runs[v].width;
    }
    for (size_t r = 0; r < runs.size(); ++r)
    {
      ShapedRun& run = runs[r];
      const double shift = visual[r] - logical[r];
      // The tolerance keeps rounding in the two sums from counting as a move.
      if (!run.whole || std::fabs(shift) < 1e-12)
        continue;
      for (size_t k = run.start; k < run.end; ++k)
      {
        // The shift in the run's font units, as the glyph scales its shaping.
        CDV_VrimObjectGlyph* glyph = line[k];
        // A copy takes the shift, so the shaping kept in the run stays unshifted.
        CDV_VrimShapedCharacter moved = run.shaped[k - run.start];
        const double scale = glyph->ShapingUnitsPerLayoutUnit(run.unitsPerEm);
        for (CDV_VrimShapedGlyph& g : moved.m_glyphs)
          g.m_dX += shift * scale;
        glyph->ApplyShaping(moved, run.own[k - run.start], run.unitsPerEm);
      }
    }
  }
  if (m_dLetterSpacing == 0.0)
    return;
  // The letter spacing stands after every grapheme but a line's last.
  CDV_VrimObjectGlyph* previous = nullptr;
  // The chain breaks at any glyph that was not collected above, such as a line break or a glyph of
  // another kind or outside the given lines, so no spacing is added across it.
  for (int64_t i = 0; i < count; ++i)
  {
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    auto it = glyph ? noSpacingBefore.find(glyph) : noSpacingBefore.end();
    if (it == noSpacingBefore.end())
    {
      previous = nullptr;
      continue;
    }
    // A glyph gets the spacing only once a following grapheme is found on its line: in "abc" a and
    // b grow, c does not.
    if (previous && previous->GetLine() == glyph->GetLine() && !it->second)
    {
      previous->Invalidate();
      previous->m_dAdvanceWidth += m_dLetterSpacing;
    }
    previous = glyph;
  }
}

// Sets each line's cells end to end from x = 0 and leaves their heights alone: advances 0.5 and
// 0.25 put the first three cells at 0, 0.5 and 0.75 inch. Moving by the difference to the present
// corner makes a repeat harmless.
void CDV_VrimObjectGroupText::PlaceLines(int64_t firstLine, int64_t lastLine)
{
  ShapeLines(firstLine, lastLine);
  int64_t line = -1;
  double pen = 0.0;
  for (int64_t i = 0; i < GetChildCount(); ++i)
  {
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    if (!glyph || glyph->GetLine() < firstLine || glyph->GetLine() > lastLine)
      continue;
    if (glyph->GetLine() != line)
    {
      line = glyph->GetLine();
      pen = 0.0;
    }
    double x = 0, y = 0;
    GetCellCorner(glyph, &x, &y);
    MoveGlyph(glyph, pen - x / kLayoutUnitsPerInch, 0.0);
    pen += glyph->m_dAdvanceWidth;
  }
}

// ---------------------------------------------------------------------------------------------
// Line measures

bool CDV_VrimObjectGroupText::GetLineMetrics(int64_t line, CDV_VrimTextLineMetrics& out)
{
  // Reset first, so a line that does not exist returns false with default measures.
  out = CDV_VrimTextLineMetrics();
  const int64_t count = GetChildCount();
  int64_t i = 0;
  while (i < count && !(GetGlyphAt(i) && GetGlyphAt(i)->GetLine() == line))
    ++i;
  if (i >= count)
    return false;
  CDV_VrimObjectGlyph* firstGlyph = GetGlyphAt(i);
  double x = 0, top = 0;
  GetCellCorner(firstGlyph, &x, &top);
  // The cell of a raised glyph stands higher by its offset; the baseline does not.
  out.m_dBaseline = top / kLayoutUnitsPerInch + firstGlyph->m_dAscent + firstGlyph->m_dVerticalOffset;
  out.m_nFirstGlyph = i;
  // Below any real height, so the first glyph sets the measures even when its height is 0.
  double tallest = -1.0;
  for (; i < count; ++i)
  {
    // The glyphs of a line must stand together among the children; the first one of another line
    // ends the measuring.
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    if (!glyph || glyph->GetLine() != line)
      break;
    const double height = glyph->m_dAscent + glyph->m_dDescent + glyph->m_dLeading;
    // Ascent, descent and leading come together from the tallest glyph and are not separate
    // maxima: 0.8 + 0.2 loses to 0.7 + 0.4, and the line's ascent is then 0.7. On a tie the
    // earlier glyph stays.
    if (height > tallest)
    {
      tallest = height;
      out.m_dAscent = glyph->m_dAscent;
      out.m_dDescent = glyph->m_dDescent;
      out.m_dLeading = glyph->m_dLeading;
    }
    ++out.m_nGlyphCount;
    out.m_dAdvanceSum += glyph->m_dAdvanceWidth;
    out.m_dBoxLengthSum += BoxBaselineLength(glyph);
    out.m_dLastAdvance = glyph->m_dAdvanceWidth;
    // Scales the em-based extent to the font size: from -500 to 1500 in an em of 2000 at size 0.5
    // gives 0.5. An em size of 0 counts as no ink.
    const double ink =
        glyph->m_dEmSize > 0 ? (glyph->m_dEmYMax - glyph->m_dEmYMin) / glyph->m_dEmSize * glyph->m_dFontSize : 0.0;
    out.m_dInkHeight = std::max(out.m_dInkHeight, ink);
  }
  return true;
}

// Measures the selected and the unselected glyphs of a line apart, each side with its own tallest
// glyph. Baseline, first glyph, box lengths and ink height keep their defaults; the result tells
// whether the line has any glyph.
bool CDV_VrimObjectGroupText::GetLineMetricsBySelection(int64_t line, CDV_VrimTextLineMetrics& outside,
                                                        CDV_VrimTextLineMetrics& inside)
{
  outside = CDV_VrimTextLineMetrics();
  inside = CDV_VrimTextLineMetrics();
  int64_t start = 0, end = 0;
  GetSelectionRange(&start, &end);
  double tallestOut = -1.0, tallestIn = -1.0;
  bool found = false;
  for (int64_t i = 0; i < GetChildCount(); ++i)
  {
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    if (!glyph || glyph->GetLine() != line)
      continue;
    found = true;
    // The end of the selection is not part of it, so an empty selection puts the whole line
    // outside.
    const bool in = i >= start && i < end;
    CDV_VrimTextLineMetrics& m = in ? inside : outside;
    double& tallest = in ? tallestIn : tallestOut;
    const double height = glyph->m_dAscent + glyph->m_dDescent + glyph->m_dLeading;
    if (height > tallest)
    {
      tallest = height;
      m.m_dAscent = glyph->m_dAscent;
      m.m_dDescent = glyph->m_dDescent;
      m.m_dLeading = glyph->m_dLeading;
    }
    ++m.m_nGlyphCount;
    m.m_dAdvanceSum += glyph->m_dAdvanceWidth;
    m.m_dLastAdvance = glyph->m_dAdvanceWidth;
  }
  return found;
}

// Adds up the tallest glyph of each line, both ends included. A line number without glyphs adds 0,
// and so does a range that ends before it starts.
double CDV_VrimObjectGroupText::SumLineHeights(int64_t firstLine, int64_t lastLine, int flags)
{
  double sum = 0.0;
  for (int64_t line = firstLine; line <= lastLine; ++line)
  {
    double height = 0.0;
    for (CDV_VrimObject* child : m_vecChildren)
      if (CDV_VrimObjectGlyph* glyph = LayoutAsGlyph(child); glyph && glyph->GetLine() == line)
        height = std::max(height, LineHeightOf(glyph, flags));
    sum += height;
  }
  return sum;
}

double CDV_VrimObjectGroupText::GetLineHeight(int64_t line, int flags)
{
  return SumLineHeights(line, line, flags);
}

double CDV_VrimObjectGroupText::GetTextHeight(int64_t* lastLine, int flags)
{
  int64_t last = 0;
  for (auto it = m_vecChildren.rbegin(); it != m_vecChildren.rend(); ++it)
    if (CDV_VrimObjectGlyph* glyph = LayoutAsGlyph(*it); glyph && !glyph->IsLineBreak())
    {
      last = glyph->GetLine();
      break;
    }
  if (lastLine)
    *lastLine = last;
  return last > 0 ? SumLineHeights(1, last, flags) : 0.0;
}

// Width of the first unbroken run of inked glyphs, in internal units. Blank glyphs before it are
// passed over, and the first blank one after it ends the measuring, so ink further along the line
// is not included.
double CDV_VrimObjectGroupText::GetLineInkWidth(int64_t line)
{
  double left = 0.0, right = 0.0;
  bool inRun = false, done = false;
  for (CDV_VrimObject* child : m_vecChildren)
  {
    CDV_VrimObjectGlyph* glyph = LayoutAsGlyph(child);
    if (!glyph || glyph->GetLine() != line || done)
      continue;
    const CDV_Box2d& bounds = glyph->GetBoundsInternal();
    const bool inked = bounds.maxX - bounds.minX > 0.0;
    if (inked)
    {
      if (!inRun)
        left = bounds.minX;
      inRun = true;
      right = bounds.maxX;
    }
    else if (inRun)
    {
      done = true;
    }
  }
  return inRun ? right - left : 0.0;
}

// Hands over each glyph's code, advance and ink width, all widths in inches; the bounds are
// divided by 96 to match the advances.
double CDV_VrimObjectGroupText::LineWidth(const std::vector<CDV_VrimObjectGlyph*>& line) const
{
  std::vector<CDV_VrimTextLayoutGlyph> measures;
  measures.reserve(line.size());
  for (CDV_VrimObjectGlyph* glyph : line)
  {
    CDV_VrimTextLayoutGlyph m;
    m.m_nCode = glyph->GetCharacter();
    m.m_dAdvance = glyph->m_dAdvanceWidth;
    const CDV_Box2d& bounds = glyph->GetBoundsInternal();
    m.m_dInkWidth = (bounds.maxX - bounds.minX) / kLayoutUnitsPerInch;
    measures.push_back(m);
  }
  return VrimTextLineWidth(measures);
}

double CDV_VrimObjectGroupText::GetLongestLine(int64_t* lineNumber, int64_t* glyphCount)
{
  double widest = 0.0;
  bool any = false;
  for (const std::vector<CDV_VrimObjectGlyph*>& line : Lines())
  {
    const double width = LineWidth(line);
    // Strictly wider, so of equally long lines the upper one is reported. Without any line the
    // result is 0 and the caller's variables stay untouched.
    if (!any || width > widest)
    {
      any = true;
      widest = width;
      if (lineNumber)
        *lineNumber = line.front()->GetLine();
      if (glyphCount)
      {
        int64_t n = 0;
        for (CDV_VrimObjectGlyph* glyph : line)
          if (!glyph->IsLineBreak())
            ++n;
        *glyphCount = n;
      }
    }
  }
  return widest;
}

// Splits the glyphs wherever the line number changes from one child to the next. No list in the
// result is empty, which lets GetLongestLine read front() unchecked.
std::vector<std::vector<CDV_VrimObjectGlyph*>> CDV_VrimObjectGroupText::Lines() const
{
  std::vector<std::vector<CDV_VrimObjectGlyph*>> lines;
  int64_t current = -1;
  for (CDV_VrimObject* child : m_vecChildren)
  {
    CDV_VrimObjectGlyph* glyph = LayoutAsGlyph(child);
    if (!glyph)
      continue;
    if (lines.empty() || glyph->GetLine() != current)
    {
      lines.emplace_back();
      current = glyph->GetLine();
    }
    lines.back().push_back(glyph);
  }
  return lines;
}

double CDV_VrimObjectGroupText::GetLineLength(int64_t line)
{
  double length = 0.0;
  CDV_VrimObjectGlyph* last = nullptr;
  for (CDV_VrimObject* child : m_vecChildren)
  {
    CDV_VrimObjectGlyph* glyph = LayoutAsGlyph(child);
    if (!glyph || glyph->GetLine() != line)
      continue;
    // An advance is added only when another glyph follows; the last glyph counts with the baseline
    // length of its cell. Advances 0.5 and 0.5 before a cell of 48 units make 1.5 inches.
    if (last)
      length += last->m_dAdvanceWidth;
    last = glyph;
  }
  if (last)
    length += BoxBaselineLength(last) / kLayoutUnitsPerInch;
  return length;
}

// ---------------------------------------------------------------------------------------------
// Stacking

void CDV_VrimObjectGroupText::MeasureLines(std::vector<CDV_VrimTextLineMetrics>& lines)
{
  // Gathers all lines in one pass; entry n - 1 belongs to line n. A number without glyphs keeps a
  // glyph count of 0, which callers must check, and the baseline is not filled in.
  lines.clear();
  std::vector<double> tallest;
  for (int64_t i = 0; i < GetChildCount(); ++i)
  {
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    if (!glyph || glyph->GetLine() < 1)
      continue;
    const size_t n = static_cast<size_t>(glyph->GetLine());
    if (lines.size() < n)
    {
      lines.resize(n);
      tallest.resize(n, -1.0);
    }
    CDV_VrimTextLineMetrics& m = lines[n - 1];
    if (m.m_nGlyphCount == 0)
      m.m_nFirstGlyph = i;
    ++m.m_nGlyphCount;
    const double height = glyph->m_dAscent + glyph->m_dDescent + glyph->m_dLeading;
    if (height > tallest[n - 1])
    {
      tallest[n - 1] = height;
      m.m_dAscent = glyph->m_dAscent;
      m.m_dDescent = glyph->m_dDescent;
      m.m_dLeading = glyph->m_dLeading;
    }
  }
}

// Stacks the lines below a fixed one. Between lines y is the bottom of the upper line plus the
// spacing, in internal units; adding the next ascent gives the next baseline. Baseline 72, descent
// and leading 0.25 inch together, spacing 0 and ascent 0.75 give 72 + 24 + 72 = 168.
void CDV_VrimObjectGroupText::LayoutLinesFrom(int64_t line)
{
  const double K = kLayoutUnitsPerInch;
  const double S = m_dLineSpacing * K;
  std::vector<CDV_VrimTextLineMetrics> lines;
  MeasureLines(lines);
  const int64_t count = static_cast<int64_t>(lines.size());
  auto exists = [&](int64_t n) { return n >= 1 && n <= count && lines[static_cast<size_t>(n - 1)].m_nGlyphCount > 0; };
  // The baseline of a line from its first glyph (inches).
  auto baseline = [&](int64_t n) {
    CDV_VrimObjectGlyph* first = GetGlyphAt(lines[static_cast<size_t>(n - 1)].m_nFirstGlyph);
    double x = 0, top = 0;
    GetCellCorner(first, &x, &top);
    // Adding the raise back gives the same baseline whether or not the first glyph is raised.
    return top / K + first->m_dAscent + first->m_dVerticalOffset;
  };
  double y = 0.0;
  int64_t start = line;
  if (line == 1)
  {
    if (exists(1))
    {
      const CDV_VrimTextLineMetrics& m = lines[0];
      y = baseline(1) * K + (m.m_dDescent + m.m_dLeading) * K + S;
    }
    start = 2;
  }
  else if (line > 1 && exists(line - 1))
  {
    const CDV_VrimTextLineMetrics& m = lines[static_cast<size_t>(line - 2)];
    y = baseline(line - 1) * K + (m.m_dDescent + m.m_dLeading) * K + S;
  }
  // Stops at the first number without glyphs, so lines after a gap stay where they are.
  for (int64_t n = std::max<int64_t>(start, 1); exists(n); ++n)
  {
    const CDV_VrimTextLineMetrics& m = lines[static_cast<size_t>(n - 1)];
    y += m.m_dAscent * K;
    // A line that an edit left alone stays together: when its baseline holds, so does the line.
    if (m_nSettledFromLine > 0 && n >= m_nSettledFromLine && std::fabs(baseline(n) - y / K) < 1e-9)
    {
      // y still runs on past the skipped line, so the lines after it are tested or moved from the
      // right place.
      y += (m.m_dDescent + m.m_dLeading) * K + S;
      continue;
    }
    for (int64_t i = m.m_nFirstGlyph; i < GetChildCount(); ++i)
    {
      CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
      if (!glyph || glyph->GetLine() != n)
        break;
      double x = 0, top = 0;
      GetCellCorner(glyph, &x, &top);
      // Glyphs of different size or raise get different tops but share the one baseline.
      const double target = y / K - glyph->m_dAscent - glyph->m_dVerticalOffset;
      MoveGlyph(glyph, 0.0, target - top / K);
    }
    y += (m.m_dDescent + m.m_dLeading) * K + S;
  }
}

void CDV_VrimObjectGroupText::SetLineSpacing(double spacing)
{
  Invalidate();
  m_dLineSpacing = spacing;
  LayoutLinesFrom(1);
  Realign();
  SettleAll();
}

// ---------------------------------------------------------------------------------------------
// Alignment and justification

void CDV_VrimObjectGroupText::SetAlignment(int32_t alignment)
{
  if (alignment == m_nAlignment)
    return;
  Invalidate();
  m_nAlignment = alignment;
  // The alignment lives in separate glyph offsets, so the lines need no new placing here.
  Realign();
  SettleAll();
}

void CDV_VrimObjectGroupText::SetJustification(const CDV_VrimTextJustification& record)
{
  if (record == m_Justification)
    return;
  // The record is kept under every alignment, but changes the glyphs only once the text is fully
  // justified.
  m_Justification = record;
  if (m_nAlignment == kVrimTextAlignFull)
  {
    Invalidate();
    Realign();
    SettleAll();
  }
}

// Gives each line its offset against a common width: the longest line, or for full justification
// the stored width. The target is taken before the loop because justifying may change the widths
// of the lines.
void CDV_VrimObjectGroupText::Realign()
{
  if (m_nAlignment == kVrimTextAlignLeft)
  {
    for (CDV_VrimObject* child : m_vecChildren)
      if (CDV_VrimObjectGlyph* glyph = LayoutAsGlyph(child); glyph && HasLayoutOffsets(glyph))
      {
        glyph->SetAlignOffset(0.0, 0.0);
        SettleGlyph(glyph);
      }
    return;
  }
  m_nJustifyIndex = 0;
  m_nJustifyIndexEnd = 1;
  double target = GetLongestLine(nullptr, nullptr);
  if (m_nAlignment == kVrimTextAlignFull)
  {
    if (m_Justification.m_nWidthMode == 1)
      m_Justification.m_dWidth = target;
    else
      target = m_Justification.m_dWidth;
  }
  m_bRestackAfterAlign = false;
  const std::vector<std::vector<CDV_VrimObjectGlyph*>> lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i)
  {
    const int alignment = VrimTextLineAlignment(m_nAlignment, m_Justification.m_nLastLine, i + 1 == lines.size());
    // The line's width is measured just before it is aligned, while its glyphs are still unchanged
    // by this pass.
    AlignLine(lines[i], alignment, LineWidth(lines[i]), target);
  }
  if (m_bRestackAfterAlign)
  {
    m_bRestackAfterAlign = false;
    // Glyphs with a new font size have new ascents and descents, so the line distances no longer
    // fit. This waits until every line has its final size.
    LayoutLinesFrom(1);
  }
}

void CDV_VrimObjectGroupText::AlignLine(const std::vector<CDV_VrimObjectGlyph*>& line, int32_t alignment,
                                        double lineWidth, double targetWidth)
{
  // One offset serves the whole line and so keeps its inner distances; full justification then
  // spreads or resizes the glyphs.
  const double offset = VrimTextAlignOffset(alignment, lineWidth, targetWidth);
  for (CDV_VrimObjectGlyph* glyph : line)
  {
    glyph->SetAlignOffset(offset, 0.0);
    SettleGlyph(glyph);
  }
  if (alignment == kVrimTextAlignFull)
    JustifyLine(line, lineWidth, targetWidth);
}

void CDV_VrimObjectGroupText::JustifyLine(const std::vector<CDV_VrimObjectGlyph*>& line, double lineWidth,
                                          double targetWidth)
{
  // These two modes change the glyphs themselves; the remaining ones only shift them by offsets.
  if (m_Justification.m_nMode == kVrimJustifyCharSize)
  {
    JustifyLineByCharSize(line, lineWidth, targetWidth);
    return;
  }
  if (m_Justification.m_nMode == kVrimJustifyCharWidth)
  {
    JustifyLineByCharWidth(line, lineWidth, targetWidth);
    return;
  }
  std::vector<CDV_VrimTextLayoutGlyph> measures;
  for (CDV_VrimObjectGlyph* glyph : line)
  {
    CDV_VrimTextLayoutGlyph m;
    m.m_nCode = glyph->GetCharacter();
    m.m_dAdvance = glyph->m_dAdvanceWidth;
    measures.push_back(m);
  }
  CDV_VrimTextJustifyGaps gaps;
  // Without gaps to fill, the line keeps just its alignment offset.
  if (!VrimTextJustifyGapsForLine(m_Justification.m_nMode, measures, lineWidth, targetWidth, gaps))
    return;
  const std::vector<double> offsets = VrimTextJustifyOffsets(measures, gaps);
  for (size_t i = 0; i < line.size(); ++i)
  {
    // Line breaks are skipped here but were measured above, so the offsets keep the same index as
    // the line.
    if (line[i]->IsLineBreak())
      continue;
    line[i]->SetJustifyOffset(offsets[i], 0.0);
    SettleGlyph(line[i]);
  }
}

void CDV_VrimObjectGroupText::JustifyLineByCharWidth(const std::vector<CDV_VrimObjectGlyph*>& line, double lineWidth,
                                                     double targetWidth)
{
  // Also turns away a width that is not a number, before the division.
  if (!(lineWidth > 0.0))
    return;
  const double ratio = targetWidth / lineWidth;
  double growth = 0.0;
  for (CDV_VrimObjectGlyph* glyph : line)
  {
    const double before = glyph->m_dAdvanceWidth;
    glyph->SetFontWidth(true, glyph->m_dWidthFactor * ratio);
    glyph->SetTracking(glyph->m_dTracking * ratio);
    SettleGlyph(glyph);
    // Moves the glyph by what the glyphs before it have gained; its own gain counts from the next
    // one on. If an advance goes from 0.4 to 0.5, all later glyphs move 0.1 inch.
    MoveGlyph(glyph, growth, 0.0);
    // The new advance is read back from the glyph, so the shift matches what the change really
    // gave.
    growth += glyph->m_dAdvanceWidth - before;
  }
}

void CDV_VrimObjectGroupText::JustifyLineByCharSize(const std::vector<CDV_VrimObjectGlyph*>& line, double lineWidth,
                                                    double targetWidth)
{
  if (!(lineWidth > 0.0))
    return;
  const double ratio = targetWidth / lineWidth;
  double growth = 0.0;
  for (CDV_VrimObjectGlyph* glyph : line)
  {
    const double before = glyph->m_dAdvanceWidth;
    glyph->SetFontSize(false, 0, glyph->m_dFontSize * ratio);
    SettleGlyph(glyph);
    MoveGlyph(glyph, growth, 0.0);
    growth += glyph->m_dAdvanceWidth - before;
    // Both counters go up once per glyph and run on over all lines, until Realign starts them
    // again at 0 and 1.
    ++m_nJustifyIndex;
    ++m_nJustifyIndexEnd;
  }
  // Only asks for new stacking; later lines may still change their size.
  if (ratio != 1.0)
    m_bRestackAfterAlign = true;
}
