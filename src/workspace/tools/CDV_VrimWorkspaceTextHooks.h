// What the workspace's text entry needs of text objects and fonts: building a glyph from the
// current text style, the characters and the chosen range of a text, the caret, deleting one
// character and applying a font. The text library fills this registry at start-up; tests fill it
// with fakes. An empty entry means "not available": typing builds no glyph, a text reads as
// empty, and the setters do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CDV_UndoAction;
class CDV_VrimDocument;
class CDV_VrimObject;

// The caret's moves of moveCaret.
constexpr int kDV_CaretBack = 0;         // one character back
constexpr int kDV_CaretForward = 1;      // one character forward
constexpr int kDV_CaretLineUp = 2;       // to the line above
constexpr int kDV_CaretLineDown = 3;     // to the line below
constexpr int kDV_CaretWordBack = 4;     // to the start of the word before
constexpr int kDV_CaretWordForward = 5;  // to the end of the word after
constexpr int kDV_CaretLineStart = 6;    // to the start of its line
constexpr int kDV_CaretLineEnd = 7;      // to the end of its line
constexpr int kDV_CaretTextStart = 8;    // to the first character
constexpr int kDV_CaretTextEnd = 9;      // after the last character

struct CDV_VrimWorkspaceTextHooks
{
  // A new glyph (kind 5) for the character with the current text style, laid out in the text
  // direction (0 horizontal, 1 vertical, 2 on a path, 3 arched); null when it cannot be built.
  std::function<CDV_VrimObject*(uint32_t code, int direction)> newGlyph;
  // The font name of a glyph.
  std::function<std::string(const CDV_VrimObject* glyph)> getGlyphFont;
  // The font names used by the glyphs of an object's texts, one per glyph.
  std::function<void(CDV_VrimObject* object, std::vector<std::string>& fonts)> collectFonts;
  // The characters of a text.
  std::function<bool(CDV_VrimObject* text, std::u32string& characters)> getCharacters;
  // The chosen character range of a text: start up to, not including, end.
  std::function<void(CDV_VrimObject* text, int64_t& start, int64_t& end)> getCharacterRange;
  // Puts the caret before the character at the index (the range becomes empty there).
  std::function<void(CDV_VrimObject* text, int64_t index)> setCaret;
  // Deletes one character at the caret (direction 0 forward, 1 backward) into the undo action;
  // false when there was none to delete.
  std::function<bool(CDV_VrimObject* text, int direction, CDV_UndoAction* action)> deleteCharacter;
  // Applies a font to a whole text or to its chosen range; answers whether anything changed.
  std::function<bool(CDV_VrimObject* text, const std::string& font, bool whole)> applyFont;
  // The current text style: its font and its size (document units).
  std::function<void(const std::string& font)> setStyleFont;
  std::function<double()> getStyleSize;
  // The shared text settings' size (document units) and alignment (0 left, 1 centre, 2 right)
  // that new text and the text tools take.
  std::function<void(double size)> setStyleSize;
  std::function<void(int alignment)> setStyleAlignment;
  // The document's text insertion point (document units).
  std::function<bool(CDV_VrimDocument* document, double& x, double& y)> getInsertionPoint;
  std::function<void(CDV_VrimDocument* document, double x, double y)> setInsertionPoint;

  // The text tools' caret and character choice (positions in path units, 96 per inch).
  // Moves the caret (a kDV_Caret... move); with `extend` the far end of the chosen range stays
  // where it is and the range runs to the caret, else the range collapses at the caret (a move
  // back or forward from a chosen range to its start or end).
  std::function<void(CDV_VrimObject* text, int how, bool extend)> moveCaret;
  // Puts the caret at the character under the point; false when no character lies there.
  std::function<bool(CDV_VrimObject* text, double x, double y)> placeCaretAt;
  // Moves the far end of the chosen range to the character under the point.
  std::function<void(CDV_VrimObject* text, double x, double y)> extendChoiceTo;
  // Chooses every character.
  std::function<void(CDV_VrimObject* text)> chooseAll;
  // The caret line of a text.
  std::function<bool(CDV_VrimObject* text, double& x1, double& y1, double& x2, double& y2)> getCaretLine;
  // The caret returns to the start and the editing mark is cleared.
  std::function<void(CDV_VrimObject* text)> endTextEditing;
  // The current text style takes the style at the caret (or of the chosen range).
  std::function<void(CDV_VrimObject* text)> takeStyleAtCaret;
  // The chosen characters of a text as UTF-8.
  std::function<std::string(CDV_VrimObject* text)> getChosenText;
  // Missing fonts of an opened project: every text under the object whose glyphs carry a
  // missing font's name (the map's key) takes the replacement font of that name; answers
  // whether any glyph changed.
  std::function<bool(CDV_VrimObject* object, const std::map<std::string, std::string>& replacements)> replaceFonts;
};

// The one registry of the process.
CDV_VrimWorkspaceTextHooks& GetWorkspaceTextHooks();
