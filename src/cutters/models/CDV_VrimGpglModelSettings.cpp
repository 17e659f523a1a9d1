#include "cutters/models/CDV_VrimGpglModelSettings.h"

#include <iterator>

#include "cutters/CDV_VrimDevicePort.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDV_ControlDropList.h"

namespace {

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

}  // namespace

CDV_VrimGpglModelSettings::CDV_VrimGpglModelSettings(CDV_VrimCutter* cutter, const char* modelName,
                                                     const CDV_VrimModelTable& table)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings>(cutter, modelName, table)
{
}

void CDV_VrimGpglModelSettings::FillCommandLanguageList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("GPGL");
    list->AddString("HPGL");
}

void CDV_VrimGpglModelSettings::ShowCommandLanguage(CDV_ControlDropList* list)
{
    if (list)
        list->SetCurSel(m_nCommandLanguage == kLanguageHpgl ? 1 : 0);
}

void CDV_VrimGpglModelSettings::ReadCommandLanguage(CDV_ControlDropList* list)
{
    if (!list)
        return;
    const int64_t selected = list->GetCurSel();
    if (selected == 0)
        m_nCommandLanguage = kLanguageGpgl;
    else if (selected == 1)
        m_nCommandLanguage = kLanguageHpgl;
}

void CDV_VrimGpglModelSettings::FillStepSizeList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    for (const StepSize& step : kStepSizes)
        list->AddString(step.text);
}

void CDV_VrimGpglModelSettings::ShowStepSize(CDV_ControlDropList* list)
{
    if (!list)
        return;
    int64_t entry = 0;
    for (size_t i = 1; i < std::size(kStepSizes); ++i)
        if (kStepSizes[i].units == m_nUnitsPerInchDefault)
            entry = static_cast<int64_t>(i);
    list->SetCurSel(entry);
}

void CDV_VrimGpglModelSettings::ReadStepSize(CDV_ControlDropList* list)
{
    if (!list)
        return;
    const int64_t selected = list->GetCurSel();
    if (selected >= 0 && selected < static_cast<int64_t>(std::size(kStepSizes)))
        SetUnitsPerInch(kStepSizes[static_cast<size_t>(selected)].units);
}

bool CDV_VrimGpglModelSettings::LoadPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    const bool read = TDV_VrimModelSettings<CDV_VrimCutterSettings>::LoadPrefs(prefs, prefix);
    LoadModelPrefs(prefs, prefix);
    return read;
}

void CDV_VrimGpglModelSettings::LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    // SetUnitsPerInch refuses a value below 1: every conversion divides by it.
    int64_t units = 0;
    if (prefs.GetLong(MakePrefsKey(prefix, "_stepsize").c_str(), units))
        SetUnitsPerInch(units);
}

void CDV_VrimGpglModelSettings::SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    prefs.SetLong(MakePrefsKey(prefix, "_stepsize").c_str(), m_nUnitsPerInchDefault);
}
