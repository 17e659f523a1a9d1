/*
 * Registers a creation function for each of seven effect kinds, so that a dialog can be made from
 * its kind alone. RegisterFxDistortionDialogs has to run before those kinds are looked up.
 */
#include "effects/internal/fx/CDV_VrimFxDistortionDialogs.h"

#include "effects/internal/fx/CDV_VrimFxDialog_Arch.h"
#include "effects/fx/CDV_VrimFxDialog_BarrelDistortion.h"
#include "effects/internal/fx/CDV_VrimFxDialog_BridgeWarp.h"
#include "effects/internal/fx/CDV_VrimFxDialog_Bulge.h"
#include "effects/internal/fx/CDV_VrimFxDialog_RandomEdge.h"
#include "effects/fx/CDV_VrimFxDialog_SphericalMap.h"
#include "effects/internal/fx/CDV_VrimFxDialog_Wave.h"

namespace {

// Gives every dialog class a plain function of the same signature, whose address can be
// registered. The dialog is allocated with new and returned as a bare pointer.
template <class Dialog>
CDV_VrimFxDialog* NewDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
{
    return new Dialog(workspace, selection);
}

}  // namespace

void RegisterFxDistortionDialogs()
{
    RegisterFxDialogKind(kVrimFxKindArch, &NewDialog<CDV_VrimFxDialog_Arch>);
    RegisterFxDialogKind(kVrimFxKindBarrelDistortion, &NewDialog<CDV_VrimFxDialog_BarrelDistortion>);
    RegisterFxDialogKind(kVrimFxKindBridgeWarp, &NewDialog<CDV_VrimFxDialog_BridgeWarp>);
    RegisterFxDialogKind(kVrimFxKindBulge, &NewDialog<CDV_VrimFxDialog_Bulge>);
    RegisterFxDialogKind(kVrimFxKindRandomEdge, &NewDialog<CDV_VrimFxDialog_RandomEdge>);
    // The kind must match the one the dialog's constructor puts in m_nFxKind, as it does for this
    // class and for the wave dialog.
    RegisterFxDialogKind(kVrimFxKindSphericalMap, &NewDialog<CDV_VrimFxDialog_SphericalMap>);
    RegisterFxDialogKind(kVrimFxKindWave, &NewDialog<CDV_VrimFxDialog_Wave>);
}
