// Model lists that show fixed entries instead of the registered model names.
#pragma once

#include <initializer_list>

#include "ui/CDV_ControlDropList.h"

// Empties the list and adds the entries in order.
inline void VrimFillFixedModelList(CDV_ControlDropList* list, std::initializer_list<const char*> entries)
{
    if (!list)
        return;
    list->ResetContent();
    for (const char* entry : entries)
        list->AddString(entry, false);
}
