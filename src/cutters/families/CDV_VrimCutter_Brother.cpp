#include "cutters/families/CDV_VrimCutter_Brother.h"

#include "cutters/models/CDV_VrimCutterSettings_Craftwell.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "ui/CDV_ControlDropList.h"

namespace {

const TDV_VrimFamilyRow& BrotherRow()
{
    static const TDV_VrimFamilyRow row = [] {
        TDV_VrimFamilyRow r;
        r.m_nCode = 19;
        r.m_pszDisplayName = "Brother";
        r.m_pszKey = "brother";
        r.m_pszDevice = "CDV_VrimDeviceBrother";
        r.m_nOriginCorner = 0;
        r.m_nMatLogo = 12;
        r.m_SpeedRange = TDV_VrimValueRange{0, 200};
        r.m_ForceRange = TDV_VrimValueRange{1, 255};
        r.m_vecRecords = {{"Brother", VrimMakeSettings<CDV_VrimCutterSettings_Brother>}};
        r.m_vecRegistration = {0};
        return r;
    }();
    return row;
}

const TDV_VrimFamilyRow& CraftwellRow()
{
    static const TDV_VrimFamilyRow row = [] {
        TDV_VrimFamilyRow r;
        r.m_nCode = 33;
        r.m_pszDisplayName = "Craftwell";
        r.m_pszShownName = "Craftwell eCraft";
        r.m_pszKey = "craftwell";
        r.m_pszDevice = "CDV_VrimDeviceEcraft";
        r.m_nOriginCorner = 1;
        r.m_nMatLogo = 26;
        r.m_vecRecords = {{"CraftwellEcraft", VrimMakeSettings<CDV_VrimCutterSettings_Craftwell>}};
        r.m_vecRegistration = {0};
        return r;
    }();
    return row;
}

void FillOneEntry(CDV_ControlDropList* list, const char* entry)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString(entry, false);
}

}  // namespace

CDV_VrimCutter_Brother::CDV_VrimCutter_Brother() : CDV_VrimTableCutter(BrotherRow()) {}

void CDV_VrimCutter_Brother::FillModelDropList(CDV_ControlDropList* list) { FillOneEntry(list, "ScanNCut"); }

void CDV_VrimCutter_Brother::FlipOrigin(double& x, double& y)
{
    const CDV_VrimPageRotation& page = GetPageRotation();
    if (page.m_nRotation != 0)
        return;
    const double oldX = x;
    x = GetUnitsX() * page.m_dHeight - y;
    y = oldX;
}

CDV_VrimCutter_Craftwell::CDV_VrimCutter_Craftwell() : CDV_VrimTableCutter(CraftwellRow()) {}

void CDV_VrimCutter_Craftwell::FillModelDropList(CDV_ControlDropList* list) { FillOneEntry(list, "eCraft"); }

double CDV_VrimCutter_Craftwell::DeviceToDesignX(double x) { return -x / GetUnitsX() * kVrimDesignUnitsPerInch; }

double CDV_VrimCutter_Craftwell::DesignToDeviceX(double x) { return -(x / kVrimDesignUnitsPerInch) * GetUnitsX(); }

void CDV_VrimCutter_Craftwell::FlipOrigin(double& x, double& y)
{
    const CDV_VrimPageRotation& page = GetPageRotation();
    if (page.m_nRotation == 0)
        return;
    const double oldX = x;
    x = y - GetUnitsY() * page.m_dHeight;
    y = -oldX;
}
