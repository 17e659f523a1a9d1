// Text objects built from glyphs of the fixture fonts: typing, deleting, the cursor and caret,
// line stacking, alignment, justification and the vertical column.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "document/CDV_VrimHighlightBox.h"
#include "geometry/CDV_Matrix3x3.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/internal/CDV_VrimObjectGroupTextVertical.h"
#include "text/internal/CDV_VrimTextLineLayout.h"
#include "text/CDV_VrimTextRegistration.h"
#include "text/CDV_VrimTextStyle.h"
#include "TextTestFonts.h"

namespace text_object_test {

namespace {

constexpr double kUnits = 96.0;

class TextObject : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
    ASSERT_TRUE(m_font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
  }

  CDV_VrimObjectGlyph* Build(uint16_t character, double size = 1.0, int type = kVrimGlyphHorizontal,
                             double tracking = 1.0)
  {
    auto* g = new CDV_VrimObjectGlyph();
    CDV_VrimGlyphParams p;
    p.m_nCharacter = character;
    p.m_pFont = &m_font;
    p.m_dSize = size;
    p.m_nGlyphType = type;
    p.m_dTracking = tracking;
    EXPECT_TRUE(g->SetGlyph(p));
    return g;
  }

  void Type(CDV_VrimObjectGroupText& text, const std::u16string& characters, double size = 1.0, double tracking = 1.0)
  {
    const int type = text.GetLayoutKind() == kVrimTextLayoutVertical ? kVrimGlyphVertical : kVrimGlyphHorizontal;
    for (char16_t c : characters)
    {
      CDV_VrimObjectGlyph* g = Build(c, size, type, tracking);
      ASSERT_TRUE(text.TypeGlyph(g, nullptr));
      text.ApplyRequestedSize(g);
    }
  }

  // The top-left corner of a glyph's cell (internal units).
  static void Corner(CDV_VrimObjectGroupText& text, int64_t index, double* x, double* y)
  {
    double x2 = 0, y2 = 0;
    text.GetGlyphAt(index)->GetHiliteBox()->GetLeftEdge(x, y, &x2, &y2);
  }

  static double CornerX(CDV_VrimObjectGroupText& text, int64_t index)
  {
    double x = 0, y = 0;
    Corner(text, index, &x, &y);
    return x;
  }

  static double CornerY(CDV_VrimObjectGroupText& text, int64_t index)
  {
    double x = 0, y = 0;
    Corner(text, index, &x, &y);
    return y;
  }

  static double InkWidth(CDV_VrimObjectGlyph* g)
  {
    const CDV_Box2d& b = g->GetBoundsInternal();
    return (b.maxX - b.minX) / kUnits;
  }

  CDV_VrimFont m_font;
};

TEST_F(TextObject, CursorIsClampedToTheGlyphs)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"abc");
  EXPECT_EQ(text.SetCursor(-5), 0);
  EXPECT_EQ(text.SetCursor(3 + 3), 3);
  int64_t start = -1, end = -1;
  text.GetSelectionRange(&start, &end);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(end, 3);
}

TEST_F(TextObject, EmptyTextHasTheEmptyCaretAndDeletesNothing)
{
  CDV_VrimObjectGroupText text;
  int64_t start = -1, end = -1;
  text.GetSelectionRange(&start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(text.DeleteText(kVrimDeleteBackward, nullptr), 0);
  EXPECT_EQ(text.DeleteText(0, nullptr), 0);
  double x1 = 1, y1 = 1, x2 = 1, y2 = 1;
  text.GetCaretRect(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 0.0);
  EXPECT_EQ(y2, 0.0);
}

TEST_F(TextObject, GlyphsStandOneAdvanceApartOnTheFirstBaseline)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"abc");
  ASSERT_EQ(text.GetChildCount(), 3);
  const double a = text.GetGlyphAt(0)->m_dAdvanceWidth;
  const double b = text.GetGlyphAt(1)->m_dAdvanceWidth;
  EXPECT_NEAR(CornerX(text, 0), 0.0, 1e-9);
  EXPECT_NEAR(CornerX(text, 1), a * kUnits, 1e-9);
  EXPECT_NEAR(CornerX(text, 2), (a + b) * kUnits, 1e-9);
  // One font and size: every cell top lies at the baseline 0 less the ascent.
  for (int64_t i = 0; i < 3; ++i)
    EXPECT_NEAR(CornerY(text, i), -text.GetGlyphAt(i)->m_dAscent * kUnits, 1e-9);
  EXPECT_EQ(text.GetCursor(), 3);
  EXPECT_EQ(text.GetAnchor(), 3);
}

// A text that shapes its runs (the DejaVu Sans file, at one inch an em): the pen moves by the
// kerned advances, a required ligature takes the cluster's outline and advance on its first
// character and leaves the second empty, and the letter spacing stands after every character
// but the line's last. Without shaping the same characters stand on their own advances.
TEST_F(TextObject, ShapedRunsStandOnTheirClustersAdvances)
{
  struct Case
  {
    const char* name;
    std::u16string characters;
    double letterSpacing;
    std::vector<double> advances;  // font units of 2048 an em
    std::vector<bool> outlined;
  };
  const Case cases[] = {
      {"kerned", u"AVA", 0.0, {1270, 1270, 1401}, {true, true, true}},
      {"lam-alef", u"\u0644\u0627", 0.0, {1168, 0}, {true, false}},
      {"spaced", u"AVe", 0.25, {1270 + 512, 1242 + 512, 1260}, {true, true, true}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDV_VrimObjectGroupText text;
    text.m_bShapeRuns = true;
    text.m_dLetterSpacing = c.letterSpacing;
    Type(text, c.characters);
    ASSERT_EQ(text.GetChildCount(), static_cast<int64_t>(c.advances.size()));
    double pen = 0.0;
    for (size_t i = 0; i < c.advances.size(); ++i)
    {
      CDV_VrimObjectGlyph* g = text.GetGlyphAt(static_cast<int64_t>(i));
      EXPECT_NEAR(CornerX(text, static_cast<int64_t>(i)), pen * kUnits, 1e-6) << i;
      EXPECT_NEAR(g->m_dAdvanceWidth, c.advances[i] / 2048.0, 1e-9) << i;
      EXPECT_EQ(g->GetOwnPathList().GetSubpathCount() > 0, c.outlined[i]) << i;
      pen += c.advances[i] / 2048.0;
    }
    EXPECT_NEAR(text.GetTotalAdvance(), pen, 1e-9);
  }
  // The nominal advances of a text that does not shape (A is 1401 units wide).
  CDV_VrimObjectGroupText plain;
  Type(plain, u"AVA");
  EXPECT_NEAR(plain.GetGlyphAt(0)->m_dAdvanceWidth, 1401 / 2048.0, 1e-9);
}

TEST_F(TextObject, LineBreakPutsTheEmptyCaretOneLineLower)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab\n");
  CDV_VrimObjectGlyph* lineBreak = text.GetGlyphAt(2);
  ASSERT_TRUE(lineBreak->IsLineBreak());
  double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
  lineBreak->GetCaretEdge(true, &bx1, &by1, &bx2, &by2);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  text.GetCaretRect(&x1, &y1, &x2, &y2);
  const double height = lineBreak->GetLineHeight(false) * kUnits;
  EXPECT_NEAR(y1, std::min(by1, by2) + height, 1e-9);
  EXPECT_NEAR(y2, y1 + height, 1e-9);
  EXPECT_NEAR(x1, 0.0, 1e-9);
  EXPECT_NEAR(x2, 0.0, 1e-9);
}

TEST_F(TextObject, SecondLineStandsBelowTheFirstAndBackspaceJoinsThem)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab\ncd");
  ASSERT_EQ(text.GetChildCount(), 5);
  EXPECT_EQ(text.GetGlyphAt(1)->GetLine(), 1);
  EXPECT_EQ(text.GetGlyphAt(2)->GetLine(), 1);
  EXPECT_EQ(text.GetGlyphAt(3)->GetLine(), 2);
  EXPECT_EQ(text.GetGlyphAt(4)->GetLine(), 2);
  CDV_VrimObjectGlyph* a = text.GetGlyphAt(0);
  CDV_VrimObjectGlyph* c = text.GetGlyphAt(3);
  // Baseline 2 = baseline 1 + descent + leading of line 1 + ascent of line 2.
  const double baseline2 = (a->m_dDescent + a->m_dLeading + c->m_dAscent) * kUnits;
  EXPECT_NEAR(CornerX(text, 3), 0.0, 1e-9);
  EXPECT_NEAR(CornerY(text, 3), baseline2 - c->m_dAscent * kUnits, 1e-9);
  EXPECT_NEAR(text.GetLineHeight(2, 0), c->GetLineHeight(false), 1e-12);

  text.SetCursor(3);
  EXPECT_EQ(text.DeleteText(kVrimDeleteBackward, nullptr), 1);
  ASSERT_EQ(text.GetChildCount(), 4);
  EXPECT_EQ(text.GetCursor(), 2);
  for (int64_t i = 0; i < 4; ++i)
    EXPECT_EQ(text.GetGlyphAt(i)->GetLine(), 1) << i;
  const double ab = text.GetGlyphAt(0)->m_dAdvanceWidth + text.GetGlyphAt(1)->m_dAdvanceWidth;
  EXPECT_NEAR(CornerX(text, 2), ab * kUnits, 1e-9);
  EXPECT_NEAR(CornerY(text, 2), CornerY(text, 0), 1e-9);
}

TEST_F(TextObject, TypingOverASelectionAcrossTwoLinesLeavesOneLine)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab\ncd");
  text.SetSelection(1, 4);
  Type(text, u"x");
  ASSERT_EQ(text.GetChildCount(), 3);
  EXPECT_EQ(text.MakeNameFromText(0, false), "axd");
  for (int64_t i = 0; i < 3; ++i)
    EXPECT_EQ(text.GetGlyphAt(i)->GetLine(), 1);
  EXPECT_EQ(text.GetCursor(), 2);
}

TEST_F(TextObject, ForwardDeleteAtTheEndAndBackspaceAtTheStartRemoveNothing)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab");
  text.SetCursor(2);
  EXPECT_EQ(text.DeleteText(0, nullptr), 0);
  text.SetCursor(0);
  EXPECT_EQ(text.DeleteText(kVrimDeleteBackward, nullptr), 0);
  EXPECT_EQ(text.DeleteText(0, nullptr), 1);
  EXPECT_EQ(text.MakeNameFromText(0, false), "b");
}

TEST_F(TextObject, CentringShiftsEachLineByHalfItsShortfall)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab\nabcd");
  const double before0 = CornerX(text, 0), before3 = CornerX(text, 3);
  auto width = [&](int64_t first, int64_t last) {
    double w = 0;
    for (int64_t i = first; i < last; ++i)
      w += text.GetGlyphAt(i)->m_dAdvanceWidth;
    return w + InkWidth(text.GetGlyphAt(last));
  };
  const double w1 = width(0, 1), w2 = width(3, 6);
  int64_t line = 0, count = 0;
  EXPECT_NEAR(text.GetLongestLine(&line, &count), w2, 1e-12);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(count, 4);
  text.SetAlignment(kVrimTextAlignCentre);
  EXPECT_NEAR(CornerX(text, 0) - before0, (w2 - w1) * 0.5 * kUnits, 1e-9);
  EXPECT_NEAR(CornerX(text, 3) - before3, 0.0, 1e-9);
  text.SetAlignment(kVrimTextAlignRight);
  EXPECT_NEAR(CornerX(text, 0) - before0, (w2 - w1) * kUnits, 1e-9);
  // Back to left: every glyph at its unaligned place.
  text.SetAlignment(kVrimTextAlignLeft);
  EXPECT_NEAR(CornerX(text, 0), before0, 1e-9);
}

TEST_F(TextObject, WordJustificationWidensOnlyTheSpace)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab cd");
  double before[5];
  for (int64_t i = 0; i < 5; ++i)
    before[i] = CornerX(text, i);
  CDV_VrimObjectGlyph* d = text.GetGlyphAt(4);
  double w = 0;
  for (int64_t i = 0; i < 4; ++i)
    w += text.GetGlyphAt(i)->m_dAdvanceWidth;
  w += InkWidth(d);
  CDV_VrimTextJustification record;
  record.m_nMode = 1;
  record.m_nWidthMode = 0;
  record.m_dWidth = w + 0.5;
  text.SetJustification(record);
  text.SetAlignment(kVrimTextAlignFull);
  // The space takes the half inch; the line's last letter counts by its ink, so the space's
  // gap is what is missing beyond the letters' advances.
  const double gap = 0.5 + InkWidth(d) - d->m_dAdvanceWidth;
  EXPECT_NEAR(CornerX(text, 0) - before[0], 0.0, 1e-9);
  EXPECT_NEAR(CornerX(text, 1) - before[1], 0.0, 1e-9);
  EXPECT_NEAR(CornerX(text, 2) - before[2], 0.0, 1e-9);
  EXPECT_NEAR(CornerX(text, 3) - before[3], gap * kUnits, 1e-9);
  EXPECT_NEAR(CornerX(text, 4) - before[4], gap * kUnits, 1e-9);
  // The last-line setting "left" keeps the text's only line unjustified.
  record.m_nLastLine = 1;
  text.SetJustification(record);
  EXPECT_NEAR(CornerX(text, 4) - before[4], 0.0, 1e-9);
}

TEST_F(TextObject, CharAndWordWithOneLetterStaysFinite)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"a");
  CDV_VrimTextJustification record;
  record.m_nMode = 0;
  record.m_nWidthMode = 0;
  record.m_dWidth = 3.0;
  text.SetJustification(record);
  text.SetAlignment(kVrimTextAlignFull);
  EXPECT_TRUE(std::isfinite(CornerX(text, 0)));
  EXPECT_NEAR(CornerX(text, 0), 0.0, 1e-9);
}

TEST_F(TextObject, LayoutFromTheFirstLineNeverMovesIt)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab\ncd");
  const double y0 = CornerY(text, 0), y3 = CornerY(text, 3);
  text.SetLineSpacing(0.25);
  EXPECT_NEAR(CornerY(text, 0), y0, 1e-9);
  EXPECT_NEAR(CornerY(text, 3), y3 + 0.25 * kUnits, 1e-9);
  text.LayoutLinesFrom(1);
  EXPECT_NEAR(CornerY(text, 0), y0, 1e-9);
}

TEST_F(TextObject, NameReplacesBlanksAndControlCodes)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"a b\ncdefghij");
  text.UpdateNameFromContent();
  EXPECT_STREQ(text.m_strName.GetBuffer(), "a_b_cdef");
  CDV_VrimObjectGroupText shortText;
  Type(shortText, u"Hi");
  shortText.UpdateNameFromContent();
  EXPECT_STREQ(shortText.m_strName.GetBuffer(), "Hi");
  // Eight characters, not eight bytes: a character beyond the plain range is one "_".
  CDV_VrimObjectGroupText accented;
  Type(accented, u"Grüße aus Köln");
  accented.UpdateNameFromContent();
  EXPECT_STREQ(accented.m_strName.GetBuffer(), "Gr__e_au");
}

TEST_F(TextObject, LineLengthIsInInches)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab");
  CDV_VrimObjectGlyph* b = text.GetGlyphAt(1);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  b->GetHiliteBox()->GetBottomEdge(&x1, &y1, &x2, &y2);
  EXPECT_NEAR(text.GetLineLength(1), text.GetGlyphAt(0)->m_dAdvanceWidth + (x2 - x1) / kUnits, 1e-12);
}

TEST_F(TextObject, MovingTheCursorBetweenLines)
{
  CDV_VrimObjectGroupText one;
  Type(one, u"abc");
  one.SetCursor(2);
  one.MoveCursorUp(0);
  EXPECT_EQ(one.GetCursor(), 0);
  one.SetCursor(1);
  one.MoveCursorDown(0);
  EXPECT_EQ(one.GetCursor(), 3);

  CDV_VrimObjectGroupText two;
  Type(two, u"abc\nabc");
  two.SetCursor(6);  // before the second line's "c"
  two.MoveCursorUp(0);
  EXPECT_EQ(two.GetCursor(), 2);
  two.MoveCursorDown(0);
  EXPECT_EQ(two.GetCursor(), 6);
}

TEST_F(TextObject, UndoItemsKeepDeletedGlyphsLastFirst)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"abcd");
  vrimtest::TempDir dir;
  CDV_UndoAction_Vrim action(nullptr, "text", CDV_Path(dir.Str()), 0, 1);
  CDV_VrimObjectGlyph* b = text.GetGlyphAt(1);
  CDV_VrimObjectGlyph* c = text.GetGlyphAt(2);
  text.SetSelection(1, 3);
  EXPECT_EQ(text.DeleteText(0, &action), 2);
  EXPECT_EQ(text.MakeNameFromText(0, false), "ad");
  ASSERT_EQ(action.GetItems().size(), 2u);
  auto* first = dynamic_cast<CDV_UndoActionItem_Vrim_DeleteGlyph*>(action.GetItems()[0]);
  auto* second = dynamic_cast<CDV_UndoActionItem_Vrim_DeleteGlyph*>(action.GetItems()[1]);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->m_pGlyph, c);
  EXPECT_EQ(first->m_nIndex, 2);
  EXPECT_EQ(second->m_pGlyph, b);
  EXPECT_EQ(second->m_nIndex, 1);
}

TEST_F(TextObject, VerticalGlyphsStackByTheirPitch)
{
  CDV_VrimObjectGroupTextVertical column;
  Type(column, u"abc", 1.0, 1.0);
  ASSERT_EQ(column.GetChildCount(), 3);
  EXPECT_NEAR(CornerY(column, 1) - CornerY(column, 0), 96.0, 1e-9);
  EXPECT_NEAR(CornerY(column, 2) - CornerY(column, 1), 96.0, 1e-9);
  for (int64_t i = 0; i < 3; ++i)
    EXPECT_EQ(column.GetGlyphAt(i)->GetLine(), 1);

  CDV_VrimObjectGroupTextVertical spaced;
  Type(spaced, u"abc", 1.0, 1.5);
  const double third = CornerY(spaced, 2);
  spaced.SetCursor(2);
  EXPECT_EQ(spaced.DeleteText(kVrimDeleteBackward, nullptr), 1);
  EXPECT_NEAR(third - CornerY(spaced, 1), 1.5 * 96.0, 1e-9);

  // Raising the first glyph's tracking to 2 moves the others down by one font size.
  CDV_VrimObjectGroupTextVertical tracked;
  Type(tracked, u"abc");
  const double second = CornerY(tracked, 1);
  tracked.SetSelection(0, 1);
  tracked.SetTracking(false, 2.0);
  EXPECT_NEAR(CornerY(tracked, 1) - second, 96.0, 1e-9);
}

TEST_F(TextObject, WrappingBreaksBeforeTheWordThatPassesTheWidth)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab cd");
  double head = 0;
  for (int64_t i = 0; i < 3; ++i)
    head += text.GetGlyphAt(i)->m_dAdvanceWidth;
  ASSERT_TRUE(text.WrapToWidth(head + text.GetGlyphAt(3)->m_dAdvanceWidth * 0.5));
  ASSERT_EQ(text.GetChildCount(), 6);
  EXPECT_EQ(text.MakeNameFromText(0, false), "ab \ncd");
  EXPECT_EQ(text.GetGlyphAt(4)->GetLine(), 2);
  EXPECT_NEAR(CornerX(text, 4), 0.0, 1e-9);
  EXPECT_GT(CornerY(text, 4), CornerY(text, 0));
}

TEST_F(TextObject, WrappingNeverBreaksBeforeTheFirstWordNorInsideOne)
{
  CDV_VrimObjectGroupText narrow;
  Type(narrow, u"abc");
  ASSERT_TRUE(narrow.WrapToWidth(0.1));
  EXPECT_EQ(narrow.MakeNameFromText(0, false), "abc");

  // U+0120 is a letter although its low byte is a blank: "ab\u0120cd" is one word.
  CDV_VrimObjectGroupText word;
  Type(word, u"ab\u0120cd");
  double head = 0;
  for (int64_t i = 0; i < 3; ++i)
    head += word.GetGlyphAt(i)->m_dAdvanceWidth;
  ASSERT_TRUE(word.WrapToWidth(head + word.GetGlyphAt(3)->m_dAdvanceWidth * 0.5));
  EXPECT_EQ(word.GetChildCount(), 5);
}

TEST_F(TextObject, AFontChangeKeepsFullAlignmentAndMovesTheRestOfTheLine)
{
  CDV_VrimFont serif;
  ASSERT_TRUE(serif.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSerif.ttf"))));
  CDV_VrimObjectGroupText text;
  Type(text, u"ab cd\nef");
  text.SetAlignment(kVrimTextAlignFull);
  text.SetSelection(0, 1);
  text.SetFont(serif, nullptr, false);
  int32_t alignment = -1;
  text.GetAlignment(alignment);
  EXPECT_EQ(alignment, kVrimTextAlignFull);
  EXPECT_STREQ(text.GetGlyphAt(0)->GetFont().GetName().GetBuffer(), serif.GetName().GetBuffer());
  EXPECT_STRNE(text.GetGlyphAt(1)->GetFont().GetName().GetBuffer(), serif.GetName().GetBuffer());
  // Left again: "b" follows the new "a" by its advance.
  text.SetAlignment(kVrimTextAlignLeft);
  EXPECT_NEAR(CornerX(text, 1), text.GetGlyphAt(0)->m_dAdvanceWidth * kUnits, 1e-9);
}

TEST_F(TextObject, CloneCopiesGlyphsAndParagraphButNotTheShownRange)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab\ncd");
  text.SetAlignment(kVrimTextAlignRight);
  text.SetLineSpacing(0.5);
  text.SelectAll();
  std::unique_ptr<CDV_VrimObject> copy(text.Clone(3, 0xffff));
  auto* clone = dynamic_cast<CDV_VrimObjectGroupText*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->m_nId, text.m_nId);
  EXPECT_EQ(clone->MakeNameFromText(0, false), "ab\ncd");
  EXPECT_FALSE(clone->IsSelectionShown());
  EXPECT_EQ(clone->GetLineSpacing(), 0.5);
  int32_t alignment = -1;
  clone->GetAlignment(alignment);
  EXPECT_EQ(alignment, kVrimTextAlignRight);
  for (int64_t i = 0; i < 5; ++i)
  {
    EXPECT_NEAR(CornerX(*clone, i), CornerX(text, i), 1e-9);
    EXPECT_NEAR(CornerY(*clone, i), CornerY(text, i), 1e-9);
  }
  std::unique_ptr<CDV_VrimObject> column(CDV_VrimObjectGroupTextVertical().Clone(0, 0));
  EXPECT_NE(dynamic_cast<CDV_VrimObjectGroupTextVertical*>(column.get()), nullptr);
}

TEST_F(TextObject, RequestedSizesAndSizeSettersKeepTheBaseline)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab", 0.5);
  EXPECT_DOUBLE_EQ(text.GetGlyphAt(0)->m_dFontSize, 0.5);
  const double baseline = CornerY(text, 0) + text.GetGlyphAt(0)->m_dAscent * kUnits;
  text.SetSelection(1, 2);
  text.SetFontSize(0, false, 1.0);
  EXPECT_DOUBLE_EQ(text.GetGlyphAt(1)->m_dFontSize, 1.0);
  EXPECT_DOUBLE_EQ(text.GetGlyphAt(0)->m_dFontSize, 0.5);
  EXPECT_NEAR(CornerY(text, 1) + text.GetGlyphAt(1)->m_dAscent * kUnits, baseline, 1e-9);
  // Size 0 is refused.
  text.SetFontSize(0, true, 0.0);
  EXPECT_DOUBLE_EQ(text.GetGlyphAt(0)->m_dFontSize, 0.5);
}

TEST_F(TextObject, MissingFontsAreReplacedRunByRun)
{
  CDV_VrimFont serif;
  ASSERT_TRUE(serif.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSerif.ttf"))));
  CDV_VrimObjectGroupText text;
  Type(text, u"abc");
  text.GetGlyphAt(0)->SetSourceName("Gone");
  text.GetGlyphAt(1)->SetSourceName("GONE");
  text.SetCursor(3);
  std::map<std::string, const CDV_VrimFont*> fonts{{"Gone", &serif}};
  ASSERT_TRUE(text.ReplaceFonts(fonts));
  EXPECT_STREQ(text.GetGlyphAt(0)->GetFont().GetName().GetBuffer(), serif.GetName().GetBuffer());
  EXPECT_STREQ(text.GetGlyphAt(1)->GetFont().GetName().GetBuffer(), serif.GetName().GetBuffer());
  EXPECT_STRNE(text.GetGlyphAt(2)->GetFont().GetName().GetBuffer(), serif.GetName().GetBuffer());
  EXPECT_EQ(text.GetCursor(), 0);
  EXPECT_EQ(text.GetAnchor(), 0);

  CDV_VrimObjectGroupText other;
  Type(other, u"xy");
  other.GetGlyphAt(1)->SetSourceName("Lost");
  std::map<std::string, const CDV_VrimFont*> none{{"Lost", nullptr}};
  ASSERT_TRUE(other.ReplaceFonts(none));
  EXPECT_STREQ(other.GetGlyphAt(1)->m_strSourceName.GetBuffer(), "");
  std::map<std::string, const CDV_VrimFont*> unrelated{{"Elsewhere", &serif}};
  EXPECT_FALSE(other.ReplaceFonts(unrelated));
}

TEST_F(TextObject, AnEqualJustificationRecordChangesNothing)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab cd\nabcdefg");
  text.SetAlignment(kVrimTextAlignFull);
  CDV_VrimTextJustification record = text.GetJustification();
  // "Longest line": the record takes the widest line's width and that line stays as it is.
  int64_t line = 0;
  EXPECT_NEAR(record.m_dWidth, text.GetLongestLine(&line, nullptr), 1e-12);
  EXPECT_EQ(line, 2);
  record.m_dExtra1 = 7.0;
  text.SetJustification(record);
  EXPECT_EQ(text.GetJustification().m_dExtra1, 0.0);
}

TEST_F(TextObject, HeightsAndInkWidthsOfLines)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab\ncd\n");
  int64_t last = 0;
  const double one = text.GetGlyphAt(0)->GetLineHeight(false);
  EXPECT_NEAR(text.GetTextHeight(&last, 0), 2 * one, 1e-12);
  EXPECT_EQ(last, 2);
  EXPECT_NEAR(text.SumLineHeights(1, 2, 1), 2 * text.GetGlyphAt(0)->GetLineHeight(true), 1e-12);
  const CDV_Box2d& a = text.GetGlyphAt(0)->GetBoundsInternal();
  const CDV_Box2d& b = text.GetGlyphAt(1)->GetBoundsInternal();
  EXPECT_NEAR(text.GetLineInkWidth(1), b.maxX - a.minX, 1e-9);
  CDV_VrimObjectGroupText empty;
  EXPECT_EQ(empty.GetTextHeight(&last, 0), 0.0);
  EXPECT_EQ(last, 0);
}

TEST_F(TextObject, CharWidthJustificationStretchesTheLetters)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab");
  CDV_VrimTextJustification record;
  record.m_nMode = 2;
  record.m_nWidthMode = 0;
  const double width = text.GetGlyphAt(0)->m_dAdvanceWidth + InkWidth(text.GetGlyphAt(1));
  record.m_dWidth = width * 2;
  text.SetJustification(record);
  text.SetAlignment(kVrimTextAlignFull);
  EXPECT_DOUBLE_EQ(text.GetGlyphAt(0)->m_dWidthFactor, 2.0);
  EXPECT_DOUBLE_EQ(text.GetGlyphAt(1)->m_dTracking, 2.0);
}

TEST_F(TextObject, VerticalCaretLiesAcrossTheColumn)
{
  CDV_VrimObjectGroupTextVertical column;
  Type(column, u"ab");
  column.SetCursor(1);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  column.GetCaretRect(&x1, &y1, &x2, &y2);
  EXPECT_NEAR(x2 - x1, 96.0, 1e-9);
  EXPECT_NEAR(y1, CornerY(column, 1), 1e-9);
  EXPECT_EQ(y1, y2);
}

TEST_F(TextObject, TheStyleOfTheChosenRangeShowsWhatDiffers)
{
  RegisterTextClasses();
  CDV_VrimObjectGroupText text;
  Type(text, u"a", 0.5);
  Type(text, u"b", 1.0);
  text.SetLineSpacing(0.25);
  CDV_VrimTextStyle style;
  text.SetSelection(0, 2);
  text.CollectStyle(style);
  EXPECT_TRUE(style.IsSizeMixed());
  EXPECT_FALSE(style.IsFontMixed());
  EXPECT_DOUBLE_EQ(style.GetSize(), 0.5);
  EXPECT_DOUBLE_EQ(style.GetLineSpacing(), 0.25);
  // An empty range takes the glyph before the cursor.
  text.SetCursor(2);
  text.CollectStyle(style);
  EXPECT_FALSE(style.IsSizeMixed());
  EXPECT_DOUBLE_EQ(style.GetSize(), 1.0);
}

TEST_F(TextObject, TemplateAttributesStayWithTheText)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"ab");
  EXPECT_TRUE(text.SetDataSourceWidth(2.5));
  double width = 0;
  EXPECT_EQ(text.GetDataSourceWidth(width), 0);
  EXPECT_EQ(width, 2.5);
  double glyphWidth = 0;
  text.GetGlyphAt(0)->GetDataSourceWidth(glyphWidth);
  EXPECT_NE(glyphWidth, 2.5);
  text.SetDataSourceWrapText(1);
  uint8_t wrap = 0;
  text.GetDataSourceWrapText(wrap);
  EXPECT_EQ(wrap, 1);

  CDV_VrimObjectGroupTextVertical column;
  column.SetDataSourceWrapText(1);
  wrap = 1;
  column.GetDataSourceWrapText(wrap);
  EXPECT_EQ(wrap, 0);
  EXPECT_EQ(column.m_bWrapText, 0);
}

TEST_F(TextObject, ATurnedTextTypesOnAlongItsOwnBaseline)
{
  CDV_VrimObjectGroupText text;
  Type(text, u"a");
  double turn[9];
  SetIdentityMatrix(turn);
  RotateAfter(turn, 90.0);
  text.Transform(turn, 4);
  double ax = 0, ay = 0;
  Corner(text, 0, &ax, &ay);
  Type(text, u"b");
  double bx = 0, by = 0;
  Corner(text, 1, &bx, &by);
  // The text's x axis now points along the page's y axis (or against it): the second cell
  // starts one advance further along it, not beside the first on the page.
  EXPECT_NEAR(bx, ax, 1e-9);
  EXPECT_NEAR(std::fabs(by - ay), text.GetGlyphAt(0)->m_dAdvanceWidth * kUnits, 1e-9);
}

}  // namespace

}  // namespace text_object_test
