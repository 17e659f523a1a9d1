#include "cutters/internal/families/CDV_VrimCutter_Apd.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Apd.h"

namespace {

const TDV_VrimFamilyRow& ApdFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 5;
    r.m_pszDisplayName = "APD";
    r.m_pszKey = "apd";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Apd>;
    r.m_nMatLogo = 3;
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecRecords = {{"PD", VrimMakeSettings<CDV_VrimCutterSettings_Apd>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Apd::CDV_VrimCutter_Apd() : CDV_VrimTableCutter(ApdFamilyRow()) {}

void RegisterApdFamilyTraits()
{
  RegisterCutterFamily(5, TDV_VrimFamilyTraits{});  // APD
}
