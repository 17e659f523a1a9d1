#include "cutjob/tiling/CDV_VrimTilingSetup.h"

#include "cutjob/tiling/CDV_VrimTilingDialog.h"
#include "cutjob/tiling/CDV_VrimTilingHost.h"
#include "ui/CDV_UiPeerRegistry.h"

bool InstallTiling()
{
  InstallTilingCutJobHooks();
  return DeclareNativeControllerClass(kVrimTilingWindowClass, CDV_ControllerKind::Window);
}
