#include "cutters/families/CDV_VrimTableCutter.h"

#include <algorithm>
#include <string>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimDevicePort.h"
#include "foundation/CDV_NumberText.h"

CDV_VrimTableCutter::CDV_VrimTableCutter(const TDV_VrimFamilyTable& table) : m_pTable(&table)
{
    m_vecRecords.reserve(table.m_vecRecords.size());
    for (const TDV_VrimSubModelRow& record : table.m_vecRecords)
        m_vecRecords.emplace_back(record.m_pMake(this, record.m_pszName));
    SetRow(table.m_Row);
    for (size_t position : table.m_vecRegistration)
        AddSettings(GetRecord(position));
    m_pFallback = GetRecord(table.m_nFallback);
    // A record outside the model list that some index answers gets its model's defaults too,
    // so that none of its values is left as the bare record's.
    std::vector<size_t> answered = {table.m_nFallback};
    for (const auto& other : table.m_vecOtherIndexes)
        answered.push_back(other.second);
    for (size_t position : answered) {
        const auto& listed = table.m_vecRegistration;
        CDV_VrimCutterSettings* record = GetRecord(position);
        if (record && std::find(listed.begin(), listed.end(), position) == listed.end()) {
            record->SetDefaults(kVrimAllDefaults);
            record->RebuildToolData();
        }
    }
}

CDV_VrimTableCutter::~CDV_VrimTableCutter()
{
    m_vecSettings.clear();
    // Owned records go in the reverse order of their making.
    while (!m_vecRecords.empty())
        m_vecRecords.pop_back();
}

void CDV_VrimTableCutter::SetRow(const TDV_VrimFamilyRow& row)
{
    m_pRow = &row;
    m_nCompanyId = row.code;
    m_strDisplayName = row.displayName;
    m_strKey = row.key;
}

CDV_VrimCutterSettings* CDV_VrimTableCutter::GetRecord(size_t position) const
{
    return position < m_vecRecords.size() ? m_vecRecords[position].get() : nullptr;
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

void CDV_VrimTableCutter::FormatSpeed(int64_t value, CDV_String& out)
{
    if (!m_pTable || !m_pTable->m_pszSpeedUnit)
        return CDV_VrimCutter::FormatSpeed(value, out);
    const std::string text = Int64ToText(SpeedToDevice(value)) + m_pTable->m_pszSpeedUnit;
    out.Assign(text.c_str());
}

CDV_VrimUsbIdList* CDV_VrimTableCutter::CreateUsbIdList()
{
    if (!m_pTable || m_pTable->m_vecUsbIds.empty())
        return CDV_VrimCutter::CreateUsbIdList();
    auto* list = new CDV_VrimUsbIdList();
    for (const auto& [vendor, product] : m_pTable->m_vecUsbIds)
        AddUsbIdRecord(list, vendor, product);
    return list;
}

CDV_VrimDevice* CDV_VrimTableCutter::CreateDevice() { return CreateDeviceOfClass(m_pRow->deviceClass, this); }

CDV_VrimCutterSettings* CDV_VrimTableCutter::GetCurrentSettings()
{
    if (m_pTable)
        for (const auto& [index, position] : m_pTable->m_vecOtherIndexes)
            if (index == m_nSubModelIndex)
                return GetRecord(position);
    if (m_nSubModelIndex >= 0 && m_nSubModelIndex < static_cast<int64_t>(m_vecSettings.size()))
        return m_vecSettings[static_cast<size_t>(m_nSubModelIndex)];
    return m_pFallback;
}
