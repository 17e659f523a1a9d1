#include "brands/CDV_VrimBrands.h"

#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/summa/CDV_VrimSummaBrand.h"

bool RegisterVrimBrands()
{
  bool registered = true;
  registered = RegisterKnkBrand() && registered;
  registered = RegisterSummaBrand() && registered;
  return registered;
}
