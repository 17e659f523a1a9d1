#include "brands/CDV_VrimBrands.h"

#include "brands/knk/CDV_VrimKnkBrand.h"

bool RegisterVrimBrands()
{
  bool registered = true;
  registered = RegisterKnkBrand() && registered;
  return registered;
}
