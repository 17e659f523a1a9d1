#include "brands/tamber/CDV_VrimTamberBrand.h"

#include "brands/tamber/CDV_VrimDeviceTamberVantor.h"
#include "brands/tamber/CDV_VrimDeviceTamberVantor2.h"
#include "brands/tamber/CDV_VrimDeviceTamberVantor2Brix.h"
#include "brands/tamber/CDV_VrimRegMarksTamberVantor.h"
#include "brands/tamber/CDV_VrimTamberMats.h"
#include "brands/tamber/CDV_VrimTamberVantor2CalibrateDialog.h"
#include "brands/tamber/CDV_VrimTamberVantorCalibrateDialog.h"
#include "brands/tamber/CDV_VrimTamberVantorControllerDialogs.h"
#include "brands/tamber/CDV_VrimTamberVantorPrint2CutDialog.h"
#include "brands/tamber/CDV_VrimTamberVantorSettingsWindows.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterTamberBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor>(EDV_VrimDeviceClass::TamberVantor);
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor2>(EDV_VrimDeviceClass::TamberVantor2);
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor2Brix>(EDV_VrimDeviceClass::TamberVantor2Brix);
  RegisterRegMarksClassOf<CDV_VrimRegMarksTamberVantor>(EDV_VrimRegMarksClass::TamberVantor);
  bool all = RegisterTamberMats();
  // The Vantor 1 and Vantor 2 settings windows of the cut run's settings step.
  all = RegisterTamberVantorSettingsWindows() && all;
  // The Vantor windows (no cut step opens them).
  all = DeclareTamberVantorControllerWindows() && all;
  all = DeclareTamberVantorPrint2CutWindow() && all;
  all = DeclareTamberVantorCalibrateWindow() && all;
  return DeclareTamberVantor2CalibrateWindows() && all;
}
