#include "cutters/models/CDV_VrimCutterSettings_Graphtec.h"

#include <string>

#include "cutters/models/CDV_VrimModelRows.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDV_ControlDropList.h"

namespace {

using S = CDV_VrimCutterSettings;

constexpr int64_t kStepSizes[] = {254, 508, 1016, 2032};
constexpr const char* kStepSizeTexts[] = {"254 (0.10 mm)", "508 (0.05 mm)", "1016 (0.025 mm)", "2032 (0.010 mm)"};

const CDV_VrimModelTable& GraphtecTable()
{
    static const CDV_VrimModelTable table = [] {
        TDV_VrimModelConstants c;
        c.features = 0x200015, c.words1 = 0x160f317b, c.words2 = 0x200, c.kind = 8, c.prssc = true;
        c.cutSpeed = 10, c.cutForce = 10, c.penSpeed = 10, c.penForce = 10, c.bladeOffset = 0, c.overcut = 0;
        TDV_VrimHpglDefaults d;
        d.units = 254, d.cbw = 0, d.cma = 0;
        d.commandLanguage = 3;
        d.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter;
        d.ports = TDV_VrimPortSet::SixAndTcp;
        // The line keeps its base values but for the TCP port.
        d.baud = d.parity = d.flow = d.format = -1;
        d.tcp = 9100;
        CDV_VrimModelTable t = VrimMakeTable(c, VrimHpglDefaultRows(d), "CDV_VrimRegMarks_Graphtec", 2);
        t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bShowBladeValues, false));
        t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bListUserBladePresets, false));
        t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bNoFc18, true));
        return t;
    }();
    return table;
}

std::string StepSizeKey(const char* prefix) { return std::string(prefix ? prefix : "") + "_stepsize"; }

}  // namespace

CDV_VrimCutterSettings_Graphtec::CDV_VrimCutterSettings_Graphtec(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings>(cutter, modelName, GraphtecTable())
{
    // The record gives itself its own defaults at once; registration repeats them.
    SetDefaults(0xfffff);
}

void CDV_VrimCutterSettings_Graphtec::FillCommandLanguageList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("GPGL");
    list->AddString("HPGL");
}

void CDV_VrimCutterSettings_Graphtec::ShowCommandLanguage(CDV_ControlDropList* list)
{
    if (list)
        list->SetCurSel(m_nCommandLanguage == 1 ? 1 : 0);
}

void CDV_VrimCutterSettings_Graphtec::ReadCommandLanguage(CDV_ControlDropList* list)
{
    if (!list)
        return;
    const int64_t selected = list->GetCurSel();
    if (selected == 0)
        m_nCommandLanguage = 3;
    else if (selected == 1)
        m_nCommandLanguage = 1;
}

void CDV_VrimCutterSettings_Graphtec::FillStepSizeList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    for (const char* text : kStepSizeTexts)
        list->AddString(text);
}

void CDV_VrimCutterSettings_Graphtec::ShowStepSize(CDV_ControlDropList* list)
{
    if (!list)
        return;
    int64_t entry = 0;
    for (int64_t i = 1; i < 4; ++i)
        if (m_nUnitsPerInchDefault == kStepSizes[i])
            entry = i;
    list->SetCurSel(entry);
}

void CDV_VrimCutterSettings_Graphtec::ReadStepSize(CDV_ControlDropList* list)
{
    if (!list)
        return;
    const int64_t selected = list->GetCurSel();
    if (selected >= 0 && selected < 4)
        SetUnitsPerInch(kStepSizes[selected]);
}

bool CDV_VrimCutterSettings_Graphtec::LoadPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    const bool loaded = TDV_VrimModelSettings<CDV_VrimCutterSettings>::LoadPrefs(prefs, prefix);
    LoadModelPrefs(prefs, prefix);
    return loaded;
}

void CDV_VrimCutterSettings_Graphtec::LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    // A stored value below 1 is refused (every conversion divides by it).
    int64_t step = 0;
    if (prefs.GetLong(StepSizeKey(prefix).c_str(), step))
        SetUnitsPerInch(step);
}

void CDV_VrimCutterSettings_Graphtec::SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    prefs.SetLong(StepSizeKey(prefix).c_str(), m_nUnitsPerInchDefault);
}
