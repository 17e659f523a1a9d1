#include "brands/vinyl4/CDV_VrimVinyl4Brand.h"

#include "brands/vinyl4/internal/CDV_VrimCutter_Vinyl4.h"
#include "brands/vinyl4/internal/CDV_VrimDeviceVinyl4.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterVinyl4Brand()
{
  // The catalogue: the Vinyl4 family with its traits record.
  const bool catalogue = RegisterVinyl4Catalogue();
  // The machine: the device the family's rows ask for.
  RegisterDeviceClassOf<CDV_VrimDeviceVinyl4>(EDV_VrimDeviceClass::Vinyl4);
  return catalogue;
}
