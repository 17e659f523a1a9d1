// The settings record of every Graphtec model (and the unregistered fallback of the family).
//
// Graphtec machines speak GPGL at 254 units per inch by default; the user may switch them to
// HP-GL and to a finer step size in the settings dialog, whose command-language and step-size
// lists this record fills, shows and reads. The step size is also kept under the older
// preference key "<prefix>_stepsize".
#pragma once

#include "cutters/internal/models/CDV_VrimGpglModelSettings.h"

class CDV_VrimCutterSettings_Graphtec : public CDV_VrimGpglModelSettings
{
public:
    CDV_VrimCutterSettings_Graphtec(CDV_VrimCutter* cutter, const char* modelName);
};
