/*
 * Holds the process's one hook registry, built on first use.
 */
#include "document/CDV_VrimObjectHooks.h"

CDV_VrimObjectHooks& GetObjectHooks()
{
    static CDV_VrimObjectHooks hooks;
    return hooks;
}
