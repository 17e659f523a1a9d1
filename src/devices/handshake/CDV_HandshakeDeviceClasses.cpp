#include "devices/handshake/CDV_HandshakeDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/handshake/CDV_VrimDeviceKnkForce.h"
#include "devices/handshake/CDV_VrimDeviceLikCut.h"
#include "devices/handshake/CDV_VrimDeviceSinger.h"
#include "devices/handshake/internal/CDV_VrimDeviceSiser.h"
#include "devices/handshake/CDV_VrimDeviceSkyCut.h"
#include "devices/handshake/CDV_VrimDeviceTerrakPrinter.h"
#include "devices/handshake/CDV_VrimDeviceZumbra.h"

void InstallHandshakeDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceZumbra>("CDV_VrimDeviceZumbra");
  RegisterDeviceClassOf<CDV_VrimDeviceLikCut>("CDV_VrimDeviceLikCut");
  RegisterDeviceClassOf<CDV_VrimDeviceSkyCut>("CDV_VrimDeviceSkyCut");
  RegisterDeviceClassOf<CDV_VrimDeviceSinger>("CDV_VrimDeviceSinger");
  RegisterDeviceClassOf<CDV_VrimDeviceSiser>("CDV_VrimDeviceSiser");
  // KNK Force (text commands over the network)
  RegisterDeviceClassOf<CDV_VrimDeviceKnkForce>("CDV_VrimDeviceKnkForce");
  // Terrak printer-cutters (a sheet per copy)
  RegisterDeviceClassOf<CDV_VrimDeviceTerrakPrinter>("CDV_VrimDeviceTerrakPrinter");
  RegisterDeviceClassOf<CDV_VrimDeviceGotaDeTinta>("CDV_VrimDeviceGotaDeTinta");
}
