#include "cutters/families/CDV_VrimNamedModelsCutter.h"

#include <cstring>

#include "cutters/CDV_VrimCutterSettings.h"
#include "ui/CDV_ControlDropList.h"

CDV_VrimNamedModelsCutter::CDV_VrimNamedModelsCutter(const TDV_VrimFamilyRow& row, std::vector<const char*> names,
                                                     bool acceptRecordNames)
    : CDV_VrimTableCutter(row), m_vecNames(std::move(names)), m_bAcceptRecordNames(acceptRecordNames)
{
}

void CDV_VrimNamedModelsCutter::GetModelName(CDV_String& out)
{
  if (m_nSubModelIndex >= 0 && m_nSubModelIndex < static_cast<int64_t>(m_vecNames.size()))
    out.Assign(m_vecNames[static_cast<size_t>(m_nSubModelIndex)]);
}

void CDV_VrimNamedModelsCutter::FillModelDropList(CDV_ControlDropList* list)
{
  if (!list)
    return;
  list->ResetContent();
  for (const char* name : m_vecNames)
    list->AddString(name, false);
}

void CDV_VrimNamedModelsCutter::SetSubModelIndex(int64_t index)
{
  m_nSubModelIndex = index;
}

bool CDV_VrimNamedModelsCutter::SelectSubModelByName(const char* name)
{
  if (!name)
    return false;
  for (size_t i = 0; i < m_vecNames.size(); ++i)
    if (std::strcmp(m_vecNames[i], name) == 0)
    {
      m_nSubModelIndex = static_cast<int64_t>(i);
      return true;
    }
  if (m_bAcceptRecordNames)
    for (size_t i = 0; i < m_vecSettings.size(); ++i)
    {
      const char* record = m_vecSettings[i]->GetModelName().GetBuffer();
      if (record && std::strcmp(record, name) == 0)
      {
        m_nSubModelIndex = static_cast<int64_t>(i);
        return true;
      }
    }
  return false;
}
