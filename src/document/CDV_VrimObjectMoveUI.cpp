/*
 * Registers the move dialog's controller class as a window controller.
 */
#include "CDV_VrimObjectMoveUI.h"

#include "ui/CDV_UiPeerRegistry.h"

bool DeclareObjectMoveWindowController()
{
    return DeclareNativeControllerClass(kDV_ObjectMoveControllerClass, CDV_ControllerKind::Window);
}
