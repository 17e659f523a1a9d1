#include "brands/CDV_VrimBrands.h"

#include "brands/croccut/CDV_VrimCrocCutBrand.h"
#include "brands/helo/CDV_VrimHeloBrand.h"
#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/likcut/CDV_VrimLikCutBrand.h"
#include "brands/mimaki/CDV_VrimMimakiBrand.h"
#include "brands/mycut/CDV_VrimMyCutBrand.h"
#include "brands/primera/CDV_VrimPrimeraBrand.h"
#include "brands/procutcreation/CDV_VrimProCutCreationBrand.h"
#include "brands/summa/CDV_VrimSummaBrand.h"
#include "brands/terrak/CDV_VrimTerrakBrand.h"
#include "brands/vzk/CDV_VrimVzkBrand.h"

bool RegisterVrimBrands()
{
  bool registered = true;
  registered = RegisterCrocCutBrand() && registered;
  registered = RegisterHeloBrand() && registered;
  registered = RegisterKnkBrand() && registered;
  registered = RegisterLikCutBrand() && registered;
  registered = RegisterMimakiBrand() && registered;
  registered = RegisterMyCutBrand() && registered;
  registered = RegisterPrimeraBrand() && registered;
  registered = RegisterProCutCreationBrand() && registered;
  registered = RegisterSummaBrand() && registered;
  registered = RegisterTerrakBrand() && registered;
  registered = RegisterVzkBrand() && registered;
  return registered;
}
