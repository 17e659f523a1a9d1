/*
 * Runs the libusb transports against a fake bus. Every test but the last puts up a FakeUsbBackend,
 * adds devices to it, drives a transport and checks the outcome, often against the counters and
 * lists the fake has kept. The backend is declared ahead of the transport, so it is still there
 * when the transport is destroyed. A device is reached either by a search with ids and text or by
 * a port record set before Open. The last test puts up no fake and reaches the library itself.
 */
#include <gtest/gtest.h>

#include "transport/FakeUsbBackend.h"
#include "transport/TransportTestSupport.h"
#include "transport/CDV_LibUsbTransports.h"

namespace lib_usb_transport_tests {

using namespace vrimtest;

TEST(LibUsb, SearchTakesTheFirstMatchAndClosesWhatItDidNotKeep)
{
  FakeUsbBackend bus;
  bus.Add(0x0b4d, 0x1121, "Craft ROBO");
  bus.Add(0x0b4d, 0x1122, "CUTTING PLOTTER");
  bus.Add(0x0b4d, 0x1123, "Other");
  CDV_DeviceLibUsb usb;
  // Product id 0 leaves the product open and a null text leaves the name open, so the vendor's
  // first device is taken.
  ASSERT_TRUE(usb.FindAndOpen(0x0b4d, 0, nullptr));
  EXPECT_EQ(bus.m_Devices[0].m_nOpens, 1);
  usb.Close();

  ASSERT_TRUE(usb.FindAndOpen(0x0b4d, 0, "plotter"));
  // Case does not matter to the search: "plotter" finds "CUTTING PLOTTER". A candidate opened on
  // the way has to be closed again, so one handle is open in all, and it belongs to device 1.
  EXPECT_EQ(bus.OpenHandles(), 1);
  EXPECT_EQ(bus.m_Devices[1].m_nOpens - bus.m_Devices[1].m_nCloses, 1);
  usb.Close();
  EXPECT_EQ(bus.OpenHandles(), 0);
  // Id and text must both fit: 0x1121 is on the bus, but "Craft ROBO" does not contain "plotter".
  EXPECT_FALSE(usb.FindAndOpen(0x0b4d, 0x1121, "plotter"));
  EXPECT_EQ(bus.OpenHandles(), 0);
  EXPECT_FALSE(usb.FindAndOpen(0x1234, 0, nullptr));
}

TEST(LibUsb, ATimedOutReadReportsOnlyTheBytesThatArrived)
{
  FakeUsbBackend bus;
  FakeUsbDevice& device = bus.Add(0x0483, 0x5750);
  // A time-out that brought bytes is a successful read (10 received), one that brought none is a
  // failed read. m_nLastError holds the time-out even after the successful one, until a full
  // transfer sets it to 0.
  device.m_Reads.push_back({LIBUSB_ERROR_TIMEOUT, "0123456789"});
  device.m_Reads.push_back({LIBUSB_ERROR_TIMEOUT, ""});
  device.m_Reads.push_back({0, "OK"});
  TestLog log;
  CDV_VrimDevice_GenericUsb transport(nullptr);
  transport.SetLog(log.Get());
  ASSERT_TRUE(transport.FindAndOpen(0x0483, 0x5750, "ignored"));
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  char buffer[64];
  uint64_t received = 0;
  EXPECT_TRUE(transport.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(received, 10u);
  EXPECT_EQ(transport.m_nLastError, LIBUSB_ERROR_TIMEOUT);
  EXPECT_FALSE(transport.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);
  EXPECT_TRUE(transport.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(std::string(buffer, received), "OK");
  EXPECT_EQ(transport.m_nLastError, 0);
  std::vector<std::string> lines = log.Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0].rfind("LUSBFindDevice ", 0), 0u);
  // Only the start and the tail are compared; "0483 ; 5750" is 4 + 3 + 4 = 11 characters.
  EXPECT_EQ(lines[0].substr(lines[0].size() - 11), "0483 ; 5750");
  EXPECT_EQ(lines[1], "USB failed to claim interface 1");
  EXPECT_EQ(lines[2], "libusb read timeout 500");
  // 10 bytes arrived of the 64 that the buffer asked for.
  EXPECT_EQ(lines[3], "transfer break 10 -> 64");
}

TEST(LibUsb, SavedPrinterPathOpensByItsDecimalIds)
{
  FakeUsbBackend bus;
  bus.Add(0x0403, 0x6001);
  FakeUsbDevice& printer = bus.Add(0x0483, 0x5750, "Cutter");
  printer.m_bKernelDriver[0] = true;
  CDV_VrimDevice_GenericPrinter transport(nullptr);
  CDV_VrimDevicePort record(kVrimPortPrinter);
  // The path holds the ids in decimal: 1155 is 0x0483 and 22352 is 0x5750.
  record.m_Path.Assign("1155&22352&abc");
  transport.SetPortRecord(&record);
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  EXPECT_EQ(printer.m_nOpens, 1);
  // A kernel driver holds interface 0, and libusb cannot claim an interface in that state, so the
  // driver is detached first.
  EXPECT_EQ(printer.m_Detached, std::vector<int>{0});
  EXPECT_EQ(printer.m_Claimed, std::vector<int>{0});
  EXPECT_EQ(printer.m_Cleared, (std::vector<uint8_t>{0x01, 0x81}));
  uint64_t written = 0;
  EXPECT_TRUE(transport.Write("BE;", 3, written));
  EXPECT_EQ(written, 3u);
  ASSERT_EQ(printer.m_Writes.size(), 1u);
  EXPECT_EQ(printer.m_Writes[0].first, 0x01);
  transport.Close();
  EXPECT_EQ(bus.OpenHandles(), 0);

  CDV_VrimDevice_GenericPrinter missing(nullptr);
  TestLog log;
  missing.SetLog(log.Get());
  record.m_Path.Assign("1155&1&abc");
  missing.SetPortRecord(&record);
  EXPECT_FALSE(missing.Open(TDV_LineSettings()));
  EXPECT_EQ(log.Lines().back(), "Cannot find 1155, 1");
}

TEST(LibUsb, PreferredOutEndpointWinsWhenTheDeviceHasIt)
{
  FakeUsbBackend bus;
  FakeUsbDevice& device = bus.Add(0x0b4d, 0x1130);
  // Each pair is an endpoint address and its transfer type, 2 being bulk. Endpoint 0x02 sits on
  // the second interface, so both interfaces have to be claimed before it can be written to.
  device.m_Interfaces = {{{0x01, 2}, {0x82, 2}}, {{0x02, 2}}};
  TDV_LineSettings settings;
  SetLinePreferredEndpoints(settings, 0x02, 0);
  SetLineClearsHalt(settings, false);
  CDV_VrimDevice_GenericUsb transport(nullptr);
  ASSERT_TRUE(transport.FindAndOpen(0x0b4d, 0x1130, nullptr));
  ASSERT_TRUE(transport.Open(settings));
  EXPECT_TRUE(device.m_Cleared.empty());
  EXPECT_EQ(device.m_Claimed, (std::vector<int>{0, 1}));
  uint64_t written = 0;
  transport.Write("x", 1, written);
  ASSERT_EQ(device.m_Writes.size(), 1u);
  EXPECT_EQ(device.m_Writes[0].first, 0x02);

  // A partial transfer reports exactly what left.
  device.m_nWriteTake = 2;
  device.m_nWriteResult = LIBUSB_ERROR_TIMEOUT;
  // Unlike a timed-out read with data, a write cut short by a time-out fails. The count, here 2 of
  // 6, tells the caller where the unsent rest begins.
  EXPECT_FALSE(transport.Write("abcdef", 6, written));
  EXPECT_EQ(written, 2u);
}

TEST(LibUsb, PrinterListingMakesPrinterRecords)
{
  FakeUsbBackend bus;
  FakeUsbDevice& first = bus.Add(0x0483, 0x5750, "Vinyl CUTTER");
  first.m_Maker = "Maker";
  first.m_Serial = "ABC";
  bus.Add(0x0483, 0x5751, "Scanner");
  TestLog log;
  CDV_VrimDevice_GenericPrinter transport(nullptr);
  transport.SetLog(log.Get());
  CDV_VrimDevicePortList list;
  // The result does not tell whether a record was added: this call returns false and still lists
  // the one matching printer.
  EXPECT_FALSE(transport.ListPrinters(list, 0x0483, 0, "cutter"));
  ASSERT_EQ(list.GetCount(), 1u);
  // The path has decimal ids and the serial number, the name has hexadecimal ids; the device's
  // texts are lowered in both.
  EXPECT_STREQ(PortText(list.GetItem(0)->m_Path), "1155&22352&abc");
  EXPECT_STREQ(PortText(list.GetItem(0)->m_Name), "usb://maker/vinyl cutter/0483&5750&");
  EXPECT_EQ(list.GetItem(0)->m_nType, uint32_t(kVrimPortPrinter));
  EXPECT_TRUE(transport.ListPrinters(list, 0x0483, 0x5750, nullptr));
  EXPECT_EQ(list.GetCount(), 1u);
  EXPECT_EQ(log.Lines().front(), "FindPrinterDevice 0483; 0000");
  EXPECT_EQ(bus.OpenHandles(), 0);
}

TEST(LibUsb, LocationTextPicksOnlyThatDevice)
{
  FakeUsbBackend bus;
  bus.Add(0x0b4d, 0x1122).m_nAddress = 5;
  FakeUsbDevice& wanted = bus.Add(0x0b4d, 0x1122);
  wanted.m_nBus = 0;
  // A location has the bus in its top byte and then one hexadecimal digit for each port. Bus 0
  // with ports 0, 0, 0, 0, 1, 4 gives 0x00000014, the decimal 20 of the search text. Both devices
  // have address 5, so only the location tells them apart.
  wanted.m_Ports = {0, 0, 0, 0, 1, 4};
  wanted.m_nAddress = 5;
  EXPECT_EQ(UsbLocationId(1, std::vector<uint8_t>{2, 3}.data(), 2), 0x01230000);
  CDV_VrimDevice_GenericIOKit transport(nullptr);
  ASSERT_TRUE(transport.FindAndOpen(0x0b4d, 0, "LOCADDR:20:5"));
  EXPECT_EQ(wanted.m_nOpens, 1);
  EXPECT_EQ(bus.m_Devices[0].m_nOpens, 0);
  transport.Close();
  // Location 0 rules out no device, so the first one with address 5 is taken.
  ASSERT_TRUE(transport.FindAndOpen(0x0b4d, 0, "LOCADDR:0:5"));
  EXPECT_EQ(bus.m_Devices[0].m_nOpens, 1);
  transport.Close();
  TestLog log;
  transport.SetLog(log.Get());
  EXPECT_FALSE(transport.FindAndOpen(0x0b4d, 0, "LOCADDR:21:5"));
  EXPECT_EQ(log.Text(), "MacIO found 0\n");
}

TEST(LibUsb, LocationRecordOpensWithoutASearchAndMovesBulkBytes)
{
  FakeUsbBackend bus;
  FakeUsbDevice& device = bus.Add(0x0b4d, 0x1122);
  device.m_nBus = 0;
  device.m_Ports = {0, 0, 0, 0, 1, 4};
  device.m_nAddress = 5;
  device.m_Interfaces = {{{0x81, 3}, {0x82, 2}, {0x01, 2}, {0x03, 2}}};
  device.m_Reads.push_back({LIBUSB_ERROR_TIMEOUT, std::string(40, 'r')});
  CDV_VrimDevice_GenericIOKit transport(nullptr);
  CDV_VrimDevicePort record(kVrimPortUsbLocation);
  record.m_nVendorId = 0x0b4d;
  record.m_nLocationId = 20;
  record.m_nAddress = 5;
  transport.SetPortRecord(&record);
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  // Endpoint 0x81 is an interrupt endpoint (type 3) and is passed over. Of the two bulk out
  // endpoints the later one, 0x03, is used.
  EXPECT_EQ(transport.m_nInPipe, 0x82);
  EXPECT_EQ(transport.m_nOutPipe, 0x03);
  uint64_t count = 9;
  EXPECT_TRUE(transport.Write("", 0, count));
  EXPECT_EQ(count, 0u);
  char buffer[64];
  EXPECT_TRUE(transport.Read(buffer, sizeof buffer, count));
  EXPECT_EQ(count, 40u);
  EXPECT_FALSE(transport.SetTimeouts(100, 200));
  EXPECT_EQ(transport.m_nWriteTimeout, 200u);
  CDV_VrimDevicePortList list;
  EXPECT_TRUE(transport.ListDevices(list, 0x0b4d, 0));
  EXPECT_EQ(list.GetCount(), 1u);
}

TEST(LibUsb, DumpOfAnEmptyBusWritesNothing)
{
  FakeUsbBackend bus;
  CDV_DeviceLibUsb usb;
  TempDir dir;
  FILE* file = fopen(dir.File("report.txt").c_str(), "w");
  usb.DumpDevices(file);
  // Closing flushes the buffered text; without it the file could still look empty when it is read
  // back.
  fclose(file);
  EXPECT_EQ(ReadBytes(dir.File("report.txt")), "");
  FakeUsbDevice& device = bus.Add(0x0483, 0x5750, "P");
  device.m_Maker = "M";
  file = fopen(dir.File("report.txt").c_str(), "w");
  usb.DumpDevices(file);
  fclose(file);
  EXPECT_EQ(ReadBytes(dir.File("report.txt")), "483, 5750\nManufacturer: M\nProduct: P\nSerial Number: \n\n");
}

TEST(LibUsb, RealBackendFindsNoAbsentDevice)
{
  TestLog log;
  CDV_DeviceLibUsb usb;
  usb.SetLog(log.Get());
  EXPECT_FALSE(usb.FindAndOpen(0xfffe, 0xfffe, nullptr));
  std::vector<std::string> lines = log.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "LUSBFindDevice 0 fffe ; fffe");
  // Closing after a failed search is allowed, although nothing was opened.
  usb.Close();
}

}  // namespace lib_usb_transport_tests
