#include "brands/mycut/internal/CDV_VrimCutter_MyCut.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/models/CDV_VrimCutterSettings_MyCut.h"

namespace {

const TDV_VrimFamilyRow& MyCutFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    using MyCut = CDV_VrimCutterSettings_MyCut;
    r.m_nCode = 81;
    r.m_pszDisplayName = "MyCut";
    r.m_pszKey = "mycut";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::MyCut>;
    r.m_nMatLogo = 33;
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecRecords = {{"MSG", VrimMakeSettings<MyCut>}, {"CA", VrimMakeSettings<MyCut>},
                      {"CY", VrimMakeSettings<MyCut>},  {"MC", VrimMakeSettings<MyCut>},
                      {"MG", VrimMakeSettings<MyCut>},  {"KW", VrimMakeSettings<MyCut>},
                      {"MK", VrimMakeSettings<MyCut>}};
    r.m_vecRegistration = {1, 2, 3, 4, 5, 6, 0};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_MyCut::CDV_VrimCutter_MyCut() : CDV_VrimTableCutter(MyCutFamilyRow()) {}

bool RegisterMyCutCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_MyCut(); });
  return RegisterCutterFamily(81, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});
}
