#include "brands/tamber/CDV_VrimTamberBrand.h"

#include "brands/tamber/internal/CDV_VrimTamberCatalogue.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2Brix.h"
#include "brands/tamber/internal/CDV_VrimRegMarksTamberVantor.h"
#include "brands/tamber/internal/CDV_VrimTamberMats.h"
#include "brands/tamber/internal/CDV_VrimTamberVantor2CalibrateDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibrateDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorControllerDialogs.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorPrint2CutDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorSettingsWindows.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterTamberBrand()
{
  // The catalogue: the traits records of the three Vantor codes.
  bool all = RegisterTamberCatalogue();
  // The machines: the devices and the Vantor mark set.
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor>(EDV_VrimDeviceClass::TamberVantor);
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor2>(EDV_VrimDeviceClass::TamberVantor2);
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor2Brix>(EDV_VrimDeviceClass::TamberVantor2Brix);
  RegisterRegMarksClassOf<CDV_VrimRegMarksTamberVantor>(EDV_VrimRegMarksClass::TamberVantor);
  // The windows: the Vantor 1 and Vantor 2 settings windows of the cut run's settings step, and
  // the Vantor windows no cut step opens.
  all = RegisterTamberVantorSettingsWindows() && all;
  all = DeclareTamberVantorControllerWindows() && all;
  all = DeclareTamberVantorPrint2CutWindow() && all;
  all = DeclareTamberVantorCalibrateWindow() && all;
  all = DeclareTamberVantor2CalibrateWindows() && all;
  // The mats.
  return RegisterTamberMats() && all;
}
