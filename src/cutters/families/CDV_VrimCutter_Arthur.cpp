#include "cutters/families/CDV_VrimCutter_Arthur.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"

namespace {

const TDV_VrimFamilyRow& ArthurFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 8;
    r.m_pszDisplayName = "Arthur";
    r.m_pszKey = "arthur";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Saga>;
    r.m_nMatLogo = 5;
    r.m_SpeedRange = TDV_VrimValueRange{1, 19};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_pszSpeedUnit = "mm/s";
    r.m_vecRecords = {{"SA", VrimMakeSettings<CDV_VrimCutterSettings_Saga>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Arthur::CDV_VrimCutter_Arthur() : CDV_VrimTableCutter(ArthurFamilyRow()) {}

void RegisterArthurFamilyTraits()
{
  RegisterCutterFamily(8, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak});  // Arthur
}
