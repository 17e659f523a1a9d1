#include "app/CDV_VrimDesignLibraryGlue.h"

#include "app/settings/CDV_VrimApplicationSettings.h"
#include "library/CDV_VrimMyLibraryAddFolderDialog.h"
#include "library/CDV_VrimMyLibraryTagsDialog.h"
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"

void InstallDesignLibraryWindows()
{
  DeclareMyLibraryAddFolderWindow();
  DeclareMyLibraryTagsWindow();
  SetShortcutWarningWanted([] { return ApplicationSettings().GetBool("shortcut_warn"); });
  SetShortcutWarningRunner([](void* parent) {
    CDV_VrimShortcutWarningDialog warning;
    warning.DoModal(GetAppInstance(), kVrimShortcutWarningLayout, parent, kVrimShortcutWarningDialogId, nullptr);
  });
}
