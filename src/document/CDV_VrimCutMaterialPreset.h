// A material preset attached to an object: a named set of tool values for cutting (type 0) or
// drawing (type 1). Two presets are equal when their type and name are equal.
#pragma once

#include <cstdint>

#include "foundation/CDV_String.h"

class CDV_VrimCutMaterialPreset
{
public:
    // Empty names, a cut preset, values 0.
    CDV_VrimCutMaterialPreset() = default;
    CDV_VrimCutMaterialPreset(const char* name, int64_t speed, int64_t pressure, int32_t type);

    // Copies every value.
    void CopyFrom(const CDV_VrimCutMaterialPreset& other);
    bool operator==(const CDV_VrimCutMaterialPreset& other) const;
    bool operator!=(const CDV_VrimCutMaterialPreset& other) const { return !(*this == other); }

    CDV_String m_strName;  // display name
    int32_t m_nType = 0;  // 0 cut preset, 1 draw preset
    int64_t m_nPressure = 0;
    int64_t m_nSpeed = 0;
    CDV_String m_strHolder;  // name of the blade preset the preset uses
};
