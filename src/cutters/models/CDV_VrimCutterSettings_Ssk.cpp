#include "cutters/models/CDV_VrimCutterSettings_Ssk.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimDevicePort.h"

namespace {

using S = CDV_VrimCutterSettings;

constexpr int32_t kLanguageGpgl = 3;

const CDV_VrimModelTable& SskTable()
{
    static const CDV_VrimModelTable table = [] {
        CDV_VrimModelTable t;
        t.m_vecConstructor = {
            VrimDefault<bool>(0, &S::m_bShowBladeValues, false),
            VrimDefault<bool>(0, &S::m_bListUserBladePresets, false),
            VrimOrBits(&S::m_nDialogFeatures, 0x200015),
            VrimDefault<bool>(0, &S::m_bCustomScorePressure, true),
            VrimOrBits(&S::m_nCapabilities, 0x60f317b),
            VrimOrBits(&S::m_nCapabilitiesEx, 0x240),
            VrimDefault<uint64_t>(0, &S::m_nModelFlags, 512),
            VrimDefault<int64_t>(0, &S::m_nDefaultCutSpeed, 10),
            VrimDefault<int64_t>(0, &S::m_nDefaultCutForce, 10),
            VrimDefault<int64_t>(0, &S::m_nDefaultPenSpeed, 10),
            VrimDefault<int64_t>(0, &S::m_nDefaultPenForce, 10),
            VrimDefault<int64_t>(0, &S::m_nDefaultBladeOffset, 0),
            VrimDefault<int64_t>(0, &S::m_nDefaultOvercut, 0),
        };
        t.m_vecDefaults = {
            VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetX, 0),
            VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetY, 0),
            VrimDefault<uint64_t>(0, &S::m_nConnectionKinds, kVrimConnUsb | kVrimConnSerial),
            VrimDefault<int32_t>(0, &S::m_nLastConnection, kVrimLastUsb),
            VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetX, 0),
            VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetY, 0),
            VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchDefault, 508),
            VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchX, 508),
            VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchY, 508),
            VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetX, 0),
            VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetY, 0),
            VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompWidth, 0),
            VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompMinAngle, 0),
            VrimDefault<bool>(kVrimDefaultsJob, &S::m_bUseSoftwareSpeed, true),
            VrimDefault<int32_t>(kVrimDefaultsCutMode, &S::m_nCutMode, 0),
            VrimDefault<int32_t>(kVrimDefaultsCommandLanguage, &S::m_nCommandLanguage, kLanguageGpgl),
            VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotUsb, kVrimPortUsb),
            VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotSerial, kVrimPortSerial),
            VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotParallel, kVrimPortParallel),
            VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotPrinter, kVrimPortPrinter),
            VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotBluetooth, kVrimPortBluetooth),
            VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotLocalNet, kVrimPortLocalNet),
        };
        t.m_nRegMarkMode = 2;
        t.m_pszMarkClass = "CDV_VrimRegMarks_Graphtec";
        return t;
    }();
    return table;
}

}  // namespace

CDV_VrimCutterSettings_Ssk::CDV_VrimCutterSettings_Ssk(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimGpglModelSettings(cutter, modelName, SskTable())
{
    // The model's own defaults are in force from here on.
    SetDefaults(kVrimAllDefaults);
}
