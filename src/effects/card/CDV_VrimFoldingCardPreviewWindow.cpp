/*
 * Declares the preview window's controller class under its window name.
 */
#include "effects/card/CDV_VrimFoldingCardPreviewDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

void DeclareFoldingCardPreviewWindow()
{
  DeclareNativeControllerClass(kVrimFoldingCardWindowName, CDV_ControllerKind::Window);
}
