/*
 * Passes the chosen sub-model to the cutter only when the cutter's company id is 109; for other
 * ids the choice is ignored.
 */
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General_Silhouette4.h"

#include "cutters/CDV_VrimCutter.h"

namespace {

constexpr int32_t kSilhouetteWithSubModels = 109;

}  // namespace

void CDV_VrimCutSettings2Pane_General_Silhouette4::SelectModel(int64_t index)
{
  CDV_VrimCutter* cutter = GetCutter();
  if (cutter != nullptr && cutter->GetCompanyId() == kSilhouetteWithSubModels)
    cutter->SetSubModelIndex(index);
}
