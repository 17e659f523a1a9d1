// The settings classes of the Tessun, Liyu and Master Plex Cutter sub-models (the MyDigiDi family
// borrows the Tessun record). Each is an HP-GL record made
// from a row of values; the Liyu sub-models repeat the brand's row with the entries they change.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_MasterPlexCutter, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_MasterPlexCutter_XYP, CDV_VrimCutterSettings_MasterPlexCutter)

// The Liyu brand record; also the family's unlisted "Liyu" record.
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Liyu, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuTC, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuSCL, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuSCE, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuDF, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuHF, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuHT, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuHC, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuSCA, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuSCAM, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuTCA, CDV_VrimCutterSettings_Liyu)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_LiyuHCAF, CDV_VrimCutterSettings_Liyu)

// The Liyu TC-AA reads its marks with the machine's sensor: a second, auto-scan mark set beside
// the brand's, answered by GetRegMarks.
class CDV_VrimCutterSettings_LiyuTCAA : public CDV_VrimCutterSettings_Liyu
{
public:
    CDV_VrimCutterSettings_LiyuTCAA(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_LiyuTCAA() override;

    CDV_VrimRegMarksBase* GetRegMarks() override { return m_pScanMarks.get(); }
    CDV_VrimRegMarksBase* GetFirstRegMarks() const { return m_pMarks.get(); }

private:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pScanMarks;
};

// The Tessun with its mark sensor and the one whose marks are located by hand; both have the
// Tessun built-in materials.
class CDV_VrimCutterSettings_TessunAutoMark : public CDV_VrimCutterSettings_HpglRecord
{
public:
    CDV_VrimCutterSettings_TessunAutoMark(CDV_VrimCutter* cutter, const char* modelName);
    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
};

// The values of the Tessun with its mark sensor, which other sensor-reading records start from.
TDV_VrimHpglRecordValues VrimTessunAutoMarkRow();

class CDV_VrimCutterSettings_TessunManual : public CDV_VrimCutterSettings_HpglRecord
{
public:
    CDV_VrimCutterSettings_TessunManual(CDV_VrimCutter* cutter, const char* modelName);
    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
};
