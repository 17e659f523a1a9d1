#include "brands/CDV_VrimBrands.h"

#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/likcut/CDV_VrimLikCutBrand.h"
#include "brands/mimaki/CDV_VrimMimakiBrand.h"
#include "brands/summa/CDV_VrimSummaBrand.h"
#include "brands/tamber/CDV_VrimTamberBrand.h"
#include "brands/vzk/CDV_VrimVzkBrand.h"

bool RegisterVrimBrands()
{
  bool registered = true;
  registered = RegisterKnkBrand() && registered;
  registered = RegisterLikCutBrand() && registered;
  registered = RegisterMimakiBrand() && registered;
  registered = RegisterSummaBrand() && registered;
  registered = RegisterTamberBrand() && registered;
  registered = RegisterVzkBrand() && registered;
  return registered;
}
