// The GALDRO-A2: the GALDRO-A record answering its circle-mark set.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_GaldorA.h"

class CDV_VrimCutterSettings_GaldorA2 : public CDV_VrimCutterSettings_GaldorA
{
public:
    CDV_VrimCutterSettings_GaldorA2(CDV_VrimCutter* cutter, const char* modelName);

    CDV_VrimRegMarksBase* GetRegMarks() override { return m_pCircleMarks.get(); }
};
