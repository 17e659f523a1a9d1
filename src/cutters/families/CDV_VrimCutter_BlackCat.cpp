#include "cutters/families/CDV_VrimCutter_BlackCat.h"

#include <algorithm>

#include "cutters/models/CDV_VrimCutterSettings_BlackCat.h"

namespace {

const TDV_VrimFamilyRow& BlackCatRow()
{
    static const TDV_VrimFamilyRow row = [] {
        using Cat = CDV_VrimCutterSettings_BlackCat;
        TDV_VrimFamilyRow r;
        r.m_nCode = 14;
        r.m_pszDisplayName = "Black Cat";
        r.m_pszShownName = "Black Cat Cougar/Lynx";
        r.m_pszKey = "blackcat";
        r.m_pszDevice = "CDV_VrimDeviceBlackCatHpgl";
        r.m_nOriginCorner = 3;
        r.m_nMatLogo = 9;
        r.m_pszSpeedUnit = "mm/s";
        r.m_vecRecords = {{"BlackCat_Cougar", VrimMakeSettings<Cat>},
                          {"BlackCat_Lynx", VrimMakeSettings<Cat>},
                          {"BlackCat_CougarPlus", VrimMakeSettings<Cat>},
                          {"BlackCat_CougarPro", VrimMakeSettings<CDV_VrimCutterSettings_BlackCatPro>}};
        r.m_vecRegistration = {0, 1, 2, 3};
        return r;
    }();
    return row;
}

}  // namespace

CDV_VrimCutter_BlackCat::CDV_VrimCutter_BlackCat()
    : CDV_VrimNamedModelsCutter(BlackCatRow(), {"Cougar", "Lynx", "Cougar Plus", "Cougar Pro"})
{
}

void CDV_VrimCutter_BlackCat::GetSpeedRange(int64_t& min, int64_t& max)
{
    switch (m_nSubModelIndex) {
    case 1:
        min = 1;
        max = 12;
        return;
    case 2:
    case 3:
        min = 0;
        max = 167;
        return;
    default:
        min = 0;
        max = 127;
    }
}

void CDV_VrimCutter_BlackCat::GetForceRange(int64_t& min, int64_t& max)
{
    min = 1;
    max = IsLynx() ? 159 : 255;
}

int64_t CDV_VrimCutter_BlackCat::SpeedToDevice(int64_t value)
{
    if (IsLynx())
        return value >= 1 && value <= 12 ? 50 * value : 200;
    return value <= 9 ? value + 1 : 5 * value - 35;
}

int64_t CDV_VrimCutter_BlackCat::SpeedFromDevice(int64_t value)
{
    if (IsLynx())
        return std::max<int64_t>(value / 50, 1);
    return value <= 10 ? value - 1 : (value - 10) / 5 + 9;
}
