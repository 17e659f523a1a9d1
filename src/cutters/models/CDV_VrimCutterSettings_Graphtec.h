// The settings record of every Graphtec model (and the unregistered fallback of the family).
//
// Graphtec machines speak GPGL at 254 units per inch by default; the user may switch them to
// HP-GL and to a finer step size in the settings dialog, whose command-language and step-size
// lists this record fills, shows and reads. The step size is also kept under the older
// preference key "<prefix>_stepsize".
#pragma once

#include "cutters/CDV_VrimModelSettings.h"

class CDV_VrimCutterSettings_Graphtec : public TDV_VrimModelSettings<CDV_VrimCutterSettings>
{
public:
    CDV_VrimCutterSettings_Graphtec(CDV_VrimCutter* cutter, const char* modelName);

    // "GPGL", "HPGL"; entry 1 shows cmd_lang 1, entry 0 anything else; reading entry 0 sets
    // cmd_lang 3 and entry 1 cmd_lang 1, any other selection keeps it.
    void FillCommandLanguageList(CDV_ControlDropList* list) override;
    void ShowCommandLanguage(CDV_ControlDropList* list) override;
    void ReadCommandLanguage(CDV_ControlDropList* list) override;
    // The four step sizes 254, 508, 1016 and 2032 per inch; another uid shows entry 0.
    void FillStepSizeList(CDV_ControlDropList* list) override;
    void ShowStepSize(CDV_ControlDropList* list) override;
    void ReadStepSize(CDV_ControlDropList* list) override;

    bool LoadPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
};
