#include "cutters/families/CDV_VrimOneNameCutter.h"

#include "cutters/families/CDV_VrimFixedModelList.h"

CDV_VrimOneNameCutter::CDV_VrimOneNameCutter(const TDV_VrimFamilyRow& row, const char* shownName)
    : CDV_VrimTableCutter(row), m_strShownName(shownName)
{
}

void CDV_VrimOneNameCutter::FillModelDropList(CDV_ControlDropList* list)
{
  VrimFillFixedModelList(list, {m_strShownName.c_str()});
}

bool CDV_VrimOneNameCutter::SelectSubModelByName(const char* name)
{
  if (!name || m_strShownName != name)
    return false;
  m_nSubModelIndex = 0;
  return true;
}
