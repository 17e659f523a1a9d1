#include "brands/vevor/internal/CDV_VrimVevorMats.h"

#include "cutters/CDV_VrimMatBrands.h"

bool RegisterVevorMats()
{
  static const SDV_BrandMat smart{
      "VEVOR SMART1", 0xF16422, 0x1E1E1E, 0xF0F0F0, 0xDCDCDC, 0x1E1E1E, 0x1E1E1E, 0x000000, kMarksInchArrowLeftCorner,
      0x000000};
  const bool labelled = RegisterMatBrandLabel(kVrimVevorMatLogo, "VEVOR");
  return RegisterMatBrandColours(kVrimVevorSmartMatLogo, smart) && labelled;
}
