// The settings classes of the Vinyl4 models: the Studio and Hobby machines with marks located by
// hand, and the Business machines that read their marks with the sensor and speak DMPL over the
// serial line.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Vinyl4Studio, CDV_VrimCutterSettings_HpglRecord)

// Besides its auto-scan set the record keeps the circle set of the same machines; GetRegMarks
// answers the first.
class CDV_VrimCutterSettings_Vinyl4Business : public CDV_VrimCutterSettings_HpglRecord
{
public:
    CDV_VrimCutterSettings_Vinyl4Business(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_Vinyl4Business() override;

    CDV_VrimRegMarksBase* GetCircleRegMarks() const { return m_pCircleMarks.get(); }

private:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pCircleMarks;
};
