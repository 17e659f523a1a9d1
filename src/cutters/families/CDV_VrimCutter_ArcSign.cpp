#include "cutters/families/CDV_VrimCutter_ArcSign.h"

#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"

namespace {

const TDV_VrimFamilyTable& FamilyTable()
{
    static const TDV_VrimFamilyTable table = [] {
        TDV_VrimFamilyTable r;
        r.m_Row = {6, "ArcSign", nullptr, "arcsign", "CDV_VrimDeviceSkyCut", 33, 3, 1, 12, 1, 160};
        r.m_vecRecords = {{"CX", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutC>},
                          {"D", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutD>},
                          {"V", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutV>}};
        r.m_vecRegistration = {0, 1, 2};
        return r;
    }();
    return table;
}

}  // namespace

CDV_VrimCutter_ArcSign::CDV_VrimCutter_ArcSign() : CDV_VrimTableCutter(FamilyTable()) {}
