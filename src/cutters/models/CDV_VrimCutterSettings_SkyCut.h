// The settings classes of the SkyCut line: the brand base `CDV_VrimCutterSettings_SkyCut` and
// the models built on it (SkyCut, Zephmark, Siser, ArcSign, MUSE, UKCutter and YOW! machines).
// The records keep a second material and blade preset manager for a second tool whatever their
// tool count, own a plain and a four-circle mark set (the A3 models two more), read the marks with
// their sensor and carry the machines' cylinder, motor and camera-offset values as extra
// attributes of their settings element.
#pragma once

#include <memory>

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimTwoToolSettings.h"
#include "cutters/models/CDV_VrimZeroOffsetValues.h"

class CDV_VrimCutterSettings_SkyCut : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_SkyCut(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_SkyCut() override;

    void SetDefaults(uint64_t flags) override;
    int64_t GetRegMarkMode() override { return 2; }
    // The four-circle set for the layout 15, else the plain set.
    CDV_VrimRegMarksBase* GetRegMarks() override;
    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
    bool WriteSettingsAttributes(CDV_XmlWriter& writer) override;
    bool ReadSettingsAttributes(const CDV_XmlAttributeList& attributes) override;

    CDV_VrimRegMarksBase* GetPlainMarks() const { return m_pMarks.get(); }
    CDV_VrimRegMarksBase* GetCircleMarks() const { return m_pCircleMarks.get(); }

    bool m_bCylinderMode = false;  // cylinder_mode
    // The motor switch and the camera's zero offset, calibrated and working.
    TDV_VrimZeroOffsetValues m_ZeroOffset;

protected:
    // The preset defaults of the models built on the base ("Cut" and "Pen" 4, 80).
    void SetModelPresetDefaults();

    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;
    std::unique_ptr<CDV_VrimRegMarksBase> m_pCircleMarks;
};

#define VRIM_SKYCUT_CLASS(Name)                                                                      \
    class Name : public CDV_VrimCutterSettings_SkyCut                                                \
    {                                                                                                \
    public:                                                                                          \
        Name(CDV_VrimCutter* cutter, const char* modelName);                                         \
    };

VRIM_SKYCUT_CLASS(CDV_VrimCutterSettings_SkyCutC)
VRIM_SKYCUT_CLASS(CDV_VrimCutterSettings_SkyCutD)
VRIM_SKYCUT_CLASS(CDV_VrimCutterSettings_SkyCutEV)
VRIM_SKYCUT_CLASS(CDV_VrimCutterSettings_SkyCutF)
VRIM_SKYCUT_CLASS(CDV_VrimCutterSettings_SkyCutJD)
VRIM_SKYCUT_CLASS(CDV_VrimCutterSettings_SkyCutV)
VRIM_SKYCUT_CLASS(CDV_VrimCutterSettings_SkyCutVH)
VRIM_SKYCUT_CLASS(CDV_VrimCutterSettings_SkyCutSolo)

#undef VRIM_SKYCUT_CLASS

// The MUSE ARTisan cuts without marks.
class CDV_VrimCutterSettings_SkyCutArtisan : public CDV_VrimCutterSettings_SkyCut
{
public:
    CDV_VrimCutterSettings_SkyCutArtisan(CDV_VrimCutter* cutter, const char* modelName);
    int64_t GetRegMarkMode() override { return 0; }
    CDV_VrimRegMarksBase* GetRegMarks() override { return nullptr; }
};

// The A3 models use the A3 mark sets.
class CDV_VrimCutterSettings_SkyCutA3 : public CDV_VrimCutterSettings_SkyCut
{
public:
    CDV_VrimCutterSettings_SkyCutA3(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_SkyCutA3() override;
    CDV_VrimRegMarksBase* GetRegMarks() override;

    CDV_VrimRegMarksBase* GetA3Marks() const { return m_pA3Marks.get(); }
    CDV_VrimRegMarksBase* GetA3CircleMarks() const { return m_pA3CircleMarks.get(); }

private:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pA3Marks;
    std::unique_ptr<CDV_VrimRegMarksBase> m_pA3CircleMarks;
};

class CDV_VrimCutterSettings_SkyCutA3Max5 : public CDV_VrimCutterSettings_SkyCutA3
{
public:
    CDV_VrimCutterSettings_SkyCutA3Max5(CDV_VrimCutter* cutter, const char* modelName);
};

// The Siser machines offer advance and rewind after the cut and have presets of their own.
class CDV_VrimCutterSettings_SkyCutSiser : public CDV_VrimCutterSettings_SkyCut
{
public:
    CDV_VrimCutterSettings_SkyCutSiser(CDV_VrimCutter* cutter, const char* modelName);
    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
};
