// Built-in material presets of a model given as rows: name, speed and pressure, the optional
// values the row carries, and whether it is a draw preset and the manager's default.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimBladePreset;
class CDV_VrimCutMaterialPresetManager;

struct TDV_VrimPresetRow
{
    const char* name;
    int64_t speed;
    int64_t pressure;
    bool makeDefault = false;
    bool draw = false;
    int64_t passes = -1;  // mc; -1: not carried
    int64_t prssc = -1;   // second pressure; -1: not carried
    int64_t msp = -1;     // move speed; -1: not carried
};

// Adds the rows to the manager in order as built-in presets; the draw presets get `penHolder` as
// their holder.
void AddPresetRows(CDV_VrimCutMaterialPresetManager* manager, const std::vector<TDV_VrimPresetRow>& rows,
                   const CDV_VrimBladePreset* penHolder);
