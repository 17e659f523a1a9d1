/*
 * Checks printing through the spooler, printing to a USB printer, writing to a plain file and the
 * listing of ports. Programs, folders and device trees are replaced through environment variables
 * and fakes that last as long as the test's scope, so they are set up before the code that uses
 * them. For a printer record, m_nPort decides the route at Open: the queue port number collects
 * the job in a temporary file that SubmitSpool hands to lp, while another number drives the USB
 * printer directly. ListPorts works the other way round and turns lpstat's text, the serial tree
 * and the fake bus into port records.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "transport/FakeUsbBackend.h"
#include "transport/TransportTestSupport.h"
#include "transport/CDV_PortListing.h"
#include "transport/CDV_PrinterTransports.h"
#include "foundation/CDV_TempFolder.h"

namespace printer_and_file_tests {

using namespace vrimtest;

namespace {

// Stand-ins for lp and lpstat, first on PATH: lp records its arguments (one a line), LC_ALL
// and a copy of the file it was given.
class SpoolerStandIns
{
public:
  // The scripts' folder goes in front of the old PATH, which is kept because the scripts
  // themselves need programs such as cat. An unset PATH makes getenv return null, which must not
  // be added to a std::string, hence the empty text in its place.
  SpoolerStandIns()
      : m_Path("PATH", m_Dir.Str() + ":" + (getenv("PATH") ? getenv("PATH") : "")),
        m_Record("VRIM_TEST_RECORD", m_Dir.Str())
  {
    // One argument to a line makes a split argument visible. The second loop leaves the last
    // argument, the job's file, in "last". Arguments and data are appended, so two submissions add
    // up, while the LC_ALL record is overwritten.
    Script("lp",
           "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$VRIM_TEST_RECORD/args\"\n"
           "printf '%s\\n' \"$LC_ALL\" > \"$VRIM_TEST_RECORD/lcall\"\n"
           "for a in \"$@\"; do last=\"$a\"; done\n"
           "cat \"$last\" >> \"$VRIM_TEST_RECORD/data\"\n");
    Script("lpstat",
           "echo 'printer Cutter_One is idle.  enabled since Mon 01 Jan 2024'\n"
           "echo 'printer Office disabled since Mon 01 Jan 2024 - printer stopped'\n"
           "echo 'system default destination: Office'\n");
  }
  // Gives an empty text when lp has never run and so has written no record; the test of refused
  // names depends on this.
  std::string Args() const { return ReadBytes(m_Dir.File("args")); }
  std::string Data() const { return ReadBytes(m_Dir.File("data")); }
  std::string LcAll() const { return ReadBytes(m_Dir.File("lcall")); }

private:
  void Script(const std::string& name, const std::string& body)
  {
    WriteBytes(m_Dir.File(name), "#!/bin/sh\n" + body);
    // Without the execute permission the system would not start the script as a program.
    chmod(m_Dir.File(name).c_str(), 0755);
  }
  // Has to stay the first member: the initialisers of the two variables below use the folder, and
  // members are built in the order of their declaration and destroyed in reverse.
  TempDir m_Dir;
  ScopedEnv m_Path;
  ScopedEnv m_Record;
};

CDV_VrimDevicePort QueueRecord(const char* queue)
{
  CDV_VrimDevicePort record(kVrimPortPrinter);
  record.m_Path.Assign(queue);
  record.m_Name.Assign(queue);
  record.m_nPort = kDV_PrinterQueuePort;
  return record;
}

}  // namespace

TEST(PrinterQueue, SpoolsAndHandsTheFileToTheSpoolerAsOneArgument)
{
  SpoolerStandIns spooler;
  CDV_VrimDevice_GenericPrinterRaw transport(nullptr);
  // A shell would split this name at the space, end the command at the semicolon and run the part
  // in brackets. It has to arrive at lp as one unchanged argument.
  CDV_VrimDevicePort record = QueueRecord("a b;$(x)");
  transport.SetPortRecord(&record);
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  ASSERT_NE(transport.m_pSpoolPath, nullptr);
  // The path is copied now because it is still needed after Close, when the file's absence is
  // checked.
  std::string spool = transport.m_pSpoolPath->GetPathString();
  EXPECT_EQ(std::filesystem::path(spool).filename().string().rfind("_ctdata-", 0), 0u);
  EXPECT_TRUE(IsInsidePrivateTempRoot(spool));
  uint64_t count = 0;
  EXPECT_TRUE(transport.Write("IN;PU0,0;", 9, count));
  EXPECT_EQ(count, 9u);
  char buffer[8];
  // A queue has no answer to give, so reading succeeds with 0 bytes.
  EXPECT_TRUE(transport.Read(buffer, sizeof buffer, count));
  EXPECT_EQ(count, 0u);
  EXPECT_TRUE(transport.SubmitSpool());
  EXPECT_EQ(spooler.Args(), "-d\na b;$(x)\n-o\nraw\n" + spool + "\n");
  EXPECT_EQ(spooler.Data(), "IN;PU0,0;");
  EXPECT_EQ(spooler.LcAll(), "C\n");
  // A second submission hands the same file over again.
  EXPECT_TRUE(transport.SubmitSpool());
  EXPECT_EQ(spooler.Data(), "IN;PU0,0;IN;PU0,0;");
  EXPECT_TRUE(transport.Close());
  EXPECT_FALSE(std::filesystem::exists(spool));
  // Close has deleted the spool file, so there is nothing left to submit.
  EXPECT_FALSE(transport.SubmitSpool());
}

TEST(PrinterQueue, ASpoolerThatCannotStartIsAFailure)
{
  TempDir empty;
  // PATH names just one empty folder, so no lp can be found. Open still succeeds, since collecting
  // the job needs no program.
  ScopedEnv path("PATH", empty.Str());
  TestLog log;
  CDV_VrimDevice_GenericPrinterRaw transport(nullptr);
  transport.SetLog(log.Get());
  CDV_VrimDevicePort record = QueueRecord("Cutter");
  transport.SetPortRecord(&record);
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  EXPECT_FALSE(transport.SubmitSpool());
  EXPECT_EQ(log.Lines().back(), "lp could not be started");
}

TEST(PrinterQueue, AQueueNameWithControlCharactersNeverReachesTheSpooler)
{
  // The first name holds a line break, and lp could take the second for an option because of its
  // leading "-".
  for (const char* name : {"Cutter\nOffice", "-oraw"}) {
    SpoolerStandIns spooler;
    TestLog log;
    CDV_VrimDevice_GenericPrinterRaw transport(nullptr);
    transport.SetLog(log.Get());
    CDV_VrimDevicePort record = QueueRecord(name);
    transport.SetPortRecord(&record);
    // Open and Write accept such a name; it is checked when the job is submitted, before lp is
    // started.
    ASSERT_TRUE(transport.Open(TDV_LineSettings()));
    uint64_t written = 0;
    EXPECT_TRUE(transport.Write("IN;", 3, written));
    EXPECT_FALSE(transport.SubmitSpool()) << name;
    EXPECT_EQ(spooler.Args(), "") << name;
    EXPECT_EQ(log.Lines().back(), "the printer queue name is refused");
    transport.Close();
  }
}

TEST(PrinterQueue, EachRunHasItsOwnSpoolFile)
{
  CDV_VrimDevice_GenericPrinterRaw first(nullptr), second(nullptr);
  CDV_VrimDevicePort record = QueueRecord("Cutter");
  first.SetPortRecord(&record);
  second.SetPortRecord(&record);
  ASSERT_TRUE(first.Open(TDV_LineSettings()));
  ASSERT_TRUE(second.Open(TDV_LineSettings()));
  // Both transports are open at once on the same queue; with a shared file their jobs would mix.
  EXPECT_NE(first.m_pSpoolPath->GetPathString(), second.m_pSpoolPath->GetPathString());
}

TEST(PrinterQueue, OtherPortNumbersDriveTheUsbPrinter)
{
  FakeUsbBackend bus;
  FakeUsbDevice& device = bus.Add(0x0483, 0x5750);
  CDV_VrimDevice_GenericPrinterRaw transport(nullptr);
  CDV_VrimDevicePort record(kVrimPortPrinter);
  // The last field, after the second "&", may be empty: the two ids are enough to find the
  // printer.
  record.m_Path.Assign("1155&22352&");
  record.m_nPort = 1;
  transport.SetPortRecord(&record);
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  EXPECT_EQ(transport.m_pSpoolPath, nullptr);
  EXPECT_EQ(transport.m_UsbPrinter.m_nReadTimeout, 500);
  uint64_t count = 0;
  EXPECT_TRUE(transport.Write("PU;", 3, count));
  ASSERT_EQ(device.m_Writes.size(), 1u);
  EXPECT_TRUE(transport.Close());
  EXPECT_EQ(bus.OpenHandles(), 0);
}

TEST(PrinterQueue, ListingReadsTheQueueNamesFromLpstat)
{
  SpoolerStandIns spooler;
  CDV_VrimDevicePortList list;
  EXPECT_TRUE(ListPorts(list, kVrimPortPrinter));
  ASSERT_EQ(list.GetCount(), 2u);
  EXPECT_STREQ(PortText(list.GetItem(0)->m_Path), "Cutter_One");
  EXPECT_STREQ(PortText(list.GetItem(1)->m_Name), "Office");
  EXPECT_EQ(list.GetItem(1)->m_nPort, 999);
  EXPECT_EQ(list.GetItem(1)->m_nType, uint32_t(kVrimPortPrinter));
  // A line without a name gives nothing, extra spaces are skipped, and only the first word after
  // "printer" counts, so B is no queue.
  EXPECT_EQ(ParsePrinterQueues("printer\nprinter  A printer B\n"), std::vector<std::string>{"A"});
  // Names with control characters or a leading "-" are left out.
  EXPECT_EQ(ParsePrinterQueues("printer Bad\x1b[2J is idle.\nprinter -oraw is idle.\nprinter Good is idle.\n"),
            std::vector<std::string>{"Good"});
  struct Case
  {
    const char* name;
    bool valid;
  };
  // Bytes of 0x80 and above, as in UTF-8 letters, are valid. Where char is signed they are
  // negative, so a plain "less than space" test would refuse them.
  for (const Case& c : {Case{"Office_2", true}, Case{"", false}, Case{"a\tb", false}, Case{"a\x7f", false},
                        Case{"-d", false}, Case{"caf\xc3\xa9", true}})
    EXPECT_EQ(IsValidPrinterQueueName(c.name), c.valid) << c.name;
}

TEST(PortListing, SerialAndUsbEnumerations)
{
  FakeSerialTree tree;
  tree.AddUsbTty("ttyUSB0", 0x0403, 0x6001, "FT232R", "/dev/null");
  tree.AddUsbTty("ttyUSB1", 0x10c4, 0xea60, "", "/dev/null");
  CDV_VrimDevicePortList list;
  ListPorts(list, kVrimPortSerial);
  // A second listing into the same list must not double the entries: 2 remain, not 4.
  ListPorts(list, kVrimPortSerial);
  ASSERT_EQ(list.GetCount(), 2u);
  EXPECT_EQ(list.GetItem(1)->m_nPort, 2);
  EXPECT_EQ(list.GetItem(0)->m_nType, uint32_t(kVrimPortUsb));
  EXPECT_STREQ(PortText(list.GetItem(0)->m_Name), "FT232R");

  FakeUsbBackend bus;
  bus.Add(0x0403, 0x6001).m_nAddress = 7;
  bus.Add(0x0b4d, 0x1122);
  CDV_VrimDevicePortList usb;
  // The filter is handed over by SetIdFilter and never deleted by this test. Product 0 in an entry
  // lets every product of that vendor through.
  auto* filter = new CDV_VrimUsbIdList;
  filter->Append(0x0b4d, 0);
  usb.SetIdFilter(filter);
  ListPorts(usb, kVrimPortUsb);
  ASSERT_EQ(usb.GetCount(), 1u);
  // A request for USB ports yields location records, and 0x01100000 reads as bus 1, then port 1.
  EXPECT_EQ(usb.GetItem(0)->m_nType, uint32_t(kVrimPortUsbLocation));
  EXPECT_EQ(usb.GetItem(0)->m_nProductId, 0x1122);
  EXPECT_EQ(usb.GetItem(0)->m_nLocationId, 0x01100000);
  usb.SetIdFilter(nullptr);
  usb.Clear();
  ListPorts(usb, kVrimPortUsbLocation);
  EXPECT_EQ(usb.GetCount(), 2u);
}

// The adapters' stable names follow the ttys, each named by its adapter and the tty it leads to;
// a link to a tty that is gone is left out.
TEST(PortListing, SerialLinksFollowTheTtysWithTheirAdapter)
{
  FakeSerialTree tree;
  tree.AddUsbTty("ttyUSB0", 0x0403, 0x6001, "FT232R USB UART", "/dev/null");
  tree.AddUsbTty("ttyACM0", 0x2341, 0x0043, "", "/dev/null");
  tree.AddLink("usb-FTDI_FT232R_USB_UART_A9K1-if00-port0", "ttyUSB0");
  tree.AddLink("usb-Arduino_Uno_55736-if00", "ttyACM0");
  tree.AddLink("usb-Gone_Adapter-if00", "ttyUSB7");
  CDV_VrimDevicePortList list;
  ListPorts(list, kVrimPortSerial);
  std::vector<std::string> shown;
  for (size_t i = 0; i < list.GetCount(); ++i)
    shown.push_back(list.GetItem(i)->GetDisplayText());
  const std::string links = tree.DevPath("serial/by-id/");
  // A shown text holds at most 127 characters; the fake tree's folder lies under the temporary
  // folder, whose own path may be long.
  std::vector<std::string> expected = {
      tree.DevPath("ttyACM0"),
      tree.DevPath("ttyUSB0") + " (FT232R USB UART)",
      links + "usb-Arduino_Uno_55736-if00 (ttyACM0)",
      links + "usb-FTDI_FT232R_USB_UART_A9K1-if00-port0 (FT232R USB UART, ttyUSB0)",
  };
  for (std::string& text : expected)
    text.resize(std::min<size_t>(text.size(), 127));
  EXPECT_EQ(shown, expected);
  // The links carry on the numbering of the ttys: two ttys, then links 3 and 4.
  EXPECT_EQ(list.GetItem(3)->m_nPort, 4);
}

TEST(FileTransport, EachRunReplacesOutputPlt)
{
  TempDir home;
  std::filesystem::create_directories(home.Path() / "Desktop");
  ScopedEnv homeEnv("HOME", home.Str());
  // Points at a folder that is not created, so no settings of the account running the tests are
  // found there.
  ScopedEnv config("XDG_CONFIG_HOME", home.File("config"));
  std::string output = home.File("Desktop/output.plt");
  // The second job is shorter on purpose: if the file were not emptied first, the tail of the
  // first job would remain.
  const char* runs[] = {"IN;PU0,0;PD100,100;", "IN;"};
  for (const char* run : runs) {
    CDV_VrimDevice_GenericFile transport(nullptr);
    EXPECT_TRUE(transport.FindAndOpen(0, 0, nullptr));
    ASSERT_TRUE(transport.Open(TDV_LineSettings()));
    uint64_t count = 0;
    EXPECT_TRUE(transport.Write(run, strlen(run), count));
    EXPECT_EQ(count, strlen(run));
    char buffer[4];
    EXPECT_FALSE(transport.Read(buffer, sizeof buffer, count));
    EXPECT_TRUE(transport.Close());
    EXPECT_EQ(ReadBytes(output), run);
  }
  CDV_VrimDevice_GenericFile closed(nullptr);
  // Starts at 5 so that the 0 below proves a failed write sets the count.
  uint64_t count = 5;
  EXPECT_FALSE(closed.Write("x", 1, count));
  EXPECT_EQ(count, 0u);
}

}  // namespace printer_and_file_tests
