/*
 * The general pane of the Silhouette cut window: it passes a chosen model on to the cutter, where
 * the family allows that, and starts the test cut.
 */
#include "brands/silhouette/internal/CDV_VrimCutSettings2Pane_General_Silhouette4.h"

#include "brands/silhouette/internal/CDV_VrimSilhouetteTestCutDialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"

namespace {

}  // namespace

void CDV_VrimCutSettings2Pane_General_Silhouette4::SelectModel(int64_t index)
{
  CDV_VrimCutter* cutter = GetCutter();
  if (cutter != nullptr && GetCutterFamilyTraits(cutter->GetCompanyId()).m_bCutWindowPicksSubModel)
    cutter->SetSubModelIndex(index);
}

void CDV_VrimCutSettings2Pane_General_Silhouette4::OnTestCut()
{
  if (m_pHost)
    m_pHost->ReleaseBladeMover();
  // The controls are read first, so the test cut runs with the values now on screen.
  ControlsToData();
  RunSilhouetteTestCut(m_pHost ? m_pHost->GetWorkspace() : nullptr, GetDevice(), GetOwner());
}
