/*
 * Keeps one shared hook table, built with empty hooks on first call.
 */
#include "cutcommands/CDV_VrimCutJobHooks.h"

CDV_VrimCutJobHooks& GetCutJobHooks()
{
    static CDV_VrimCutJobHooks hooks;
    return hooks;
}
