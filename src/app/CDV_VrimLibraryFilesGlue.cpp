#include "app/CDV_VrimLibraryFilesGlue.h"

#include "library/CDV_VrimLibraryNotice.h"
#include "ui/CDV_MessageBox.h"

void InstallLibraryFileHooks()
{
  SetLibraryNoticeHook([](const std::string& text) {
    ShowMessageBox(nullptr, "Design Library", "%s", text.c_str());
  });
}
