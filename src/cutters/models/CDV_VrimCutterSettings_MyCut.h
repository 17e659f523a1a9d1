// The settings class of the MyCut models (also the Vinyl Express Rogue models): machines that
// read the marks with their sensor before the cut.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

class CDV_VrimCutterSettings_MyCut : public TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_MyCut(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_MyCut() override;

    // The circle-mark set for the four-mark layout "4c" (15), the first set for any other.
    CDV_VrimRegMarksBase* GetRegMarks() override;

private:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks2;
};
