#include "app/CDV_VrimDesignLibraryGlue.h"

#include "app/settings/CDV_VrimApplicationSettings.h"
#include "library/CDV_VrimMyLibraryAddFolderDialog.h"
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"

void InstallDesignLibraryWindows()
{
  DeclareMyLibraryAddFolderWindow();
  SetShortcutWarningWanted([] { return ApplicationSettings().GetBool("shortcut_warn"); });
  SetShortcutWarningRunner([](void* parent) {
    CDV_VrimShortcutWarningDialog warning;
    warning.DoModal(GetAppInstance(), kVrimShortcutWarningLayout, parent, kVrimShortcutWarningDialogId, nullptr);
  });
}
