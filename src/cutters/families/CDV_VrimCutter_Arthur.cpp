#include "cutters/families/CDV_VrimCutter_Arthur.h"

#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"

namespace {

const TDV_VrimFamilyTable& FamilyTable()
{
    static const TDV_VrimFamilyTable table = [] {
        TDV_VrimFamilyTable r;
        r.m_Row = {8, "Arthur", nullptr, "arthur", "CDV_VrimDeviceSaga", 5, 3, 1, 19, 1, 255};
        r.m_pszSpeedUnit = "mm/s";
        r.m_vecRecords = {{"SA", VrimMakeSettings<CDV_VrimCutterSettings_Saga>}};
        r.m_vecRegistration = {0};
        return r;
    }();
    return table;
}

}  // namespace

CDV_VrimCutter_Arthur::CDV_VrimCutter_Arthur() : CDV_VrimTableCutter(FamilyTable()) {}
