#include "brands/siser/CDV_VrimSiserBrand.h"

#include "brands/siser/internal/CDV_VrimCutter_Siser.h"
#include "brands/siser/internal/CDV_VrimDeviceSiser.h"
#include "brands/siser/internal/CDV_VrimSiserPreviewFrame.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterSiserBrand()
{
  // The catalogue: the Siser family with its traits record.
  const bool catalogue = RegisterSiserCatalogue();
  // The machine: the device and the cut preview's frame.
  RegisterDeviceClassOf<CDV_VrimDeviceSiser>(EDV_VrimDeviceClass::Siser);
  RegisterSiserPreviewFrame();
  return catalogue;
}
