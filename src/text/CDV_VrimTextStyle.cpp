/*
 * Holds a set of text properties with their mixed flags and works both out from a list of glyphs.
 * Glyphs are gathered with AddGlyph, then Compute reads them through the readGlyph hook, which has
 * to be filled by then. Setters afterwards overwrite single properties and drop their flags.
 * Copying goes through CopyValues, so a copy takes values and flags but not the glyph list.
 */
#include "text/CDV_VrimTextStyle.h"

CDV_VrimTextStyleHooks& GetTextStyleHooks()
{
    static CDV_VrimTextStyleHooks s_hooks;
    return s_hooks;
}

CDV_VrimTextStyle& CDV_VrimCurrentTextStyle()
{
    static CDV_VrimTextStyle s_style;
    return s_style;
}

// Only the font needs a call here; the other values come from the member initialisers in the
// header.
CDV_VrimTextStyle::CDV_VrimTextStyle()
{
    m_Font.SetDefaultSystemFont();
}

// The new style starts with an empty glyph list, which lets Compute make scratch copies without
// copying the pointers.
CDV_VrimTextStyle::CDV_VrimTextStyle(const CDV_VrimTextStyle& other)
{
    CopyValues(other);
}

CDV_VrimTextStyle& CDV_VrimTextStyle::operator=(const CDV_VrimTextStyle& other)
{
    if (this != &other)
        CopyValues(other);
    return *this;
}

// Copy constructor, assignment and Compute all rely on this list of members, so a new property has
// to be added here or it is lost in copies.
void CDV_VrimTextStyle::CopyValues(const CDV_VrimTextStyle& other)
{
    m_Font = other.m_Font;
    m_dSize = other.m_dSize;
    m_dTracking = other.m_dTracking;
    m_dLineSpacing = other.m_dLineSpacing;
    m_dVerticalOffset = other.m_dVerticalOffset;
    m_dFontWidth = other.m_dFontWidth;
    m_dRotation = other.m_dRotation;
    m_dSkew = other.m_dSkew;
    m_nAngleLink = other.m_nAngleLink;
    m_nAlignment = other.m_nAlignment;
    m_nSizeMode = other.m_nSizeMode;
    m_bFontMixed = other.m_bFontMixed;
    m_bSizeMixed = other.m_bSizeMixed;
    m_bTrackingMixed = other.m_bTrackingMixed;
    m_bLineSpacingMixed = other.m_bLineSpacingMixed;
    m_bVerticalOffsetMixed = other.m_bVerticalOffsetMixed;
    m_bFontWidthMixed = other.m_bFontWidthMixed;
    m_bAngleLinkMixed = other.m_bAngleLinkMixed;
    m_bRotationMixed = other.m_bRotationMixed;
    m_bSkewMixed = other.m_bSkewMixed;
    m_bAlignmentMixed = other.m_bAlignmentMixed;
    m_bSizeModeMixed = other.m_bSizeModeMixed;
    m_bSpare = other.m_bSpare;
}

// A temporary style supplies the defaults, for example size 1.0 and line spacing 0, and clears the
// flags. The list is swapped out and back, so the same pointers return in the same order.
void CDV_VrimTextStyle::Reset()
{
    std::vector<CDV_VrimObject*> glyphs;
    glyphs.swap(m_Glyphs);
    *this = CDV_VrimTextStyle();
    m_Glyphs.swap(glyphs);
}

void CDV_VrimTextStyle::ClearMixed()
{
    m_bFontMixed = m_bSizeMixed = m_bTrackingMixed = m_bLineSpacingMixed = m_bVerticalOffsetMixed = false;
    m_bFontWidthMixed = m_bAngleLinkMixed = m_bRotationMixed = m_bSkewMixed = m_bAlignmentMixed = false;
    m_bSizeModeMixed = false;
}

bool CDV_VrimTextStyle::IsAnyMixed() const
{
    return m_bFontMixed || m_bSizeMixed || m_bTrackingMixed || m_bLineSpacingMixed || m_bVerticalOffsetMixed ||
           m_bFontWidthMixed || m_bAngleLinkMixed || m_bRotationMixed || m_bSkewMixed || m_bAlignmentMixed ||
           m_bSizeModeMixed;
}

void CDV_VrimTextStyle::AddGlyph(CDV_VrimObject* glyph)
{
    // Null is dropped, so Compute never passes a null glyph to the hook. The pointers must stay
    // valid for as long as Compute may run on them.
    if (glyph)
        m_Glyphs.push_back(glyph);
}

// With glyph sizes 1.0, 1.0 and 2.0 the style ends with size 1.0 and the size flag set.
void CDV_VrimTextStyle::Compute()
{
    ClearMixed();
    const CDV_VrimTextStyleHooks& hooks = GetTextStyleHooks();
    // Without glyphs or a hook the old values stay, but the flags are already cleared.
    if (m_Glyphs.empty() || !hooks.readGlyph)
        return;
    // The first glyph gives the values; the text's values stay when the parent is no text.
    CDV_VrimTextStyle first(*this);
    hooks.readGlyph(m_Glyphs.front(), first);
    CopyValues(first);
    // CopyValues also took over the flags of the filled style, so they are cleared again before
    // the comparison.
    ClearMixed();
    for (size_t i = 1; i < m_Glyphs.size(); ++i) {
        // Starting from the first glyph's values means that a property the hook leaves alone
        // compares equal and raises no flag.
        CDV_VrimTextStyle other(first);
        const bool inText = hooks.readGlyph(m_Glyphs[i], other);
        // Outside a text object alignment and line spacing have no source, so they are not
        // compared.
        if (inText) {
            m_bAlignmentMixed = m_bAlignmentMixed || other.m_nAlignment != m_nAlignment;
            m_bLineSpacingMixed = m_bLineSpacingMixed || other.m_dLineSpacing != m_dLineSpacing;
        }
        // A flag once set stays set, even if later glyphs match the first again.
        m_bSizeModeMixed = m_bSizeModeMixed || other.m_nSizeMode != m_nSizeMode;
        m_bFontMixed = m_bFontMixed || (other.m_Font != m_Font);
        m_bSizeMixed = m_bSizeMixed || other.m_dSize != m_dSize;
        m_bTrackingMixed = m_bTrackingMixed || other.m_dTracking != m_dTracking;
        m_bVerticalOffsetMixed = m_bVerticalOffsetMixed || other.m_dVerticalOffset != m_dVerticalOffset;
        m_bFontWidthMixed = m_bFontWidthMixed || other.m_dFontWidth != m_dFontWidth;
        m_bAngleLinkMixed = m_bAngleLinkMixed || other.m_nAngleLink != m_nAngleLink;
        m_bRotationMixed = m_bRotationMixed || other.m_dRotation != m_dRotation;
        m_bSkewMixed = m_bSkewMixed || other.m_dSkew != m_dSkew;
    }
}

void CDV_VrimTextStyle::SetFont(const CDV_VrimFont& font)
{
    m_Font = font;
    m_bFontMixed = false;
}

bool CDV_VrimTextStyle::SetSize(double size)
{
    // Written as a negated test so that NaN is refused along with 0 and negative sizes; a refusal
    // leaves both value and flag untouched.
    if (!(size > 0))
        return false;
    m_dSize = size;
    m_bSizeMixed = false;
    return true;
}

void CDV_VrimTextStyle::SetTracking(double tracking)
{
    m_dTracking = tracking;
    m_bTrackingMixed = false;
}

void CDV_VrimTextStyle::SetLineSpacing(double spacing)
{
    m_dLineSpacing = spacing;
    m_bLineSpacingMixed = false;
}

void CDV_VrimTextStyle::SetVerticalOffset(double offset)
{
    m_dVerticalOffset = offset;
    m_bVerticalOffsetMixed = false;
}

bool CDV_VrimTextStyle::SetFontWidth(double width)
{
    if (!(width > 0))
        return false;
    m_dFontWidth = width;
    m_bFontWidthMixed = false;
    return true;
}

void CDV_VrimTextStyle::SetRotation(double degrees)
{
    m_dRotation = degrees;
    m_bRotationMixed = false;
}

void CDV_VrimTextStyle::SetSkew(double degrees)
{
    m_dSkew = degrees;
    m_bSkewMixed = false;
}

void CDV_VrimTextStyle::SetAngleLink(int32_t mode)
{
    m_nAngleLink = mode;
    m_bAngleLinkMixed = false;
}

void CDV_VrimTextStyle::SetAlignment(int32_t alignment)
{
    m_nAlignment = alignment;
    m_bAlignmentMixed = false;
}

void CDV_VrimTextStyle::SetSizeMode(int32_t mode)
{
    m_nSizeMode = mode;
    m_bSizeModeMixed = false;
}
