#include "brands/CDV_VrimBrands.h"

#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/vzk/CDV_VrimVzkBrand.h"

bool RegisterVrimBrands()
{
  bool registered = true;
  registered = RegisterKnkBrand() && registered;
  registered = RegisterVzkBrand() && registered;
  return registered;
}
