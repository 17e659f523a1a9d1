/*
 * Registers one brand's mat colours under its logo key and passes on the result of that
 * registration.
 */
#include "brands/zumbra/internal/CDV_VrimZumbraMats.h"

#include "cutters/CDV_VrimMatBrands.h"

bool RegisterZumbraMats()
{
  static const SDV_BrandMat zumbra{
      "ZUMBRA", 0x6ECEE7, 0x1E1E1E, 0xF0F0F0, 0xDCDCDC, 0x1E1E1E, 0x1E1E1E, 0x000000, kMarksInchArrowLeftCorner,
      0x000000};
  return RegisterMatBrandColours(kVrimZumbraMatLogo, zumbra);
}
