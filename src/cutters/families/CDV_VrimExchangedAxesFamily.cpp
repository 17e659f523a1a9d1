#include "cutters/families/CDV_VrimExchangedAxesFamily.h"

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

void CDV_VrimExchangedAxesFamily::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& page = GetPageRotation();
  if (page.m_nRotation != 0)
    return;
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  const double uy = settings ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0;
  const double oldX = x;
  x = uy * page.m_dHeight - y;
  y = oldX;
}
