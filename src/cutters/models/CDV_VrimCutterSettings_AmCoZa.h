// The settings classes of the AM.CO.ZA models. All share one set of values with a few
// differences per class: the command language, the line speed and flow control, the resolution,
// the mark set and print-and-cut mode, and, for the FlatCUT, a second tool.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

class CDV_VrimRegMarksBase;

// What distinguishes the AM.CO.ZA classes.
struct CDV_VrimAmCoZaValues
{
    int32_t m_nCommandLanguage = 1;
    int64_t m_nBaud = 9600;
    int64_t m_nFlow = 12;
    int64_t m_nUnits = 1000;
    int32_t m_nRegMarkType = 1;
    const char* m_pszMarkClass = "CDV_VrimRegMarksTerrak";
    bool m_bSensorMarks = false;  // the machine reads the marks (mode 2, force-scan, kind word 8)
    uint64_t m_nKindWord = 2;
};

class CDV_VrimCutterSettings_AmCoZaBase : public CDV_VrimCutterSettings_Hpgl
{
public:
    CDV_VrimCutterSettings_AmCoZaBase(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimAmCoZaValues& values);
    ~CDV_VrimCutterSettings_AmCoZaBase() override;

    void SetDefaults(uint64_t flags) override;
    int64_t GetRegMarkMode() override { return m_Values.m_bSensorMarks ? 2 : 1; }
    CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks.get(); }

protected:
    CDV_VrimAmCoZaValues m_Values;
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;  // made by the mark set registry; may be none
};

#define VRIM_AMCOZA_CLASS(Name)                                                                      \
    class Name : public CDV_VrimCutterSettings_AmCoZaBase                                            \
    {                                                                                                \
    public:                                                                                          \
        Name(CDV_VrimCutter* cutter, const char* modelName);                                         \
    };

VRIM_AMCOZA_CLASS(CDV_VrimCutterSettings_AmCoZaHpgl)
VRIM_AMCOZA_CLASS(CDV_VrimCutterSettings_AmCoZaDmpl)
VRIM_AMCOZA_CLASS(CDV_VrimCutterSettings_AmCoZaVSeriesCom)
VRIM_AMCOZA_CLASS(CDV_VrimCutterSettings_AmCoZaVSeriesPrinter)
VRIM_AMCOZA_CLASS(CDV_VrimCutterSettings_AmCoZaVSmartV3)
VRIM_AMCOZA_CLASS(CDV_VrimCutterSettings_AmCoZaVAutoV6)
VRIM_AMCOZA_CLASS(CDV_VrimCutterSettings_AmCoZaVSmartPlusV31360)

#undef VRIM_AMCOZA_CLASS

// The two-tool FlatCUT: tool 1 uses mirrors of the record's preset managers.
class CDV_VrimCutterSettings_AmCoZaFlatCut : public CDV_VrimCutterSettings_AmCoZaBase
{
public:
    CDV_VrimCutterSettings_AmCoZaFlatCut(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_AmCoZaFlatCut() override;

    bool SetCurrentTool(int64_t index) override;
    CDV_VrimBladePresetManager* GetBladePresets(int64_t tool) override;
    CDV_VrimCutMaterialPresetManager* GetMaterialPresets(int64_t tool) override;
    void FillToolHeadDropList(CDV_ControlDropList* list) override;

private:
    CDV_VrimCutMaterialPresetManagerRef m_MaterialPresets2;
    CDV_VrimBladePresetManagerRef m_BladePresets2;
};
