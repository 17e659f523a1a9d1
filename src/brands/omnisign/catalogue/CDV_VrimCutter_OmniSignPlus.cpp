#include "brands/omnisign/internal/CDV_VrimCutter_OmniSignPlus.h"

#include "brands/omnisign/internal/CDV_VrimCutterSettings_OmniSignPlus.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace {

const TDV_VrimFamilyRow& OmniSignPlusFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 83;
    r.m_pszDisplayName = "OmniSign Plus";
    r.m_pszKey = "omnisignplus";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::OmniSignPlus>;
    r.m_nMatLogo = 30;
    r.m_SpeedRange = TDV_VrimValueRange{1, 19};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_pszSpeedUnit = "mm/s";
    r.m_vecRecords = {{"PRO", VrimMakeSettings<CDV_VrimCutterSettings_OmniSignPlusPro>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_OmniSignPlus::CDV_VrimCutter_OmniSignPlus() : CDV_VrimMillimetreSpeedFamily(OmniSignPlusFamilyRow()) {}

bool RegisterOmniSignCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_OmniSignPlus(); });
  return RegisterCutterFamily(83, {.m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                                   .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
                                   .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                   .m_bHpglAutoPrintCut = true});
}
