// The settings classes of the UKCutter models the HP-GL device drives: the brand record (the
// family's unregistered record) and the SMURF and EH records built on it.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_UKCutter, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_UKCutterSmurf, CDV_VrimCutterSettings_UKCutter)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_UKCutterEH, CDV_VrimCutterSettings_UKCutter)
