#include "app/CDV_VrimLibraryFilesGlue.h"

#include "library/CDV_VrimLibraryDatabaseFile.h"
#include "ui/CDV_MessageBox.h"

void InstallLibraryFileHooks()
{
  CDV_VrimLibraryDatabaseFile::SetNoticeHook([](const std::string& text) {
    ShowMessageBox(nullptr, "Design Library", "%s", text.c_str());
  });
}
