#include "cutters/internal/families/CDV_VrimCutter_Asc365.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Asc365.h"

namespace {

const TDV_VrimFamilyRow& Asc365FamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 10;
    r.m_pszDisplayName = "ASC365";
    r.m_pszKey = "ASC365";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Asc365>;
    r.m_nMatLogo = 6;
    r.m_vecRecords = {{"ASC-1", VrimMakeSettings<CDV_VrimCutterSettings_Asc365>},
                      {"JK", VrimMakeSettings<CDV_VrimCutterSettings_Asc365_JK>}};
    r.m_vecRegistration = {0};
    r.m_vecOtherIndexes = {{1, 1}};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Asc365::CDV_VrimCutter_Asc365() : CDV_VrimTableCutter(Asc365FamilyRow()) {}

void RegisterAsc365FamilyTraits()
{
  RegisterCutterFamily(10, {.m_bFeedsFromFar = true});  // ASC365
}
