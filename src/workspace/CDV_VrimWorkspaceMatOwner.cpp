#include "workspace/CDV_VrimWorkspaceMatOwner.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/CDV_VrimWorkspaceImport.h"

#include <algorithm>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"
#include "workspace/tools/CDV_VrimToolSampleHooks.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceJob.h"

namespace {

// The footer section of the replace-colour tool.
constexpr int kReplaceColorSection = 28;

}  // namespace

CDV_VrimEditingHost* CDV_VrimWorkspaceMatOwner::Editing() const
{
  return m_pWorkspace;
}

void CDV_VrimWorkspaceMatOwner::GetMatScrollPosition(int64_t& x, int64_t& y)
{
  x = y = 0;
  if (m_pWorkspace)
    m_pWorkspace->GetMatScrollPosition(x, y);
}

void CDV_VrimWorkspaceMatOwner::ScrollMatTo(int64_t x, int64_t y)
{
  if (!m_pWorkspace)
    return;
  if (m_pMatView) {
    int64_t rx = 0, ry = 0;
    m_pMatView->GetScrollRange(rx, ry);
    m_pWorkspace->SetMatScrollMaximum(rx, ry);
  }
  m_pWorkspace->ScrollMatTo(x, y);
  int64_t sx = 0, sy = 0;
  m_pWorkspace->GetMatScrollPosition(sx, sy);
  if (m_pMatView)
    m_pMatView->SetScroll(sx, sy);
  if (m_fnScrollTo)
    m_fnScrollTo(sx, sy);
}

void CDV_VrimWorkspaceMatOwner::RefreshMatScroll()
{
  if (m_fnReloadScroll)
    m_fnReloadScroll();
}

void CDV_VrimWorkspaceMatOwner::OnMatResized()
{
  if (m_pWorkspace && m_pWorkspace->GetDocument() && ApplicationSettings().GetBool("auto_scale_mat_to_fit_window"))
    m_pWorkspace->OnZoomFit(0);
}

void CDV_VrimWorkspaceMatOwner::OnZoomIn()
{
  if (m_pWorkspace)
    m_pWorkspace->OnZoomIn();
}

void CDV_VrimWorkspaceMatOwner::OnZoomOut()
{
  if (m_pWorkspace)
    m_pWorkspace->OnZoomOut();
}

void CDV_VrimWorkspaceMatOwner::OpenDroppedFile(const std::string& path)
{
  if (m_fnOpenFile)
    m_fnOpenFile(path);
}

void CDV_VrimWorkspaceMatOwner::DropLibraryItems(uint64_t token, int64_t x, int64_t y)
{
  const auto& take = GetWorkspaceImportHooks().takeLibraryDrag;
  std::vector<SDV_LibraryDropItem> items;
  if (m_pWorkspace && take && take(token, items))
    m_pWorkspace->AddObjectsAtPoint(items, x, y);
}

void CDV_VrimWorkspaceMatOwner::SetStatusText(const std::string& text)
{
  if (m_pWorkspace)
    m_pWorkspace->ShowStatusText(text.c_str());
}

void CDV_VrimWorkspaceMatOwner::SetStatusFormat(const std::string& text)
{
  if (m_pWorkspace)
    m_pWorkspace->ShowStatusTextFormatted("%s", text.c_str());
}

void CDV_VrimWorkspaceMatOwner::RefreshPosSizeSection()
{
  if (m_pWorkspace)
    m_pWorkspace->RefreshPosSizeSection();
}

void CDV_VrimWorkspaceMatOwner::RefreshZoomDisplay()
{
  if (m_pWorkspace)
    m_pWorkspace->RefreshFooterZoom();
}

void CDV_VrimWorkspaceMatOwner::ShowMeasurement(double x1, double y1, double x2, double y2)
{
  CDV_VrimFooterUI* footer = m_pWorkspace ? m_pWorkspace->GetFooter() : nullptr;
  auto* ruler = footer ? dynamic_cast<CDV_VrimFooterSectionUI_ToolRuler*>(footer->GetSection(CDV_VrimWorkspaceUI::FooterSectionOfKind(kDV_ToolRuler))) : nullptr;
  if (ruler)
    ruler->ShowMeasurement(x1, y1, x2, y2);
}

void CDV_VrimWorkspaceMatOwner::RedrawMat(int64_t flags)
{
  if (m_pWorkspace && m_pWorkspace->GetMatView())
    m_pWorkspace->RedrawMat(flags);
  else if (m_pMatView)
    m_pMatView->Redraw(flags);
}

void CDV_VrimWorkspaceMatOwner::RefreshLayers(int64_t flags)
{
  if (m_pWorkspace)
    m_pWorkspace->RefreshLayers(flags);
}

bool CDV_VrimWorkspaceMatOwner::DeleteSelectedObjects()
{
  return m_pWorkspace ? m_pWorkspace->DeleteSelectedObjects() : CDV_VrimMatOwner::DeleteSelectedObjects();
}

bool CDV_VrimWorkspaceMatOwner::SelectObjectsBy(int direction)
{
  return m_pWorkspace != nullptr ? m_pWorkspace->SelectObjectsBy(direction) : CDV_VrimMatOwner::SelectObjectsBy(direction);
}

void CDV_VrimWorkspaceMatOwner::DeleteSelectedAndRefresh()
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->DeleteSelectedAndRefresh();
  else
    CDV_VrimMatOwner::DeleteSelectedAndRefresh();
}

bool CDV_VrimWorkspaceMatOwner::AddObjectToPage(CDV_VrimObject* object, uint32_t flags)
{
  // The placement flags are the same: 1 a copy, 64 at the placement point, 128 no undo step.
  if (!m_pWorkspace)
    return CDV_VrimMatOwner::AddObjectToPage(object, flags);
  if (m_pWorkspace->AddGroupToPage(object, static_cast<int64_t>(flags)))
    return true;
  // As the owner's contract says: an object the page refused is deleted unless a copy was asked.
  if (!(flags & kDV_PlaceCopy))
    delete object;
  return false;
}

void CDV_VrimWorkspaceMatOwner::OnSelectionChanged()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (m_pWorkspace)
    m_pWorkspace->OnSelectionChanged(page ? page->GetSelection() : nullptr, 0);
}

void CDV_VrimWorkspaceMatOwner::SelectTool(int32_t kind, int64_t flags)
{
  // The window's own mat view changes its tool on the window's one road of tool changes.
  if (m_pWorkspace && (m_pMatView == nullptr || m_pWorkspace->GetMatView() == m_pMatView)) {
    m_pWorkspace->SetTool(kind, flags);
    return;
  }
  if (CDV_VrimDocument* document = GetDocument())
    document->SetToolKind(kind);
  if (m_pMatView)
    m_pMatView->SetTool(kind, true);
}

void CDV_VrimWorkspaceMatOwner::UpdateObjectMenu()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (m_pWorkspace)
    m_pWorkspace->UpdateObjectMenu(true, page ? page->GetSelection() : nullptr);
}

void CDV_VrimWorkspaceMatOwner::UpdatePathMenu(bool enable, CDV_VrimSelection* selection)
{
  (void)enable, (void)selection;
  if (m_pWorkspace)
    m_pWorkspace->UpdatePathMenu();
}

void CDV_VrimWorkspaceMatOwner::RefreshPropertiesPanel()
{
  if (m_pWorkspace)
    m_pWorkspace->RefreshProperties();
}

int64_t CDV_VrimWorkspaceMatOwner::TypeTextCharacter(uint32_t code, int64_t toolKind)
{
  return m_pWorkspace ? m_pWorkspace->TypeCharacter(code, toolKind) : 0;
}

bool CDV_VrimWorkspaceMatOwner::DeleteTextCharacter(int64_t direction)
{
  return m_pWorkspace && m_pWorkspace->DeleteTextCharacter(direction);
}

void CDV_VrimWorkspaceMatOwner::ApplyTextSettings()
{
  if (m_pWorkspace)
    m_pWorkspace->RefreshProperties();
}

void CDV_VrimWorkspaceMatOwner::RequestTextInput()
{
  if (m_pWorkspace)
    m_pWorkspace->OnTextInputRequest();
}

CDV_Dialog* CDV_VrimWorkspaceMatOwner::GetMatMenuWindow()
{
  return m_pWorkspace;
}

int64_t CDV_VrimWorkspaceMatOwner::OnMatMenuCommand(int64_t code)
{
  return m_pWorkspace && m_pWorkspace->OnCommand(code) ? 1 : 0;
}

void CDV_VrimWorkspaceMatOwner::LabelMatSizeMenu(CDV_Menu& matSizes)
{
  LabelMatSizeItems(matSizes);
}

void CDV_VrimWorkspaceMatOwner::EndTypingRun()
{
  ::EndTypingRun();
}

bool CDV_VrimWorkspaceMatOwner::IsBackgroundJobRunning()
{
  return IsWorkspaceJobRunning();
}

void CDV_VrimWorkspaceMatOwner::CheckMatMenuItems(CDV_Menu* matSizes, CDV_Menu* units)
{
  if (!m_pWorkspace)
    return;
  if (matSizes)
    m_pWorkspace->UpdateMatSizeChecks(matSizes);
  if (units)
    m_pWorkspace->UpdateUnitsChecks(units);
}

void CDV_VrimWorkspaceMatOwner::EnableMatPathItems(CDV_Menu* pathOperations)
{
  if (m_pWorkspace && pathOperations)
    m_pWorkspace->UpdatePathMenuItems(*pathOperations);
}

void CDV_VrimWorkspaceMatOwner::DisableUnbuiltMatItems(CDV_Menu* menu)
{
  if (m_pWorkspace && menu)
    m_pWorkspace->DisableUnbuiltItems(*menu);
}

void InstallWorkspaceToolSampleHooks()
{
  GetToolSampleHooks().setReplaceColorSource = [](CDV_VrimMatOwner* owner, CDV_VrimObject* object) {
    auto* matOwner = dynamic_cast<CDV_VrimWorkspaceMatOwner*>(owner);
    CDV_VrimWorkspaceDialog* workspace = matOwner ? matOwner->GetWorkspace() : nullptr;
    CDV_VrimFooterUI* footer = workspace ? workspace->GetFooter() : nullptr;
    if (auto* section =
            footer ? dynamic_cast<CDV_VrimFooterSectionUI_ToolReplaceColor*>(footer->GetSection(kReplaceColorSection))
                   : nullptr)
      section->SetSourceFromObject(object);
  };
  // The eyedropper's sample goes to the appearance section, which shows it (preview) or gives
  // it to the selection and the style of new objects (apply, inside the tool's undo step).
  GetToolSampleHooks().takeDropperSample = [](CDV_VrimMatOwner* owner, CDV_VrimObject* object, int part, int mode,
                                              double, double, CDV_UndoAction* action) {
    auto* matOwner = dynamic_cast<CDV_VrimWorkspaceMatOwner*>(owner);
    CDV_VrimWorkspaceDialog* workspace = matOwner ? matOwner->GetWorkspace() : nullptr;
    CDV_VrimPropertiesUI4* properties = workspace ? workspace->GetProperties() : nullptr;
    CDV_VrimPropertiesSectionUI4Appearance* appearance = properties ? properties->GetAppearanceSection() : nullptr;
    if (!appearance)
      return;
    // 1 takes the sample, 0 only shows it, 2 shows the selection again (the pointer over nothing).
    const int flags = mode == kDV_DropperApply ? 1 : (object != nullptr ? 0 : 2);
    if (part == kDV_DropperPartFill)
      appearance->ApplyFillFromObject(object, flags, action);
    else
      appearance->ApplyStrokeFromObject(object, flags, action);
  };
}
