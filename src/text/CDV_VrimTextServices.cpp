#include "text/CDV_VrimTextServices.h"

// The record is built on the first call, with empty entries.
CDV_VrimTextServices& GetTextServices()
{
    static CDV_VrimTextServices services;
    return services;
}
