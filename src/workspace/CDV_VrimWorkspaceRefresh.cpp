// The workspace refresh after the current document changed, the reset to a new document, the
// opening of a path, the recent files and the window title.
#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

bool CDV_VrimWorkspaceUI::RefreshAfterDocumentChange(int64_t flags)
{
  // An output preview shows the objects of the document it was made of: it ends with it.
  if (GetMatView() != nullptr && GetMatView()->IsInOutputPreview())
    ClosePreviewOptions();
  CDV_VrimDocument* document = GetDocument();
  if ((flags & 1) && document)
  {
    document->m_publishInfo.ClearPublishInfo();
    document->ClearContent();
    document->AddPage(new CDV_VrimPage(document));
    if (document->m_pUndoManager)
      document->m_pUndoManager->Clear();
  }
  UpdateWindowTitle();
  RebuildWindowMenu();
  UpdateUndoMenu();
  RefreshMenuState();
  RebuildPageMenu();
  // The Document entry's icon tells whether the project has notes; the sections show it.
  if (m_pPropSideBar != nullptr)
    m_pPropSideBar->UpdateDocumentIcon();
  RefreshProperties();
  // Every panel shows the document that is current now, at once: the page bar, the layer list,
  // the mat at this document's size and orientation, and the selection in the footer, the
  // status bar and the sections.
  RedrawPageBar();
  RefreshProjectBar();
  RefreshLayers(1);
  if (document)
  {
    document->UpdateCutArea();
    double width = 0.0, height = 0.0;
    document->GetMatSize(&width, &height);
    SetMatSizeAndZoom(0, width, height);
    if (ApplicationSettings().GetBool("auto_scale_mat_to_fit_window") && !(flags & 2))
      OnZoomFit(0);
  }
  CDV_VrimPage* page = GetCurrentPage();
  OnSelectionChanged(page != nullptr ? page->GetSelection() : nullptr, 0);
  RedrawMat(1);
  ShowWelcome(document == nullptr);
  return true;
}

bool CDV_VrimWorkspaceUI::ResetToNewDocument()
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return false;
  document->SetToolKind(0);
  document->ClearContent();
  document->AddPage(new CDV_VrimPage(document));
  document->ResetNameAndPath();
  if (document->m_pUndoManager)
    document->m_pUndoManager->Clear();
  SetDocumentModified(document, false);
  UpdateWindowTitle();
  UpdateUndoMenu();
  RefreshMenuState();
  RebuildPageMenu();
  return true;
}

bool CDV_VrimWorkspaceUI::AddRecentFile(const CDV_Path& path)
{
  m_RecentMenu.AddPath(path, true);
  m_RecentMenu.CopyListTo(ApplicationSettings().m_RecentProjects);
  UpdateWindowTitle();
  RebuildWindowMenu();
  return true;
}

void CDV_VrimWorkspaceUI::UpdateWindowTitle()
{
  CDV_String title;
  title.LoadString(1414);
  std::string text = title.GetBuffer() ? title.GetBuffer() : "";
  if (CDV_VrimDocument* document = GetDocument())
    text += document->m_strName.GetBuffer() ? document->m_strName.GetBuffer() : "";
  m_WindowTitle = text.c_str();
  SetTitle(text.c_str());
  // The bars show the project names and the current project's pages.
  RefreshProjectBar();
  RedrawPageBar();
}
