#include "devices/protocols/CDV_ProtocolDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/protocols/internal/CDV_VrimDeviceBrother.h"
#include "devices/protocols/CDV_VrimDeviceCotek.h"
#include "devices/protocols/internal/CDV_VrimDeviceDuvuvi2.h"
#include "devices/protocols/CDV_VrimDeviceEcraft.h"
#include "devices/protocols/internal/CDV_VrimDeviceLibCutter.h"
#include "devices/protocols/CDV_VrimDevicePazzles.h"
#include "devices/protocols/internal/CDV_VrimDevicePazzlesMighty.h"
#include "devices/protocols/internal/CDV_VrimDevicePazzlesVue.h"

void InstallProtocolDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceCotek>("CDV_VrimDeviceCotek");
  // Pazzles: the word-packet devices and the Mighty.
  RegisterDeviceClassOf<CDV_VrimDevicePazzles>("CDV_VrimDevicePazzles");
  RegisterDeviceClassOf<CDV_VrimDevicePazzlesVue>("CDV_VrimDevicePazzlesVue");
  RegisterDeviceClassOf<CDV_VrimDevicePazzlesMighty>("CDV_VrimDevicePazzlesMighty");
  // Brother and Duvuvi2: jobs saved as files through the export hook.
  RegisterDeviceClassOf<CDV_VrimDeviceBrother>("CDV_VrimDeviceBrother");
  RegisterDeviceClassOf<CDV_VrimDeviceDuvuvi2>("CDV_VrimDeviceDuvuvi2");
  // Binary-frame protocols: Ecraft frames with two answers, LibCutter enciphered points.
  RegisterDeviceClassOf<CDV_VrimDeviceEcraft>("CDV_VrimDeviceEcraft");
  RegisterDeviceClassOf<CDV_VrimDeviceLibCutter>("CDV_VrimDeviceLibCutter");
}
