/*
 * Connects the library's files to the message box and to the documents' hooks, and marks the
 * favourite names of the settings in the document's shape-file list.
 */
#include "app/internal/CDV_VrimLibraryFilesGlue.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "library/CDV_VrimLibraryNotice.h"
#include "library/CDV_VrimShapeFileList.h"
#include "ui/CDV_MessageBox.h"

void InstallLibraryFileHooks()
{
  SetLibraryNoticeHook([](const std::string& text) {
    // The text goes in as an argument of "%s", so a percent sign in a file name is not read as a
    // format.
    ShowMessageBox(nullptr, "Design Library", "%s", text.c_str());
  });
  // Documents take the null owner's shape-file list and empty its third list when they reset.
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  hooks.getShapeFileList = [] { return GetDocumentShapeFileList(); };
  hooks.rewindShapeFileList = [](CDV_VrimShapeFileList* list) {
    CDV_VrimShapeFileList::ClearListC(list);
  };
}

// A name counts only when AddFavorite accepts what FindByName returned for it.
int MarkFavoriteShapeFiles(CDV_VrimShapeFileList* list, const std::vector<std::string>& names)
{
  int marked = 0;
  for (const std::string& name : names)
    if (CDV_VrimShapeFileList::AddFavorite(list, CDV_VrimShapeFileList::FindByName(list, name.c_str())))
      ++marked;
  return marked;
}

int LoadFavoriteShapeFiles(const CDV_VrimApplicationSettings& settings)
{
  if (settings.m_vFavoriteShapes.empty())
    return 0;
  return MarkFavoriteShapeFiles(GetDocumentShapeFileList(), settings.m_vFavoriteShapes);
}
