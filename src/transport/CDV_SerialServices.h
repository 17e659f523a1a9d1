// The serial devices of the host, as the kernel lists them under /sys/class/tty, with the USB
// device each one belongs to; and the checks whether a USB-serial driver is present.
//
// Both read under a root folder that tests replace with a tree of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One serial device: its callout path and the USB product name and ids of the device above it
// (empty and 0 when there is none).
struct TDV_SerialService
{
  std::string m_CalloutPath;
  std::string m_ProductName;
  int32_t m_nVendorId = 0;
  int32_t m_nProductId = 0;
};

// Sets the folder that stands for "/sys" and the one that holds the device nodes ("/dev");
// empty texts restore the system's.
void SetSerialServiceRoots(const char* sysRoot, const char* devFolder);

// Lists the serial devices in name order: every tty with a device behind it except the
// placeholder ports of a UART driver without hardware (type 0). For each, the walk goes up from
// the tty's device through its parents: the first "product" found names it, and the walk stops
// at the first level with "idVendor" or "idProduct". False when the tty folder cannot be read.
bool ListSerialServices(std::vector<TDV_SerialService>& services);

// A stable name of a serial device: a link of /dev/serial/by-id (udev makes one per USB-serial
// adapter, named after its maker, model and serial number), the tty it leads to and that tty's
// USB product name (empty when it has none).
struct TDV_SerialLink
{
  std::string m_LinkPath;
  std::string m_TtyName;
  std::string m_ProductName;
};

// The links of /dev/serial/by-id in name order, each with its tty and the product name that
// `services` (ListSerialServices) gives that tty. Links that lead nowhere are left out. False
// when the folder cannot be read (no adapter is plugged in).
bool ListSerialLinks(const std::vector<TDV_SerialService>& services, std::vector<TDV_SerialLink>& links);

// Whether the kernel has a USB-serial driver of that name (a folder of
// /sys/bus/usb-serial/drivers, or a module of /sys/module): "cp210x", "ftdi_sio", "ch341".
bool IsUsbSerialDriverPresent(const char* driverName);
