#include "cutters/families/CDV_VrimCutter_ArtCreation.h"

#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"

namespace {

const TDV_VrimFamilyTable& FamilyTable()
{
    static const TDV_VrimFamilyTable table = [] {
        TDV_VrimFamilyTable r;
        r.m_Row = {7, "ArtCreation", nullptr, "artcreation", "CDV_VrimDeviceSaga", 33, 3, 1, 10, 1, 10};
        r.m_vecRecords = {{"ART-H", VrimMakeSettings<CDV_VrimCutterSettings_Saga>},
                          {"ART-Ps", VrimMakeSettings<CDV_VrimCutterSettings_Saga>},
                          {"ART-Hs", VrimMakeSettings<CDV_VrimCutterSettings_Saga>}};
        r.m_vecRegistration = {0, 2, 1};
        return r;
    }();
    return table;
}

}  // namespace

CDV_VrimCutter_ArtCreation::CDV_VrimCutter_ArtCreation() : CDV_VrimTableCutter(FamilyTable()) {}
