// The settings class of the Craftwell eCraft: a record on the plain settings record (no HP-GL), at
// 96 units per inch, without registration marks.
//
// The eCraft record also keeps the paper mode, the cut/draw mode and the firmware generation,
// stored only under the older preference keys "<prefix>_ecraft_papermode", "_ecraft_cutdraw"
// and "_ecraft_firmware".
#pragma once

#include "cutters/models/CDV_VrimModelRows.h"

class CDV_VrimCutterSettings_Craftwell : public TDV_VrimListedModel<CDV_VrimCutterSettings>
{
public:
    CDV_VrimCutterSettings_Craftwell(CDV_VrimCutter* cutter, const char* modelName);

    // Tray with 0x1000 (firmware generation 1 too), cut/draw mode normal with 0x400.
    void SetDefaults(uint64_t flags) override;

    bool LoadPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;
    void SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix) override;

    int32_t m_nPaperMode = 0;       // 0 tray, 1 roll
    int32_t m_nCutDrawMode = 0;     // 0 normal, 1 cut all, 2 draw all
    int32_t m_nFirmwareGeneration = 0;  // 0 first, 1 second
};
