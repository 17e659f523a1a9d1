// The settings classes of the Creation PCut, PixMax, Plotter Generic, Polaris, Strandel, Rabbit,
// Ramtin, Morvik and Refine sub-models (the CUYI, BDF, Dragon, Transmax and 2Stamp families
// borrow some of them). Each is an HP-GL record made from a row of values; the sub-models of a
// brand record repeat the brand's row with the entries they change.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimAutoScanSettings.h"
#include "cutters/models/CDV_VrimHpglRecordTable.h"

// Brand records; PCut and Refine are also the families' unregistered records.
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PCut, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PixMax, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Strandel, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Rabbit, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Refine, CDV_VrimCutterSettings_HpglRecord)

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PCutCB, CDV_VrimCutterSettings_PCut)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PCutCR, CDV_VrimCutterSettings_PCut)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PCutCS, CDV_VrimCutterSettings_PCut)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PCutCT, CDV_VrimCutterSettings_PCut)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PCutCTN, CDV_VrimCutterSettings_PCut)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PCutCTO, CDV_VrimCutterSettings_PCut)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PixMax721, CDV_VrimCutterSettings_PixMax)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PlotterGenericHpgl, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PlotterGenericDmpl, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Polaris, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Strandel530Bt, CDV_VrimCutterSettings_Strandel)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Strandel830Bt, CDV_VrimCutterSettings_Strandel)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_StrandelVkq, CDV_VrimCutterSettings_Strandel)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Rabbit_HX_G, CDV_VrimCutterSettings_Rabbit)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Rabbit_HX_N, CDV_VrimCutterSettings_Rabbit)
// No mark set of its own: the Ramtin family keeps one and answers for it.
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Ramtin, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Morvik, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_RefineEH, CDV_VrimCutterSettings_Refine)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_RefineKW, CDV_VrimCutterSettings_Refine)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_RefineEU, CDV_VrimCutterSettings_Refine)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_RefinePro, CDV_VrimCutterSettings_Refine)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_RefineECO, CDV_VrimCutterSettings_Refine)

// The Strandel DF reads its marks with the machine's sensor: a second, auto-scan mark set beside
// the brand's, reset with every SetDefaults and answered by GetRegMarks.
class CDV_VrimCutterSettings_StrandelDf : public TDV_VrimAutoScanSettings<CDV_VrimCutterSettings_Strandel>
{
public:
    CDV_VrimCutterSettings_StrandelDf(CDV_VrimCutter* cutter, const char* modelName);

    CDV_VrimRegMarksBase* GetFirstRegMarks() const { return m_pMarks.get(); }
};
