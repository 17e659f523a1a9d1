#include "brands/saga/CDV_VrimSagaBrand.h"

#include "brands/saga/machine/CDV_VrimDeviceSaga.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterSagaBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceSaga>(EDV_VrimDeviceClass::Saga);
  return RegisterMatBrandLabel(kVrimSagaMatLogo, "Saga");
}
