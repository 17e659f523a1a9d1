// The brand record of the Vzk cutters, so far with its constructor only: it owns the two
// sensor mark sets (the second also reads a printed job code), ORs the brand's feature and
// capability masks and sets the options its devices read, and makes its presets carry the
// blade-offset, overcut and quality indexes instead of values. The brand's other operations come
// with the Vzk family.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

class CDV_VrimRegMarksBase;

class CDV_VrimCutterSettings_Vzk : public CDV_VrimCutterSettings_Hpgl
{
public:
    CDV_VrimCutterSettings_Vzk(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_Vzk() override;

    CDV_VrimRegMarksBase* GetFirstRegMarks() const { return m_pMarks.get(); }
    CDV_VrimRegMarksBase* GetSecondRegMarks() const { return m_pMarks2.get(); }

protected:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks2;
};
