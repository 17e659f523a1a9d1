#include "brands/roland/CDV_VrimRolandBrand.h"

#include "brands/roland/machine/CDV_VrimDeviceRoland.h"
#include "brands/roland/internal/CDV_VrimCutter_Roland.h"
#include "brands/roland/internal/CDV_VrimRegMarksRoland.h"
#include "brands/roland/internal/CDV_VrimRolandMats.h"
#include "brands/roland/machine/CDV_VrimRolandPreviewFrame.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"

bool RegisterRolandBrand()
{
  // The catalogue: the Roland family with its traits record.
  const bool catalogue = RegisterRolandCatalogue();
  // The machine: the driver, the device the family's rows ask for, its marks, frame and mat.
  RegisterDriverModel({8, "Roland", "RolandDriver_Install.app", "usb"});
  RegisterDeviceClassOf<CDV_VrimDeviceRoland>(EDV_VrimDeviceClass::Roland);
  // The printed circle set the Roland records (and the Janome records) ask for.
  RegisterRegMarksClassOf<CDV_VrimRegMarksRoland>(EDV_VrimRegMarksClass::Roland);
  RegisterRolandPreviewFrame();
  return RegisterRolandMats() && catalogue;
}
