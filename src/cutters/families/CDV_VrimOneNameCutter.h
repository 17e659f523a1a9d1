// A family whose model list shows one name other than its record's model name: the list holds
// that one entry, and only that name (letter case counts) chooses the model, at index 0; any
// other name is refused and leaves the index as it was.
#pragma once

#include <string>

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimOneNameCutter : public CDV_VrimTableCutter
{
public:
    CDV_VrimOneNameCutter(const TDV_VrimFamilyRow& row, const char* shownName);

    void FillModelDropList(CDV_ControlDropList* list) override;
    bool SelectSubModelByName(const char* name) override;

private:
    std::string m_strShownName;
};
