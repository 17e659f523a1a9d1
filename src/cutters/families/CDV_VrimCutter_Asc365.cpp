#include "cutters/families/CDV_VrimCutter_Asc365.h"

#include "cutters/models/CDV_VrimCutterSettings_Asc365.h"

namespace {

const TDV_VrimFamilyTable& FamilyTable()
{
    static const TDV_VrimFamilyTable table = [] {
        TDV_VrimFamilyTable r;
        r.m_Row = {10, "ASC365", nullptr, "ASC365", "CDV_VrimDeviceAsc365", 6, 3, 1, 10, 1, 10};
        r.m_vecRecords = {{"ASC-1", VrimMakeSettings<CDV_VrimCutterSettings_Asc365>},
                          {"JK", VrimMakeSettings<CDV_VrimCutterSettings_Asc365_JK>}};
        r.m_vecRegistration = {0};
        r.m_vecOtherIndexes = {{1, 1}};
        return r;
    }();
    return table;
}

}  // namespace

CDV_VrimCutter_Asc365::CDV_VrimCutter_Asc365() : CDV_VrimTableCutter(FamilyTable()) {}
