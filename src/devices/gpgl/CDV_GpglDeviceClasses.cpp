#include "devices/gpgl/CDV_GpglDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"

void InstallGpglDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceGraphtec>(EDV_VrimDeviceClass::Graphtec);
}
