// The workspace's text and layer commands (see CDV_VrimWorkspaceTextCommands.h).
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"

#include <cmath>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/objects/CDV_VrimBreakText.h"
#include "document/objects/CDV_VrimBreakTextPieces.h"
#include "document/objects/CDV_VrimChildrenInternal.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_String.h"
#include "text/CDV_VrimControlFontPreview.h"
#include "text/CDV_VrimFontSizeDialog.h"
#include "text/CDV_VrimMonogramDialog.h"
#include "text/CDV_VrimTextWorkspace.h"
#include "ui/CDV_Dialog.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// Undo step names.
constexpr int32_t kUndoSplitText = 4003;
constexpr int32_t kUndoDeselect = 4042;
constexpr int32_t kUndoTextSize = 4051;
constexpr int32_t kUndoTextAlign = 4076;

constexpr int kSplitModeVertical = 1;
// Also a limit: SplitTexts leaves texts of this mode or a higher one whole when splitting by
// characters or lines.
constexpr int kSplitModeOnPath = 2;
constexpr uint32_t kLineBreak = 10;

// Built on the first call, so the hooks can be set even while other static objects are still being
// constructed.
SDV_WorkspaceTextWindowHooks& TextWindowHooks()
{
  static SDV_WorkspaceTextWindowHooks hooks;
  return hooks;
}

// Consulted by OnTextInputRequest alone; OnTextInput opens the window whatever its value.
bool g_bTextEntryWindow = false;

// Gives 0 without the hook. That differs from kLineBreak, so no glyph then ends a line.
uint32_t CharacterOf(const CDV_VrimObject* glyph)
{
  CDV_VrimTextHooks& hooks = GetTextHooks();
  return hooks.getGlyphCharacter ? hooks.getGlyphCharacter(glyph) : 0;
}

// Straight and vertical texts by characters or lines: each piece is a new text of the text's
// class in a folder beside it; its glyphs keep their places on the mat, the piece standing at
// the advance its first glyph had along the text's direction (lines of a straight text keep the
// text's origin).
void SplitStraightText(CDV_VrimObject* text, int64_t flags)
{
  // The pieces are laid out in the text's own coordinates, and M is applied to the finished folder
  // at the end. Without a folder nothing is split.
  double M[9];
  std::vector<CDV_VrimObject*> glyphs;
  CDV_VrimObject* folder = vrim_children::OpenTextFolder(text, M, glyphs);
  if (!folder)
    return;
  const bool vertical = vrimtextpieces::TextMode(text) == kSplitModeVertical;
  // Characters win when the flags ask for characters and lines together.
  const bool characters = (flags & kVrimSplitCharacters) != 0;
  double advance = 0.0;
  double dx = 0.0, dy = 0.0;
  CDV_VrimObject* piece = nullptr;
  for (CDV_VrimObject* glyph : glyphs)
  {
    const double width = vrimtextpieces::GlyphAdvance(glyph);
    // A separator is dropped but its advance still counts. With A 10 wide, a space 4 and B 8,
    // splitting by characters puts A at 0 and B at 14.
    const bool ends = characters ? vrimtextpieces::IsWhiteSpaceGlyph(glyph) : CharacterOf(glyph) == kLineBreak;
    if (ends)
    {
      advance += width;
      piece = nullptr;
      delete glyph;
      continue;
    }
    // Forces a new piece for the next glyph; when splitting into lines the piece stays open until
    // a line break.
    if (characters)
      piece = nullptr;
    const bool fresh = piece == nullptr;
    if (fresh)
    {
      piece = vrimtextpieces::NewPiece(text);
      if (!piece)
      {
        // No piece can hold it: the glyph stays with the text.
        vrimtextpieces::AddGlyph(text, glyph);
        continue;
      }
      const double along = characters || vertical ? advance : 0.0;
      dx = vertical ? 0.0 : along;
      dy = vertical ? along : 0.0;
    }
    // Glyph and piece move by opposite amounts, so the glyph stays put on the mat: at advance 14
    // it goes back by 14 and its piece forward by 14. Later glyphs of a line use the same dx and
    // dy, which is why these live outside the loop.
    glyph->Translate(4, -dx, -dy);
    vrimtextpieces::AddGlyph(piece, glyph);
    // A piece enters the folder with its first glyph, so a blank line or a run of spaces leaves no
    // empty piece.
    if (fresh)
    {
      piece->Translate(4, dx, dy);
      folder->AddChild(piece);
    }
    advance += width;
  }
  folder->Transform(M, 4);
}

// Texts on a path pass here for the sake of the split into words; SplitTexts sorts them out again
// for the other two modes.
bool IsSplittable(const CDV_VrimObject* object)
{
  return object && (object->IsText() || object->m_nKind == kVrimKindTextOnPath);
}

// Runs a window of the text and layer commands modally and deletes it.
void RunTextWindow(CDV_VrimWorkspaceUI& workspace, CDV_Dialog* dialog, const char* layout, int64_t id)
{
  // Null is accepted, so the result of NewTextWindow can be passed in unchecked. The dialog
  // belongs to this function from here on.
  if (!dialog)
    return;
  dialog->DoModal(GetAppInstance(), layout, workspace.GetOwner(), id, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}

CDV_Dialog* NewTextWindow(CDV_VrimWorkspaceUI& workspace, EDV_WorkspaceTextWindow kind, CDV_VrimObject* object)
{
  const SDV_WorkspaceTextWindowHooks& hooks = GetWorkspaceTextWindowHooks();
  return hooks.createWindow ? hooks.createWindow(workspace, kind, object) : nullptr;
}

}  // namespace

// The hooks are copied, so later changes to the caller's structure have no effect until it is set
// again.
void SetWorkspaceTextWindowHooks(const SDV_WorkspaceTextWindowHooks& hooks)
{
  TextWindowHooks() = hooks;
}

// Finds out by creating the window and deleting it unshown. The creation hook therefore runs on
// each query, with a null object, and must not change the document.
bool HasWorkspaceTextWindow(CDV_VrimWorkspaceUI& workspace, EDV_WorkspaceTextWindow kind)
{
  CDV_Dialog* window = NewTextWindow(workspace, kind, nullptr);
  if (!window)
    return false;
  CDV_Dialog::DeleteDialog(window);
  return true;
}

const SDV_WorkspaceTextWindowHooks& GetWorkspaceTextWindowHooks()
{
  return TextWindowHooks();
}

bool IsTextEntryWindowOn()
{
  return g_bTextEntryWindow;
}

void SetTextEntryWindowOn(bool on)
{
  g_bTextEntryWindow = on;
}

namespace {
// One flag for all workspaces. ApplyFont sets it on each run and clears it again for some of its
// flags.
bool g_bFontAppliedWithTextTool = false;
}  // namespace

bool IsFontAppliedWithTextTool()
{
  return g_bFontAppliedWithTextTool;
}

void SetFontAppliedWithTextTool(bool on)
{
  g_bFontAppliedWithTextTool = on;
}

// Words win over the other flags, and then the result counts all splittable texts passed in. For
// characters or lines it counts only those that are straight or vertical and have a parent.
// Without a known flag nothing happens and the result is 0.
int64_t SplitTexts(const std::vector<CDV_VrimObject*>& objects, int64_t flags)
{
  std::vector<CDV_VrimObject*> texts;
  for (CDV_VrimObject* object : objects)
    if (IsSplittable(object))
      texts.push_back(object);
  if (texts.empty())
    return 0;
  if (flags & kVrimSplitWords)
  {
    BreakTextIntoWords(texts);
    return static_cast<int64_t>(texts.size());
  }
  if (!(flags & (kVrimSplitCharacters | kVrimSplitLines)))
    return 0;
  int64_t split = 0;
  for (CDV_VrimObject* text : texts)
  {
    // Texts on a path and arched texts are split into words only.
    if (!text->IsText() || vrimtextpieces::TextMode(text) >= kSplitModeOnPath || !text->GetParent())
      continue;
    SplitStraightText(text, flags);
    ++split;
    // The old text goes only when no glyph is left in it; one that took back a glyph without a
    // piece stays. It must leave its parent before it is deleted.
    if (text->m_vecChildren.empty() && text->GetParent())
    {
      text->RemoveFromParent();
      delete text;
    }
  }
  return split;
}

// ---------------------------------------------------------------------------------------------
// Text commands

void CDV_VrimWorkspaceUI::OnSplitText(int64_t argument)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  CDV_VrimSelection* selection = page->GetSelection();
  const CDV_String name(kUndoSplitText);
  RunObjectCommand(*this, name.GetBuffer(), kDV_CommandPageMode, kDV_CommandStructure | kDV_CommandCommitEdit,
                   selection, [&](CDV_UndoAction*) {
                     std::vector<CDV_VrimObject*> objects;
                     if (selection)
                     {
                       // The list is copied and the selection emptied before the split, because
                       // SplitTexts deletes texts and the selection would otherwise keep pointers
                       // to them.
                       objects = selection->GetObjects();
                       selection->DeselectAll();
                     }
                     SplitTexts(objects, argument);
                   });
}

void CDV_VrimWorkspaceUI::OnTextAlign(int64_t code)
{
  // Only the two codes below give 1 and 2; any other code means alignment 0.
  int alignment = 0;
  if (code == DV_FourCC("mTAc"))
    alignment = 1;
  else if (code == DV_FourCC("mTAr"))
    alignment = 2;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  // The style for new text changes even when the selection is empty or holds other objects, where
  // the method then stops.
  if (hooks.setStyleAlignment)
    hooks.setStyleAlignment(alignment);
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection || !selection->AllObjectsAreTexts())
    return;
  const CDV_String name(kUndoTextAlign);
  CDV_VrimObjectCommand frame(*this, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandNoRefresh, selection);
  std::vector<CDV_VrimObject*> texts;
  selection->CollectTexts(texts, CDV_VrimSelection::kTextMaskStraight | CDV_VrimSelection::kTextMaskVertical |
                                     CDV_VrimSelection::kTextMaskOnPath | CDV_VrimSelection::kTextMaskArched);
  // The items have to be recorded before SetTextJustify changes the texts, since undo needs their
  // earlier state. Without an action the alignment is still applied.
  if (CDV_UndoAction_Vrim* action = frame.GetAction())
    for (CDV_VrimObject* text : texts)
      action->AddItem(new CDV_UndoActionItem_Vrim_EditText(text));
  selection->SetTextJustify(alignment);
  frame.Finish();
  RedrawMat(0);
}

void CDV_VrimWorkspaceUI::SetTextSize(double size)
{
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes;
  // isfinite refuses infinity.
  if (!(size > 0.0) || !std::isfinite(size))
    return;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (hooks.setStyleSize)
    hooks.setStyleSize(size);
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (document && selection && selection->AllObjectsAreTexts())
  {
    // The select and node tools size whole texts; a text tool only its chosen characters.
    const int32_t tool = document->m_toolData.GetKind();
    const bool all = tool == 0 || tool == 1;
    const CDV_String name(kUndoTextSize);
    CDV_VrimObjectCommand frame(*this, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandNoRefresh, selection);
    selection->SetTextSize(all, frame.GetAction(), size);
    frame.Finish();
    // Set once more after the run, so the style ends at the requested size even if resizing the
    // selection touched it.
    if (hooks.setStyleSize)
      hooks.setStyleSize(size);
    RedrawMat(0);
  }
  // Runs without a selected text too, because the style size alone may have changed.
  RefreshProperties();
}

// OnFontSize relies on this check: its window is built on the text workspace, which must not be
// null.
bool CDV_VrimWorkspaceUI::CanSetFontSize()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  return selection && selection->AllObjectsAreTexts() && GetVrimTextWorkspace() != nullptr;
}

void CDV_VrimWorkspaceUI::OnFontSize()
{
  if (!CanSetFontSize())
    return;
  // The window applies its size through the text workspace (SetTextSize) when it ends with OK.
  RunTextWindow(*this, new CDV_VrimFontSizeDialog(GetVrimTextWorkspace()), kVrimFontSizeWindowController,
                kVrimFontSizeDialogId);
}

void CDV_VrimWorkspaceUI::OnFontPreview()
{
  if (!GetDocument())
    return;
  RunFontPreviewDialog(NewTextWindow(*this, EDV_WorkspaceTextWindow::FontPreview, nullptr));
}

// The monogram window builds its group and hands it to the page through the text services.
void CDV_VrimWorkspaceUI::OnMonogram()
{
  RunMonogramDialog(this, GetOwner());
}

// Takes over the dialog and deletes it after the run; null opens nothing.
void CDV_VrimWorkspaceUI::RunFontPreviewDialog(CDV_Dialog* dialog)
{
  RunTextWindow(*this, dialog, kVrimFontPreviewWindow, kVrimFontPreviewDialogId);
}

// The conditional way in: it opens the window only while the text entry window is switched on,
// whereas OnTextInput opens it regardless.
void CDV_VrimWorkspaceUI::OnTextInputRequest()
{
  if (IsTextEntryWindowOn())
    OnTextInput();
}

void CDV_VrimWorkspaceUI::OnTextInput()
{
  RunTextWindow(*this, NewTextWindow(*this, EDV_WorkspaceTextWindow::TextInput, nullptr), kVrimTextInputWindowClass,
                kVrimTextInputDialogId);
}

void CDV_VrimWorkspaceUI::DeselectAsUndoStep()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  CDV_VrimSelection* selection = page->GetSelection();
  const CDV_String name(kUndoDeselect);
  // Filled because CopyAndClearSelection hands the objects back; the list is not read afterwards.
  std::vector<CDV_VrimObject*> deselected;
  RunObjectCommand(*this, name.GetBuffer(), kDV_CommandPageMode, kDV_CommandStructure, selection,
                   [&](CDV_UndoAction*) { page->CopyAndClearSelection(deselected); });
}

// ---------------------------------------------------------------------------------------------
// Layer commands

void CDV_VrimWorkspaceUI::OnLayerProperties(CDV_VrimObject* object)
{
  if (!GetDocument())
    return;
  // A null object is accepted as long as something is selected; the window is then created without
  // a particular object.
  if (!object && GetSelectedCount() == 0)
    return;
  RunTextWindow(*this, NewTextWindow(*this, EDV_WorkspaceTextWindow::LayerProperties, object),
                kVrimLayerPropertiesWindowClass, kVrimLayerPropertiesDialogId);
}

void CDV_VrimWorkspaceUI::OnSendToLayer()
{
  CDV_VrimDocument* document = GetDocument();
  // Sending to another layer needs a second page as the target.
  if (!document || document->GetPageCount() < 2)
    return;
  // The pending edit is committed before the window is created, so the window works on the
  // finished state.
  CommitPendingEdit();
  RunTextWindow(*this, NewTextWindow(*this, EDV_WorkspaceTextWindow::SendToLayer, nullptr), kVrimSendLayerWindowClass,
                kVrimSendLayerDialogId);
}
