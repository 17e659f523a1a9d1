#include "devices/gpgl/CDV_GpglDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"
#include "devices/gpgl/CDV_VrimDeviceSilhouetteCameo.h"
#include "devices/gpgl/internal/CDV_VrimDeviceSilhouetteCurio.h"
#include "devices/gpgl/CDV_VrimDeviceSilhouetteDirect.h"

void InstallGpglDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouette>(EDV_VrimDeviceClass::Silhouette);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo>(EDV_VrimDeviceClass::SilhouetteCameo);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait>(EDV_VrimDeviceClass::SilhouettePortrait);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo3>(EDV_VrimDeviceClass::SilhouetteCameo3);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo4>(EDV_VrimDeviceClass::SilhouetteCameo4);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo5>(EDV_VrimDeviceClass::SilhouetteCameo5);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait2>(EDV_VrimDeviceClass::SilhouettePortrait2);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait3>(EDV_VrimDeviceClass::SilhouettePortrait3);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait4>(EDV_VrimDeviceClass::SilhouettePortrait4);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCurio>(EDV_VrimDeviceClass::SilhouetteCurio);
  RegisterDeviceClassOf<CDV_VrimDeviceGraphtec>(EDV_VrimDeviceClass::Graphtec);
}
