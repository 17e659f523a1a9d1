#include "devices/gpgl/CDV_GpglDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"
#include "devices/gpgl/CDV_VrimDeviceSilhouetteCameo.h"

void InstallGpglDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouette>("CDV_VrimDeviceSilhouette");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo>("CDV_VrimDeviceSilhouetteCameo");
  RegisterDeviceClassOf<CDV_VrimDeviceGraphtec>("CDV_VrimDeviceGraphtec");
}
