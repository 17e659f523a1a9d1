/*
 * Creates the text hooks on first call and shares them afterwards.
 */
#include "document/CDV_VrimTextHooks.h"

CDV_VrimTextHooks& GetTextHooks()
{
    static CDV_VrimTextHooks hooks;
    return hooks;
}
