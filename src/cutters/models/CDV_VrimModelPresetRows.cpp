/*
 * Turns preset rows into heap-allocated built-in presets and offers them to the manager one by
 * one, setting an optional value only when it isn't negative, so 0 counts as carried.
 */
#include "cutters/models/CDV_VrimModelPresetRows.h"

#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "document/CDV_VrimCutMaterialPreset.h"

void AddPresetRows(CDV_VrimCutMaterialPresetManager* manager, const std::vector<TDV_VrimPresetRow>& rows,
                   const CDV_VrimBladePreset* penHolder)
{
    if (!manager)
        return;
    for (const TDV_VrimPresetRow& row : rows) {
        auto* preset = new CDV_VrimCutMaterialPreset(row.name, row.speed, row.pressure,
                                                     row.draw ? kVrimToolDraw : kVrimToolCut);
        if (row.passes >= 0)
            preset->SetPasses(row.passes, true);
        if (row.prssc >= 0)
            preset->SetSecondPressure(row.prssc, true);
        if (row.msp >= 0)
            preset->SetMoveSpeed(row.msp, true);
        if (row.draw)
            preset->SetHolder(penHolder, true);
        // A true result leaves the preset with the manager; on false it is still owned here and
        // must be deleted, or it would leak.
        if (!manager->AddBuiltInPreset(preset, row.makeDefault))
            delete preset;
    }
}
