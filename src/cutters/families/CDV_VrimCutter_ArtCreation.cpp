#include "cutters/families/CDV_VrimCutter_ArtCreation.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"

namespace {

const TDV_VrimFamilyRow& ArtCreationFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 7;
    r.m_pszDisplayName = "ArtCreation";
    r.m_pszKey = "artcreation";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Saga>;
    r.m_nMatLogo = 33;
    r.m_vecRecords = {{"ART-H", VrimMakeSettings<CDV_VrimCutterSettings_Saga>},
                      {"ART-Ps", VrimMakeSettings<CDV_VrimCutterSettings_Saga>},
                      {"ART-Hs", VrimMakeSettings<CDV_VrimCutterSettings_Saga>}};
    r.m_vecRegistration = {0, 2, 1};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_ArtCreation::CDV_VrimCutter_ArtCreation() : CDV_VrimTableCutter(ArtCreationFamilyRow()) {}

void RegisterArtCreationFamilyTraits()
{
  RegisterCutterFamily(7, TDV_VrimFamilyTraits{});  // ArtCreation
}
