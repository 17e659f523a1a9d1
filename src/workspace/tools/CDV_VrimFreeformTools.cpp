/*
 * Runs three groups of tool registrations in turn: small tools, star and spiral, then strokes.
 */
#include "workspace/tools/CDV_VrimFreeformTools.h"

#include "workspace/tools/CDV_VrimToolUI_Freehand.h"
#include "workspace/tools/CDV_VrimToolUI_Small.h"
#include "workspace/tools/CDV_VrimToolUI_StarSpiral.h"

void RegisterFreeformTools()
{
  RegisterSmallTools();
  RegisterStarSpiralTools();
  RegisterStrokeTools();
}
