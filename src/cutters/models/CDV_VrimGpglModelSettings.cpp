#include "cutters/internal/models/CDV_VrimGpglModelSettings.h"

#include <string>

#include "foundation/CDV_PrefsManager.h"
#include "ui/CDV_ControlDropList.h"

namespace {

constexpr int32_t kLanguageHpgl = 1;
constexpr int32_t kLanguageGpgl = 3;

constexpr int64_t kStepSizes[] = {254, 508, 1016, 2032};
constexpr const char* kStepSizeTexts[] = {"254 (0.10 mm)", "508 (0.05 mm)", "1016 (0.025 mm)", "2032 (0.010 mm)"};

std::string StepSizeKey(const char* prefix) { return std::string(prefix ? prefix : "") + "_stepsize"; }

}  // namespace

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
    for (const char* text : kStepSizeTexts)
        list->AddString(text);
}

void CDV_VrimGpglModelSettings::ShowStepSize(CDV_ControlDropList* list)
{
    if (!list)
        return;
    int64_t entry = 0;
    for (int64_t i = 1; i < 4; ++i)
        if (m_nUnitsPerInchDefault == kStepSizes[i])
            entry = i;
    list->SetCurSel(entry);
}

void CDV_VrimGpglModelSettings::ReadStepSize(CDV_ControlDropList* list)
{
    if (!list)
        return;
    const int64_t selected = list->GetCurSel();
    if (selected >= 0 && selected < 4)
        SetUnitsPerInch(kStepSizes[selected]);
}

bool CDV_VrimGpglModelSettings::LoadPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    const bool loaded = TDV_VrimModelSettings<CDV_VrimCutterSettings>::LoadPrefs(prefs, prefix);
    LoadModelPrefs(prefs, prefix);
    return loaded;
}

void CDV_VrimGpglModelSettings::LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    int64_t step = 0;
    if (prefs.GetLong(StepSizeKey(prefix).c_str(), step))
        SetUnitsPerInch(step);
}

void CDV_VrimGpglModelSettings::SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    prefs.SetLong(StepSizeKey(prefix).c_str(), m_nUnitsPerInchDefault);
}
