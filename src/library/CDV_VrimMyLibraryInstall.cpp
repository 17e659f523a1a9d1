#include "library/CDV_VrimMyLibraryInstall.h"

#include "library/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDVNS_VrimMyLibraryTreeHooks.h"
#include "library/CDV_VrimDBusRevealService.h"
#include "library/CDV_VrimMyLibraryTreeView.h"
#include "library/CDV_VrimMyLibraryViewUI.h"
#include "library/CDV_VrimSvgAddFolderDialog.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_FileDialogPanels.h"

namespace {

// The open panel with several files allowed, one format of the patterns.
std::vector<std::string> RunOpenPanel(const std::string& title, const std::vector<std::string>& patterns)
{
  CDV_FileDialogParams params;
  params.m_nFlags = kDV_FileDialogTitle | kDV_FileDialogFileTypes | kDV_FileDialogMultiple;
  params.m_strTitle.Assign(title.c_str());
  std::vector<const char*> list;
  for (const std::string& pattern : patterns)
    list.push_back(pattern.c_str());
  params.m_FileTypes.AddFilterGroup(title.c_str(), static_cast<int64_t>(list.size()), list.data(), 0);
  CDV_FileDialogResult result;
  std::vector<std::string> chosen;
  if (CDVNS_NSOpenPanel().DoModal(&params, &result) != 1)
    return chosen;
  std::vector<CDV_Path*> paths;
  result.GetPaths(paths);
  for (CDV_Path* path : paths) {
    chosen.push_back(path->GetPathString());
    delete path;
  }
  return chosen;
}

}  // namespace

bool InstallMyLibraryViews()
{
  static CDV_VrimDBusRevealService reveal;
  RegisterMyLibraryViewClasses();
  RegisterLibraryThumbViews();
  SetLibraryChooseFilesHook(RunOpenPanel);
  SetRevealService(&reveal);
  return DeclareMyLibraryViewLayouts() && DeclareLibraryFolderNameWindows();
}
