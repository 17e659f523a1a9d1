#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"

#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

bool InstallCutRunnerWindows()
{
  bool all = true;
  for (const char* name : {kVrimProgressWindowClass, kDV_CutterNotFoundController, kVrimCutterNotFoundTcpWindowClass,
                           kVrimColourJobWindowClass})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && all;
  return all;
}
