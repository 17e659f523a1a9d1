// The page, mat and view commands of the workspace: the cut preview and its options window, the
// page commands, the page and mat-size menus, the zoom commands and the view switches.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "settings/CDV_VrimApplicationSettings.h"
#include "settings/CDV_VrimMatSizeList.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Platform.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimPreviewOptionsDialog4.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

const std::vector<SDV_MatSizePreset>& CDV_VrimWorkspaceUI::GetMatPresets()
{
  return CommandState().matPresets;
}

void RemoveNumberedItems(CDV_Menu& menu, int64_t first, int64_t count)
{
  for (int64_t i = 0; i < count; ++i)
    menu.RemoveItem(first + i, false);
}

void ClampPreviewWindowPosition(int64_t x, int64_t y, int64_t screenWidth, int64_t screenHeight, int64_t& outX,
                                int64_t& outY)
{
  outX = (x < 1 || x > screenWidth) ? 0 : x;
  outY = (y < 1 || y > screenHeight) ? 0 : y;
}

// ---------------------------------------------------------------------------------------------
// Cut preview
// ---------------------------------------------------------------------------------------------

namespace {

bool SettingOn(const char* key)
{
  return ApplicationSettings().GetBool(key);
}

}  // namespace

uint64_t CDV_VrimWorkspaceUI::GetPreviewFlags()
{
  uint64_t flags = 0;
  if (SettingOn("show_preview_nodes"))
    flags |= 0x1;
  if (SettingOn("show_preview_reg_marks") && GetCurrentRegMarkSettings() != nullptr)
    flags |= 0x2;
  if (SettingOn("show_preview_cut"))
    flags |= 0x4;
  if (SettingOn("show_preview_draw"))
    flags |= 0x8;
  if (SettingOn("show_preview_score"))
    flags |= 0x10;
  if (SettingOn("show_preview_print"))
    flags |= 0x20;
  if (SettingOn("show_preview_print_margins"))
    flags |= 0x40;
  return flags;
}

void CDV_VrimWorkspaceUI::OnCutPreview(bool showNodes)
{
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  if (document == nullptr || page == nullptr)
    return;
  uint64_t flags = showNodes ? 0x1 : 0;
  // The crop rectangle: the mat, with the cut area's top and bottom (turned for a vertical mat).
  double matWidth = 0.0, matHeight = 0.0;
  document->GetMatSize(&matWidth, &matHeight);
  CDV_VrimExportProcessOptions options;
  CDV_VrimExportProcessOptions::Init(options);
  if (document->m_nOrientation == kVrimOrientationVertical)
  {
    options.m_dAreaLeft = document->GetCutAreaTop();
    options.m_dAreaRight = document->GetCutAreaBottom();
    options.m_dAreaTop = 0.0;
    options.m_dAreaBottom = matWidth;
  }
  else
  {
    options.m_dAreaLeft = 0.0;
    options.m_dAreaRight = matWidth;
    options.m_dAreaTop = document->GetCutAreaTop();
    options.m_dAreaBottom = document->GetCutAreaBottom();
  }
  if (SettingOn("auto_simplify"))
    options.m_dTolerance = ApplicationSettings().GetDouble("auto_simplify_thresh") / 100.0;
  if (CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings())
  {
    marks->BuildMarks(document, page);
    flags |= 0x2;
  }
  OpenPreviewOptions();

  SDV_WorkspaceCommandState& state = CommandState();
  state.previewProcessor.Reset();
  state.previewProcessor.AddCuttableObjects(page);
  state.previewProcessor.Process(options);
  SDV_OutputPreviewList first;
  for (CDV_VrimObject* object : state.previewProcessor.m_Inputs)
    first.sources.push_back({object, false, false});
  state.previewProcessor.CollectOutput(first.results, 0);
  if (GetMatView() != nullptr)
    GetMatView()->ShowOutputPreview(first, SDV_OutputPreviewList(), flags);
}

void CDV_VrimWorkspaceUI::OpenPreviewOptions()
{
  SDV_WorkspaceCommandState& state = CommandState();
  state.hiddenPanels = HidePanelsForPreview();
  if (state.previewOptions != nullptr)
  {
    CDV_Dialog::DeleteDialog(state.previewOptions);
    state.previewOptions = nullptr;
  }
  CDV_Dialog* window = new CDV_VrimPreviewOptionsDialog4(this);
  state.previewOptions = window;
  window->CreateFromNib(GetAppInstance(), kVrimPreviewOptionsWindowClass, GetOwner(), kVrimPreviewOptionsDialogId);
  const int64_t x = ApplicationSettings().GetInt("preview_window_x");
  const int64_t y = ApplicationSettings().GetInt("preview_window_y");
  if (x != -1 && y != -1)
  {
    std::vector<CDV_ScreenFrame> screens;
    int64_t screenWidth = 0, screenHeight = 0;
    if (GetDesktopServices().GetScreenFrames(screens) && !screens.empty())
    {
      screenWidth = screens[0].right - screens[0].left;
      screenHeight = screens[0].bottom - screens[0].top;
    }
    int64_t px = 0, py = 0;
    ClampPreviewWindowPosition(x, y, screenWidth, screenHeight, px, py);
    window->MoveTo(px, py);
  }
  window->ShowWindow(true);
}

void CDV_VrimWorkspaceUI::ClosePreviewOptions()
{
  SDV_WorkspaceCommandState& state = CommandState();
  if (state.previewOptions != nullptr)
  {
    CDV_Dialog* window = state.previewOptions;
    state.previewOptions = nullptr;
    window->EndDialog(kDV_EndOK);
    CDV_Dialog::DeleteDialog(window);
  }
  if (GetMatView() != nullptr && GetMatView()->IsInOutputPreview())
    GetMatView()->LeaveOutputPreview();
  state.previewProcessor.Reset();
  const uint8_t hidden = state.hiddenPanels;
  state.hiddenPanels = 0;
  ShowPanelsAfterPreview(hidden);
  RefreshProperties();
}

// ---------------------------------------------------------------------------------------------
// Pages
// ---------------------------------------------------------------------------------------------

CDV_Dialog* CDV_VrimWorkspaceUI::NewPageDialog(CDV_VrimPage* page)
{
  const SDV_WorkspaceWindowHooks& hooks = GetWorkspaceWindowHooks();
  return hooks.createPageWindow ? hooks.createPageWindow(*this, page) : nullptr;
}

void CDV_VrimWorkspaceUI::RunPageDialog(CDV_Dialog* dialog)
{
  if (dialog == nullptr)
    return;
  const SDV_WorkspaceWindowHooks& hooks = GetWorkspaceWindowHooks();
  if (hooks.runPageWindow)
    hooks.runPageWindow(*this, dialog);
  CDV_Dialog::DeleteDialog(dialog);
}

bool CDV_VrimWorkspaceUI::HasPageWindow() const
{
  return static_cast<bool>(GetWorkspaceWindowHooks().createPageWindow);
}

void CDV_VrimWorkspaceUI::OnNewPage()
{
  if (GetDocument() == nullptr)
    return;
  if (GetMatView() != nullptr)
    GetMatView()->CommitPendingEdit();
  if (!HasPageWindow())
  {
    AddDefaultPage();
    return;
  }
  RunPageDialog(NewPageDialog(nullptr));
}

void CDV_VrimWorkspaceUI::AddDefaultPage()
{
  AddPageAsUndoStep(kVrimNewPageUndoStringId, nullptr, nullptr);
}

CDV_VrimPage* CDV_VrimWorkspaceUI::AddPageAsUndoStep(int descriptionId, const char* name, const CDV_Color* color)
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return nullptr;
  ResetObjectChangeCounter();
  const CDV_String description(descriptionId);
  CDV_UndoAction_Vrim* action = NewUndoAction(description.GetBuffer(), 1);
  if (action != nullptr)
    action->WriteSnapshotBefore(0);
  // A new page takes the document's next page name and colour unless given, and becomes the
  // current page.
  auto* page = new CDV_VrimPage(document);
  if (name != nullptr)
    page->SetName(name);
  if (color != nullptr)
    page->SetColor(*color);
  document->AddPage(page);
  RefreshProperties();
  RedrawPageBar();
  RedrawMat(1);
  RefreshLayers(0);
  RebuildPageMenu();
  if (action == nullptr)
    return page;
  action->AddItem(new CDV_UndoActionItem_Vrim_AddPage(page));
  action->DeleteTempFile();
  action->WriteSnapshotAfter(0);
  AddUndoAction(action);
  WriteAutoSaveIndex(document, 0);
  return page;
}

void CDV_VrimWorkspaceUI::OnPageProperties()
{
  if (GetDocument() == nullptr || !HasPageWindow())
    return;
  if (GetMatView() != nullptr)
    GetMatView()->CommitPendingEdit();
  RunPageDialog(NewPageDialog(GetCurrentPage()));
}

namespace {

void DeletePageAnswered(int64_t answer, void* workspace)
{
  static_cast<CDV_VrimWorkspaceUI*>(workspace)->OnDeletePageAnswer(answer);
}

}  // namespace

void CDV_VrimWorkspaceUI::OnDeletePage()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (page == nullptr)
    return;
  CDV_MessageBox box(GetOwner(), 520, nullptr, nullptr);
  box.m_pfnCallback = &DeletePageAnswered;
  box.m_pUserData = this;
  box.ShowId(3151, 3150, page->m_strName.GetBuffer());
}

void CDV_VrimWorkspaceUI::OnDeletePageAnswer(int64_t answer)
{
  if (answer != kDV_EndOK)
    return;
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  if (document == nullptr || page == nullptr)
    return;
  CDV_String description(4001);
  auto* manager = dynamic_cast<CDV_UndoManager_Vrim*>(document->m_pUndoManager);
  CDV_UndoAction* action = manager ? CDV_UndoAction_Vrim::New(manager, document, description.GetBuffer(), 1) : nullptr;
  if (action != nullptr)
    action->WriteSnapshotBefore(0);
  document->DeletePage(page, action);
  RefreshProperties();
  RedrawPageBar();
  RebuildPageMenu();
  RedrawMat(0);
  RefreshLayers(0);
  if (action != nullptr)
  {
    action->WriteSnapshotAfter(0);
    if (manager->Add(action))
      UpdateUndoMenu();
  }
}

void CDV_VrimWorkspaceUI::OnDuplicatePage()
{
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  if (document == nullptr || page == nullptr)
    return;
  CDV_VrimPage* copy = CDV_VrimPage::Duplicate(page);
  if (copy == nullptr)
    return;
  std::string name = page->m_strName.GetBuffer();
  name += " (Copy)";
  copy->SetName(name.c_str());
  document->AddPage(copy);
  RedrawMat(0);
  RedrawPageBar();
  RebuildPageMenu();
}

void CDV_VrimWorkspaceUI::OnPageToNewProject()
{
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  if (document == nullptr || page == nullptr || m_pDataList == nullptr)
    return;
  CDV_VrimPage* copy = CDV_VrimPage::Duplicate(page);
  if (copy == nullptr)
    return;
  copy->SetName(page->m_strName.GetBuffer());
  auto* project = new CDV_VrimDocument(m_pDataList);
  project->SetMatSizeRaw(document->m_nMatWidth, document->m_nMatHeight);
  project->m_nOrientation = document->m_nOrientation;
  project->SetZoom(document->m_dZoom);
  project->UpdateCutArea();
  m_pDataList->AddDocument(project, kVrimAddDocumentUntitled);
  // The copy belongs to the new project from now on.
  copy->m_pDocument = project;
  project->AddPage(copy);
  RefreshProjectBar();
}

void CDV_VrimWorkspaceUI::SelectPage(int64_t index)
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  if (index >= 0 && index < document->GetPageCount())
    document->SetCurrentPageIndex(index);
  RefreshProperties();
  RedrawMat(1);
  RedrawPageBar();
  RefreshLayers(0);
  RebuildPageMenu();
}

bool CDV_VrimWorkspaceUI::MovePage(int64_t from, int64_t to)
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr || !document->MovePage(from, to))
    return false;
  SetDocumentModified(document, true);
  RedrawPageBar();
  RebuildPageMenu();
  return true;
}

void CDV_VrimWorkspaceUI::SelectProject(int64_t index)
{
  if (m_pDataList == nullptr || index < 0 || index >= m_pDataList->GetDocumentCount())
    return;
  CDV_VrimDocument* current = GetDocument();
  if (current != nullptr && GetMatView() != nullptr)
  {
    double x = 0.0, y = 0.0;
    GetMatView()->GetViewCenter(x, y);
    current->SetViewPosition(x, y);
  }
  if (m_pDataList->m_vecDocuments[static_cast<size_t>(index)] == current)
    return;
  if (m_pDataList->SelectDocumentAt(index) != nullptr)
    RefreshAfterDocumentChange(2);
}

bool CDV_VrimWorkspaceUI::MoveProject(int64_t from, int64_t to)
{
  if (m_pDataList == nullptr || !m_pDataList->MoveDocument(from, to))
    return false;
  RefreshProjectBar();
  RebuildWindowMenu();
  return true;
}

void CDV_VrimWorkspaceUI::RebuildPageMenu()
{
  CDV_Menu* menu = GetMenuById(1003);
  if (menu == nullptr)
    return;
  RemoveNumberedItems(*menu, kDV_PageMenuFirst, m_nPageMenuCount);
  m_nPageMenuCount = 0;
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  for (int64_t i = 0; i < document->GetPageCount(); ++i)
  {
    CDV_VrimPage* page = document->m_vecPages[static_cast<size_t>(i)];
    menu->AppendItem(kDV_PageMenuFirst + i, page->m_strName.GetBuffer());
    menu->CheckItem(kDV_PageMenuFirst + i, false, page == document->GetCurrentPage());
  }
  m_nPageMenuCount = document->GetPageCount();
}

int64_t CDV_VrimWorkspaceUI::GetMatPresetCount()
{
  return static_cast<int64_t>(CommandState().matPresets.size());
}

namespace {

MatSizeList& SharedMatSizeList()
{
  MatSizeList* list = FindMatSizeList(nullptr);
  return list != nullptr ? *list : *CreateMatSizeList(nullptr);
}

}  // namespace

void CDV_VrimWorkspaceUI::LoadMatPresets()
{
  std::vector<SDV_MatSizePreset>& presets = CommandState().matPresets;
  presets.clear();
  for (const auto& entry : SharedMatSizeList().m_Entries)
  {
    SDV_MatSizePreset preset;
    preset.name = entry->name.GetBuffer() != nullptr ? entry->name.GetBuffer() : "";
    entry->GetSize(static_cast<int32_t>(EDV_MatSizeUnit::Inches), preset.width, preset.height);
    preset.unit = entry->unit;
    presets.push_back(preset);
  }
}

void CDV_VrimWorkspaceUI::StoreMatPresets()
{
  MatSizeList& list = SharedMatSizeList();
  list.Clear();
  for (const SDV_MatSizePreset& preset : CommandState().matPresets)
  {
    auto* entry = new CustomMatSize;
    entry->name.Assign(preset.name.c_str());
    entry->unit = preset.unit;
    entry->width = std::llround(preset.width * 1000.0);
    entry->height = std::llround(preset.height * 1000.0);
    list.Append(entry);
  }
}

void CDV_VrimWorkspaceUI::RebuildMatSizeMenu()
{
  SDV_WorkspaceCommandState& state = CommandState();
  CDV_Menu& menu = state.matSizeMenu;
  menu.RemoveItem(kVrimMatSizeOtherCode, false);
  RemoveNumberedItems(menu, kDV_MatPresetFirst, state.matPresetItems);
  state.matPresetItems = 0;
  for (size_t i = 0; i < state.matPresets.size(); ++i)
  {
    std::string label;
    FormatMatPresetLabel(state.matPresets[i], label);
    if (menu.AppendItem(kDV_MatPresetFirst + static_cast<int64_t>(i), label.c_str()))
      ++state.matPresetItems;
  }
  CDV_String other(1128);
  menu.AppendItem(kVrimMatSizeOtherCode, other.GetBuffer());
}

// ---------------------------------------------------------------------------------------------
// Mat size and zoom
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnMatSizeCommand(int64_t code)
{
  const SDV_SizeCode* row = FindSizeCode(GetMatSizeTable(), code);
  if (row == nullptr)
    return;
  SetMatSizeAndZoom(0, CDV_VrimDocument::ThousandthsToUnits(row->width),
                    CDV_VrimDocument::ThousandthsToUnits(row->height));
  if (ApplicationSettings().GetBool("auto_scale_mat_to_fit_window"))
    OnZoomFit(0);
  // The Document section names the new size.
  RefreshDocumentSection();
}

void CDV_VrimWorkspaceUI::SetMatSizeAndZoom(int64_t flags, double width, double height)
{
  CDV_VrimDocument* document = GetDocument();
  if (document != nullptr && width > 0 && height > 0)
    document->SetMatSize(width, height);
  // The mat view lays the mat out in the document's orientation and draws it again.
  int64_t layout = flags;
  if (document != nullptr)
    layout |= document->m_nOrientation == kVrimOrientationVertical ? 4 : 5;
  if (GetMatView() != nullptr)
    GetMatView()->SetMatSize(layout, width, height);
  UpdateMatSizeChecks(nullptr);
}

void CDV_VrimWorkspaceUI::SetMaterialSize(int64_t width, int64_t height, bool keepZoom)
{
  (void)keepZoom;
  if (CDV_VrimDocument* document = GetDocument())
    document->SetMaterialSizeRaw(width, height);
  UpdateMaterialSizeChecks(nullptr);
}

void CDV_VrimWorkspaceUI::SetZoomAt(double zoom, double x, double y)
{
  CDV_VrimDocument* document = GetDocument();
  double value = ClampMatZoom(zoom);
  if (document != nullptr && !document->SetZoom(value))
    value = document->m_dZoom;
  if (GetMatView() != nullptr)
    GetMatView()->ZoomAt(value, x, y);
}

void CDV_VrimWorkspaceUI::SetZoom(double zoom, double x, double y)
{
  SetZoomAt(zoom, x, y);
}

namespace {

double DocumentZoom(CDV_VrimDocument* document)
{
  return document ? document->m_dZoom : 1.0;
}

// Zooms about the mat view's view centre and shows the new value in the footer.
void ZoomAboutCentre(CDV_VrimWorkspaceUI& workspace, double zoom)
{
  double x = 0.0, y = 0.0;
  if (CDV_VrimControlMatUI* view = workspace.GetMatView())
    view->GetViewCenter(x, y);
  workspace.SetZoom(zoom, x, y);
  workspace.RefreshFooterZoom();
}

}  // namespace

void CDV_VrimWorkspaceUI::OnZoomIn()
{
  ZoomAboutCentre(*this, DocumentZoom(GetDocument()) + 0.1);
}

void CDV_VrimWorkspaceUI::OnZoomOut()
{
  ZoomAboutCentre(*this, std::max(0.1, DocumentZoom(GetDocument()) - 0.1));
}

void CDV_VrimWorkspaceUI::OnZoomActual()
{
  ZoomAboutCentre(*this, 1.0);
}

void CDV_VrimWorkspaceUI::OnZoomFit(int64_t argument)
{
  (void)argument;
  if (GetMatView() != nullptr)
    SetZoom(GetMatView()->GetFitZoom(1.0), 0.0, 0.0);
  RefreshFooterZoom();
}

void CDV_VrimWorkspaceUI::OnZoomSelection()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (page == nullptr)
    return;
  CDV_Box2d bounds;
  if (CDV_VrimSelection* selection = page->GetSelection(); selection && selection->GetCount() > 0)
    selection->GetBounds(bounds, 0);
  const double width = bounds.maxX - bounds.minX;
  const double height = bounds.maxY - bounds.minY;
  if (width != 0.0 && height != 0.0)
  {
    DV_REALRECT rect;
    rect.left = bounds.minX - 48.0;
    rect.top = bounds.minY - 48.0;
    rect.right = bounds.maxX + 48.0;
    rect.bottom = bounds.maxY + 48.0;
    if (GetMatView() != nullptr)
    {
      const double zoom = GetMatView()->ZoomToRect(rect);
      if (CDV_VrimDocument* document = GetDocument())
        document->SetZoom(zoom);
    }
  }
  else
  {
    OnZoomFit(0);
  }
  RefreshFooterZoom();
}

// ---------------------------------------------------------------------------------------------
// View switches
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::ToggleShowRegMarks()
{
  const bool on = !SettingOn("doc_show_reg_marks");
  ApplicationSettings().SetBool("doc_show_reg_marks", on);
  // The switch belongs to the project shown: its file and its recovery copy keep it.
  if (CDV_VrimDocument* document = GetDocument())
  {
    document->m_nShowRegMarks = on ? 1 : 0;
    if (CDV_VrimAutoSave* record = GetDocumentAutoSave(document))
      record->MarkChanged();
  }
  RedrawMat(1);
}

void CDV_VrimWorkspaceUI::ToggleShowPrintMargins()
{
  ApplicationSettings().SetBool("doc_show_print_margins", !SettingOn("doc_show_print_margins"));
  RedrawMat(1);
}
