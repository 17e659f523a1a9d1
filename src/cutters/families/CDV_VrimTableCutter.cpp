#include "cutters/families/CDV_VrimTableCutter.h"

#include <string>

#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "foundation/CDV_NumberText.h"

CDV_VrimTableCutter::CDV_VrimTableCutter(const TDV_VrimFamilyRow& row) : m_Row(row)
{
  m_vecRecords.reserve(row.m_vecRecords.size());
  for (const TDV_VrimSubModelRow& record : row.m_vecRecords)
    m_vecRecords.emplace_back(record.m_pMake(this, record.m_pszName));
  m_nCompanyId = row.m_nCode;
  m_strDisplayName = row.m_pszDisplayName;
  m_strKey = row.m_pszKey;
  for (size_t position : row.m_vecRegistration)
    AddSettings(GetRecord(position));
  // A record outside the model list that some index answers gets its model's defaults too,
  // so that none of its values is left as the bare record's.
  auto registered = [&](size_t position) {
    for (size_t listed : row.m_vecRegistration)
      if (listed == position)
        return true;
    return false;
  };
  std::vector<size_t> answered;
  if (!row.m_bFallbackKeepsConstructorValues)
    answered.push_back(row.m_nFallback);
  for (const auto& other : row.m_vecOtherIndexes)
    answered.push_back(other.second);
  for (size_t position : answered)
    if (CDV_VrimCutterSettings* record = GetRecord(position); record && !registered(position))
    {
      record->SetDefaults(kVrimAllDefaults);
      record->RebuildToolData();
    }
}

CDV_VrimTableCutter::~CDV_VrimTableCutter()
{
  m_vecSettings.clear();
  // Records go in the reverse order of their making.
  while (!m_vecRecords.empty())
    m_vecRecords.pop_back();
}

CDV_VrimCutterSettings* CDV_VrimTableCutter::GetRecord(size_t position) const
{
  return position < m_vecRecords.size() ? m_vecRecords[position].get() : nullptr;
}

void CDV_VrimTableCutter::GetDisplayName(CDV_String& out)
{
  if (m_Row.m_pszShownName)
    out.Assign(m_Row.m_pszShownName);
  else
    CDV_VrimCutter::GetDisplayName(out);
}

void CDV_VrimTableCutter::GetSpeedRange(int64_t& min, int64_t& max)
{
  if (!m_Row.m_SpeedRange)
    return CDV_VrimCutter::GetSpeedRange(min, max);
  min = m_Row.m_SpeedRange->m_nMin;
  max = m_Row.m_SpeedRange->m_nMax;
}

void CDV_VrimTableCutter::GetForceRange(int64_t& min, int64_t& max)
{
  if (!m_Row.m_ForceRange)
    return CDV_VrimCutter::GetForceRange(min, max);
  min = m_Row.m_ForceRange->m_nMin;
  max = m_Row.m_ForceRange->m_nMax;
}

void CDV_VrimTableCutter::FormatSpeed(int64_t value, CDV_String& out)
{
  if (!m_Row.m_pszSpeedUnit)
    return CDV_VrimCutter::FormatSpeed(value, out);
  const std::string text = Int64ToText(SpeedToDevice(value)) + m_Row.m_pszSpeedUnit;
  out.Assign(text.c_str());
}

CDV_VrimUsbIdList* CDV_VrimTableCutter::CreateUsbIdList()
{
  if (m_Row.m_vecUsbIds.empty())
    return CDV_VrimCutter::CreateUsbIdList();
  auto* list = new CDV_VrimUsbIdList();
  for (const auto& [vendor, product] : m_Row.m_vecUsbIds)
    AddUsbIdRecord(list, vendor, product);
  return list;
}

CDV_VrimDevice* CDV_VrimTableCutter::CreateDevice()
{
  if (CDV_VrimDevice* device = CreateFamilyDevice(GetCompanyId(), this))
    return device;
  return m_Row.m_MakeDevice ? m_Row.m_MakeDevice(this) : nullptr;
}

CDV_VrimCutterSettings* CDV_VrimTableCutter::GetCurrentSettings()
{
  for (const auto& [index, position] : m_Row.m_vecOtherIndexes)
    if (index == m_nSubModelIndex)
      return GetRecord(position);
  if (m_nSubModelIndex >= 0 && m_nSubModelIndex < static_cast<int64_t>(m_vecSettings.size()))
    return m_vecSettings[static_cast<size_t>(m_nSubModelIndex)];
  return GetRecord(m_Row.m_nFallback);
}
