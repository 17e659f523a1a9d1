#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"

#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

bool InstallCutRunnerWindows()
{
  return DeclareNativeControllerClass(kVrimProgressWindowClass, CDV_ControllerKind::Window);
}
