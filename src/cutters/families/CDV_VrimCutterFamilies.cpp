/*
 * Hands the cutter families to the registry in two steps: InstallCutterFamilies passes one factory
 * lambda for each cutter class, and InstallCutterFamilyTraits calls the functions that register
 * the trait records. Neither calls the other or keeps state here, so a caller that needs both must
 * run both. Spelling the calls out in one place fixes their order, which static initialisers
 * spread over several source files would not, as C++ leaves their order across files open.
 */
#include "cutters/families/CDV_VrimCutterFamilies.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
// Families 2Stamp to Irvani
#include "cutters/internal/families/CDV_VrimCutter_2Stamp.h"
#include "cutters/internal/families/CDV_VrimCutter_AnaGraph.h"
#include "cutters/internal/families/CDV_VrimCutter_Apd.h"
#include "cutters/internal/families/CDV_VrimCutter_ArcSign.h"
#include "cutters/families/CDV_VrimCutter_ArtCreation.h"
#include "cutters/families/CDV_VrimCutter_Arthur.h"
#include "cutters/internal/families/CDV_VrimCutter_ArtSign.h"
#include "cutters/internal/families/CDV_VrimCutter_Asc365.h"
#include "cutters/internal/families/CDV_VrimCutter_Irvani.h"
// Families Liyu to MyDigiDi
#include "cutters/internal/families/CDV_VrimCutter_Liyu.h"
#include "cutters/families/CDV_VrimCutter_MoMo.h"
// SkyCut to STM Robotics
#include "cutters/internal/families/CDV_VrimCutter_Ssk.h"
#include "cutters/families/CDV_VrimCutter_StmRobotics.h"
// Families Creation PCut to Siser
#include "cutters/internal/families/CDV_VrimCutter_PCutToMorvik.h"
#include "cutters/internal/families/CDV_VrimCutter_RefineToUKCutter.h"
#include "cutters/families/CDV_VrimCutter_SecaboSeiki.h"
// Families BDF to Terrak
#include "cutters/families/CDV_VrimCutter_BdfToFlyCut.h"
#include "cutters/internal/families/CDV_VrimCutter_Bren.h"
#include "cutters/internal/families/CDV_VrimCutter_Craftwell.h"
#include "cutters/internal/families/CDV_VrimCutter_FocusBinding.h"
// Families Galaxy to KingCut
#include "cutters/families/CDV_VrimCutter_GalaxyToKingCut.h"
#include "cutters/internal/families/CDV_VrimCutter_Gerber.h"
#include "cutters/internal/families/CDV_VrimCutter_Graphtec.h"
#include "cutters/internal/families/CDV_VrimCutter_HoustonInstrument.h"
#include "cutters/families/CDV_VrimCutter_Janome.h"
// Families Summa to YOW!
#include "cutters/internal/families/CDV_VrimCutter_Transmax.h"
#include "cutters/internal/families/CDV_VrimCutter_VicSign.h"
#include "cutters/internal/families/CDV_VrimCutter_VinylExpress.h"
#include "cutters/internal/families/CDV_VrimCutter_VinylSystems.h"
#include "cutters/families/CDV_VrimCutter_Workhorse.h"
#include "cutters/internal/families/CDV_VrimCutter_Xyron.h"
#include "cutters/internal/families/CDV_VrimCutter_YingHe.h"
#include "cutters/internal/families/CDV_VrimCutter_Yow.h"

// The statements stand alone, with no loop, table or guard, so a second run passes all the
// factories to RegisterCutterFamily again. A class listed here must be concrete, have a default
// constructor and derive accessibly from CDV_VrimCutter, or its lambda does not compile. Writing
// the lambda constructs nothing; the new runs when the lambda is called.
void InstallCutterFamilies()
{
  // Families 2Stamp to Irvani
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_2Stamp(); });
  // The trailing return type converts the new object to a base pointer inside the lambda. Without
  // it each lambda would return its own derived pointer type, and function pointers that differ in
  // return type do not convert into one another. Each call makes a fresh object and the lambda
  // keeps no hold on it, so the caller of the factory receives a raw pointer and must see to its
  // lifetime.
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_AnaGraph(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Apd(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_ArcSign(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_ArtCreation(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Arthur(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_ArtSign(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Asc365(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Irvani(); });
  // Families Liyu to MyDigiDi
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Liyu(); });
  // Several classes from here on have no include named after them; their declarations come in
  // through the grouped headers above. The group this line belongs to has two includes for ten
  // registrations, so dropping a header that seems to serve one family can break the lines of
  // others.
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_PixMax(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_MagicTransfer(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Marsh(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_MasterPlexCutter(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Mimaki(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_MoMo(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Moritzu(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Muse(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_MyDigiDi(); });
  // SkyCut to STM Robotics
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Ssk(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_StmRobotics(); });
  // Families Creation PCut to Siser
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_PCut(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_PlotterGeneric(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Polaris(); });
  // The class names do not run alphabetically: this one stands between CDV_VrimCutter_Polaris and
  // CDV_VrimCutter_Rabbit. Sorting the lines would change the order in which the factories reach
  // the registry, so add a new class within its group and leave the others where they are.
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Strandel(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Rabbit(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Ramtin(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Morvik(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Refine(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Rheinstern(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Rohs(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Secabo(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Seiki(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SignMax(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SignKey(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Siser(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_UKCutter(); });
  // Families BDF to Terrak
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Bdf(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Blacksail(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Boyi(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Bren(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Bridge(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Calortrans(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_CutOk(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Cuyi(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Dgi(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Dika(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Dragon(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_EastSign(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_ECut(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Craftwell(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_FlyCut(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_FocusBinding(); });
  // Families Galaxy to KingCut
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Galaxy(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Gerber(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_GerCutter(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Goldcut(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Graphtec(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_HighLight(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_HoustonInstrument(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Hp(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Ioline(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Janome(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_JiaChen(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Jinka(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Kasa(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_KingCut(); });
  // Families Summa to YOW!
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Transmax(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_VicSign(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_VinylExpress(); });
  // A separate class with a factory of its own, although InstallCutterFamilyTraits has a single
  // call under the shared name, RegisterVinylExpressFamilyTraits. Factories go by class, traits by
  // family file.
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_VinylExpressRogue(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_VinylSystems(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Workhorse(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Xyron(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_YingHe(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Yow(); });
}

// Far shorter than the factory list, because one call can stand for a whole group of classes: 33
// family calls here against 76 factories above. A class added to an existing family file therefore
// needs a new factory line but no new call here, while a new family file needs both. As above,
// nothing guards against a second run.
void InstallCutterFamilyTraits()
{
  // Each family file's records, then the codes no supported family carries.
  Register2StampFamilyTraits();
  RegisterAnaGraphFamilyTraits();
  RegisterApdFamilyTraits();
  RegisterArcSignFamilyTraits();
  RegisterArtCreationFamilyTraits();
  RegisterArthurFamilyTraits();
  RegisterArtSignFamilyTraits();
  RegisterAsc365FamilyTraits();
  RegisterIrvaniFamilyTraits();
  // From here the order departs from InstallCutterFamilies, where the group that starts with
  // CDV_VrimCutter_Liyu comes next. Further down, the StmRobotics call precedes the Ssk call, the
  // reverse of their factories. Match the two lists by name, not by position, when checking that a
  // family has both its factory and its traits.
  RegisterBdfToFlyCutFamilyTraits();
  RegisterBrenFamilyTraits();
  RegisterCraftwellFamilyTraits();
  RegisterFocusBindingFamilyTraits();
  RegisterGalaxyToKingCutFamilyTraits();
  RegisterGerberFamilyTraits();
  RegisterGraphtecFamilyTraits();
  RegisterHoustonInstrumentFamilyTraits();
  RegisterJanomeFamilyTraits();
  RegisterLiyuFamilyTraits();
  RegisterMoMoFamilyTraits();
  // The calls with "To" in their names follow the grouped headers included above, here
  // CDV_VrimCutter_PCutToMorvik.h. Look for a class without a call of its own under the group
  // whose header declares it.
  RegisterPCutToMorvikFamilyTraits();
  RegisterRefineToUKCutterFamilyTraits();
  RegisterSecaboSeikiFamilyTraits();
  RegisterStmRoboticsFamilyTraits();
  RegisterSskFamilyTraits();
  RegisterTransmaxFamilyTraits();
  RegisterVicSignFamilyTraits();
  RegisterVinylExpressFamilyTraits();
  RegisterVinylSystemsFamilyTraits();
  RegisterXyronFamilyTraits();
  RegisterWorkhorseFamilyTraits();
  RegisterYingHeFamilyTraits();
  RegisterYowFamilyTraits();
  // Kept at the end, after the calls of the family files, so a new family's call belongs above
  // this line. A code is either carried by a supported family or not, so one that gains a family
  // no longer belongs among the records registered here.
  RegisterUncarriedFamilyTraits();
}
