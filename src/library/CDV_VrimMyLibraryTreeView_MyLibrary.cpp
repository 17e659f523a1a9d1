/*
 * Adapts the project tree pane to design files: it offers its own file patterns when adding files,
 * and it falls back to the view's default entry when a reload leaves no folder chosen.
 */
#include "library/internal/CDV_VrimMyLibraryTreeView_MyLibrary.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "library/internal/CDV_VrimMyLibraryViewUI_MyLibrary.h"
#include "ui/CDV_UiPeerRegistry.h"

std::vector<std::string> DesignFilePatterns()
{
  return {"*.svg", "*.svgz", "*.vrim", "*.vrim2"};
}

CDV_VrimMyLibraryTreeView_MyLibrary::CDV_VrimMyLibraryTreeView_MyLibrary(CDV_VrimMyLibraryViewUI* view)
    : CDV_VrimMyLibraryTreeView_Projects(view)
{
}

CDV_VrimMyLibraryTreeView_MyLibrary::~CDV_VrimMyLibraryTreeView_MyLibrary() = default;

void CDV_VrimMyLibraryTreeView_MyLibrary::AddFiles(CDV_VrimFileEntry* folder)
{
  folder = CommandFolder(folder);
  if (folder == nullptr || m_pView == nullptr)
    return;
  const CDV_String title(kVrimAddFilesTitle);
  const std::vector<std::string> files =
      ChooseLibraryFiles(title.GetBuffer() != nullptr ? title.GetBuffer() : "", DesignFilePatterns());
  if (files.empty())
    return;
  // All files are copied before the single reload, which then shows them together.
  for (const std::string& file : files)
    m_pView->CopyFileToFolder(CDV_Path(file), folder);
  ReloadKeepingSelection();
}

void CDV_VrimMyLibraryTreeView_MyLibrary::ReloadKeepingSelection()
{
  CDV_VrimMyLibraryTreeView_Projects::ReloadKeepingSelection();
  // The inherited reload may end with nothing chosen, for example when the folder is gone. The
  // cast gives null for a null view or one of another type, and the tree then stays without a
  // choice.
  if (GetChosenEntry(&m_Tree) != nullptr)
    return;
  if (auto* designs = dynamic_cast<CDV_VrimMyLibraryViewUI_MyLibrary*>(m_pView))
    designs->SelectDefaultEntry();
}

bool DeclareDesignTreePane()
{
  return DeclareNativeControllerClass(kDV_DesignTreeLayout, CDV_ControllerKind::Pane);
}
