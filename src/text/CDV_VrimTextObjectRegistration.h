// The text objects' entries in the hooks of the object model, the project files, the selection's
// text commands and the undo items (new texts by kind 8 and by the elements "group_text" and
// "group_text_vert", layout modes, typing into the page's texts, the text values of the project
// file). Part of the text library's registration at start-up.
//
// The services below serve the application's glue for the workspace's text entry and the SVG
// importer, which live above this library.
#pragma once

#include <cstdint>
#include <string>

class CDV_VrimFont;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_UndoAction;

void RegisterTextObjectClasses();

// A new glyph of the character in the current text style for the text direction (0 horizontal,
// 1 vertical); null when the style's font cannot outline it.
CDV_VrimObject* NewVrimGlyphInCurrentStyle(uint32_t code, int direction);

// Puts a glyph into the page's selected text, or into a new text of the glyph's direction that
// is added to the page and selected; false when it cannot.
bool AddVrimGlyphToPage(CDV_VrimPage* page, CDV_VrimObject* glyph, int flags, CDV_UndoAction* action);

// The installed font of the name (the font list's record when it has one); false when no font
// of that name is installed.
bool MakeVrimFontNamed(const std::string& name, CDV_VrimFont& font);

// A straight text of the UTF-8 characters in the first installed font of the comma-separated
// family list (the default font when none is installed) at the size in internal units; null
// when no glyph could be built.
// The letter spacing (internal units) stands after every character but the last.
CDV_VrimObject* NewVrimTextRun(const char* utf8, const std::string& families, int fontStyle, double size,
                               double letterSpacing = 0.0);
// The same, and how far the pen moves after the run (the sum of its advances) and the ascent of
// its first line (and, when asked, its descent, positive), all in internal units; the run's
// first glyph starts at x 0 on the baseline y 0. When asked, `upright` takes where the first
// character stands in vertical writing (see VrimShapeUpright: x, y and the advance down, in
// internal units); left alone when it cannot be shaped.
CDV_VrimObject* NewVrimTextRunMeasured(const char* utf8, const std::string& families, int fontStyle, double size,
                                       double& advance, double& ascent, double* descent = nullptr,
                                       double letterSpacing = 0.0, double* upright = nullptr);

// A straight text of the UTF-8 characters in the font at the glyph size (inches), shaped (see
// CDV_VrimTextShaper.h); a character the font lacks comes from the first font of fontconfig's
// fallback list that holds it; characters whose glyph cannot be built are left out; null when
// none could be built.
// The letter spacing is in inches.
CDV_VrimObject* NewVrimTextInFont(const char* utf8, const CDV_VrimFont& font, double size, double letterSpacing = 0.0);
