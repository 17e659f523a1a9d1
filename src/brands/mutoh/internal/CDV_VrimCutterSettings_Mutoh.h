// The settings classes of the Mutoh Kona and SC: DM/PL machines that read the marks with their
// sensor (the Mutoh mark set), told apart by their flow control.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_MutohKona, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_MutohSC, CDV_VrimCutterSettings_HpglRecord)
