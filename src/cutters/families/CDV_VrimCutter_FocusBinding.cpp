#include "cutters/families/CDV_VrimCutter_FocusBinding.h"

#include "cutters/models/CDV_VrimCutterSettings_FlyCut.h"

namespace {

const TDV_VrimFamilyRow& FocusBindingRow()
{
    static const TDV_VrimFamilyRow row = [] {
        TDV_VrimFamilyRow r;
        r.m_nCode = 36;
        r.m_pszDisplayName = "Focusbinding";
        r.m_pszKey = "focusbinding";
        r.m_pszDevice = "CDV_VrimDeviceFocusBinding";
        r.m_nOriginCorner = 3;
        r.m_nMatLogo = 29;
        r.m_SpeedRange = TDV_VrimValueRange{0, 200};
        r.m_ForceRange = TDV_VrimValueRange{1, 255};
        // The one record answers every index.
        r.m_vecRecords = {{"FocusBindingFpt", VrimMakeSettings<CDV_VrimCutterSettings_FocusBindingFpt>}};
        r.m_vecRegistration = {0};
        return r;
    }();
    return row;
}

}  // namespace

CDV_VrimCutter_FocusBinding::CDV_VrimCutter_FocusBinding()
    : CDV_VrimNamedModelsCutter(FocusBindingRow(), {"FPT-330", "FPT-630", "FPT-1200"}, true)
{
}
