#include "projectfile/CDV_VrimJurnObjectHooks.h"

CDV_VrimJurnObjectHooks& GetJurnObjectHooks()
{
    static CDV_VrimJurnObjectHooks hooks;
    return hooks;
}
