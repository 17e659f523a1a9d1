#include "cutters/models/CDV_VrimCutterSettings_Ssk.h"

#include <iterator>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimDevicePort.h"
#include "cutters/models/CDV_VrimModelRows.h"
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
        TDV_VrimModelConstants constants;
        constants.features = 0x200015;
        constants.words1 = 0x60f317b;
        constants.words2 = 0x240;
        constants.kind = 512;
        constants.prssc = true;
        constants.cutSpeed = constants.cutForce = constants.penSpeed = constants.penForce = 10;
        constants.bladeOffset = constants.overcut = 0;
        // GPGL at 508 units per inch, no blade compensation; the line configuration is left alone.
        TDV_VrimHpglDefaults defaults;
        defaults.units = 508;
        defaults.cbw = defaults.cma = 0;
        defaults.softwareSpeed = 1;
        defaults.commandLanguage = kLanguageGpgl;
        defaults.kinds = kVrimConnUsb | kVrimConnSerial;
        defaults.ports = TDV_VrimPortSet::Six;
        defaults.baud = defaults.parity = defaults.format = defaults.flow = -1;
        CDV_VrimModelTable t = VrimMakeTable(constants, VrimHpglDefaultRows(defaults), "CDV_VrimRegMarks_Graphtec", 2);
        t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bShowBladeValues, false));
        t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bListUserBladePresets, false));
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
