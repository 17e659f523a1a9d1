// Shared steps of the commands that cut a text into pieces (characters or words): taking the
// glyphs out of a text, making a new piece of the same class and putting glyphs into it. Used by
// the grouping and break-text code only.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimObject;

namespace vrimtextpieces {

// The layout mode of a text (0 when the object hooks cannot tell).
int TextMode(const CDV_VrimObject* text);
// Takes every glyph out of the text (not destroyed; the caller owns them) in order.
std::vector<CDV_VrimObject*> TakeGlyphs(CDV_VrimObject* text);
// A new, empty text of the text's class with its layer colour, its two leading text fields and
// its weld flag, the editing fields cleared; null when the class makes no instance.
CDV_VrimObject* NewPiece(CDV_VrimObject* text);
// Puts a glyph into a text (the text hooks' insertion, else appended as the last child).
void AddGlyph(CDV_VrimObject* text, CDV_VrimObject* glyph);
// The glyph's advance width (document units).
double GlyphAdvance(const CDV_VrimObject* glyph);
// Space, tab, line feed, vertical tab, form feed or carriage return.
bool IsWhiteSpaceGlyph(const CDV_VrimObject* glyph);
// The product of the transforms of the text and its ancestors, from the text up to the root.
void AncestorTransform(const CDV_VrimObject* text, double M[9]);
// A new folder named "<Text Folder>".
CDV_VrimObject* NewTextFolder();

}  // namespace vrimtextpieces
