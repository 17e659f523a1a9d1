#include "cutters/families/CDV_VrimCutter_ArtSign.h"

#include "cutters/models/CDV_VrimCutterSettings_ArtSign.h"

namespace {

const TDV_VrimFamilyTable& FamilyTable()
{
    static const TDV_VrimFamilyTable table = [] {
        TDV_VrimFamilyTable r;
        r.m_Row = {9, "ArtSign", nullptr, "artsign", "CDV_VrimDeviceArtSign", 4, 3, 1, 10, 1, 10};
        r.m_vecRecords = {{"AS", VrimMakeSettings<CDV_VrimCutterSettings_ArtSign>}};
        r.m_vecRegistration = {0};
        return r;
    }();
    return table;
}

}  // namespace

CDV_VrimCutter_ArtSign::CDV_VrimCutter_ArtSign() : CDV_VrimTableCutter(FamilyTable()) {}
