#include "cutters/internal/families/CDV_VrimCutter_FocusBinding.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/families/CDV_VrimFamilyRowMaking.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_FlyCut.h"

namespace {

const TDV_VrimFamilyRow& FocusBindingRow()
{
  static const TDV_VrimFamilyRow row = [] {
    // The one record answers every index.
    TDV_VrimFamilyRow r =
        VrimListedFamilyRow(36, "Focusbinding", "focusbinding", VrimDeviceOf<EDV_VrimDeviceClass::FocusBinding>, 3, 29,
                            {VrimRecordRow<CDV_VrimCutterSettings_FocusBindingFpt>("FocusBindingFpt")});
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_FocusBinding::CDV_VrimCutter_FocusBinding()
    : CDV_VrimNamedModelsCutter(FocusBindingRow(), {"FPT-330", "FPT-630", "FPT-1200"}, true)
{
}

void RegisterFocusBindingFamilyTraits()
{
  RegisterCutterFamily(36, {.m_bFeedsFromFar = true});  // Focusbinding
}
