#include "cutters/internal/families/CDV_VrimCutter_ArtSign.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_ArtSign.h"

namespace {

const TDV_VrimFamilyRow& ArtSignFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 9;
    r.m_pszDisplayName = "ArtSign";
    r.m_pszKey = "artsign";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::ArtSign>;
    r.m_nMatLogo = 4;
    r.m_vecRecords = {{"AS", VrimMakeSettings<CDV_VrimCutterSettings_ArtSign>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_ArtSign::CDV_VrimCutter_ArtSign() : CDV_VrimTableCutter(ArtSignFamilyRow()) {}

void RegisterArtSignFamilyTraits()
{
  RegisterCutterFamily(9, TDV_VrimFamilyTraits{});  // ArtSign
}
