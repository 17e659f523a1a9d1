#include "cutters/families/CDV_VrimCutterFamilies.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/families/CDV_VrimCutter_AmCoZa.h"
// Families 2Stamp to Irvani
#include "cutters/families/CDV_VrimCutter_AnaGraph.h"
#include "cutters/families/CDV_VrimCutter_Apd.h"
#include "cutters/families/CDV_VrimCutter_ArtSign.h"
#include "cutters/families/CDV_VrimCutter_Asc365.h"
#include "cutters/families/CDV_VrimCutter_Irvani.h"

void InstallCutterFamilies()
{
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_AmCoZa(); });
    // Families 2Stamp to Irvani
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_AnaGraph(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Apd(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_ArtSign(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Asc365(); });
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Irvani(); });
}
