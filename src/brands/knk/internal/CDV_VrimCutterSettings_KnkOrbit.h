// The settings class of the KNK Zing Orbit: an HP-GL record that reads its marks with the
// machine's sensor and keeps the orbit mode with its diameter, the motor switch and the
// zero-offset calibration as extra attributes of its settings element.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/models/CDV_VrimZeroOffsetValues.h"

class CDV_VrimCutterSettings_KnkOrbit : public CDV_VrimCutterSettings_HpglRecord
{
public:
    // Orbit modes, stored as "n", "e" and "c".
    enum : int32_t
    {
        kOrbitNone = 0,
        kOrbitE = 1,
        kOrbitC = 2,
    };

    CDV_VrimCutterSettings_KnkOrbit(CDV_VrimCutter* cutter, const char* modelName);

    void SetDefaults(uint64_t flags) override;
    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
    bool WriteSettingsAttributes(CDV_XmlWriter& writer) override;
    bool ReadSettingsAttributes(const CDV_XmlAttributeList& attributes) override;

    int32_t m_nOrbitMode = kOrbitNone;  // orbit_mode
    double m_dDiameter = 1.0;           // diameter
    TDV_VrimZeroOffsetValues m_ZeroOffset;
};
