// The settings classes of the AM.CO.ZA models, built from their tables. All share one set of
// values with a few differences per class: the command language, the line speed and flow
// control, the resolution, the mark set and print-and-cut mode, for the V-Auto and the V-Smart+
// the job's origin at the marked area after the mark search, and, for the FlatCUT, a second
// tool.
#pragma once

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimTwoToolSettings.h"

using CDV_VrimCutterSettings_AmCoZaBase = TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>;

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
class CDV_VrimCutterSettings_AmCoZaFlatCut : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_AmCoZaBase>
{
public:
    CDV_VrimCutterSettings_AmCoZaFlatCut(CDV_VrimCutter* cutter, const char* modelName);

};
