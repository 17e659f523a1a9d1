#include "brands/saga/CDV_VrimSagaBrand.h"

#include "brands/saga/internal/CDV_VrimCutter_Saga.h"
#include "brands/saga/machine/CDV_VrimDeviceSaga.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterSagaBrand()
{
  // The catalogue: the Saga family with its traits record.
  const bool catalogue = RegisterSagaCatalogue();
  // The machine: the Saga device.
  RegisterDeviceClassOf<CDV_VrimDeviceSaga>(EDV_VrimDeviceClass::Saga);
  const bool mat = RegisterMatBrandLabel(kVrimSagaMatLogo, "Saga");
  return catalogue && mat;
}
