#include "cutters/models/CDV_VrimCutterSettings_Ssk.h"

#include <iterator>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimDevicePort.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDV_ControlDropList.h"

namespace {

using S = CDV_VrimCutterSettings;

constexpr int32_t kLanguageHpgl = 1;
constexpr int32_t kLanguageGpgl = 3;

// The step sizes offered, in units per inch, with their texts.
struct StepSize
{
    int64_t units;
    const char* text;
};
constexpr StepSize kStepSizes[] = {
    {254, "254 (0.10 mm)"},
    {508, "508 (0.05 mm)"},
    {1016, "1016 (0.025 mm)"},
    {2032, "2032 (0.010 mm)"},
};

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
    : TDV_VrimModelSettings<CDV_VrimCutterSettings>(cutter, modelName, SskTable())
{
    // The model's own defaults are in force from here on.
    SetDefaults(kVrimAllDefaults);
}

bool CDV_VrimCutterSettings_Ssk::LoadPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    const bool read = TDV_VrimModelSettings<CDV_VrimCutterSettings>::LoadPrefs(prefs, prefix);
    LoadModelPrefs(prefs, prefix);
    return read;
}

void CDV_VrimCutterSettings_Ssk::SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    prefs.SetLong(MakePrefsKey(prefix, "_stepsize").c_str(), m_nUnitsPerInchDefault);
}

void CDV_VrimCutterSettings_Ssk::LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    int64_t units = 0;
    if (prefs.GetLong(MakePrefsKey(prefix, "_stepsize").c_str(), units))
        SetUnitsPerInch(units);
}

void CDV_VrimCutterSettings_Ssk::FillCommandLanguageList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("GPGL");
    list->AddString("HPGL");
}

void CDV_VrimCutterSettings_Ssk::ShowCommandLanguage(CDV_ControlDropList* list)
{
    if (list)
        list->SetCurSel(m_nCommandLanguage == kLanguageHpgl ? 1 : 0);
}

void CDV_VrimCutterSettings_Ssk::ReadCommandLanguage(CDV_ControlDropList* list)
{
    if (!list)
        return;
    const int64_t selected = list->GetCurSel();
    if (selected == 0)
        m_nCommandLanguage = kLanguageGpgl;
    else if (selected == 1)
        m_nCommandLanguage = kLanguageHpgl;
}

void CDV_VrimCutterSettings_Ssk::FillStepSizeList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    for (const StepSize& step : kStepSizes)
        list->AddString(step.text);
}

void CDV_VrimCutterSettings_Ssk::ShowStepSize(CDV_ControlDropList* list)
{
    if (!list)
        return;
    int64_t entry = 0;
    for (size_t i = 1; i < std::size(kStepSizes); ++i)
        if (kStepSizes[i].units == m_nUnitsPerInchDefault)
            entry = static_cast<int64_t>(i);
    list->SetCurSel(entry);
}

void CDV_VrimCutterSettings_Ssk::ReadStepSize(CDV_ControlDropList* list)
{
    if (!list)
        return;
    const int64_t selected = list->GetCurSel();
    if (selected >= 0 && selected < static_cast<int64_t>(std::size(kStepSizes)))
        SetUnitsPerInch(kStepSizes[static_cast<size_t>(selected)].units);
}
