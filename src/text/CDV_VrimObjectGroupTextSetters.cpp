// The property setters of the text object, the style it gives, wrapping to a width, replacing
// missing fonts and the requested size of added glyphs.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "document/CDV_VrimHighlightBox.h"

#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/internal/CDV_VrimTextLineLayout.h"
#include "text/CDV_VrimTextStyle.h"

namespace {

constexpr double kSettersUnitsPerInch = 96.0;
// SetFontSize flag: leave the alignment alone.
constexpr int kSkipRealign = 2;

// White space as the standard class has it, decided on the whole character code (a code unit
// whose low byte happens to be a blank is a letter).
bool IsWhiteSpace(uint32_t code)
{
    return code == 32 || (code >= 9 && code <= 13);
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::vector<CDV_VrimObjectGlyph*> CDV_VrimObjectGroupText::TargetGlyphs(bool all) const
{
    if (all)
        return Glyphs(0, GetChildCount());
    int64_t start = 0, end = 0;
    const_cast<CDV_VrimObjectGroupText*>(this)->GetSelectionRange(&start, &end);
    return Glyphs(start, end);
}

void CDV_VrimObjectGroupText::MarkChangedLines(const std::vector<CDV_VrimObjectGlyph*>& glyphs)
{
    if (glyphs.empty())
        return;
    m_nChangedLine = glyphs.front()->GetLine();
    m_nChangedLastLine = glyphs.back()->GetLine();
}

void CDV_VrimObjectGroupText::SetSizeMode(int32_t mode, bool all)
{
    const std::vector<CDV_VrimObjectGlyph*> glyphs = TargetGlyphs(all);
    if (glyphs.empty())
        return;
    Invalidate();
    for (CDV_VrimObjectGlyph* glyph : glyphs) {
        glyph->SetSizeMode(mode, false);
        SettleGlyph(glyph);
    }
    MarkChangedLines(glyphs);
    Reflow();
}

void CDV_VrimObjectGroupText::SetFont(const CDV_VrimFont& font, const CDV_ContentKey* key, bool all)
{
    const std::vector<CDV_VrimObjectGlyph*> glyphs = TargetGlyphs(all);
    if (glyphs.empty())
        return;
    Invalidate();
    // The fits are taken off while the outlines change and given back afterwards.
    std::vector<int32_t> modes;
    for (CDV_VrimObjectGlyph* glyph : glyphs) {
        modes.push_back(glyph->m_nSizeMode);
        if (glyph->m_nSizeMode != kVrimSizeModeNone)
            glyph->SetSizeMode(kVrimSizeModeNone, false);
    }
    for (CDV_VrimObjectGlyph* glyph : glyphs) {
        glyph->SetFont(&font, key);
        SettleGlyph(glyph);
    }
    for (size_t i = 0; i < glyphs.size(); ++i)
        if (modes[i] != kVrimSizeModeNone) {
            glyphs[i]->SetSizeMode(modes[i], false);
            SettleGlyph(glyphs[i]);
        }
    MarkChangedLines(glyphs);
    Reflow();
}

void CDV_VrimObjectGroupText::SetFontSize(int flags, bool all, double size)
{
    if (!(size > 0.0))
        return;
    const std::vector<CDV_VrimObjectGlyph*> glyphs = TargetGlyphs(all);
    if (glyphs.empty())
        return;
    Invalidate();
    for (CDV_VrimObjectGlyph* glyph : glyphs) {
        glyph->SetFontSize(false, 0, size);
        SettleGlyph(glyph);
    }
    if (flags & kSkipRealign) {
        const int32_t alignment = m_nAlignment;
        m_nAlignment = kVrimTextAlignLeft;
        MarkChangedLines(glyphs);
        Reflow();
        m_nAlignment = alignment;
        return;
    }
    MarkChangedLines(glyphs);
    Reflow();
}

void CDV_VrimObjectGroupText::SetFontWidth(int flags, bool all, double factor)
{
    if (!(factor > 0.0))
        return;
    const std::vector<CDV_VrimObjectGlyph*> glyphs = TargetGlyphs(all);
    if (glyphs.empty())
        return;
    Invalidate();
    for (CDV_VrimObjectGlyph* glyph : glyphs) {
        glyph->SetFontWidth(true, factor);
        SettleGlyph(glyph);
    }
    if (flags & kSkipRealign) {
        SettleAll();
        return;
    }
    MarkChangedLines(glyphs);
    Reflow();
}

void CDV_VrimObjectGroupText::SetTracking(bool all, double factor)
{
    const std::vector<CDV_VrimObjectGlyph*> glyphs = TargetGlyphs(all);
    if (glyphs.empty())
        return;
    Invalidate();
    for (CDV_VrimObjectGlyph* glyph : glyphs)
        glyph->SetTracking(factor);
    MarkChangedLines(glyphs);
    Reflow();
}

void CDV_VrimObjectGroupText::ApplyToTargets(bool all, const std::function<void(CDV_VrimObjectGlyph*)>& apply)
{
    const std::vector<CDV_VrimObjectGlyph*> glyphs = TargetGlyphs(all);
    if (glyphs.empty())
        return;
    Invalidate();
    for (CDV_VrimObjectGlyph* glyph : glyphs)
        apply(glyph);
    SettleAll();
}

void CDV_VrimObjectGroupText::SetVerticalOffset(bool all, double offset)
{
    ApplyToTargets(all, [&](CDV_VrimObjectGlyph* glyph) { glyph->SetVerticalOffset(true, offset); });
}

void CDV_VrimObjectGroupText::SetRotation(bool all, double angle)
{
    ApplyToTargets(all, [&](CDV_VrimObjectGlyph* glyph) { glyph->SetRotation(angle); });
}

void CDV_VrimObjectGroupText::SetSkew(bool all, double angle)
{
    ApplyToTargets(all, [&](CDV_VrimObjectGlyph* glyph) { glyph->SetSkew(angle); });
}

void CDV_VrimObjectGroupText::SetAngleLink(int32_t mode, bool all)
{
    ApplyToTargets(all, [&](CDV_VrimObjectGlyph* glyph) { glyph->SetAngleLink(mode); });
}

void CDV_VrimObjectGroupText::CollectStyle(CDV_VrimTextStyle& style)
{
    style.ClearGlyphs();
    int64_t start = 0, end = 0;
    GetSelectionRange(&start, &end);
    if (start == end) {
        if (CDV_VrimObjectGlyph* before = GetGlyphAt(start - 1))
            style.AddGlyph(before);
        else if (CDV_VrimObjectGlyph* first = GetGlyphAt(0))
            style.AddGlyph(first);
    } else {
        for (CDV_VrimObjectGlyph* glyph : Glyphs(start, end))
            style.AddGlyph(glyph);
    }
    style.Compute();
}

void CDV_VrimObjectGroupText::ApplyRequestedSize(CDV_VrimObjectGlyph* glyph)
{
    // A glyph already at its requested size needs nothing.
    if (!glyph || glyph->m_dRequestedSize == 1.0 || glyph->m_dRequestedSize == glyph->m_dFontSize)
        return;
    const int64_t cursor = m_nCursor, anchor = m_nAnchor;
    const int64_t index = std::clamp<int64_t>(anchor, 0, GetChildCount()) - 1;
    if (index < 0)
        return;
    m_nCursor = index;
    m_nAnchor = index + 1;
    SetFontSize(0, false, glyph->m_dRequestedSize);
    m_nCursor = cursor;
    m_nAnchor = anchor;
}

bool CDV_VrimObjectGroupText::WrapToWidth(double width)
{
    const double limit = width * kSettersUnitsPerInch;
    std::vector<int64_t> starts;
    double lineWidth = 0.0, wordWidth = 0.0;
    int64_t wordStart = 0;
    bool previousWhite = true;
    for (int64_t i = 0; i < GetChildCount(); ++i) {
        CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
        if (!glyph)
            continue;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        glyph->GetHiliteBox()->GetBottomEdge(&x1, &y1, &x2, &y2);
        const double length = std::hypot(x2 - x1, y2 - y1);
        const bool white = IsWhiteSpace(glyph->GetCharacter());
        if (!white && previousWhite) {
            wordStart = i;
            wordWidth = 0.0;
        }
        previousWhite = white;
        if (glyph->IsLineBreak()) {
            lineWidth = 0.0;
            wordWidth = 0.0;
            continue;
        }
        wordWidth += length;
        lineWidth += length;
        if (lineWidth > limit) {
            if (std::find(starts.begin(), starts.end(), wordStart) == starts.end())
                starts.push_back(wordStart);
            lineWidth = wordWidth;
        }
    }
    int64_t inserted = 0;
    for (int64_t start : starts) {
        const int64_t index = start + inserted;
        if (index <= 0)
            continue;
        CDV_VrimObjectGlyph* model = GetGlyphAt(index);
        if (!model)
            continue;
        CDV_VrimGlyphParams params;
        params.m_nCharacter = 10;
        params.m_pFont = &model->GetFont();
        params.m_dSize = model->m_dFontSize;
        params.m_nGlyphType = model->m_nGlyphType;
        params.m_dWidthFactor = model->m_dWidthFactor;
        params.m_dTracking = model->m_dTracking;
        params.m_dVerticalOffset = model->m_dVerticalOffset;
        params.m_nAngleLink = model->m_nAngleLink;
        params.m_dRotation = model->m_dRotation;
        params.m_dSkew = model->m_dSkew;
        params.m_nSizeMode = model->m_nSizeMode;
        auto* lineBreak = new CDV_VrimObjectGlyph();
        if (!lineBreak->SetGlyph(params)) {
            delete lineBreak;
            continue;
        }
        SetCursor(index);
        TypeGlyph(lineBreak, nullptr);
        ApplyRequestedSize(lineBreak);
        ++inserted;
    }
    return true;
}

bool CDV_VrimObjectGroupText::ReplaceFonts(const std::map<std::string, const CDV_VrimFont*>& fonts)
{
    bool found = false;
    int64_t i = 0;
    while (i < GetChildCount()) {
        CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
        const std::string source = glyph ? std::string(glyph->m_strSourceName.GetBuffer()) : std::string();
        auto it = source.empty() ? fonts.end() : fonts.find(source);
        if (it == fonts.end()) {
            ++i;
            continue;
        }
        int64_t end = i + 1;
        while (end < GetChildCount() && GetGlyphAt(end) &&
               SameNameIgnoringCase(GetGlyphAt(end)->m_strSourceName.GetBuffer(), source))
            ++end;
        found = true;
        m_nCursor = i;
        m_nAnchor = end;
        if (!it->second) {
            for (CDV_VrimObjectGlyph* g : Glyphs(i, end))
                g->SetSourceName("");
        } else {
            SetFont(*it->second, nullptr, false);
        }
        i = end;
    }
    if (found)
        m_nCursor = m_nAnchor = 0;
    return found;
}
