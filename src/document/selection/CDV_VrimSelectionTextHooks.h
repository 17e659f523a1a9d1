// The text operations that the selection's text commands call on text objects (kind 8). The
// text library fills this registry at start-up; tests fill it with fakes. An empty entry means
// "not available": the command then skips that operation (a getter answers 0, a setter that
// reports a result answers false).
#pragma once

#include <functional>

class CDV_VrimFont;
class CDV_VrimFontList;
class CDV_VrimObject;
class CDV_VrimTextStyle;
struct CDV_VrimTextJustification;

struct CDV_VrimSelectionTextOperations
{
    // The flag that shows a text's chosen character range.
    std::function<void(CDV_VrimObject* text, bool flag)> setCharacterSelectionFlag;
    // The size mode ("fixsm") of every character (all) or of the chosen range.
    std::function<void(CDV_VrimObject* text, int mode, bool all)> setSizeMode;
    // A numeric glyph attribute, named as in the glyph element of the project file
    // ("font_size", "font_width", "font_tracking", "font_voffset", "font_rotate", "font_skew",
    // "rotate_type"), on every character (all) or on the chosen range.
    std::function<void(CDV_VrimObject* text, const char* attribute, bool all, double value)> setGlyphValue;
    // The text's line spacing ("lspace").
    std::function<void(CDV_VrimObject* text, double spacing)> setLineSpacing;
    std::function<void(CDV_VrimObject* text, int value)> setJustify;
    // Applies a copy of the font record to every character (all) or to the chosen range and lays
    // the text out again.
    std::function<void(CDV_VrimObject* text, const CDV_VrimFont& font, bool all)> setFont;
    // The font list gives up, and takes again, the fonts of every glyph of the text.
    std::function<void(CDV_VrimFontList* fonts, CDV_VrimObject* text)> releaseTextFonts;
    std::function<void(CDV_VrimFontList* fonts, CDV_VrimObject* text)> useTextFonts;
    // The text's full-justification record; without the entries texts keep the initial record.
    std::function<CDV_VrimTextJustification(CDV_VrimObject* text)> getJustification;
    std::function<void(CDV_VrimObject* text, const CDV_VrimTextJustification& record)> setJustification;

    // ---- Text styles (the properties the text panels show) ----
    std::function<void(CDV_VrimTextStyle* style)> clearStyleGlyphs;
    std::function<void(CDV_VrimTextStyle* style, CDV_VrimObject* glyph)> addStyleGlyph;
    // Derives the style's values from its glyphs.
    std::function<void(CDV_VrimTextStyle* style)> computeStyle;
    // The text hands the glyphs of its chosen range (the glyph before the cursor when the range is
    // empty) to the style and lets it derive its values.
    std::function<void(CDV_VrimObject* text, CDV_VrimTextStyle* style)> collectStyle;

    // ---- Arched texts ----
    // "arch_tp": 0 "ob", 1 "ib".
    std::function<int(CDV_VrimObject* text)> getArchType;
    // Each setter of the type and mode lays the text out again.
    std::function<void(CDV_VrimObject* text, int type)> setArchType;
    std::function<void(CDV_VrimObject* text, int value)> setArchMode;
    std::function<double(CDV_VrimObject* text)> getArchAngle;
    // False when the text refuses the value.
    std::function<bool(CDV_VrimObject* text, double angle)> setArchAngle;
    std::function<bool(CDV_VrimObject* text, double radius)> setArchRadius;
    // Sets radius, angle and arch type without laying out, then lays the glyphs along the arc
    // once (undo and redo of the arch settings). A radius of 0 or less is refused and the radius
    // stays; the other two values are still applied.
    std::function<void(CDV_VrimObject* text, double radius, double angle, int type)> applyArchProperties;
    // The arch text tool's current radius; 3.0 without the entry.
    std::function<double()> getArchToolRadius;
};

// The one registry of the process.
CDV_VrimSelectionTextOperations& GetSelectionTextOperations();
