// The global draw opacity: one setter over the two factors object drawing applies on the mat,
// the dimmed fill factor and the display opacity of pictures.
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImage.h"

void SetGlobalDrawOpacity(double opacity)
{
  SetDimAlpha(opacity);
  SetImageDisplayAlpha(g_dDimAlpha);
}

double GetGlobalDrawOpacity()
{
  return g_dDimAlpha;
}
