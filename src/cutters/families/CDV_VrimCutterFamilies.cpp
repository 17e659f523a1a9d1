#include "cutters/families/CDV_VrimCutterFamilies.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/families/CDV_VrimCutter_AmCoZa.h"

void InstallCutterFamilies()
{
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_AmCoZa(); });
}
