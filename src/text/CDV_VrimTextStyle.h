// The character and paragraph properties that the text user interface shows and edits, each
// with a mixed flag that says the glyphs it was computed from differ in it. It is filled from
// glyphs (Compute) and also serves as the properties new text takes: the application-wide
// CDV_VrimCurrentTextStyle holds those.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "text/CDV_VrimFont.h"

class CDV_VrimObject;
class CDV_VrimTextStyle;

// What the style needs of glyph objects; the glyph library fills it at start-up.
struct CDV_VrimTextStyleHooks
{
    // Copies a glyph's font, size, tracking, vertical offset, width factor, rotation, skew,
    // angle link and size mode into the style's values (through the setters), and, when the
    // glyph's parent is a text object, the text's alignment and line spacing; answers whether
    // the parent is a text object.
    std::function<bool(const CDV_VrimObject* glyph, CDV_VrimTextStyle& values)> readGlyph;
};
CDV_VrimTextStyleHooks& GetTextStyleHooks();

class CDV_VrimTextStyle
{
public:
    CDV_VrimTextStyle();
    CDV_VrimTextStyle(const CDV_VrimTextStyle& other);
    virtual ~CDV_VrimTextStyle() = default;
    // Every value and flag; the glyph list stays.
    CDV_VrimTextStyle& operator=(const CDV_VrimTextStyle& other);

    // The constructor's values again (the default font), the glyph list kept.
    void Reset();

    void ClearGlyphs() { m_Glyphs.clear(); }
    void AddGlyph(CDV_VrimObject* glyph);
    const std::vector<CDV_VrimObject*>& GetGlyphs() const { return m_Glyphs; }
    // Clears the mixed flags, takes the values of the first glyph and sets the flag of every
    // property in which a further glyph differs.
    void Compute();

    // Setters store the value and clear the property's mixed flag.
    void SetFont(const CDV_VrimFont& font);
    bool SetSize(double size);        // only above 0
    void SetTracking(double tracking);
    void SetLineSpacing(double spacing);
    void SetVerticalOffset(double offset);
    bool SetFontWidth(double width);  // only above 0
    void SetRotation(double degrees);
    void SetSkew(double degrees);
    void SetAngleLink(int32_t mode);
    void SetAlignment(int32_t alignment);
    void SetSizeMode(int32_t mode);

    const CDV_VrimFont& GetFont() const { return m_Font; }
    CDV_VrimFont& GetFont() { return m_Font; }
    double GetSize() const { return m_dSize; }
    double GetTracking() const { return m_dTracking; }
    double GetLineSpacing() const { return m_dLineSpacing; }
    double GetVerticalOffset() const { return m_dVerticalOffset; }
    double GetFontWidth() const { return m_dFontWidth; }
    double GetRotation() const { return m_dRotation; }
    double GetSkew() const { return m_dSkew; }
    int32_t GetAngleLink() const { return m_nAngleLink; }
    int32_t GetAlignment() const { return m_nAlignment; }
    int32_t GetSizeMode() const { return m_nSizeMode; }

    bool IsFontMixed() const { return m_bFontMixed; }
    bool IsSizeMixed() const { return m_bSizeMixed; }
    bool IsTrackingMixed() const { return m_bTrackingMixed; }
    bool IsLineSpacingMixed() const { return m_bLineSpacingMixed; }
    bool IsVerticalOffsetMixed() const { return m_bVerticalOffsetMixed; }
    bool IsFontWidthMixed() const { return m_bFontWidthMixed; }
    bool IsAngleLinkMixed() const { return m_bAngleLinkMixed; }
    bool IsRotationMixed() const { return m_bRotationMixed; }
    bool IsSkewMixed() const { return m_bSkewMixed; }
    bool IsAlignmentMixed() const { return m_bAlignmentMixed; }
    bool IsSizeModeMixed() const { return m_bSizeModeMixed; }
    bool IsAnyMixed() const;

private:
    void CopyValues(const CDV_VrimTextStyle& other);
    void ClearMixed();

    CDV_VrimFont m_Font;
    double m_dSize = 1.0;
    double m_dTracking = 1.0;
    double m_dLineSpacing = 0;
    double m_dVerticalOffset = 0;
    double m_dFontWidth = 1.0;
    double m_dRotation = 0;
    double m_dSkew = 0;
    int32_t m_nAngleLink = 0;
    int32_t m_nAlignment = 0;
    int32_t m_nSizeMode = 0;
    bool m_bFontMixed = false;
    bool m_bSizeMixed = false;
    bool m_bTrackingMixed = false;
    bool m_bLineSpacingMixed = false;
    bool m_bVerticalOffsetMixed = false;
    bool m_bFontWidthMixed = false;
    bool m_bAngleLinkMixed = false;
    bool m_bRotationMixed = false;
    bool m_bSkewMixed = false;
    bool m_bAlignmentMixed = false;
    bool m_bSizeModeMixed = false;
    std::vector<CDV_VrimObject*> m_Glyphs;  // not owned
    bool m_bSpare = false;
};

// The properties new text takes: one instance for the program, made on first use.
CDV_VrimTextStyle& CDV_VrimCurrentTextStyle();
