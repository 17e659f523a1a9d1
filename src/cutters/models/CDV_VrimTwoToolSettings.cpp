#include "cutters/models/CDV_VrimTwoToolSettings.h"

#include "ui/CDV_ControlDropList.h"

void VrimFillTwoToolList(CDV_ControlDropList* list, const char* first, const char* second)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString(first);
    list->AddString(second);
}
