/*
 * Runs the registration of each brand in turn and reduces the results to one flag. The brands'
 * headers supply one function apiece, and that function enters the brand's own parts in the
 * registries of the lower libraries. Nothing is passed between the calls; the only state here is
 * the running result. The includes and the calls both follow the alphabetical order of the brand
 * folders, so a missing entry is easy to spot when the two lists are compared.
 */
#include "brands/CDV_VrimBrands.h"

#include "brands/amcoza/CDV_VrimAmCoZaBrand.h"
#include "brands/blackcat/CDV_VrimBlackCatBrand.h"
#include "brands/brother/CDV_VrimBrotherBrand.h"
#include "brands/copam/CDV_VrimCopamBrand.h"
#include "brands/cotek/CDV_VrimCotekBrand.h"
#include "brands/croccut/CDV_VrimCrocCutBrand.h"
#include "brands/darvo/CDV_VrimDarvoBrand.h"
#include "brands/ecraft/CDV_VrimEcraftBrand.h"
#include "brands/galdor/CDV_VrimGaldorBrand.h"
#include "brands/gazelle/CDV_VrimGazelleBrand.h"
#include "brands/hefeikaxing/CDV_VrimHefeiKaxingBrand.h"
#include "brands/helo/CDV_VrimHeloBrand.h"
#include "brands/katana/CDV_VrimKatanaBrand.h"
#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/likcut/CDV_VrimLikCutBrand.h"
#include "brands/mimaki/CDV_VrimMimakiBrand.h"
#include "brands/mutoh/CDV_VrimMutohBrand.h"
#include "brands/mycut/CDV_VrimMyCutBrand.h"
#include "brands/omnisign/CDV_VrimOmniSignBrand.h"
#include "brands/pazzles/CDV_VrimPazzlesBrand.h"
#include "brands/pelliton/CDV_VrimPellitonBrand.h"
#include "brands/primera/CDV_VrimPrimeraBrand.h"
#include "brands/procutcreation/CDV_VrimProCutCreationBrand.h"
#include "brands/roland/CDV_VrimRolandBrand.h"
#include "brands/saga/CDV_VrimSagaBrand.h"
#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "brands/silverbullet/CDV_VrimSilverBulletBrand.h"
#include "brands/singer/CDV_VrimSingerBrand.h"
#include "brands/siser/CDV_VrimSiserBrand.h"
#include "brands/skycut/CDV_VrimSkyCutBrand.h"
#include "brands/summa/CDV_VrimSummaBrand.h"
#include "brands/tamber/CDV_VrimTamberBrand.h"
#include "brands/terrak/CDV_VrimTerrakBrand.h"
#include "brands/vevor/CDV_VrimVevorBrand.h"
#include "brands/vinyl4/CDV_VrimVinyl4Brand.h"
#include "brands/vzk/CDV_VrimVzkBrand.h"
#include "brands/westvale/CDV_VrimWestvaleBrand.h"
#include "brands/zumbra/CDV_VrimZumbraBrand.h"

// A new brand needs both its include above and a line in this list: without the line its code may
// still be built, but nothing here would enter its parts in the registries.
bool RegisterVrimBrands()
{
  // Starts as true because it is the neutral value of the chain: a single false from a brand turns
  // it false, and no later success can turn it back.
  bool registered = true;
  // The call stands to the left of && on purpose. With the operands swapped, the first failure
  // would short-circuit the rest and the later brands would never be registered. As written, if
  // Brother returns false, Copam and the brands after it still register, and the final result is
  // false.
  registered = RegisterAmCoZaBrand() && registered;
  registered = RegisterBlackCatBrand() && registered;
  registered = RegisterBrotherBrand() && registered;
  registered = RegisterCopamBrand() && registered;
  registered = RegisterCotekBrand() && registered;
  registered = RegisterCrocCutBrand() && registered;
  registered = RegisterDarvoBrand() && registered;
  registered = RegisterEcraftBrand() && registered;
  registered = RegisterGaldorBrand() && registered;
  registered = RegisterGazelleBrand() && registered;
  registered = RegisterHefeiKaxingBrand() && registered;
  registered = RegisterHeloBrand() && registered;
  registered = RegisterKatanaBrand() && registered;
  registered = RegisterKnkBrand() && registered;
  registered = RegisterLikCutBrand() && registered;
  registered = RegisterMimakiBrand() && registered;
  registered = RegisterMutohBrand() && registered;
  registered = RegisterMyCutBrand() && registered;
  registered = RegisterOmniSignBrand() && registered;
  registered = RegisterPazzlesBrand() && registered;
  registered = RegisterPellitonBrand() && registered;
  registered = RegisterPrimeraBrand() && registered;
  registered = RegisterProCutCreationBrand() && registered;
  registered = RegisterRolandBrand() && registered;
  registered = RegisterSagaBrand() && registered;
  registered = RegisterSilhouetteBrand() && registered;
  registered = RegisterSilverBulletBrand() && registered;
  registered = RegisterSingerBrand() && registered;
  registered = RegisterSiserBrand() && registered;
  registered = RegisterSkyCutBrand() && registered;
  registered = RegisterSummaBrand() && registered;
  registered = RegisterTamberBrand() && registered;
  registered = RegisterTerrakBrand() && registered;
  registered = RegisterVevorBrand() && registered;
  registered = RegisterVinyl4Brand() && registered;
  registered = RegisterVzkBrand() && registered;
  registered = RegisterWestvaleBrand() && registered;
  registered = RegisterZumbraBrand() && registered;
  // Tells only that at least one brand failed, not which one. The brands that succeeded stay
  // registered, as nothing is rolled back here.
  return registered;
}
