/*
 * Registers the controllers of six style and generator windows in one loop, each under the name
 * constant from its dialog's header and as a Window kind. It keeps no state between calls.
 */
#include "effects/CDV_VrimStyleWindows.h"

#include "effects/CDV_VrimBarCodeGeneratorDialog.h"
#include "effects/CDV_VrimEditLineStyleDialog.h"
#include "effects/CDV_VrimLatticeDialog.h"
#include "effects/CDV_VrimLineFillDialog.h"
#include "effects/CDV_VrimPenColorDialog.h"
#include "effects/CDV_VrimQRCodeGeneratorDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

void DeclareStyleWindowControllers()
{
  for (const char* name : {kLatticeWindowController, kVrimLineFillWindowController, kVrimPenColorWindowName,
                           kVrimLineStyleWindowName, kVrimQRCodeWindowName, kVrimBarCodeWindowName})
    DeclareNativeControllerClass(name, CDV_ControllerKind::Window);
}
