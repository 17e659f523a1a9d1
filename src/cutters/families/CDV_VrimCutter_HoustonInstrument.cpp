#include "cutters/internal/families/CDV_VrimCutter_HoustonInstrument.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include <string>

#include "cutters/models/CDV_VrimCutterSettings_Summa.h"
#include "foundation/CDV_NumberText.h"

namespace {

const TDV_VrimFamilyRow& HoustonRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 55;
    r.m_pszDisplayName = "Houston Instrument";
    r.m_pszKey = "houstoninstrument";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Summa>;
    r.m_nOriginCorner = 3;
    r.m_nMatLogo = 33;
    r.m_SpeedRange = TDV_VrimValueRange{1, 9};
    r.m_ForceRange = TDV_VrimValueRange{1, 80};
    r.m_pszSpeedUnit = "mm/s";
    r.m_vecRecords = {{"DMP", VrimMakeSettings<CDV_VrimCutterSettings_SummaDmpl>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_HoustonInstrument::CDV_VrimCutter_HoustonInstrument() : CDV_VrimTableCutter(HoustonRow()) {}

int64_t CDV_VrimCutter_HoustonInstrument::SpeedToDevice(int64_t value)
{
  return value == 1 ? 50 : 100 * value - 100;
}
int64_t CDV_VrimCutter_HoustonInstrument::SpeedFromDevice(int64_t value)
{
  return value / 100 + 1;
}
int64_t CDV_VrimCutter_HoustonInstrument::ForceToDevice(int64_t value)
{
  return 5 * value;
}
int64_t CDV_VrimCutter_HoustonInstrument::ForceFromDevice(int64_t value)
{
  return value / 5;
}

void CDV_VrimCutter_HoustonInstrument::FormatForce(int64_t value, CDV_String& out)
{
  out.Assign((Int64ToText(ForceToDevice(value)) + "g").c_str());
}

void RegisterHoustonInstrumentFamilyTraits()
{
  RegisterCutterFamily(
      55, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});  // Houston Instrument
}
