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

// The face of a text run: its weight on the CSS scale (1 to 1000: 400 normal, 700 bold) and its
// slant (0 upright, 1 italic, 2 oblique).
struct SDV_VrimRunFace
{
  int weight = 400;
  int slant = 0;
};

// The font of a comma-separated family list at the face: a font of the program's own list that
// is not installed in the system by one of the names first (bold from weight 600, italic for
// either slant), else the installed face fontconfig matches for the list at that weight and
// slant, as text renderers over fontconfig pick it (generic names such as "serif" and aliases as
// fontconfig's configuration resolves them). False when there is neither.
bool MakeVrimFontForFace(const std::string& families, const SDV_VrimRunFace& face, CDV_VrimFont& font);

// A straight text of the UTF-8 characters in the font MakeVrimFontForFace gives for the family
// list and face (the default font when there is none) at the size in internal units; null when
// no glyph could be built.
// The letter spacing (internal units) stands after every character but the last.
CDV_VrimObject* NewVrimTextRun(const char* utf8, const std::string& families, const SDV_VrimRunFace& face, double size,
                               double letterSpacing = 0.0);
// The same, and how far the pen moves after the run (the sum of its advances) and the ascent of
// its first line (and, when asked, its descent, positive), all in internal units; the run's
// first glyph starts at x 0 on the baseline y 0. When asked, `upright` takes where the first
// character stands in vertical writing (see VrimShapeUpright: x, y and the advance down, in
// internal units); left alone when it cannot be shaped. When asked, `emAscent` takes the share of
// the em above the baseline by the first glyph's font's typographic ascender and descender (the
// OS/2 table's, else the face's); left alone when there are none. When asked, `lines` takes
// where the first glyph's font draws its decoration lines, in internal units down from the
// baseline to each line's top edge, and their thicknesses: the underline's top and thickness
// (the post table's), the strikeout's (OS/2) and the top of the overline, the font's ascender
// above the baseline (negative), as text renderers draw them; left alone when there is no glyph.
// The face as weight and slant.
CDV_VrimObject* NewVrimTextRunMeasured(const char* utf8, const std::string& families, int weight, int slant,
                                       double size, double& advance, double& ascent, double* descent = nullptr,
                                       double letterSpacing = 0.0, double* upright = nullptr,
                                       double* emAscent = nullptr, double* lines = nullptr);

// A straight text of the UTF-8 characters in the font at the glyph size (inches), shaped (see
// CDV_VrimTextShaper.h); a character the font lacks comes from the first font of fontconfig's
// fallback list that holds it; characters whose glyph cannot be built are left out; null when
// none could be built.
// The letter spacing is in inches.
CDV_VrimObject* NewVrimTextInFont(const char* utf8, const CDV_VrimFont& font, double size, double letterSpacing = 0.0);
