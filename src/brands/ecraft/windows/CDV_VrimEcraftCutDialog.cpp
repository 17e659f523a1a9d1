/*
 * Plugs the Ecraft general pane into the cut dialog: one override creates the pane object, the
 * other the view for it.
 */
#include "brands/ecraft/internal/CDV_VrimEcraftCutDialog.h"

#include "brands/ecraft/internal/CDV_VrimCutSettings2Pane_General4_Ecraft.h"

CDV_VrimCutSettings2Pane_General4* CDV_VrimCutEcraft2Dialog::CreateGeneralPane()
{
  return new CDV_VrimCutSettings2Pane_General4_Ecraft(this);
}

bool CDV_VrimCutEcraft2Dialog::CreateGeneralPaneView()
{
  return CreateGeneralPaneViewOf(kVrimCutPaneGeneralEcraftClass);
}
