#include "brands/mimaki/internal/CDV_VrimCutter_Mimaki.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "brands/mimaki/internal/CDV_VrimCutterSettings_Mimaki.h"

namespace {

const TDV_VrimFamilyRow& MimakiCatalogueRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 74;
    r.m_pszDisplayName = "Mimaki";
    r.m_pszKey = "mimaki";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Mimaki>;
    r.m_nMatLogo = 33;
    r.m_vecRecords = {{"CG-60AR", VrimMakeSettings<CDV_VrimCutterSettings_Mimaki>},
                      {"CG-60SRIII", VrimMakeSettings<CDV_VrimCutterSettings_Mimaki>},
                      {"CG-60SL", VrimMakeSettings<CDV_VrimCutterSettings_Mimaki>}};
    r.m_vecRegistration = {0, 1, 2};
    r.m_nFallback = 1;
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Mimaki::CDV_VrimCutter_Mimaki() : CDV_VrimTableCutter(MimakiCatalogueRow()) {}

void CDV_VrimCutter_Mimaki::GetSpeedRange(int64_t& min, int64_t& max)
{
  min = 1;
  max = m_nSubModelIndex == 0 ? 73 : 60;
}

void CDV_VrimCutter_Mimaki::GetForceRange(int64_t& min, int64_t& max)
{
  min = 1;
  max = m_nSubModelIndex == 0 ? 550 : 400;
}

bool RegisterMimakiCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Mimaki(); });
  return RegisterCutterFamily(74, {.m_bHpglAutoPrintCut = true});
}
