#include "effects/internal/fx/CDV_VrimFxOutlineDialogs.h"

#include "effects/internal/fx/CDV_VrimFxDialog_Rays.h"
#include "effects/internal/fx/CDV_VrimFxDialog_RoundCorners.h"
#include "effects/internal/fx/CDV_VrimFxDialog_TunaCan.h"
#include "effects/fx/CDV_VrimFxExtrudeDialog.h"
#include "effects/internal/fx/CDV_VrimFxShadowDialogs.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "effects/fx/CDV_VrimFxDialog_Wrapper.h"

namespace {

template <class Dialog>
CDV_VrimFxDialog* NewOutlineDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
{
    return new Dialog(workspace, selection);
}

}  // namespace

void RegisterFxOutlineDialogs()
{
    RegisterFxDialogKind(kVrimFxKindCastShadow, &NewOutlineDialog<CDV_VrimFxDialog_CastShadow>);
    RegisterFxDialogKind(kVrimFxKindDropShadow, &NewOutlineDialog<CDV_VrimFxDialog_DropShadow>);
    RegisterFxDialogKind(kVrimFxKindRays, &NewOutlineDialog<CDV_VrimFxDialog_Rays>);
    RegisterFxDialogKind(kVrimFxKindRoundCorners, &NewOutlineDialog<CDV_VrimFxDialog_RoundCorners>);
    RegisterFxDialogKind(kVrimFxKindTunaCan, &NewOutlineDialog<CDV_VrimFxDialog_TunaCan>);
    RegisterFxDialogKind(kVrimFxKindWrapper, &NewOutlineDialog<CDV_VrimFxDialog_Wrapper>);
    // The extrude window is a plain dialog outside the kind table.
    DeclareNativeControllerClass(kVrimFxExtrudeController, CDV_ControllerKind::Window);
}
