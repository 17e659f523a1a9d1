/*
 * Adds one fixed set of Westvale mat colours to the shared brand table, keyed by the mat's logo.
 */
#include "brands/westvale/internal/CDV_VrimWestvaleMats.h"

#include "cutters/CDV_VrimMatBrands.h"

bool RegisterWestvaleMats()
{
  static const SDV_BrandMat westvale{
      "Westvale", 0x646464, 0x1E1E1E, 0xF0F0F0, 0xDCDCDC, 0x1E1E1E, 0x1E1E1E, 0x000000, kMarksInchArrowRightCorner,
      0x000000};
  return RegisterMatBrandColours(kVrimWestvaleMatLogo, westvale);
}
