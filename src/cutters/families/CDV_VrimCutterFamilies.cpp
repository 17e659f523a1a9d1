#include "cutters/families/CDV_VrimCutterFamilies.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/families/CDV_VrimCutter_AmCoZa.h"
// Families 2Stamp to Irvani
#include "cutters/families/CDV_VrimCutter_AnaGraph.h"
#include "cutters/families/CDV_VrimCutter_Apd.h"
#include "cutters/families/CDV_VrimCutter_ArtSign.h"
#include "cutters/families/CDV_VrimCutter_Asc365.h"
#include "cutters/families/CDV_VrimCutter_Irvani.h"
// Silhouette to STM Robotics
#include "cutters/families/CDV_VrimCutter_Silhouette.h"
#include "cutters/families/CDV_VrimCutter_SkyCut.h"
#include "cutters/families/CDV_VrimCutter_Ssk.h"
#include "cutters/families/CDV_VrimCutter_StmRobotics.h"

void InstallCutterFamilies()
{
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_AmCoZa(); });
    // Families 2Stamp to Irvani
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_AnaGraph(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Apd(); });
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
}
