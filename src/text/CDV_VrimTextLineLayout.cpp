#include "text/internal/CDV_VrimTextLineLayout.h"

#include <cstddef>

namespace {

// What the spaces of a line may take: each grows to at most this many times its width.
constexpr double kSpaceSpread = 5.0;
// What the letters may take in "Char and word" mode, as a multiple of their advance widths.
constexpr double kLetterSpreadCharAndWord = 3.0;
constexpr double kLetterSpreadWord = 1.0;

}  // namespace

double VrimTextLineWidth(const std::vector<CDV_VrimTextLayoutGlyph>& line)
{
    int64_t last = -1;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i].m_nCode != kVrimTextLineBreak)
            last = static_cast<int64_t>(i);
    double width = 0.0;
    for (int64_t i = 0; i <= last; ++i) {
        const CDV_VrimTextLayoutGlyph& glyph = line[static_cast<size_t>(i)];
        if (glyph.m_nCode == kVrimTextLineBreak)
            continue;
        width += i == last ? glyph.m_dInkWidth : glyph.m_dAdvance;
    }
    return width;
}

double VrimTextAlignOffset(int alignment, double lineWidth, double targetWidth)
{
    switch (alignment) {
    case kVrimTextAlignCentre: return (targetWidth - lineWidth) * 0.5;
    case kVrimTextAlignRight: return targetWidth - lineWidth;
    default: return 0.0;
    }
}

int VrimTextLineAlignment(int alignment, int lastLineSetting, bool finalLine)
{
    if (alignment != kVrimTextAlignFull || !finalLine)
        return alignment;
    switch (lastLineSetting) {
    case 1: return kVrimTextAlignLeft;
    case 2: return kVrimTextAlignCentre;
    case 3: return kVrimTextAlignRight;
    default: return kVrimTextAlignFull;
    }
}

bool VrimTextJustifyGapsForLine(int mode, const std::vector<CDV_VrimTextLayoutGlyph>& line, double lineWidth,
                                double targetWidth, CDV_VrimTextJustifyGaps& gaps)
{
    gaps = CDV_VrimTextJustifyGaps();
    int64_t spaces = 0, letters = 0, words = 0;
    double spaceWidth = 0.0, letterSum = 0.0, allButLast = 0.0, lastAdvance = 0.0;
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const CDV_VrimTextLayoutGlyph& glyph = line[i];
        if (glyph.m_nCode == kVrimTextLineBreak)
            continue;
        if (glyph.m_nCode == kVrimTextSpace) {
            ++spaces;
            spaceWidth = glyph.m_dAdvance;
            if (inWord)
                ++words;
            inWord = false;
            continue;
        }
        ++letters;
        letterSum += glyph.m_dAdvance;
        if (i + 1 == line.size())
            lastAdvance = glyph.m_dAdvance;
        else
            allButLast += glyph.m_dAdvance;
        inWord = true;
    }
    if (inWord)
        ++words;
    const double gapsBetweenLetters = static_cast<double>(letters - 1);
    const double T = targetWidth, W = lineWidth;

    if (words == 1) {
        if (mode == kVrimJustifyWord)
            return false;
        gaps.m_dLetterGap = gapsBetweenLetters > 0 ? (T - W) / gapsBetweenLetters : 0.0;
        return true;
    }
    if (words == 0)
        return true;
    if (!(T > W))
        return false;

    const double G = static_cast<double>(spaces);
    const double phi = mode == kVrimJustifyCharAndWord ? kLetterSpreadCharAndWord : kLetterSpreadWord;
    const double H = kSpaceSpread * spaceWidth * G;
    const double I = allButLast * phi + lastAdvance;
    double F = 0.0;
    if (mode != kVrimJustifyWord && gapsBetweenLetters > 0)
        F = (I - letterSum) / gapsBetweenLetters;
    double E = 0.0;
    if (T > H + I) {
        E = G > 0 ? (T - I) / G - spaceWidth : 0.0;
    } else {
        E = G > 0 ? H / G - spaceWidth : 0.0;
        if (H + I > T) {
            const double X = H + I - T;
            const double D = gapsBetweenLetters;
            if (F * D >= X && D > 0) {
                F -= X / D;
            } else {
                const double R = X - F * D;
                F = 0.0;
                if (R <= E * G)
                    E -= G > 0 ? R / G : 0.0;
                else
                    E = 0.0;
            }
        }
    }
    gaps.m_dLetterGap = F;
    gaps.m_dSpaceGap = E;
    return true;
}

std::vector<double> VrimTextJustifyOffsets(const std::vector<CDV_VrimTextLayoutGlyph>& line,
                                           const CDV_VrimTextJustifyGaps& gaps)
{
    std::vector<double> offsets(line.size(), 0.0);
    double running = 0.0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i].m_nCode == kVrimTextLineBreak)
            continue;
        offsets[i] = running;
        running += line[i].m_nCode == kVrimTextSpace ? gaps.m_dSpaceGap : gaps.m_dLetterGap;
    }
    return offsets;
}
