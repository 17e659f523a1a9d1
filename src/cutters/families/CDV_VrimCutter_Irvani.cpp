#include "cutters/families/CDV_VrimCutter_Irvani.h"

#include "cutters/models/CDV_VrimCutterSettings_GaldorA.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorA2.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorHpgl.h"

namespace {

const TDV_VrimFamilyTable& FamilyTable()
{
    static const TDV_VrimFamilyTable table = [] {
        TDV_VrimFamilyTable r;
        using Hpgl = CDV_VrimCutterSettings_GaldorHpgl;
        r.m_Row = {11, "Irvani", nullptr, "irvani", "CDV_VrimDeviceGaldor", 7, 3, 0, 200, 1, 255};
        r.m_vecRecords = {{"C-L", VrimMakeSettings<Hpgl>},
                          {"A", VrimMakeSettings<CDV_VrimCutterSettings_GaldorA>},
                          {"A2", VrimMakeSettings<CDV_VrimCutterSettings_GaldorA2>},
                          {"C-AX", VrimMakeSettings<Hpgl>},
                          {"CS-LX", VrimMakeSettings<Hpgl>},
                          {"E-AX", VrimMakeSettings<Hpgl>},
                          {"E-XL", VrimMakeSettings<Hpgl>},
                          {"ES-LX", VrimMakeSettings<Hpgl>}};
        r.m_vecRegistration = {1, 2, 3, 0, 4, 5, 6, 7};
        return r;
    }();
    return table;
}

}  // namespace

CDV_VrimCutter_Irvani::CDV_VrimCutter_Irvani() : CDV_VrimTableCutter(FamilyTable()) {}
