#include "cutters/families/CDV_VrimCutter_Apd.h"

#include "cutters/models/CDV_VrimCutterSettings_Apd.h"

namespace {

const TDV_VrimFamilyTable& FamilyTable()
{
    static const TDV_VrimFamilyTable table = [] {
        TDV_VrimFamilyTable r;
        r.m_Row = {5, "APD", nullptr, "apd", "CDV_VrimDeviceApd", 3, 3, 0, 200, 1, 255};
        r.m_vecRecords = {{"PD", VrimMakeSettings<CDV_VrimCutterSettings_Apd>}};
        r.m_vecRegistration = {0};
        return r;
    }();
    return table;
}

}  // namespace

CDV_VrimCutter_Apd::CDV_VrimCutter_Apd() : CDV_VrimTableCutter(FamilyTable()) {}
