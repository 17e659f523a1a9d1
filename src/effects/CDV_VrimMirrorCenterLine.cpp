/*
 * Holds one process-wide builder pointer, null until installed, so callers must check it before
 * calling.
 */
#include "effects/CDV_VrimMirrorCenterLine.h"

namespace {
TDV_VrimMirrorCenterLineBuilder g_centerLineBuilder = nullptr;
}

void SetVrimMirrorCenterLineBuilder(TDV_VrimMirrorCenterLineBuilder builder)
{
    g_centerLineBuilder = builder;
}

TDV_VrimMirrorCenterLineBuilder GetVrimMirrorCenterLineBuilder()
{
    return g_centerLineBuilder;
}
