/*
 * Hands the mat registry one label text under one logo number.
 */
#include "brands/roland/CDV_VrimRolandMats.h"

#include "workspace/mat/CDV_VrimMatBrands.h"

bool RegisterRolandMats()
{
  return RegisterMatBrandLabel(kVrimRolandMatLogo, "Roland");
}
