#include "cutters/families/CDV_VrimCutter_2Stamp.h"

#include "cutters/models/CDV_VrimCutterSettings_PCutToRefine.h"

namespace {

const TDV_VrimFamilyTable& FamilyTable()
{
    static const TDV_VrimFamilyTable table = [] {
        TDV_VrimFamilyTable r;
        r.m_Row = {1, "2Stamp", nullptr, "2stamp", "CDV_VrimDeviceRefine", 33, 3, 1, 10, 1, 10};
        r.m_vecRecords = {{"721/1351", VrimMakeSettings<CDV_VrimCutterSettings_RefineKW>}};
        r.m_vecRegistration = {0};
        return r;
    }();
    return table;
}

}  // namespace

CDV_VrimCutter_2Stamp::CDV_VrimCutter_2Stamp() : CDV_VrimTableCutter(FamilyTable()) {}
