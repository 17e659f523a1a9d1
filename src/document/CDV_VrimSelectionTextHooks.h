// The text operations that the selection's text commands call on text objects (kind 8). The
// text library fills this registry at start-up; tests fill it with fakes. An empty entry means
// "not available": the command then skips that operation (a getter answers 0, a setter that
// reports a result answers false).
#pragma once

#include <functional>

class CDV_UndoActionItem_Vrim;
class CDV_VrimObject;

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
    // A new undo item (kind 15) holding the arch settings of the text; the caller owns it.
    std::function<CDV_UndoActionItem_Vrim*(CDV_VrimObject* text)> newArchPropertiesItem;
    // The arch text tool's current radius; 3.0 without the entry.
    std::function<double()> getArchToolRadius;
};

// The one registry of the process.
CDV_VrimSelectionTextOperations& GetSelectionTextOperations();
