/*
 * Gives the KNK Force and KNK Zing Orbit cut dialogs their own general pane. For each machine one
 * method creates the pane object and its partner loads the view class, so the two have to be
 * changed as a pair.
 */
#include "brands/knk/internal/CDV_VrimKnkCutDialogs.h"

#include "brands/knk/internal/CDV_VrimCutSettings2Pane_General4_KnkForce.h"
#include "brands/knk/internal/CDV_VrimCutSettings2Pane_General4_KnkOrbit.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"

// ---- KNK Force

CDV_VrimCutSettings2Pane_General4* CDV_VrimCutKnkForce2Dialog::CreateGeneralPane()
{
  return new CDV_VrimCutSettings2Pane_General4_KnkForce(this, m_pDocument, m_pDevice);
}

bool CDV_VrimCutKnkForce2Dialog::CreateGeneralPaneView()
{
  return CreateGeneralPaneViewOf(kVrimCutPaneGeneralKnkForceClass);
}

// ---- KNK Zing Orbit

CDV_VrimCutSettings2Pane_General4* CDV_VrimCutKnkOrbit2Dialog::CreateGeneralPane()
{
  return new CDV_VrimCutSettings2Pane_General4_KnkOrbit(this);
}

bool CDV_VrimCutKnkOrbit2Dialog::CreateGeneralPaneView()
{
  return CreateGeneralPaneViewOf(kVrimCutPaneGeneralKnkOrbitClass);
}
