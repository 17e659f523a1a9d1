#include "brands/mutoh/internal/CDV_VrimCutter_Mutoh.h"

#include "brands/mutoh/internal/CDV_VrimCutterSettings_Mutoh.h"
#include "brands/mutoh/internal/CDV_VrimCutterSettings_MutohValueCut.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace {

// The Vzk device while the "VC" record is current, else the Mutoh device.
CDV_VrimDevice* MakeMutohDevice(CDV_VrimCutter* cutter)
{
  return CreateDeviceOfClass(
      static_cast<CDV_VrimCutter_Mutoh*>(cutter)->IsValueCut() ? EDV_VrimDeviceClass::Vzk : EDV_VrimDeviceClass::Mutoh,
      cutter);
}

const TDV_VrimFamilyRow& MutohFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 80;
    r.m_pszDisplayName = "Mutoh";
    r.m_pszKey = "mutoh";
    r.m_MakeDevice = MakeMutohDevice;
    r.m_nMatLogo = 63;
    r.m_SpeedRange = TDV_VrimValueRange{1, 51};
    r.m_ForceRange = TDV_VrimValueRange{1, 120};
    r.m_vecRecords = {{"VC", VrimMakeSettings<CDV_VrimCutterSettings_MutohValueCut>},
                      {"Kona", VrimMakeSettings<CDV_VrimCutterSettings_MutohKona>},
                      {"SC", VrimMakeSettings<CDV_VrimCutterSettings_MutohSC>}};
    r.m_vecRegistration = {1, 2, 0};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Mutoh::CDV_VrimCutter_Mutoh() : CDV_VrimTableCutter(MutohFamilyRow()) {}

bool CDV_VrimCutter_Mutoh::IsValueCut()
{
  // The "VC" record is listed third and also answers every index outside the list.
  return GetCurrentSettings() == GetRecord(0);
}

int64_t CDV_VrimCutter_Mutoh::GetDeviceModelIndex()
{
  return IsValueCut() ? 13 : CDV_VrimTableCutter::GetDeviceModelIndex();
}

int32_t CDV_VrimCutter_Mutoh::GetCompanyId()
{
  return IsValueCut() ? 39 : CDV_VrimTableCutter::GetCompanyId();
}

bool RegisterMutohCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Mutoh(); });
  return RegisterCutterFamily(80, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});
}
