// The workspace's Edit commands: copy, cut, paste (text, image, own objects), paste in place,
// paste fill, delete, undo and redo, the selection commands, and the undo frame every object
// command records its step with.
#include <cstdio>
#include <string>
#include <utf8.h>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Clipboard.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimObjectCopyBuffer.h"
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/sections/CDV_VrimWorkspaceUndoStep.h"

namespace {

// The own clipboard type that announces objects in the copy buffer, and its marker bytes: the
// 64-bit little-endian integer 1234.
constexpr const char* kOwnObjectsType = "com.vandrel.vrim.obj";
constexpr uint8_t kOwnObjectsMarker[8] = {0xD2, 0x04, 0, 0, 0, 0, 0, 0};

// Undo descriptions.
constexpr int kUndoCut = 4033;
constexpr int kUndoPaste = 4034;
constexpr int kUndoPasteInPlace = 4035;
constexpr int kUndoPasteFill = 4037;
// The paste-fill question.
constexpr int kPasteFillQuestion = 4038;

// The forward-delete key.
constexpr uint32_t kForwardDeleteKey = 0xF728;

// Undo state of the manager while it is told the direction.
constexpr int32_t kUndoDirectionUndo = 1;
constexpr int32_t kUndoDirectionRedo = 2;
// The windows of an undo or redo that runs long ("Undoing %s…" with the step's name).
constexpr int kUndoingText = 10615;
constexpr int kRedoingText = 10616;

// The document tool kind for which undo and redo end after telling the current tool.
constexpr int32_t kToolKindEndsUndo = 37;

}  // namespace

uint32_t DV_OwnObjectsClipboardCode()
{
  return DV_FourCC("Vrm4");
}

CDV_Clipboard& CDV_VrimWorkspaceUI::GetClipboard()
{
  if (!m_pClipboard)
  {
    m_pClipboard = std::make_unique<CDV_Clipboard>();
    m_pClipboard->RegisterType(DV_OwnObjectsClipboardCode(), kOwnObjectsType);
  }
  return *m_pClipboard;
}

CDV_VrimObjectCopyBuffer& CDV_VrimWorkspaceUI::GetCopyBuffer()
{
  if (!m_pCopyBuffer)
    m_pCopyBuffer = std::make_unique<CDV_VrimObjectCopyBuffer>();
  return *m_pCopyBuffer;
}

CDV_VrimWorkspaceFontLists& CDV_VrimWorkspaceUI::GetFontLists()
{
  if (!m_pFontLists)
    m_pFontLists = std::make_unique<CDV_VrimWorkspaceFontLists>();
  return *m_pFontLists;
}

// ---------------------------------------------------------------------------------------------
// Paste state
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::EnablePaste(bool on)
{
  // Nothing can be pasted without a page to paste on; pasting in place and pasting to fill take
  // the program's own copied objects only.
  const bool page = GetCurrentPage() != nullptr;
  EnableEditItem(DV_FourCC("past"), on && page);
  const bool copied = on && page && HasCopiedObjects();
  EnableEditItem(DV_FourCC("mPst"), copied);
  EnableEditItem(DV_FourCC("mPsf"), copied);
}

void CDV_VrimWorkspaceUI::EnableDelete(bool on)
{
  EnableEditItem(DV_FourCC("mOxx"), on && GetCurrentPage() != nullptr);
}

void CDV_VrimWorkspaceUI::EnableEditItem(int64_t code, bool on)
{
  bool found = false;
  for (auto& state : m_vEditItemStates)
  {
    if (state.first == code)
    {
      state.second = on;
      found = true;
    }
  }
  if (!found)
    m_vEditItemStates.emplace_back(code, on);
  for (CDV_Menu& menu : m_Menus)
    menu.EnableItem(code, false, on);
}

bool CDV_VrimWorkspaceUI::IsEditItemEnabled(int64_t code) const
{
  for (const auto& state : m_vEditItemStates)
    if (state.first == code)
      return state.second;
  return false;
}

void CDV_VrimWorkspaceUI::RefreshPasteState()
{
  int kind = GetClipboard().GetAvailableKind(kDV_ClipboardAllowText | kDV_ClipboardAllowOwn);
  if (kind == kDV_ClipboardKindText || kind == kDV_ClipboardKindOwn)
    EnablePaste(true);
}

bool CDV_VrimWorkspaceUI::ConfirmPasteFill(int64_t copies)
{
  CDV_MessageBox box(nullptr, kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
  box.ShowId(10000, kPasteFillQuestion, static_cast<long long>(copies));
  return box.m_nAnswer == kDV_EndOK || box.m_nAnswer == 1;
}

// ---------------------------------------------------------------------------------------------
// Copy, cut, paste
// ---------------------------------------------------------------------------------------------

// Announces the buffer's objects on the clipboard and enables the paste items.
static void AnnounceCopyBuffer(CDV_VrimWorkspaceUI& workspace)
{
  if (workspace.GetCopyBuffer().IsEmpty())
  {
    workspace.EnablePaste(false);
    return;
  }
  workspace.GetClipboard().PutData(DV_OwnObjectsClipboardCode(), kOwnObjectsMarker, sizeof kOwnObjectsMarker, true);
  workspace.EnablePaste(true);
}

void CDV_VrimWorkspaceUI::OnCopy()
{
  // A tool with its own copy (the text tool's selected characters) keeps the objects' buffer.
  if (CDV_VrimControlMatUI* view = GetMatView())
    if (CDV_VrimToolUI* tool = view->GetCurrentTool(); tool != nullptr && tool->OnCopy())
    {
      EnablePaste(true);
      return;
    }
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  GetCopyBuffer().CopySelection(page->GetSelection());
  AnnounceCopyBuffer(*this);
}

void CDV_VrimWorkspaceUI::OnCut()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  if (CDV_VrimControlMatUI* view = GetMatView())
    view->CommitEdit();
  CDV_VrimWorkspaceUndoStep step(*this, kUndoCut, 0);
  CDV_VrimSelection* selection = page->GetSelection();
  GetCopyBuffer().CopySelection(selection);
  // The fonts of the removed texts leave the fonts in use.
  std::vector<std::string> fonts;
  CDV_VrimWorkspaceTextHooks& text = GetWorkspaceTextHooks();
  if (selection && text.collectFonts)
    for (CDV_VrimObject* object : selection->GetObjects())
      text.collectFonts(object, fonts);
  page->DeleteSelected(nullptr, step.GetAction());
  RefreshFontLists(false);
  if (!step.Close())
    return;
  for (const std::string& font : fonts)
    ReleaseDocumentFont(font.c_str());
  RedrawMat(0);
  RefreshLayers(0);
  if (!GetCopyBuffer().IsEmpty())
    AnnounceCopyBuffer(*this);
}

// Pastes the copy buffer as one undo step; the fonts of the pasted texts are in use from now.
static void PasteCopyBuffer(CDV_VrimWorkspaceUI& workspace, bool offset, int descriptionId)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  if (!page || workspace.GetCopyBuffer().IsEmpty())
    return;
  CDV_VrimWorkspaceUndoStep step(workspace, descriptionId, 0);
  workspace.GetCopyBuffer().PasteInto(page, offset, step.GetAction());
  CDV_VrimSelection* selection = page->GetSelection();
  CDV_VrimWorkspaceTextHooks& text = GetWorkspaceTextHooks();
  if (selection && text.collectFonts)
  {
    std::vector<std::string> fonts;
    for (CDV_VrimObject* object : selection->GetObjects())
      text.collectFonts(object, fonts);
    for (const std::string& font : fonts)
      workspace.AddDocumentFont(font.c_str());
  }
  workspace.OnSelectionChanged(selection, 0);
  if (step.Close())
    workspace.RefreshFontLists(false);
  workspace.RedrawMat(0);
  workspace.RefreshLayers(0);
}

// The pasted text replaces the chosen characters of the one selected text; without one it is
// typed as new text.
static void PasteText(CDV_VrimWorkspaceUI& workspace, const std::string& pasted)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  CDV_VrimObject* text = page ? page->GetSelectedText() : nullptr;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (!text || !hooks.getCharacters)
  {
    workspace.SetEditedText(pasted.c_str());
    return;
  }
  std::u32string characters;
  hooks.getCharacters(text, characters);
  int64_t start = 0, end = 0;
  if (hooks.getCharacterRange)
    hooks.getCharacterRange(text, start, end);
  const int64_t length = static_cast<int64_t>(characters.size());
  start = std::clamp<int64_t>(start, 0, length);
  end = std::clamp<int64_t>(end, start, length);
  std::u32string inserted;
  utf8::utf8to32(pasted.begin(), pasted.end(), std::back_inserter(inserted));
  characters.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), inserted);
  std::string result;
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(result));
  workspace.SetEditedText(result.c_str());
}

void CDV_VrimWorkspaceUI::OnPaste()
{
  CDV_Clipboard& clipboard = GetClipboard();
  switch (clipboard.GetAvailableKind(kDV_ClipboardAllowAll))
  {
  case kDV_ClipboardKindOwn:
    PasteCopyBuffer(*this, true, kUndoPaste);
    break;
  case kDV_ClipboardKindImage:
  {
    CDV_Path file;
    if (clipboard.GetImageAsFile(file))
    {
      ImportImageFile(file);
      file.DeleteFile();  // the import has read it; nothing is left behind in the temp folder
    }
    break;
  }
  case kDV_ClipboardKindText:
  {
    CDV_String text;
    if (clipboard.GetText(text) && text.GetBuffer() && text.GetBuffer()[0] != 0)
      PasteText(*this, MakeValidUtf8(text.GetBuffer(), std::char_traits<char>::length(text.GetBuffer())));
    break;
  }
  default:
    break;
  }
}

void CDV_VrimWorkspaceUI::OnPasteInPlace()
{
  PasteCopyBuffer(*this, false, kUndoPasteInPlace);
}

void CDV_VrimWorkspaceUI::OnPasteFill()
{
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimObjectCopyBuffer& buffer = GetCopyBuffer();
  if (!document || !page || buffer.IsEmpty())
    return;
  double left = document->GetCutAreaLeft(), right = document->GetCutAreaRight();
  double top = document->GetCutAreaTop(), bottom = document->GetCutAreaBottom();
  if (document->m_nOrientation == kVrimOrientationVertical)
  {
    std::swap(left, top);
    std::swap(right, bottom);
  }
  DV_PASTEFILLGRID grid;
  if (!buffer.ComputeFillGrid(left, top, right, bottom, grid))
    return;
  if (grid.copies > kDV_PasteFillQuestionLimit && !ConfirmPasteFill(grid.copies))
    return;
  if (CDV_VrimControlMatUI* view = GetMatView())
    view->CommitEdit();
  CDV_VrimWorkspaceUndoStep step(*this, kUndoPasteFill, kUndoPageSnapshot);
  CDV_VrimObject* folder = buffer.BuildFill(left, top, grid);
  if (!page->AddObject(folder, 0, nullptr))
    delete folder;
  RedrawMat(0);
  RefreshLayers(0);
  step.Close();
}

void CDV_VrimWorkspaceUI::OnDelete()
{
  if (CDV_VrimControlMatUI* view = GetMatView())
    view->OnKeyPressed(kForwardDeleteKey, 0);
  else
    DeleteSelectedObjects();
}

// ---------------------------------------------------------------------------------------------
// Undo and redo, selection commands
// ---------------------------------------------------------------------------------------------

// Undo or redo in the order the tools expect.
static void StepUndo(CDV_VrimWorkspaceUI& workspace, bool undo)
{
  CDV_VrimDocument* document = workspace.GetDocument();
  CDV_UndoManager* manager = workspace.GetUndoManager();
  if (!document || !manager)
    return;
  manager->m_nState = undo ? kUndoDirectionUndo : kUndoDirectionRedo;
  CDV_VrimControlMatUI* view = workspace.GetMatView();
  if (view)
    view->BeginToolUndo(!undo);
  // A large step (a deleted group of 100,000 objects, the pages of a weld) takes long: it runs as
  // a background job whose window offers Cancel, which takes the step back again.
  CDV_UndoAction* action = undo ? manager->GetUndoAction() : manager->GetRedoAction();
  const std::string name = action ? action->GetDescription().GetBuffer() : "";
  const auto step = [manager](bool back) {
    if (back)
      manager->Undo();
    else
      manager->Redo();
  };
  workspace.RunEditJob(
      FillLocalizedString(undo ? kUndoingText : kRedoingText, {name}), [&] { step(undo); }, [&] { step(!undo); });
  workspace.RefreshProperties();
  workspace.UpdateUndoMenu();
  CDV_VrimPage* page = workspace.GetCurrentPage();
  if (page)
    workspace.OnSelectionChanged(page->GetSelection(), 0);
  if (view)
    view->EndToolUndo(!undo);
  if (document->m_toolData.GetKind() == kToolKindEndsUndo && view && view->GetCurrentTool())
    return;
  workspace.RedrawMat(0);
  workspace.RefreshLayers(0);
}

void CDV_VrimWorkspaceUI::OnUndo()
{
  StepUndo(*this, true);
}

void CDV_VrimWorkspaceUI::OnRedo()
{
  StepUndo(*this, false);
}

void CDV_VrimWorkspaceUI::OnSelectAll()
{
  if (CDV_VrimControlMatUI* view = GetMatView())
    view->SelectAll();
  else if (CDV_VrimPage* page = GetCurrentPage())
    page->SelectAll(true);
}

// Selects the objects of the page that are filled (or stroked) like the first selected one.
static void SelectSameAppearance(CDV_VrimWorkspaceUI& workspace, bool fill)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection || selection->GetCount() == 0)
    return;
  CDV_VrimObject* model = selection->GetObjects().front();
  int type = 0;
  CDV_Color color;
  if (fill)
  {
    model->GetFillType(type);
    model->GetFillColor(color);
    if (type == 0)
      selection->SelectNoFill(page, false);
    else
      selection->SelectSameFillColor(color, page, false);
  }
  else
  {
    model->GetStrokeType(type);
    model->GetStrokeColor(color);
    if (type == 0)
      selection->SelectNoStroke(page, false);
    else
      selection->SelectSameStrokeColor(color, page, false);
  }
  workspace.RedrawMat(0);
  workspace.OnSelectionChanged(selection, 0);
}

void CDV_VrimWorkspaceUI::OnSelectAllFilled()
{
  SelectSameAppearance(*this, true);
}

void CDV_VrimWorkspaceUI::OnSelectAllStroked()
{
  SelectSameAppearance(*this, false);
}

void CDV_VrimWorkspaceUI::OnDeselectAll()
{
  if (CDV_VrimControlMatUI* view = GetMatView())
  {
    view->DeselectAll();
    return;
  }
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  page->DeselectAll();
  OnSelectionChanged(page->GetSelection(), 0);
}
