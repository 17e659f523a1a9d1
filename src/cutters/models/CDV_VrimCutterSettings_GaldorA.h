// The settings classes of the Galdor machines that read marks with their sensor: the GALDRO-A,
// which holds the four-mark set and the circle-mark set and answers the first, the sheet cutter
// with its one sheet set, and the two-tool GALDRO-JCut, which holds both sets like the A and
// answers the circle set.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimCutterSettings_GaldorHpgl.h"
#include "cutters/models/CDV_VrimCutterSettings_TwoToolHpgl.h"

class CDV_VrimCutterSettings_GaldorA : public CDV_VrimCutterSettings_HpglRecord
{
public:
    CDV_VrimCutterSettings_GaldorA(CDV_VrimCutter* cutter, const char* modelName);

    // The circle-mark set held after the four-mark set; may be none when its class is not
    // registered.
    CDV_VrimRegMarksBase* GetCircleMarks() { return m_pCircleMarks.get(); }

protected:
    CDV_VrimCutterSettings_GaldorA(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table);

    std::unique_ptr<CDV_VrimRegMarksBase> m_pCircleMarks;
};

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_GaldorAN2, CDV_VrimCutterSettings_HpglRecord)

// Tool 1 keeps material and blade presets of its own (mirrors of the record's); the tool list
// names the left and the right head.
class CDV_VrimCutterSettings_GaldorJCut : public CDV_VrimCutterSettings_TwoToolHpgl
{
public:
    CDV_VrimCutterSettings_GaldorJCut(CDV_VrimCutter* cutter, const char* modelName);

    CDV_VrimRegMarksBase* GetRegMarks() override { return m_pCircleMarks.get(); }

private:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pCircleMarks;
};
