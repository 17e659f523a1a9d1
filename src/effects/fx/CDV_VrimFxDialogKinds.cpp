// The dialogs of the effects built here, entered in the kind registry.
#include "effects/fx/CDV_VrimFx3dRotate.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/fx/CDV_VrimFxDialog_Nest.h"
#include "effects/internal/fx/CDV_VrimFxDistortionDialogs.h"
#include "effects/internal/fx/CDV_VrimFxOutlineDialogs.h"
#include "effects/fx/CDV_VrimFxTitleCrawl.h"
#include "effects/CDV_VrimKnockoutDialog.h"
#include "effects/CDV_VrimObjectOnPathDialog.h"
#include "effects/CDV_VrimPathDetailDialog.h"
#include "effects/CDV_VrimPathOffsetDialog.h"
#include "effects/CDV_VrimPuzzleGeneratorDialog.h"
#include "effects/CDV_VrimShadowLayerDialog.h"
#include "effects/CDV_VrimSymmetricalMirrorDialog.h"

namespace {

template <class Dialog>
CDV_VrimFxDialog* Make(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
{
    return new Dialog(workspace, selection);
}

}  // namespace

void InstallFxDialogs()
{
    DeclareFxWindowControllers();
    RegisterFxDialogKind(kVrimFxKind3dRotate, &Make<CDV_VrimFxDialog_3dRotate>);
    RegisterFxDialogKind(kVrimFxKindPerspective, &Make<CDV_VrimFxDialog_Perspective>);
    RegisterFxDialogKind(kVrimFxKindTitleCrawl, &Make<CDV_VrimFxDialog_TitleCrawl>);
    // Distortion effects: arch, barrel, bridge warp, bulge, random edge, spherical map, wave.
    RegisterFxDistortionDialogs();
    // Outline effects: round corners, wrap, shadows, rays, tuna can.
    RegisterFxOutlineDialogs();
    // Object utility windows.
    DeclareKnockoutWindowController();
    DeclarePathOffsetWindowController();
    DeclareShadowLayerWindowController();
    DeclareObjectOnPathWindowController();
    DeclarePathDetailWindowController();
    DeclareSymmetricalMirrorWindowController();
    DeclarePuzzleGeneratorWindowController();
    // Nesting.
    RegisterFxNestDialog();
}
