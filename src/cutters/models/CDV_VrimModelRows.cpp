#include "cutters/models/CDV_VrimModelRows.h"

#include <algorithm>

#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace {
using S = CDV_VrimCutterSettings;
}  // namespace

CDV_VrimModelTable VrimSubModelTable(bool printer, std::vector<CDV_VrimDefaultRow> more,
                                     std::vector<CDV_VrimDefaultRow> constructor, int64_t markMode)
{
    CDV_VrimModelTable table;
    table.m_vecConstructor = std::move(constructor);
    table.m_vecDefaults = {
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetX, 0),
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetY, 0),
        VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetX, 0),
        VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetY, 0),
    };
    if (printer)
        table.m_vecDefaults.push_back(VrimOrBits(&S::m_nConnectionKinds, kVrimConnPrinter));
    table.m_vecDefaults.insert(table.m_vecDefaults.end(), more.begin(), more.end());
    table.m_bBaseFirst = true;
    table.m_nRegMarkMode = markMode;
    return table;
}

void VrimEraseRows(std::vector<CDV_VrimDefaultRow>& rows, const std::function<bool(const CDV_VrimDefaultRow&)>& match)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(), match), rows.end());
}

void VrimApplyLineExtras(CDV_VrimCutterSettings& settings, const TDV_VrimModelExtras& extras, uint64_t flags)
{
    if (!(flags & kVrimDefaultsLine))
        return;
    CDV_VrimLineConfiguration& line = settings.m_SerialLine;
    if (extras.dataAndStopBitsOnly)
        line.SetFormat(8, 0, line.GetXon(), line.GetXoff());
    if (extras.readTimeout >= 0)
        line.m_nReadTimeout = extras.readTimeout;
    if (extras.writeTimeout >= 0)
        line.m_nWriteTimeout = extras.writeTimeout;
    if (extras.further3 >= 0)
        line.m_nFurther[2] = extras.further3;
}

void VrimAddExtraPresets(CDV_VrimCutterSettings& settings, CDV_VrimCutMaterialPresetManager* manager,
                         const TDV_VrimModelExtras& extras)
{
    const std::vector<TDV_VrimPresetRow>& rows = extras.presets;
    const CDV_VrimBladePreset* holder = settings.m_BladePresetsOwn.GetDrawCustomPreset();
    if (!manager || rows.empty())
        return;
    if (!extras.lastCutTakesPenHolder || rows.back().draw) {
        AddPresetRows(manager, rows, holder);
        return;
    }
    AddPresetRows(manager, std::vector<TDV_VrimPresetRow>(rows.begin(), rows.end() - 1), holder);
    const TDV_VrimPresetRow& last = rows.back();
    auto* preset = new CDV_VrimCutMaterialPreset(last.name, last.speed, last.pressure, kVrimToolCut);
    preset->SetHolder(holder, true);
    if (!manager->AddBuiltInPreset(preset, last.makeDefault))
        delete preset;
}
