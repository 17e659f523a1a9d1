#include "cutters/families/CDV_VrimCutter_Copam.h"

#include "cutters/models/CDV_VrimCutterSettings_Bridge.h"

namespace {

const TDV_VrimFamilyRow& CopamRow()
{
    static const TDV_VrimFamilyRow row = [] {
        TDV_VrimFamilyRow r;
        r.m_nCode = 21;
        r.m_pszDisplayName = "Copam";
        r.m_pszKey = "copam";
        r.m_pszDevice = "CDV_VrimDeviceCopam";
        r.m_nOriginCorner = 3;
        r.m_nMatLogo = 102;
        r.m_vecRecords = {{"Copam", VrimMakeSettings<CDV_VrimCutterSettings_Copam>},
                          {"CP", VrimMakeSettings<CDV_VrimCutterSettings_CopamCP>}};
        r.m_vecRegistration = {0, 1};
        return r;
    }();
    return row;
}

}  // namespace

CDV_VrimCutter_Copam::CDV_VrimCutter_Copam() : CDV_VrimTableCutter(CopamRow()) {}

void CDV_VrimCutter_Copam::TransformToDevice(double x, double y, double& dx, double& dy)
{
    VrimFourPointTransformToDevice(*this, m_FourPoint, x, y, dx, dy);
}
