// The preset managers and tool records of a settings record.
#include "cutters/CDV_VrimCutterSettings.h"

#include "ui/CDV_ControlDropList.h"

void CDV_VrimCutterSettings::FillMaterialPresetList(CDV_ControlDropList* list)
{
    if (list)
        list->ResetContent();
}

void CDV_VrimCutterSettings::FillBladePresetList(CDV_ControlDropList* list)
{
    if (list)
        list->ResetContent();
}

bool CDV_VrimCutterSettings::LoadBladePresets(const CDV_Path&) { return false; }
bool CDV_VrimCutterSettings::SaveBladePresets(const CDV_Path&) { return false; }

bool CDV_VrimCutterSettings::LoadMaterialPresets(const CDV_Path&)
{
    RestoreState();
    return true;
}

bool CDV_VrimCutterSettings::SaveMaterialPresets(const CDV_Path&) { return false; }
void CDV_VrimCutterSettings::RebuildToolData() {}
