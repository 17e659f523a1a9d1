#include "cutters/families/CDV_VrimTableCutter.h"

void CDV_VrimTableCutter::SetRow(const TDV_VrimFamilyRow& row)
{
    m_pRow = &row;
    m_nCompanyId = row.code;
    m_strDisplayName = row.displayName;
    m_strKey = row.key;
}

void CDV_VrimTableCutter::GetDisplayName(CDV_String& out)
{
    out.Assign(m_pRow->shownName ? m_pRow->shownName : m_pRow->displayName);
}

void CDV_VrimTableCutter::GetSpeedRange(int64_t& min, int64_t& max)
{
    min = m_pRow->speedMin;
    max = m_pRow->speedMax;
}

void CDV_VrimTableCutter::GetForceRange(int64_t& min, int64_t& max)
{
    min = m_pRow->forceMin;
    max = m_pRow->forceMax;
}

CDV_VrimDevice* CDV_VrimTableCutter::CreateDevice() { return CreateDeviceOfClass(m_pRow->deviceClass, this); }

CDV_VrimCutterSettings* CDV_VrimTableCutter::GetCurrentSettings()
{
    if (m_nSubModelIndex >= 0 && m_nSubModelIndex < static_cast<int64_t>(m_vecSettings.size()))
        return m_vecSettings[static_cast<size_t>(m_nSubModelIndex)];
    return m_pFallback;
}
