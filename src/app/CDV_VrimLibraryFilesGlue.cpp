#include "app/CDV_VrimLibraryFilesGlue.h"

#include "document/CDV_VrimDocumentHooks.h"
#include "library/CDV_VrimLibraryNotice.h"
#include "library/CDV_VrimShapeFileList.h"
#include "ui/CDV_MessageBox.h"

void InstallLibraryFileHooks()
{
  SetLibraryNoticeHook([](const std::string& text) {
    ShowMessageBox(nullptr, "Design Library", "%s", text.c_str());
  });
  // Documents take the null owner's shape-file list and empty its third list when they reset.
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  hooks.getShapeFileList = [] { return GetDocumentShapeFileList(); };
  hooks.rewindShapeFileList = [](CDV_VrimShapeFileList* list) {
    CDV_VrimShapeFileList::ClearListC(list);
  };
}
