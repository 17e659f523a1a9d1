/*
 * Runs the warning as a modal dialog: the controller class is declared before the dialog opens,
 * OnCommand ends it with the id it was given, and that id comes back from DoModal.
 */
#include "printcut/regmarks/CDV_VrimRegMarksOutBoundsDialog.h"

#include "ui/CDV_UiPeerRegistry.h"

int64_t CDV_VrimRegMarksOutBoundsDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == kDV_EndOK || id == kDV_EndCancel) {
        EndDialog(id);
        return 1;
    }
    return 0;
}

bool DeclareRegMarksOutBoundsWindowController()
{
    return DeclareNativeControllerClass(kDV_RegMarksOutBoundsControllerClass, CDV_ControllerKind::Window);
}

bool ConfirmPrintWithMarksOutOfBounds(void* parent)
{
    DeclareRegMarksOutBoundsWindowController();
    CDV_VrimRegMarksOutBoundsDialog dialog;
    // Any result other than the OK id counts as a refusal to print.
    return dialog.DoModal(GetAppInstance(), kDV_RegMarksOutBoundsControllerClass, parent, kDV_RegMarksOutBoundsDialogId,
                          nullptr) == kDV_EndOK;
}
