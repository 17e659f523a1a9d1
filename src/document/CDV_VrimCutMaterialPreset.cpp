#include "document/CDV_VrimCutMaterialPreset.h"

CDV_VrimCutMaterialPreset::CDV_VrimCutMaterialPreset(const char* name, int64_t speed, int64_t pressure, int32_t type)
    : m_nType(type), m_nPressure(pressure), m_nSpeed(speed)
{
    m_strName.Assign(name);
}

void CDV_VrimCutMaterialPreset::CopyFrom(const CDV_VrimCutMaterialPreset& other)
{
    if (this == &other)
        return;
    m_strName = other.m_strName;
    m_nType = other.m_nType;
    m_nPressure = other.m_nPressure;
    m_nSpeed = other.m_nSpeed;
    m_strHolder = other.m_strHolder;
}

bool CDV_VrimCutMaterialPreset::operator==(const CDV_VrimCutMaterialPreset& other) const
{
    return m_nType == other.m_nType && m_strName.IsEqual(other.m_strName, 1);
}
