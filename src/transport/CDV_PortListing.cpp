/*
 * Turns a port type into connection records by asking one of three sources: libusb, the lpstat
 * program or the system's serial services. ListPorts picks the source, and the chosen helper
 * appends a new record for each port it accepts. ParsePrinterQueues takes the queue names out of
 * lpstat's text and drops those that IsValidPrinterQueueName refuses, a check the printer
 * transport repeats before it runs lp.
 */
#include "transport/CDV_PortListing.h"

#include <sstream>

#include "transport/CDV_ChildProcess.h"
#include "transport/CDV_PrinterTransports.h"
#include "transport/CDV_SerialServices.h"
#include "transport/CDV_UsbBackend.h"

namespace {

void ListUsbDevices(CDV_VrimDevicePortList& list)
{
  CDV_UsbBackend& usb = GetUsbBackend();
  libusb_context* context = nullptr;
  if (usb.Init(&context) < 0)
    return;
  libusb_device** devices = nullptr;
  ssize_t count = usb.GetDeviceList(context, &devices);
  // A negative count is an error from libusb: the loop then does not run, and the device array is
  // not freed below, since none was made.
  for (ssize_t i = 0; i < count; ++i) {
    libusb_device_descriptor descriptor{};
    if (usb.GetDeviceDescriptor(devices[i], &descriptor) != 0)
      continue;
    CDV_VrimUsbIdList* filter = list.GetIdFilter();
    if (filter && !filter->MatchesId(descriptor.idVendor, descriptor.idProduct))
      continue;
    auto* record = new CDV_VrimDevicePort(kVrimPortUsbLocation);
    record->m_nVendorId = descriptor.idVendor;
    record->m_nProductId = descriptor.idProduct;
    record->m_nLocationId = UsbLocationIdOf(devices[i]);
    record->m_nAddress = usb.GetDeviceAddress(devices[i]);
    list.Add(record);
  }
  if (count >= 0)
    usb.FreeDeviceList(devices);
  usb.Exit(context);
}

void ListPrinterQueues(CDV_VrimDevicePortList& list)
{
  std::string output;
  if (!RunChildProcess({"lpstat", "-p", "-d"}, &output))
    return;
  for (const std::string& queue : ParsePrinterQueues(output)) {
    auto* record = new CDV_VrimDevicePort(kVrimPortPrinter);
    record->m_Path.Assign(queue.c_str());
    record->m_Name.Assign(queue.c_str());
    // This port number is what puts the printer transport in queue mode, and the path above is the
    // name it passes to lp.
    record->m_nPort = kDV_PrinterQueuePort;
    list.Add(record);
  }
}

void ListSerialPorts(CDV_VrimDevicePortList& list)
{
  std::vector<TDV_SerialService> services;
  ListSerialServices(services);
  int64_t position = 0;
  for (const TDV_SerialService& service : services) {
    auto* record = new CDV_VrimDevicePort();
    record->m_Path.Assign(service.m_CalloutPath.c_str());
    record->m_Name.Assign(service.m_ProductName.c_str());
    record->m_nPort = ++position;
    list.Add(record);
  }
  // The adapters' stable names follow, each with its adapter and the tty it stands for: the
  // name survives replugging and another adapter taking the tty's number.
  std::vector<TDV_SerialLink> links;
  ListSerialLinks(services, links);
  for (const TDV_SerialLink& link : links) {
    auto* record = new CDV_VrimDevicePort();
    record->m_Path.Assign(link.m_LinkPath.c_str());
    const std::string name = link.m_ProductName.empty() ? link.m_TtyName : link.m_ProductName + ", " + link.m_TtyName;
    record->m_Name.Assign(name.c_str());
    record->m_nPort = ++position;
    list.Add(record);
  }
}

}  // namespace

bool IsValidPrinterQueueName(const std::string& name)
{
  if (name.empty() || name[0] == '-')
    return false;
  // The bytes are compared as unsigned, so those of a UTF-8 name (0x80 and up) pass; as signed
  // values they would fall below 0x20 and be refused.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F)
      return false;
  return true;
}

std::vector<std::string> ParsePrinterQueues(const std::string& lpstatOutput)
{
  std::vector<std::string> queues;
  std::istringstream lines(lpstatOutput);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word, previous;
    while (words >> word) {
      // "printer Foo is idle" gives Foo, while "system default destination: Foo" lacks the word
      // and gives nothing.
      if (previous == "printer") {
        if (IsValidPrinterQueueName(word))
          queues.push_back(word);
        break;
      }
      previous = word;
    }
  }
  return queues;
}

bool ListPorts(CDV_VrimDevicePortList& list, uint32_t portType)
{
  if (portType == kVrimPortUsbLocation || (portType == kVrimPortUsb && list.GetIdFilter()))
    ListUsbDevices(list);
  else if (portType == kVrimPortPrinter)
    ListPrinterQueues(list);
  else
    ListSerialPorts(list);
  // Also true when libusb or lpstat could not be used; the list is then left as it was.
  return true;
}
