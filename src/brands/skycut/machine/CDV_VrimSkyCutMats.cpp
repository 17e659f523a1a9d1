/*
 * Registers the SkyCut mat's colours under its logo number and returns the result of that
 * registration to the caller.
 */
#include "brands/skycut/internal/CDV_VrimSkyCutMats.h"

#include "cutters/CDV_VrimMatBrands.h"

bool RegisterSkyCutMats()
{
  static const SDV_BrandMat skycut{"",       0x54C4CF, 0xFFFFFF,          0xE6E6E6, 0xB4B4B4, 0xFFFFFF,
                                   0xFFFFFF, 0xFFFFFF, kMarksNarrowArrow, 0xFFFFFF, 0xEAEAEA};
  return RegisterMatBrandColours(kVrimSkyCutMatLogo, skycut);
}
