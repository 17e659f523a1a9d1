#include "brands/summa/CDV_VrimSummaBrand.h"

#include "brands/summa/CDV_VrimCutter_Summa.h"
#include "brands/summa/CDV_VrimDeviceSumma.h"
#include "brands/summa/CDV_VrimRegMarksSumma.h"
#include "brands/summa/CDV_VrimSummaPort.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterSummaBrand()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Summa(); });
  // The device and the sensor's mark sets, which the HP and Houston Instrument families ask for
  // too, by their constants.
  RegisterDeviceClassOf<CDV_VrimDeviceSumma>(EDV_VrimDeviceClass::Summa);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanSumma>(EDV_VrimRegMarksClass::AutoScanSumma);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanSummaOposXY>(EDV_VrimRegMarksClass::AutoScanSummaOposXY);
  // The labelled mat the Summa rows show.
  const bool mat = RegisterMatBrandLabel(kVrimSummaMatLogo, kVrimSummaMatLabel);
  return RegisterSummaFamilyTraits() && mat;
}
