// The arithmetic of a text's line layout that needs nothing but a line's glyph measures: the
// width of a line, the offset that left, centre and right alignment give a line, and the letter
// and space gaps of full justification in its "Char and word" and "word" modes. The text object
// (CDV_VrimObjectGroupText) applies the results to its glyphs.
//
// Widths and offsets are inches.
#pragma once

#include <cstdint>
#include <vector>

// One glyph of a line as the arithmetic sees it.
struct CDV_VrimTextLayoutGlyph
{
    uint32_t m_nCode = 0;       // character code; 10 is a line break, 32 a space
    double m_dAdvance = 0.0;    // advance width
    double m_dInkWidth = 0.0;   // width of the glyph's outline bounds
};

// Character codes the layout treats specially.
constexpr uint32_t kVrimTextLineBreak = 10;
constexpr uint32_t kVrimTextSpace = 32;

// Alignment values of a text.
enum : int32_t
{
    kVrimTextAlignLeft = 0,
    kVrimTextAlignCentre = 1,
    kVrimTextAlignRight = 2,
    kVrimTextAlignFull = 3,
};

// Full-justification modes.
enum : int32_t
{
    kVrimJustifyCharAndWord = 0,
    kVrimJustifyWord = 1,
    kVrimJustifyCharWidth = 2,
    kVrimJustifyCharSize = 3,
};

// The width of a line: the advance widths of its glyphs other than the line break, the last such
// glyph counted with its ink width instead.
double VrimTextLineWidth(const std::vector<CDV_VrimTextLayoutGlyph>& line);

// The horizontal offset of every glyph of a line of width W aligned to the target width T:
// (T − W) / 2 centred, T − W right, 0 for left, full and any other value.
double VrimTextAlignOffset(int alignment, double lineWidth, double targetWidth);

// The alignment a line is given: the text's own, except that the final line of a fully aligned
// text follows the last-line setting (0 "Full", 1 left, 2 centre, 3 right).
int VrimTextLineAlignment(int alignment, int lastLineSetting, bool finalLine);

// The gaps of a fully justified line in the modes "Char and word" and "word".
struct CDV_VrimTextJustifyGaps
{
    double m_dLetterGap = 0.0;  // F: added after every glyph that is not a space
    double m_dSpaceGap = 0.0;   // E: added after every space
};

// Computes the gaps of one line; false when the line stays as it is (one word in "word" mode, or
// two or more words and a target no wider than the line). A one-letter word in "Char and word"
// mode has no gap between letters to spread, so its letter gap is 0.
bool VrimTextJustifyGapsForLine(int mode, const std::vector<CDV_VrimTextLayoutGlyph>& line, double lineWidth,
                                double targetWidth, CDV_VrimTextJustifyGaps& gaps);

// The justification offset of each glyph of the line for the gaps: a running sum that starts at
// 0 and grows by the space gap after a space and by the letter gap after any other glyph; the
// line break gets 0 and adds nothing.
std::vector<double> VrimTextJustifyOffsets(const std::vector<CDV_VrimTextLayoutGlyph>& line,
                                           const CDV_VrimTextJustifyGaps& gaps);
