// What the records of the GPGL machines whose language and step size the user chooses share (the
// Graphtec and SSK records): the settings dialog's command-language list ("GPGL", "HPGL") and
// step-size list (254, 508, 1016 and 2032 units per inch), and the older preference key
// "<prefix>_stepsize" that keeps the step size.
#pragma once

#include "cutters/CDV_VrimModelSettings.h"

class CDV_VrimGpglModelSettings : public TDV_VrimModelSettings<CDV_VrimCutterSettings>
{
public:
    CDV_VrimGpglModelSettings(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table)
        : TDV_VrimModelSettings<CDV_VrimCutterSettings>(cutter, modelName, table)
    {
    }

    // Entry 1 shows cmd_lang 1, entry 0 anything else; reading entry 0 sets cmd_lang 3 and
    // entry 1 cmd_lang 1, any other selection keeps it.
    void FillCommandLanguageList(CDV_ControlDropList* list) override;
    void ShowCommandLanguage(CDV_ControlDropList* list) override;
    void ReadCommandLanguage(CDV_ControlDropList* list) override;
    // Another uid than the four shows entry 0; reading an entry sets uid, uix and uiy.
    void FillStepSizeList(CDV_ControlDropList* list) override;
    void ShowStepSize(CDV_ControlDropList* list) override;
    void ReadStepSize(CDV_ControlDropList* list) override;

    // The base's keys, then the step size into uid, uix and uiy (a value below 1 is refused).
    bool LoadPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
};
