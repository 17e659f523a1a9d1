// The line arithmetic of texts: widths, alignment offsets and full-justification gaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/internal/CDV_VrimTextLineLayout.h"

namespace text_line_layout_test {

namespace {

// A line from its characters: every letter 0.5 inch wide with ink as wide as its advance,
// spaces 0.25 inch, line breaks 0.
std::vector<CDV_VrimTextLayoutGlyph> Line(const std::string& characters)
{
    std::vector<CDV_VrimTextLayoutGlyph> line;
    for (char c : characters) {
        CDV_VrimTextLayoutGlyph glyph;
        glyph.m_nCode = static_cast<unsigned char>(c);
        glyph.m_dAdvance = c == '\n' ? 0.0 : c == ' ' ? 0.25 : 0.5;
        glyph.m_dInkWidth = c == ' ' || c == '\n' ? 0.0 : 0.5;
        line.push_back(glyph);
    }
    return line;
}

}  // namespace

TEST(TextLineLayoutTest, LineWidthCountsTheLastGlyphByItsInk)
{
    std::vector<CDV_VrimTextLayoutGlyph> line = Line("ab\n");
    line[1].m_dInkWidth = 0.375;
    EXPECT_DOUBLE_EQ(VrimTextLineWidth(line), 0.875);
    EXPECT_DOUBLE_EQ(VrimTextLineWidth(Line("ab cd")), 2.25);
    EXPECT_DOUBLE_EQ(VrimTextLineWidth(Line("\n")), 0.0);
    EXPECT_DOUBLE_EQ(VrimTextLineWidth({}), 0.0);
}

TEST(TextLineLayoutTest, AlignmentOffsets)
{
    struct Case
    {
        int alignment;
        double width, target, offset;
    } cases[] = {
        {kVrimTextAlignCentre, 2.0, 4.0, 1.0}, {kVrimTextAlignCentre, 4.0, 4.0, 0.0},
        {kVrimTextAlignRight, 2.0, 4.0, 2.0},  {kVrimTextAlignLeft, 2.0, 4.0, 0.0},
        {kVrimTextAlignFull, 2.0, 4.0, 0.0},   {kVrimTextAlignCentre, 5.0, 4.0, -0.5},
        {7, 2.0, 4.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(VrimTextAlignOffset(c.alignment, c.width, c.target), c.offset) << c.alignment;
}

TEST(TextLineLayoutTest, FinalLineOfAFullTextFollowsTheLastLineSetting)
{
    EXPECT_EQ(VrimTextLineAlignment(kVrimTextAlignFull, 0, true), kVrimTextAlignFull);
    EXPECT_EQ(VrimTextLineAlignment(kVrimTextAlignFull, 1, true), kVrimTextAlignLeft);
    EXPECT_EQ(VrimTextLineAlignment(kVrimTextAlignFull, 2, true), kVrimTextAlignCentre);
    EXPECT_EQ(VrimTextLineAlignment(kVrimTextAlignFull, 3, true), kVrimTextAlignRight);
    EXPECT_EQ(VrimTextLineAlignment(kVrimTextAlignFull, 3, false), kVrimTextAlignFull);
    EXPECT_EQ(VrimTextLineAlignment(kVrimTextAlignCentre, 3, true), kVrimTextAlignCentre);
}

TEST(TextLineLayoutTest, WordModeWidensTheSingleSpaceByTheMissingWidth)
{
    const std::vector<CDV_VrimTextLayoutGlyph> line = Line("ab cd");
    const double width = VrimTextLineWidth(line);
    CDV_VrimTextJustifyGaps gaps;
    ASSERT_TRUE(VrimTextJustifyGapsForLine(kVrimJustifyWord, line, width, width + 0.5, gaps));
    EXPECT_DOUBLE_EQ(gaps.m_dSpaceGap, 0.5);
    EXPECT_DOUBLE_EQ(gaps.m_dLetterGap, 0.0);
    const std::vector<double> offsets = VrimTextJustifyOffsets(line, gaps);
    EXPECT_EQ(offsets, (std::vector<double>{0.0, 0.0, 0.0, 0.5, 0.5}));
}

TEST(TextLineLayoutTest, WordModeLeavesOneWordAndNarrowTargetsAlone)
{
    CDV_VrimTextJustifyGaps gaps;
    const std::vector<CDV_VrimTextLayoutGlyph> word = Line("abc");
    EXPECT_FALSE(VrimTextJustifyGapsForLine(kVrimJustifyWord, word, 1.5, 3.0, gaps));
    const std::vector<CDV_VrimTextLayoutGlyph> two = Line("ab cd");
    EXPECT_FALSE(VrimTextJustifyGapsForLine(kVrimJustifyWord, two, 2.25, 2.25, gaps));
    EXPECT_FALSE(VrimTextJustifyGapsForLine(kVrimJustifyCharAndWord, two, 2.25, 2.0, gaps));
}

TEST(TextLineLayoutTest, CharAndWordSpreadsTheLettersOfOneWord)
{
    CDV_VrimTextJustifyGaps gaps;
    const std::vector<CDV_VrimTextLayoutGlyph> word = Line("abc");
    ASSERT_TRUE(VrimTextJustifyGapsForLine(kVrimJustifyCharAndWord, word, 1.5, 2.5, gaps));
    EXPECT_DOUBLE_EQ(gaps.m_dLetterGap, 0.5);
    EXPECT_EQ(VrimTextJustifyOffsets(word, gaps), (std::vector<double>{0.0, 0.5, 1.0}));
    // Narrower than the line: the letters close up.
    ASSERT_TRUE(VrimTextJustifyGapsForLine(kVrimJustifyCharAndWord, word, 1.5, 1.0, gaps));
    EXPECT_DOUBLE_EQ(gaps.m_dLetterGap, -0.25);
}

TEST(TextLineLayoutTest, CharAndWordWithOneLetterHasNoLetterGap)
{
    CDV_VrimTextJustifyGaps gaps;
    const std::vector<CDV_VrimTextLayoutGlyph> letter = Line("a");
    ASSERT_TRUE(VrimTextJustifyGapsForLine(kVrimJustifyCharAndWord, letter, 0.5, 2.0, gaps));
    EXPECT_EQ(gaps.m_dLetterGap, 0.0);
    EXPECT_EQ(gaps.m_dSpaceGap, 0.0);
}

TEST(TextLineLayoutTest, CharAndWordFillsSpacesThenLettersThenSpacesAgain)
{
    // "ab cd": letters 2.0, w = 1.5, A = 0.5, one space of 0.25.
    const std::vector<CDV_VrimTextLayoutGlyph> line = Line("ab cd");
    CDV_VrimTextJustifyGaps gaps;
    // H = 1.25, I = 1.5 * 3 + 0.5 = 5.0; a target of 7.25 lies beyond H + I = 6.25: the spaces
    // take what the letters' full spread leaves, E = (7.25 − 5) / 1 − 0.25, F = (5 − 2) / 3.
    ASSERT_TRUE(VrimTextJustifyGapsForLine(kVrimJustifyCharAndWord, line, 2.25, 7.25, gaps));
    EXPECT_DOUBLE_EQ(gaps.m_dSpaceGap, 2.0);
    EXPECT_DOUBLE_EQ(gaps.m_dLetterGap, 1.0);
    // A target of 5.25: the excess X = 1.0 comes off the letters, F = 1 − 1 / 3, E = 1.0.
    ASSERT_TRUE(VrimTextJustifyGapsForLine(kVrimJustifyCharAndWord, line, 2.25, 5.25, gaps));
    EXPECT_DOUBLE_EQ(gaps.m_dSpaceGap, 1.0);
    EXPECT_DOUBLE_EQ(gaps.m_dLetterGap, 2.0 / 3.0);
    // A target of 2.5: X = 3.75 exceeds what the letters hold (3.0); the remainder 0.75 comes off
    // the space's 1.0.
    ASSERT_TRUE(VrimTextJustifyGapsForLine(kVrimJustifyCharAndWord, line, 2.25, 2.5, gaps));
    EXPECT_DOUBLE_EQ(gaps.m_dLetterGap, 0.0);
    EXPECT_DOUBLE_EQ(gaps.m_dSpaceGap, 0.25);
}

TEST(TextLineLayoutTest, LinesWithoutWordsGetNoGaps)
{
    CDV_VrimTextJustifyGaps gaps;
    gaps.m_dLetterGap = 9;
    const std::vector<CDV_VrimTextLayoutGlyph> spaces = Line("  \n");
    ASSERT_TRUE(VrimTextJustifyGapsForLine(kVrimJustifyWord, spaces, 0.5, 2.0, gaps));
    EXPECT_EQ(gaps.m_dLetterGap, 0.0);
    EXPECT_EQ(gaps.m_dSpaceGap, 0.0);
}

}  // namespace text_line_layout_test
