#include "devices/gpgl/CDV_GpglDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"
#include "devices/gpgl/CDV_VrimDeviceSilhouetteCameo.h"
#include "devices/gpgl/internal/CDV_VrimDeviceSilhouetteCurio.h"
#include "devices/gpgl/CDV_VrimDeviceSilhouetteDirect.h"

void InstallGpglDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouette>("CDV_VrimDeviceSilhouette");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo>("CDV_VrimDeviceSilhouetteCameo");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait>("CDV_VrimDeviceSilhouettePortrait");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo3>("CDV_VrimDeviceSilhouetteCameo3");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo4>("CDV_VrimDeviceSilhouetteCameo4");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo5>("CDV_VrimDeviceSilhouetteCameo5");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait2>("CDV_VrimDeviceSilhouettePortrait2");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait3>("CDV_VrimDeviceSilhouettePortrait3");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait4>("CDV_VrimDeviceSilhouettePortrait4");
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCurio>("CDV_VrimDeviceSilhouetteCurio");
  RegisterDeviceClassOf<CDV_VrimDeviceGraphtec>("CDV_VrimDeviceGraphtec");
}
