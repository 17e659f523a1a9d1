#include "cutters/internal/families/CDV_VrimCutter_2Stamp.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"

namespace {

const TDV_VrimFamilyRow& TwoStampFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 1;
    r.m_pszDisplayName = "2Stamp";
    r.m_pszKey = "2stamp";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Refine>;
    r.m_nMatLogo = 33;
    r.m_vecRecords = {{"721/1351", VrimMakeSettings<CDV_VrimCutterSettings_RefineKW>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_2Stamp::CDV_VrimCutter_2Stamp() : CDV_VrimTableCutter(TwoStampFamilyRow()) {}

void Register2StampFamilyTraits()
{
  RegisterCutterFamily(1, TDV_VrimFamilyTraits{});  // 2Stamp
}
