#include "cutters/families/CDV_VrimFlipFrame.h"

#include <utility>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

TDV_VrimFlipFrame VrimGetFlipFrame(CDV_VrimCutter& cutter)
{
  TDV_VrimFlipFrame frame;
  const CDV_VrimPageRotation& page = GetPageRotation();
  frame.m_dWidth = page.m_dWidth;
  frame.m_dHeight = page.m_dHeight;
  frame.m_bTurned = page.m_nRotation != 0;
  if (CDV_VrimCutterSettings* settings = cutter.GetCurrentSettings())
  {
    frame.m_dUnitsX = static_cast<double>(settings->m_nUnitsPerInchX);
    frame.m_dUnitsY = static_cast<double>(settings->m_nUnitsPerInchY);
  }
  return frame;
}

void VrimFlipFromFirstCorner(CDV_VrimCutter& cutter, double& x, double& y)
{
  const TDV_VrimFlipFrame f = VrimGetFlipFrame(cutter);
  if (f.m_bTurned)
    std::swap(x, y);
  else
    y = f.m_dHeight * f.m_dUnitsY - y;
}
