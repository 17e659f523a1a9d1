#include "cutters/internal/families/CDV_VrimCutter_ArcSign.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"

namespace {

const TDV_VrimFamilyRow& ArcSignFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 6;
    r.m_pszDisplayName = "ArcSign";
    r.m_pszKey = "arcsign";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::SkyCut>;
    r.m_nMatLogo = 33;
    r.m_SpeedRange = TDV_VrimValueRange{1, 12};
    r.m_ForceRange = TDV_VrimValueRange{1, 160};
    r.m_vecRecords = {{"CX", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutC>},
                      {"D", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutD>},
                      {"V", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutV>}};
    r.m_vecRegistration = {0, 1, 2};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_ArcSign::CDV_VrimCutter_ArcSign() : CDV_VrimTableCutter(ArcSignFamilyRow()) {}

void RegisterArcSignFamilyTraits()
{
  RegisterCutterFamily(6, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                           .m_Wizard = EDV_VrimPrintCutWizard::None,
                           .m_bHpglAutoPrintCut = true});  // ArcSign
}
