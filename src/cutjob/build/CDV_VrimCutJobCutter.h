// What cut job building reads of the cutter of a run: its point mapping into machine
// coordinates, its origin corner, the tool count of its current settings and the lookup of
// material presets in them. The cutter catalogue's adapter implements it; tests fake it.
#pragma once

#include <cstdint>

#include "geometry/CDV_PathCommands.h"

class CDV_VrimCutMaterialPreset;

class CDV_VrimCutJobCutter : public CDV_VrimCutterMapping
{
public:
    // 0 to 3: the corner of the mat where the machine's origin lies.
    virtual int GetOriginCorner() = 0;
    // The tool count of the current settings (1 or 2 in practice).
    virtual int64_t GetToolCount() = 0;
    // The index of the preset among the current settings' presets (by identity, then name);
    // -1 for none or null.
    virtual int64_t MaterialPresetIndexOf(const CDV_VrimCutMaterialPreset* preset) = 0;
    // The preset at an index, or null.
    virtual const CDV_VrimCutMaterialPreset* MaterialPresetAt(int64_t index) = 0;

    // The preset of the current settings that stands for a design object's preset, or null.
    const CDV_VrimCutMaterialPreset* LookUpMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
    {
        if (!preset)
            return nullptr;
        const int64_t i = MaterialPresetIndexOf(preset);
        return i >= 0 ? MaterialPresetAt(i) : nullptr;
    }
};
