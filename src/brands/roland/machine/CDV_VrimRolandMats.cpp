/*
 * Ties the brand's label text to its mat logo number.
 */
#include "brands/roland/internal/CDV_VrimRolandMats.h"

#include "cutters/CDV_VrimMatBrands.h"

bool RegisterRolandMats()
{
  return RegisterMatBrandLabel(kVrimRolandMatLogo, "Roland");
}
