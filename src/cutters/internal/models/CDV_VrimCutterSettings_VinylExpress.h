// The settings classes of the Vinyl Express models: the brand record (the family's unregistered
// record) with the R Series, Lynx and GRC built on it, and the Q Series and QE, which are
// Graphtec machines.
#pragma once

#include "cutters/internal/models/CDV_VrimCutterSettings_Graphtec.h"
#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_VinylExpress, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_VinylExpressR, CDV_VrimCutterSettings_VinylExpress)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_VinylExpressLynx, CDV_VrimCutterSettings_VinylExpress)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_VinylExpressGRC, CDV_VrimCutterSettings_VinylExpress)

class CDV_VrimCutterSettings_VinylExpressQ : public CDV_VrimCutterSettings_Graphtec
{
public:
    using CDV_VrimCutterSettings_Graphtec::CDV_VrimCutterSettings_Graphtec;
};

class CDV_VrimCutterSettings_VinylExpressQE : public CDV_VrimCutterSettings_Graphtec
{
public:
    using CDV_VrimCutterSettings_Graphtec::CDV_VrimCutterSettings_Graphtec;
};
