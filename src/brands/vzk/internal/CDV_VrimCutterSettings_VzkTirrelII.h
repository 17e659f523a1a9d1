// The Vzk "RX II" record: five quality levels, the TCP connection and the second mark set, which
// reads a bar code of kind 2.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

class CDV_VrimCutterSettings_VzkTirrelII : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkTirrelII(CDV_VrimCutter* cutter, const char* modelName)
        : CDV_VrimCutterSettings_Vzk(cutter, modelName)
    {
        SetModelTraits(5, true, true);
        m_nCapabilities |= 0x10000;
        m_nDialogFeatures |= 0x20000000;
        m_nDialogFeaturesEx |= 0x1;
        if (m_pMarks2)
            m_pMarks2->SetBarcodeKind(2);
    }
};
