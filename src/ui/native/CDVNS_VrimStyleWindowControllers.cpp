#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

#include "ui/CDV_UiPeerRegistry.h"

CDVNS_VrimLatticeWindowController_Impl::CDVNS_VrimLatticeWindowController_Impl(CDV_Dialog* dialog)
    : CDVNS_Window_Impl(dialog)
{
}

CDVNS_VrimLatticeWindowController_Impl::~CDVNS_VrimLatticeWindowController_Impl() = default;

void InstallStyleWindowControllers()
{
  for (const char* name : {kVrimLatticeControllerClass, kVrimLineFillControllerClass, kVrimPenColorControllerClass,
                           kVrimEditLineStyleControllerClass})
    DeclareNativeControllerClass(name, CDV_ControllerKind::Window);
  RegisterDialogPeerClass(kVrimLatticeWindowPeerClass, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDVNS_VrimLatticeWindowController_Impl(dialog);
  });
}
