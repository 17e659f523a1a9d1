// The settings class of the MoMo MM cutters: a two-tool record (tool 1 uses mirrors of the
// record's preset managers) that reads SkyCut-style marks with its sensor and keeps the cylinder
// mode, the motor switch and the zero-offset calibration as extra attributes of its settings
// element.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/models/CDV_VrimTwoToolSettings.h"
#include "cutters/models/CDV_VrimZeroOffsetValues.h"

class CDV_VrimCutterSettings_MoMo : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>
{
public:
    CDV_VrimCutterSettings_MoMo(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_MoMo() override;

    void SetDefaults(uint64_t flags) override;
    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
    bool WriteSettingsAttributes(CDV_XmlWriter& writer) override;
    bool ReadSettingsAttributes(const CDV_XmlAttributeList& attributes) override;

    bool m_bCylinderMode = false;  // cylinder_mode
    TDV_VrimZeroOffsetValues m_ZeroOffset;
};
