// The settings classes of the Janome and Gerber models.
//
// The Janome record owns a Tessun-style set and the plain set and answers the plain one; it has
// its own list of built-in material presets.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

class CDV_VrimCutterSettings_JanomeArtisticCut : public TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_JanomeArtisticCut(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_JanomeArtisticCut() override;

    // The plain set, not the first one.
    CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks2.get(); }
    CDV_VrimRegMarksBase* GetFirstRegMarks() const { return m_pMarks.get(); }

private:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks2;
};

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_Gerber, CDV_VrimCutterSettings_Hpgl)
