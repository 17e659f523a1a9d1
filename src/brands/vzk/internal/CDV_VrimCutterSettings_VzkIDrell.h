// The record of the Vzk i-Drell: an HP-GL record beside the brand record, not derived from it,
// with the brand's lists on the two-level quality scale (its labels carry the unit), one sensor
// mark set of its own, the USB and AirPrint connections and no pen preset.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimVzkToolLists.h"

class CDV_VrimRegMarksBase;

class CDV_VrimCutterSettings_VzkIDrell : public TDV_VrimVzkToolLists<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_VzkIDrell(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_VzkIDrell() override;

    void SetDefaults(uint64_t flags) override;
    int64_t GetRegMarkMode() override { return 2; }
    CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks.get(); }
    // "TO0.000;" for a draw tool, the blade-offset command otherwise.
    void GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) override;
    void CreateDefaultBladePresets() override;
    void CreateDefaultMaterialPresets() override;

protected:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;
};
