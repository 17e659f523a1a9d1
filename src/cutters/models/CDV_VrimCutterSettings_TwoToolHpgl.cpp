#include "cutters/models/CDV_VrimCutterSettings_TwoToolHpgl.h"

#include "ui/CDV_ControlDropList.h"

CDV_VrimCutterSettings_TwoToolHpgl::CDV_VrimCutterSettings_TwoToolHpgl(CDV_VrimCutter* cutter, const char* modelName,
                                                                       const CDV_VrimModelTable& table,
                                                                       const char* firstTool, const char* secondTool,
                                                                       bool presetsPerTool)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>(cutter, modelName, table),
      m_pszFirstTool(firstTool), m_pszSecondTool(secondTool), m_bPresetsPerTool(presetsPerTool)
{
}

void CDV_VrimCutterSettings_TwoToolHpgl::FillToolHeadDropList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString(m_pszFirstTool);
    list->AddString(m_pszSecondTool);
}

void CDV_VrimCutterSettings_TwoToolHpgl::CreateDefaultMaterialPresets()
{
    AddDefaultMaterialPresets(&m_MaterialPresetsOwn);
    if (m_bPresetsPerTool)
        AddDefaultMaterialPresets(&m_MaterialPresets2);
}
