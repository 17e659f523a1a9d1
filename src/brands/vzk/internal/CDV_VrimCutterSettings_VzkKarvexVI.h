// The Vzk "Karvex VI" record: five quality levels, the TCP connection and the second mark set,
// which also reads a bar code printed in a 159 by 215 mm area.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

class CDV_VrimCutterSettings_VzkKarvexVI : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkKarvexVI(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
        SetModelTraits(5, true, true);
        m_nDialogFeatures |= 0x20000000;
        m_nDialogFeaturesEx |= 0x1;
        if (m_pMarks2) {
            m_pMarks2->SetBarcodeKind(1);
            m_pMarks2->SetBarcodeArea(6.25984251968504, 8.46456692913386);
        }
    }
};
