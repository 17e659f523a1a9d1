#include "cutters/families/CDV_VrimOneNameCutter.h"

#include "ui/CDV_ControlDropList.h"

CDV_VrimOneNameCutter::CDV_VrimOneNameCutter(const TDV_VrimFamilyRow& row, const char* shownName)
    : CDV_VrimTableCutter(row), m_strShownName(shownName)
{
}

void CDV_VrimOneNameCutter::FillModelDropList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString(m_strShownName.c_str(), false);
}

bool CDV_VrimOneNameCutter::SelectSubModelByName(const char* name)
{
    if (!name || m_strShownName != name)
        return false;
    m_nSubModelIndex = 0;
    return true;
}
