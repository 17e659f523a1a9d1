/*
 * Holds one hook table shared by callers, built on first use.
 */
#include "projectfile/digi/CDV_VrimDigiHooks.h"

CDV_VrimDigiHooks& GetDigiHooks()
{
    static CDV_VrimDigiHooks hooks;
    return hooks;
}
