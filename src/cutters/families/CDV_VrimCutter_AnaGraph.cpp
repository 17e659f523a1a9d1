#include "cutters/families/CDV_VrimCutter_AnaGraph.h"

#include "cutters/models/CDV_VrimCutterSettings_AnaGraph.h"

namespace {

const TDV_VrimFamilyTable& FamilyTable()
{
    static const TDV_VrimFamilyTable table = [] {
        TDV_VrimFamilyTable r;
        r.m_Row = {4, "ANAgraph Express", "AnaGraph Express", "anagraphexpress", "CDV_VrimDeviceAnaGraph", 2, 3, 0, 200, 1, 255};
        r.m_vecRecords = {{"AE", VrimMakeSettings<CDV_VrimCutterSettings_AnaGraphAE>},
                          {"AE-E", VrimMakeSettings<CDV_VrimCutterSettings_AnaGraphAEE>}};
        r.m_vecRegistration = {0, 1};
        return r;
    }();
    return table;
}

}  // namespace

CDV_VrimCutter_AnaGraph::CDV_VrimCutter_AnaGraph() : CDV_VrimTableCutter(FamilyTable()) {}
