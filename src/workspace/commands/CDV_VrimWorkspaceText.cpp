// Text entry on the mat, deleting text and objects, the font lists and applying a font.
#include <algorithm>
#include <string>
#include <utf8.h>

#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "text/CDV_VrimFontList.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Text.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/sections/CDV_VrimWorkspaceUndoStep.h"

namespace {

// Undo descriptions.
constexpr int kUndoDeleteObjects = 4010;
constexpr int kUndoDeleteText = 4032;
constexpr int kUndoTyping = 4043;
constexpr int kUndoFont = 4044;

// Font-list views: favourites, fonts in use, recent fonts.
constexpr int kListFavorites = 0;
constexpr int kListInUse = 1;
constexpr int kListRecent = 2;

// Glyph text direction of a text tool kind: 2 horizontal, 3 vertical, 4 on a path, 29 arched.
int DirectionOfToolKind(int64_t kind)
{
  // Kind 2 has no case of its own: it shares 0 with the kinds not listed, so a tool that is no
  // text tool also gives horizontal glyphs.
  switch (kind)
  {
  case 3:
    return 1;
  case 4:
    return 2;
  case 29:
    return 3;
  default:
    return 0;
  }
}

// The bytes are made valid first because utf8to32 throws on a malformed sequence; null counts as
// empty text. The result has one element per code point, so its indexes count characters, not
// bytes.
std::u32string ToCharacters(const char* text)
{
  std::string valid = MakeValidUtf8(text ? text : "", text ? std::char_traits<char>::length(text) : 0);
  std::u32string characters;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
  return characters;
}

// Returns what the views' notification returns, or -1 without telling them when the list did not
// change.
int64_t Report(CDV_VrimWorkspaceUI& workspace, int list, const DV_FONTLISTCHANGE& change)
{
  if (!change.Changed())
    return -1;
  return workspace.NotifyFontListViews(list, change.index, change.added);
}

// The text section's favourites view lists the workspace's favourites: a change reaches it first.
void ShowFavouritesChange(CDV_VrimWorkspaceUI& workspace, const DV_FONTLISTCHANGE& change)
{
  if (!change.Changed())
    return;
  if (CDV_VrimPropertiesUI4* properties = workspace.GetProperties())
    if (CDV_VrimPropertiesSectionUI4Text* text = properties->GetTextSection(); text != nullptr && text->IsViewLoaded())
      text->OnFontListChanged(kVrimFontListFavourites, change.index, change.added);
}

// The typing run: characters typed one after the other into the same text, with nothing else
// recorded or moved between them, are one undo step. What the last typed character left behind:
// the document's undo manager with its top action and count, the text and the caret in it.
struct SDV_TypingRun
{
  // The three pointers of the record are compared, not dereferenced. A null manager means that no
  // run is remembered, and ContinuesTypingRun then says no.
  const CDV_UndoManager* manager = nullptr;
  const CDV_UndoAction* action = nullptr;
  int64_t count = -1;
  const CDV_VrimObject* text = nullptr;
  // -1 stands for no single caret position, for instance when a range is chosen; no run continues
  // from it.
  int64_t caret = -1;
};

// One record serves all documents and workspaces; the manager stored in it tells the documents
// apart.
SDV_TypingRun& TypingRun()
{
  static SDV_TypingRun run;
  return run;
}

// Both ends start at -1, so a null text or a missing hook gives -1. A range from 3 to 7 gives -1
// as well; only equal ends, such as 5 and 5, give a caret.
int64_t CaretOf(CDV_VrimObject* text)
{
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  int64_t start = -1, end = -1;
  if (text && hooks.getCharacterRange)
    hooks.getCharacterRange(text, start, end);
  return start == end ? end : -1;
}

// Whether a character typed now continues the last run.
bool ContinuesTypingRun(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  // The whole record must still match. A step recorded elsewhere shows in the top action or the
  // count, a click into another place of the text shows in the caret, and either makes the next
  // character start its own undo step.
  const SDV_TypingRun& run = TypingRun();
  const CDV_UndoManager* manager = document ? document->m_pUndoManager : nullptr;
  CDV_VrimObject* text = page ? page->GetSelectedText() : nullptr;
  return manager && text && run.manager == manager && run.action == manager->GetUndoAction() &&
         run.count == manager->GetCount() && manager->GetPosition() == manager->GetCount() && run.text == text &&
         run.caret >= 0 && run.caret == CaretOf(text);
}

void RememberTypingRun(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  // The reset comes before the checks, so a page without a selected text leaves no old run behind.
  SDV_TypingRun& run = TypingRun();
  run = SDV_TypingRun();
  CDV_UndoManager* manager = document ? document->m_pUndoManager : nullptr;
  CDV_VrimObject* text = page ? page->GetSelectedText() : nullptr;
  if (!manager || !text)
    return;
  run.manager = manager;
  run.action = manager->GetUndoAction();
  run.count = manager->GetCount();
  run.text = text;
  run.caret = CaretOf(text);
}

}  // namespace

// Forgets the run, so the next character starts a new undo step even if document, text and caret
// are unchanged.
void EndTypingRun()
{
  TypingRun() = SDV_TypingRun();
}

// ---------------------------------------------------------------------------------------------
// Typing and editing text
// ---------------------------------------------------------------------------------------------

int64_t CDV_VrimWorkspaceUI::TypeCharacter(uint32_t code, int64_t toolKind)
{
  // Returns 0 when there is no page and 1 otherwise, also when no glyph could be made or the page
  // refused it.
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return 0;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (!page->GetSelectedText() && hooks.getInsertionPoint && hooks.setInsertionPoint)
  {
    double x = 0.0, y = 0.0;
    if (hooks.getInsertionPoint(document, x, y))
    {
      double size = hooks.getStyleSize ? hooks.getStyleSize() : 0.0;
      // The size is cut to a whole number for the comparison but added in full. With size 72.9, y
      // = 10 becomes 82.9, while y = 72.5 stays, because 72 is not greater than 72.5.
      if (static_cast<double>(static_cast<int64_t>(size)) > y)
        y += size;
      CDV_VrimControlMatUI* view = GetMatView();
      // A point outside the visible part of the mat is replaced by the view's own placement point,
      // so the new text appears where the user is looking.
      if (view && !view->IsDesignPointVisible(x, y))
        view->GetPlacementPoint(x, y);
      hooks.setInsertionPoint(document, x, y);
    }
  }
  CDV_VrimObject* glyph = hooks.newGlyph ? hooks.newGlyph(code, DirectionOfToolKind(toolKind)) : nullptr;
  if (!glyph)
    return 1;
  // The font is entered as in use before the glyph is added. If the page refuses the glyph, the
  // same name is released below, which keeps the two calls paired.
  std::string font = hooks.getGlyphFont ? hooks.getGlyphFont(glyph) : std::string();
  if (!font.empty())
    AddDocumentFont(font.c_str());
  // The run and the top action have to be read before the step opens and the glyph goes in,
  // because both change what the run is compared with.
  const bool continues = ContinuesTypingRun(document, page);
  const CDV_UndoAction* before = document && document->m_pUndoManager ? document->m_pUndoManager->GetUndoAction() : nullptr;
  CDV_VrimWorkspaceUndoStep step(*this, kUndoTyping, 0);
  // The glyph passes to the page only on success; a refused one still belongs to this method and
  // is deleted here.
  if (!page->AddObject(glyph, 1, step.GetAction()))
  {
    delete glyph;
    if (!font.empty())
      ReleaseDocumentFont(font.c_str());
  }
  // The text takes the fill and stroke that new objects get (the appearance section's), as the
  // shapes the tools draw do; generated fills follow.
  if (CDV_VrimObject* text = page->GetSelectedText())
  {
    ApplyObjectStyleTo(GetCurrentStyle(), text);
    if (CDV_VrimSelection* selection = page->GetSelection())
      selection->ApplyToObjects(0);
  }
  // The step is closed before the top action is compared with the earlier one. If the top is still
  // the same, nothing was recorded, and joining would merge two older steps.
  step.Close();
  // A character that continues a run joins the run's undo step.
  if (continues && document->m_pUndoManager->GetUndoAction() != before)
    document->m_pUndoManager->JoinLastToPrevious();
  // Remembered only after the join, so the record holds the final top action and count that the
  // next character will be compared with.
  RememberTypingRun(document, page);
  RedrawMat(0);
  RefreshLayers(0);
  return 1;
}

// False means that no text is selected or its characters could not be read, and the caller's
// string is then untouched. An empty text can still give true with an empty string.
bool CDV_VrimWorkspaceUI::GetEditedText(std::string& text)
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimObject* edited = page ? page->GetSelectedText() : nullptr;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (!edited || !hooks.getCharacters)
    return false;
  std::u32string characters;
  if (!hooks.getCharacters(edited, characters))
    return false;
  text.clear();
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return true;
}

// The edited text becomes the new text by changing only what lies between the common beginning
// and the common end: the old middle is deleted, the new middle typed in its place.
bool CDV_VrimWorkspaceUI::SetEditedText(const char* newText)
{
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return false;
  // Without a document kind 2 is assumed, which means horizontal glyphs.
  const int64_t toolKind = document ? document->m_toolData.GetKind() : 2;
  const std::u32string wanted = ToCharacters(newText);
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  CDV_VrimObject* text = page->GetSelectedText();
  if (!text)
  {
    // With no text selected there is nothing to compare, so the whole string is typed. An empty
    // string types nothing and the result is still true.
    for (char32_t c : wanted)
      TypeCharacter(static_cast<uint32_t>(c), toolKind);
    OnSelectionChanged(page->GetSelection(), 0);
    return true;
  }
  std::u32string current;
  if (hooks.getCharacters)
    hooks.getCharacters(text, current);
  size_t prefix = 0;
  while (prefix < current.size() && prefix < wanted.size() && current[prefix] == wanted[prefix])
    ++prefix;
  // The suffix may use only what the prefix left over, or characters would count twice. From "aa"
  // to "aaa" the prefix is 2 and the suffix stays 0, so exactly one "a" is typed.
  size_t suffix = 0;
  while (suffix < current.size() - prefix && suffix < wanted.size() - prefix &&
         current[current.size() - 1 - suffix] == wanted[wanted.size() - 1 - suffix])
    ++suffix;
  // From "hallo" to "hello" the prefix is 1, the suffix 3 and removed is 1. The caret goes to 2,
  // behind the old middle, because the deletions work backwards from there; then "e" is typed at
  // 1.
  const size_t removed = current.size() - prefix - suffix;
  if (hooks.setCaret)
    hooks.setCaret(text, static_cast<int64_t>(prefix + removed));
  // DeleteTextCharacter opens an undo step per call, and the typing that follows goes through the
  // typing run, so the edit is not one single step.
  for (size_t i = 0; i < removed; ++i)
    DeleteTextCharacter(1);
  for (size_t i = prefix; i < wanted.size() - suffix; ++i)
    TypeCharacter(static_cast<uint32_t>(wanted[i]), toolKind);
  OnSelectionChanged(page->GetSelection(), 0);
  return true;
}

// Direction 0 is passed on as 0 and any other value as 1. The result only says that there was a
// page; the change count rises only if a character was really deleted.
bool CDV_VrimWorkspaceUI::DeleteTextCharacter(int64_t direction)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return false;
  CDV_VrimObject* text = page->GetSelectedText();
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (text && hooks.deleteCharacter)
  {
    CDV_VrimWorkspaceUndoStep step(*this, kUndoDeleteText, 0);
    if (hooks.deleteCharacter(text, direction == 0 ? 0 : 1, step.GetAction()))
      AddChangeCount(1);
    step.Close();
  }
  RefreshLayers(0);
  return true;
}

bool CDV_VrimWorkspaceUI::DeleteSelectedObjects()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return false;
  CDV_VrimSelection* selection = page->GetSelection();
  std::vector<std::string> fonts;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  // The names are gathered while the objects are still on the page; after the deletion they could
  // no longer be asked.
  if (selection && hooks.collectFonts)
    for (CDV_VrimObject* object : selection->GetObjects())
      hooks.collectFonts(object, fonts);
  CDV_VrimWorkspaceUndoStep step(*this, kUndoDeleteObjects, 0);
  page->DeleteSelected(nullptr, step.GetAction());
  page->DeselectAll();
  // The fonts are released only when Close returns true, so otherwise the list of fonts in use
  // stays as it was.
  if (step.Close())
    for (const std::string& font : fonts)
      ReleaseDocumentFont(font.c_str());
  RefreshProperties();
  RefreshLayers(0);
  return true;
}

// True says that there is a page, not that the selection moved. The refreshes run only when
// SelectNextObject returned an object.
bool CDV_VrimWorkspaceUI::SelectObjectsBy(int64_t direction)
{
  CDV_VrimPage* page = GetDocument() != nullptr ? GetCurrentPage() : nullptr;
  if (page == nullptr)
    return false;
  // With nothing selected nothing is chosen.
  if (page->GetSelection() != nullptr && !page->GetSelection()->IsEmpty() && page->SelectNextObject(static_cast<int>(direction), 0) != nullptr)
  {
    OnSelectionChanged(page->GetSelection(), 0);
    RedrawMat(0);
    RefreshLayers(0);
  }
  return true;
}

// DeleteSelectedObjects refreshes the properties and layers itself; this variant adds the
// selection notice and the redraw of the mat.
void CDV_VrimWorkspaceUI::DeleteSelectedAndRefresh()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (page == nullptr)
    return;
  DeleteSelectedObjects();
  OnSelectionChanged(page->GetSelection(), 0);
  RedrawMat(0);
  RefreshLayers(0);
}

// ---------------------------------------------------------------------------------------------
// Font lists
// ---------------------------------------------------------------------------------------------

int64_t CDV_VrimWorkspaceUI::AddFavoriteFont(const char* fontName)
{
  // The text section hears of the change before the other views do. The result is that of Report,
  // so -1 means the favourites did not change; a null name counts as an empty one.
  const DV_FONTLISTCHANGE change = GetFontLists().AddFavorite(fontName ? fontName : "");
  ShowFavouritesChange(*this, change);
  return Report(*this, kListFavorites, change);
}

int64_t CDV_VrimWorkspaceUI::RemoveFavoriteFont(const char* fontName)
{
  const DV_FONTLISTCHANGE change = GetFontLists().RemoveFavorite(fontName ? fontName : "");
  ShowFavouritesChange(*this, change);
  return Report(*this, kListFavorites, change);
}

// Each name added here needs a matching ReleaseDocumentFont when its use ends, as TypeCharacter
// does for a refused glyph.
int64_t CDV_VrimWorkspaceUI::AddDocumentFont(const char* fontName)
{
  return Report(*this, kListInUse, GetFontLists().AddInUse(fontName ? fontName : ""));
}

int64_t CDV_VrimWorkspaceUI::ReleaseDocumentFont(const char* fontName)
{
  return Report(*this, kListInUse, GetFontLists().ReleaseInUse(fontName ? fontName : ""));
}

int64_t CDV_VrimWorkspaceUI::AddRecentFont(const char* fontName)
{
  return Report(*this, kListRecent, GetFontLists().AddRecent(fontName ? fontName : ""));
}

// Changes only the style for text still to come; ApplyFont is the one that also changes the
// selected texts.
void CDV_VrimWorkspaceUI::SetTextStyleFont(const char* fontName)
{
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (hooks.setStyleFont)
    hooks.setStyleFont(fontName ? fontName : "");
  RefreshProperties();
}

// Works in three stages: the selected texts get the font as one undo step, the current style takes
// it over, and the flags choose the panels to update. The style follows even when no text is
// selected, and the result is 0 in every case.
int64_t CDV_VrimWorkspaceUI::ApplyFont(const char* fontName, int64_t index, int64_t flags)
{
  const std::string font = fontName ? fontName : "";
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  std::vector<CDV_VrimObject*> texts;
  if (selection)
    for (CDV_VrimObject* object : selection->GetObjects())
      if (object && object->IsText())
        texts.push_back(object);
  bool textTool = false;
  if (!texts.empty() && hooks.applyFont)
  {
    textTool = document != nullptr && document->m_toolData.GetKind() == 2;
    // Kinds 0 and 1, or no document, restyle whole texts; from kind 2 up the hook is told not to.
    const bool whole = !document || document->m_toolData.GetKind() < 2;
    // Flag 8 goes to the undo step alone and plays no part in the choice of panels below.
    CDV_VrimWorkspaceUndoStep step(*this, kUndoFont, 0, 0, (flags & 8) != 0);
    std::vector<std::string> before, after;
    for (CDV_VrimObject* text : texts)
      if (hooks.collectFonts)
        hooks.collectFonts(text, before);
    bool changed = false;
    // The hook stands to the left of the || on purpose: the other way round, the first changed
    // text would short-circuit the call and the remaining texts would keep their old font.
    for (CDV_VrimObject* text : texts)
      changed = hooks.applyFont(text, font, whole) || changed;
    if (changed)
    {
      AddChangeCount(1);
      for (CDV_VrimObject* text : texts)
        if (hooks.collectFonts)
          hooks.collectFonts(text, after);
      // The fonts in use follow the change without telling the views entry by entry.
      for (const std::string& name : after)
        GetFontLists().AddInUse(name);
      // Old names are released after the new ones are added, so a font found in both lists need
      // not drop out in between.
      for (const std::string& name : before)
        GetFontLists().ReleaseInUse(name);
      step.Close();
      RedrawMat(0);
      if (GetFontLists().ReadInUseChanged())
        NotifyFontListViews(kListInUse, index, true);
    }
  }
  SetFontAppliedWithTextTool(textTool);
  // The font goes into the current text style; the flags decide about the panel.
  if (hooks.setStyleFont)
    hooks.setStyleFont(font);
  // Who asked decides what else follows the font: the library's font view (2), the properties
  // panel (4), or both with the text-tool flag cleared (1, or 0x10 on its own).
  if ((flags & (1 | 2 | 4 | 0x10)) == 0)
    return 0;
  // Flags 2 or 6 show the font in the library only, and 4 refreshes the panel only. Flags 1, 3, 5
  // or 0x10 alone reach the last branch and do both; 8 alone has already returned.
  if ((flags & 1) == 0 && (flags & 2) != 0)
    ShowFontInLibrary(index);
  else if ((flags & (1 | 2)) == 0 && (flags & 4) != 0)
    RefreshProperties();
  else
  {
    // Takes back the value set above, so the flag outlives this call only for the callers of the
    // other branches.
    SetFontAppliedWithTextTool(false);
    RefreshProperties();
    ShowFontInLibrary(index);
  }
  return 0;
}
