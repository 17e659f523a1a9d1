// The settings class of the OmniSign Plus "PRO": the Tessun sensor record's values with its own
// capability word, a network port and no preset speeds or forces.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_OmniSignPlusPro, CDV_VrimCutterSettings_HpglRecord)
