#include "cutters/families/CDV_VrimCutterFamilies.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/families/CDV_VrimCutter_AmCoZa.h"
// Families 2Stamp to Irvani
#include "cutters/families/CDV_VrimCutter_2Stamp.h"
#include "cutters/families/CDV_VrimCutter_AnaGraph.h"
#include "cutters/families/CDV_VrimCutter_Apd.h"
#include "cutters/families/CDV_VrimCutter_ArcSign.h"
#include "cutters/families/CDV_VrimCutter_ArtCreation.h"
#include "cutters/families/CDV_VrimCutter_Arthur.h"
#include "cutters/families/CDV_VrimCutter_ArtSign.h"
#include "cutters/families/CDV_VrimCutter_Asc365.h"
#include "cutters/families/CDV_VrimCutter_Irvani.h"
// Silhouette to STM Robotics
#include "cutters/families/CDV_VrimCutter_Silhouette.h"
#include "cutters/families/CDV_VrimCutter_SkyCut.h"
#include "cutters/families/CDV_VrimCutter_Ssk.h"
#include "cutters/families/CDV_VrimCutter_StmRobotics.h"
// Families Creation PCut to Siser
#include "cutters/families/CDV_VrimCutter_PCutToMorvik.h"
#include "cutters/families/CDV_VrimCutter_RefineToUKCutter.h"
#include "cutters/families/CDV_VrimCutter_Roland.h"
#include "cutters/families/CDV_VrimCutter_Saga.h"

void InstallCutterFamilies()
{
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_AmCoZa(); });
    // Families 2Stamp to Irvani
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_2Stamp(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_AnaGraph(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Apd(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_ArcSign(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_ArtCreation(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Arthur(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_ArtSign(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Asc365(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Irvani(); });
    // Silhouette to STM Robotics
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Silhouette(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCameo(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouettePortrait(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCameo3(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCameo4(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCameo5(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCurio(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouettePortrait2(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouettePortrait3(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouettePortrait4(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SkyCut(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Ssk(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Zephmark(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_StmRobotics(); });
    // Families Creation PCut to Siser
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_PCut(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_PlotterGeneric(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Polaris(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Strandel(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Rabbit(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Ramtin(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Morvik(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Refine(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Rheinstern(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Rohs(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Roland(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Saga(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Secabo(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Seiki(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SignMax(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SignKey(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Siser(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_UKCutter(); });
}
