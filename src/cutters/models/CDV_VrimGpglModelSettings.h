// The settings records of the GPGL machines (the Graphtec models and the SSK Designtech): the
// settings dialog offers them the command language ("GPGL" or "HPGL") and the step size (254,
// 508, 1016 or 2032 units per inch), and the step size is also kept under the older per-key
// preference "<prefix>_stepsize".
#pragma once

#include "cutters/CDV_VrimModelSettings.h"

class CDV_VrimGpglModelSettings : public TDV_VrimModelSettings<CDV_VrimCutterSettings>
{
public:
    CDV_VrimGpglModelSettings(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table);

    // "GPGL", "HPGL"; entry 1 shows cmd_lang 1, entry 0 anything else; reading entry 0 sets
    // cmd_lang 3 and entry 1 cmd_lang 1, any other selection keeps it.
    void FillCommandLanguageList(CDV_ControlDropList* list) override;
    void ShowCommandLanguage(CDV_ControlDropList* list) override;
    void ReadCommandLanguage(CDV_ControlDropList* list) override;
    // The four step sizes; a uid outside them shows entry 0; reading an entry sets uid, uix and
    // uiy, any other selection keeps them.
    void FillStepSizeList(CDV_ControlDropList* list) override;
    void ShowStepSize(CDV_ControlDropList* list) override;
    void ReadStepSize(CDV_ControlDropList* list) override;

    // The base's keys, then the step size (a stored value below 1 is refused).
    bool LoadPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
};
