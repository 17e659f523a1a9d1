#include "brands/summa/CDV_VrimSummaBrand.h"

#include "brands/summa/CDV_VrimCutter_Summa.h"
#include "cutters/CDV_VrimCutterList.h"

bool RegisterSummaBrand()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Summa(); });
  return RegisterSummaFamilyTraits();
}
