#include "cutters/internal/families/CDV_VrimCutter_AnaGraph.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_AnaGraph.h"

namespace {

const TDV_VrimFamilyRow& AnaGraphFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 4;
    r.m_pszDisplayName = "ANAgraph Express";
    r.m_pszShownName = "AnaGraph Express";
    r.m_pszKey = "anagraphexpress";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::AnaGraph>;
    r.m_nMatLogo = 2;
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecRecords = {{"AE", VrimMakeSettings<CDV_VrimCutterSettings_AnaGraphAE>},
                      {"AE-E", VrimMakeSettings<CDV_VrimCutterSettings_AnaGraphAEE>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_AnaGraph::CDV_VrimCutter_AnaGraph() : CDV_VrimTableCutter(AnaGraphFamilyRow()) {}

void RegisterAnaGraphFamilyTraits()
{
  RegisterCutterFamily(4, TDV_VrimFamilyTraits{});  // AnaGraph Express
}
