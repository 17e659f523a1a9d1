#include "effects/fx/CDV_VrimFxOutlineDialogs.h"

#include "effects/fx/CDV_VrimFxDialog_Rays.h"
#include "effects/fx/CDV_VrimFxDialog_RoundCorners.h"
#include "effects/fx/CDV_VrimFxDialog_TunaCan.h"
#include "effects/fx/CDV_VrimFxExtrudeDialog.h"
#include "effects/fx/CDV_VrimFxShadowDialogs.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "effects/fx/CDV_VrimFxDialog_Wrapper.h"

namespace {

template <class Dialog>
CDV_VrimFxDialog* NewDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
{
    return new Dialog(workspace, selection);
}

}  // namespace

void RegisterFxOutlineDialogs()
{
    RegisterFxDialogKind(kVrimFxKindCastShadow, &NewDialog<CDV_VrimFxDialog_CastShadow>);
    RegisterFxDialogKind(kVrimFxKindDropShadow, &NewDialog<CDV_VrimFxDialog_DropShadow>);
    RegisterFxDialogKind(kVrimFxKindRays, &NewDialog<CDV_VrimFxDialog_Rays>);
    RegisterFxDialogKind(kVrimFxKindRoundCorners, &NewDialog<CDV_VrimFxDialog_RoundCorners>);
    RegisterFxDialogKind(kVrimFxKindTunaCan, &NewDialog<CDV_VrimFxDialog_TunaCan>);
    RegisterFxDialogKind(kVrimFxKindWrapper, &NewDialog<CDV_VrimFxDialog_Wrapper>);
    // The extrude window is a plain dialog outside the kind table.
    DeclareNativeControllerClass(kVrimFxExtrudeController, CDV_ControllerKind::Window);
}
