/*
 * Fills the workspace's table of text hooks with functions that take plain objects, so the
 * workspace tools can edit text without naming the text classes. The editing hooks turn the object
 * into a text first; one that is not a text makes them do nothing, or answer false, zero or an
 * empty string. Font hooks instead walk the object's children, so they also work on groups. The
 * style hooks act on the current text style, which takeStyleAtCaret fills from a text. The SVG
 * importer gets its text measuring function here as well.
 */
#include "app/internal/CDV_VrimTextGlue.h"

#include <map>
#include <string>
#include <vector>

#include <utf8.h>

#include "document/CDV_VrimDocument.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "text/CDV_VrimTextStyle.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"

namespace {

CDV_VrimObjectGroupText* AsText(CDV_VrimObject* object)
{
  return VrimTextOf(object);
}

const CDV_VrimObjectGlyph* AsGlyph(const CDV_VrimObject* object)
{
  return VrimGlyphOf(object);
}

// An object that is not a glyph and a font without a name both give an empty string, so callers
// cannot tell the two apart.
std::string FontName(const CDV_VrimObject* object)
{
  const CDV_VrimObjectGlyph* glyph = AsGlyph(object);
  const char* name = glyph ? glyph->GetFont().GetName().GetBuffer() : nullptr;
  return name ? name : "";
}

// Walks the tree depth first and appends one name for each glyph, so repeated fonts appear
// repeatedly and names already in the list stay.
void CollectGlyphFonts(CDV_VrimObject* object, std::vector<std::string>& fonts)
{
  if (!object)
    return;
  if (AsGlyph(object))
  {
    fonts.push_back(FontName(object));
    return;
  }
  for (CDV_VrimObject* child : object->m_vecChildren)
    CollectGlyphFonts(child, fonts);
}

// Every text under the object takes the replacement fonts of the map (name to font).
bool ReplaceTextFonts(CDV_VrimObject* object, const std::map<std::string, const CDV_VrimFont*>& fonts)
{
  if (!object)
    return false;
  // A text replaces the fonts of its own glyphs, so the walk stops here and does not go down into
  // its children.
  if (CDV_VrimObjectGroupText* text = AsText(object))
    return text->ReplaceFonts(fonts);
  bool changed = false;
  // The recursive call stands before the "||" on purpose: the other way round, the first changed
  // child would keep its later siblings from being visited.
  for (CDV_VrimObject* child : object->m_vecChildren)
    changed = ReplaceTextFonts(child, fonts) || changed;
  return changed;
}

}  // namespace

void InstallTextGlue()
{
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  hooks.newGlyph = [](uint32_t code, int direction) { return NewVrimGlyphInCurrentStyle(code, direction); };
  hooks.getGlyphFont = FontName;
  hooks.collectFonts = CollectGlyphFonts;
  hooks.getCharacters = [](CDV_VrimObject* object, std::u32string& characters) {
    CDV_VrimObjectGroupText* text = AsText(object);
    if (!text)
      return false;
    characters.clear();
    for (int64_t i = 0; i < text->GetChildCount(); ++i)
    {
      // A missing glyph still adds a character, with code 0.
      const CDV_VrimObjectGlyph* glyph = text->GetGlyphAt(i);
      uint32_t c = glyph ? glyph->GetCharacter() : 0;
      const CDV_VrimObjectGlyph* next = text->GetGlyphAt(i + 1);
      // Two glyphs holding a surrogate pair become one character: 0xD83D and 0xDE00 give 0x10000 +
      // 0xF400 + 0x200 = 0x1F600. The result can therefore be shorter than the child count, and
      // its positions then differ from glyph indexes. An unpaired surrogate is kept as it is.
      if (c >= 0xD800 && c <= 0xDBFF && next && next->GetCharacter() >= 0xDC00 && next->GetCharacter() <= 0xDFFF)
      {
        c = 0x10000 + ((c - 0xD800) << 10) + (next->GetCharacter() - 0xDC00);
        ++i;
      }
      characters += static_cast<char32_t>(c);
    }
    return true;
  };
  hooks.getCharacterRange = [](CDV_VrimObject* object, int64_t& start, int64_t& end) {
    // Set first, so an object that is not a text reports the empty range 0 to 0.
    start = end = 0;
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->GetSelectionRange(&start, &end);
  };
  hooks.setCaret = [](CDV_VrimObject* object, int64_t index) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SetCursor(index);
  };
  hooks.deleteCharacter = [](CDV_VrimObject* object, int direction, CDV_UndoAction* action) {
    CDV_VrimObjectGroupText* text = AsText(object);
    // Direction 1 deletes backward and other values pass 0; the answer is true when at least one
    // character went.
    return text && text->DeleteText(direction == 1 ? kVrimDeleteBackward : 0, action) > 0;
  };
  hooks.applyFont = [](CDV_VrimObject* object, const std::string& name, bool whole) {
    CDV_VrimObjectGroupText* text = AsText(object);
    CDV_VrimFont font;
    if (!text || !MakeVrimFontNamed(name, font))
      return false;
    text->SetFont(font, nullptr, whole);
    return true;
  };
  hooks.replaceFonts = [](CDV_VrimObject* object, const std::map<std::string, std::string>& replacements) {
    // Only fonts that can be made replace anything; the others leave their glyphs as read.
    std::map<std::string, CDV_VrimFont> made;
    // Holds pointers into "made", whose entries do not move when more are added. "made" must
    // therefore live until ReplaceTextFonts has returned.
    std::map<std::string, const CDV_VrimFont*> fonts;
    for (const auto& [missing, chosen] : replacements)
    {
      CDV_VrimFont font;
      if (!MakeVrimFontNamed(chosen, font))
        continue;
      fonts[missing] = &(made[missing] = font);
    }
    return !fonts.empty() && ReplaceTextFonts(object, fonts);
  };
  hooks.setStyleFont = [](const std::string& name) {
    CDV_VrimFont font;
    // A name no font can be made for leaves the current style as it was.
    if (MakeVrimFontNamed(name, font))
      CDV_VrimCurrentTextStyle().SetFont(font);
  };
  hooks.getStyleSize = []() { return CDV_VrimCurrentTextStyle().GetSize(); };
  hooks.setStyleSize = [](double size) { CDV_VrimCurrentTextStyle().SetSize(size); };
  hooks.setStyleAlignment = [](int alignment) { CDV_VrimCurrentTextStyle().SetAlignment(alignment); };
  hooks.getInsertionPoint = [](CDV_VrimDocument* document, double& x, double& y) {
    // Without a document x and y are left untouched, so the caller must look at the result.
    if (!document)
      return false;
    document->GetTextAnchor(&x, &y);
    return true;
  };
  hooks.setInsertionPoint = [](CDV_VrimDocument* document, double x, double y) {
    if (document)
      document->SetTextAnchor(x, y);
  };
  // The text tools' caret.
  hooks.moveCaret = [](CDV_VrimObject* object, int how, bool extend) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->MoveCaret(how, extend);
  };
  hooks.placeCaretAt = [](CDV_VrimObject* object, double x, double y) {
    CDV_VrimObjectGroupText* text = AsText(object);
    return text && text->ClickAt(x, y) != nullptr;
  };
  hooks.extendChoiceTo = [](CDV_VrimObject* object, double x, double y) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->DragTo(x, y);
  };
  hooks.chooseAll = [](CDV_VrimObject* object) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SelectAll();
  };
  hooks.getCaretLine = [](CDV_VrimObject* object, double& x1, double& y1, double& x2, double& y2) {
    CDV_VrimObjectGroupText* text = AsText(object);
    if (!text)
      return false;
    text->GetCaretRect(&x1, &y1, &x2, &y2);
    return true;
  };
  hooks.endTextEditing = [](CDV_VrimObject* object) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
    {
      text->SetCursor(0);
      text->SetSelectionShown(false);
    }
  };
  hooks.takeStyleAtCaret = [](CDV_VrimObject* object) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->CollectStyle(CDV_VrimCurrentTextStyle());
  };
  hooks.getChosenText = [](CDV_VrimObject* object) {
    std::string out;
    if (CDV_VrimObjectGroupText* text = AsText(object))
    {
      const std::u16string units = text->GetSelectedText();
      std::string valid;
      // Unpaired surrogates are left out rather than written as broken UTF-8.
      for (size_t i = 0; i < units.size(); ++i)
      {
        char32_t c = units[i];
        // The bounds test comes before units[i + 1] is read, and ++i consumes the second half so
        // that the loop does not meet it again.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
          c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
          continue;
        utf8::append(static_cast<uint32_t>(c), std::back_inserter(out));
      }
    }
    return out;
  };

  SetSvgTextRunMeasurer(NewVrimTextRunMeasured);
}
