#include "brands/CDV_VrimBrands.h"

#include "brands/galdor/CDV_VrimGaldorBrand.h"
#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/likcut/CDV_VrimLikCutBrand.h"
#include "brands/mimaki/CDV_VrimMimakiBrand.h"
#include "brands/skycut/CDV_VrimSkyCutBrand.h"
#include "brands/summa/CDV_VrimSummaBrand.h"
#include "brands/vzk/CDV_VrimVzkBrand.h"
#include "brands/westvale/CDV_VrimWestvaleBrand.h"
#include "brands/zumbra/CDV_VrimZumbraBrand.h"

bool RegisterVrimBrands()
{
  bool registered = true;
  registered = RegisterGaldorBrand() && registered;
  registered = RegisterKnkBrand() && registered;
  registered = RegisterLikCutBrand() && registered;
  registered = RegisterMimakiBrand() && registered;
  registered = RegisterSkyCutBrand() && registered;
  registered = RegisterSummaBrand() && registered;
  registered = RegisterVzkBrand() && registered;
  registered = RegisterWestvaleBrand() && registered;
  registered = RegisterZumbraBrand() && registered;
  return registered;
}
