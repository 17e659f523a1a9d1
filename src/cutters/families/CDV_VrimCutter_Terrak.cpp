#include "cutters/families/CDV_VrimCutter_Terrak.h"

#include "cutters/models/CDV_VrimCutterSettings_BlackCat.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToPazzles.h"

namespace {

TDV_VrimFamilyRow TerrakLineRow(int32_t code, const char* name, const char* key, const char* device, int logo,
                                int64_t forceMax)
{
    TDV_VrimFamilyRow r;
    r.m_nCode = code;
    r.m_pszDisplayName = name;
    r.m_pszKey = key;
    r.m_pszDevice = device;
    r.m_nOriginCorner = 3;
    r.m_nMatLogo = logo;
    r.m_SpeedRange = TDV_VrimValueRange{1, 19};
    r.m_ForceRange = TDV_VrimValueRange{1, forceMax};
    r.m_pszSpeedUnit = "mm/s";
    return r;
}

const TDV_VrimFamilyRow& TerrakRow()
{
    static const TDV_VrimFamilyRow row = [] {
        TDV_VrimFamilyRow r = TerrakLineRow(49, "Terrak", "terrak", "CDV_VrimDeviceTerrak", 30, 255);
        r.m_vecRecords = {{"TerrakRx", VrimMakeSettings<CDV_VrimCutterSettings_Terrak>},
                          {"TerrakRxPro", VrimMakeSettings<CDV_VrimCutterSettings_TerrakPro>},
                          {"TerrakVx", VrimMakeSettings<CDV_VrimCutterSettings_Terrak>}};
        r.m_vecRegistration = {0, 1, 2};
        return r;
    }();
    return row;
}

const TDV_VrimFamilyRow& TessunRow()
{
    static const TDV_VrimFamilyRow row = [] {
        TDV_VrimFamilyRow r = TerrakLineRow(67, "TESSUN", "terrak_tessun", "CDV_VrimDeviceTessun", 55, 160);
        r.m_vecRecords = {{"Tessun", VrimMakeSettings<CDV_VrimCutterSettings_TessunAutoMark>},
                          {"TessunManual", VrimMakeSettings<CDV_VrimCutterSettings_TessunManual>}};
        r.m_vecRegistration = {0, 1};
        return r;
    }();
    return row;
}

}  // namespace

CDV_VrimCutter_Terrak::CDV_VrimCutter_Terrak()
    : CDV_VrimTerrakLineCutter(TerrakRow(), {"R12/24/48", "R12/24/48 Pro", "V24/48"})
{
}

CDV_VrimCutter_TerrakTessun::CDV_VrimCutter_TerrakTessun()
    : CDV_VrimTerrakLineCutter(TessunRow(), {"TESSUN (AutoMark)", "TESSUN (Manual)"}, true)
{
}
