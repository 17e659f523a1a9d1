/*
 * Reports every USB connection as made, without looking at the port.
 */
#include "brands/terrak/internal/CDV_VrimTerrakPrinterPort.h"

bool CDV_VrimUsb_TerrakPrinter::ConnectUsbPort(const CDV_VrimDevicePort&)
{
  return true;
}
