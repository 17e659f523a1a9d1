// The general control group on a host window: cut mode, end action, the connection list and
// the port lists, and the connection test on the group's worker.
#include <gtest/gtest.h>

#include <thread>

#include <QtWidgets/QAbstractButton>

#include "GroupTestSupport.h"
#include "support/ScopedFamilyTraits.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"
#include "ui/native/CDVNS_Native.h"
#include "transport/FakeUsbBackend.h"
#include "foundation/CDV_ConfigFile.h"
#include "foundation/CDV_Platform.h"

namespace general_controls_test {

namespace {

using namespace grouptest;

using uitest::Click;

// Both bits together, since the tests below need the connection list and the port list in the same
// window.
constexpr uint64_t kConnection = kVrimCapA_Connection | kVrimCapA_Port;

// The members are built in the order they are declared, and m_device takes the address of
// m_cutter, so m_cutter has to stay above it. A HostDialog holds the addresses of m_document and
// m_device, which is why the tests keep the host in a local that ends before the fixture does.
class GeneralGroupTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallHostLayout(m_folder);
    // The test's report is answered and kept.
    m_pPreviousDesktop = &GetDesktopServices();
    // The old services are remembered one line earlier because this call replaces them. TearDown
    // has to put them back: m_alerts dies with the fixture, and the global pointer would outlive
    // it.
    SetDesktopServices(&m_alerts);
  }
  void TearDown() override { SetDesktopServices(m_pPreviousDesktop); }

  // Opens a host window over the fixture's cutter. The settings a test wants the window to read
  // must be stored before this call, except the two capability words, which are overwritten here.
  // Tests that need pointers set on the host before its window exists build a HostDialog
  // themselves.
  std::unique_ptr<HostDialog> Open(uint64_t wordA, uint64_t wordB = 0)
  {
    // Each settings record gets the same words, so the result does not depend on which sub-model
    // is current.
    for (size_t i = 0; i < m_cutter.GetSettingsCount(); ++i) {
      m_cutter.Settings(i).m_nCapabilities = wordA;
      m_cutter.Settings(i).m_nCapabilitiesEx = wordB;
    }
    auto host = std::make_unique<HostDialog>(&m_document, &m_device);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and this method
    // returns one. The host is handed back even when the window could not be created.
    EXPECT_TRUE(host->CreateFromNib(GetAppInstance(), kHostWindowClass, nullptr, 1));
    return host;
  }

  // Chooses the connection list's entry with that text.
  void ChooseConnection(HostDialog& host, const std::string& text)
  {
    const std::vector<std::string> entries = Entries(host.m_comboConnection);
    const auto found = std::find(entries.begin(), entries.end(), text);
    // A missing text ends this helper only; the calling test goes on with the connection
    // unchanged.
    ASSERT_NE(found, entries.end()) << text;
    host.m_comboConnection.SetCurSel(found - entries.begin());
    // The test delivers the command itself after moving the selection. The qualified name calls
    // the general group's own handler directly, whatever the host overrides.
    host.CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagConnection);
  }

  // Until the device's test has begun on the worker.
  void WaitForCall()
  {
    // There is no time limit, so this may only be called once a connection test has been started.
    // It yields instead of blocking, which leaves the worker free to reach the device.
    while (m_device.Calls() == 0)
      std::this_thread::yield();
  }

  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPreviousDesktop = nullptr;
  uitest::LayoutFolder m_folder;
  // The source of the ports the lists show. A test adds its ports here before it opens the window
  // or chooses the connection that lists them.
  FakeEnumerator m_ports;
  TestCutter m_cutter;
  BlockingDevice m_device{&m_cutter};
  CDV_VrimDocument m_document{nullptr};
};

TEST_F(GeneralGroupTest, WithoutTheEndActionBitTheRecordRewinds)
{
  // Starts at 2, so the 1 expected below must have been written by the window and cannot be left
  // over from the setup.
  m_cutter.Settings().m_nAfterCut = 2;
  auto host = Open(kVrimCapA_Material);
  ASSERT_TRUE(host->CDV_VrimCutSettingsGeneralControls4::ControlsToData());
  EXPECT_EQ(m_cutter.Settings().m_nAfterCut, 1);
}

TEST_F(GeneralGroupTest, TheEndActionListStoresItsValueAndAdvance)
{
  m_cutter.Settings().m_bAdvanceRewind = true;
  m_cutter.Settings().m_nAfterCut = 0;
  auto host = Open(kVrimCapA_EndAction);
  EXPECT_EQ(host->GetEndActionValues(), (std::vector<int64_t>{0, 1, 2, 3}));
  // The stored end action is 0 here, and the advance field is open for typing only after value 3
  // is chosen below.
  EXPECT_FALSE(Enabled(host->m_editAdvance));
  // Index 3 holds value 3 in the list checked above, so the record must end with 3 and the typed
  // advance of 2.5.
  host->m_comboEndAction.SetCurSel(3);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagEndAction);
  EXPECT_TRUE(Enabled(host->m_editAdvance));
  host->m_editAdvance.SetText("2.5", false);
  ASSERT_TRUE(host->CDV_VrimCutSettingsGeneralControls4::ControlsToData());
  EXPECT_EQ(m_cutter.Settings().m_nAfterCut, 3);
  EXPECT_DOUBLE_EQ(m_cutter.Settings().m_dAfterCutAdvance, 2.5);
}

// Opening the window is enough to change the record: it starts as false and is read as true before
// any command or ControlsToData. Both sliders must be usable as well, since no box exists that
// could enable them.
TEST_F(GeneralGroupTest, WithoutTheSoftwareSpeedBoxSoftwareSpeedIsOn)
{
  m_cutter.Settings().m_bUseSoftwareSpeed = false;
  auto host = Open(kVrimCapA_Material | kVrimCapA_Speed | kVrimCapA_Pressure);
  EXPECT_TRUE(m_cutter.Settings().m_bUseSoftwareSpeed);
  EXPECT_TRUE(Enabled(host->m_Speed.m_slider));
  EXPECT_TRUE(Enabled(host->m_Pressure.m_slider));
}

// A family whose record names the scrap cut mode lists "Scrap" where the others list "From Origin".
TEST_F(GeneralGroupTest, TheCutModeListNamesScrapForTheFamiliesWhoseRecordSaysSo)
{
  // Two neighbouring codes, so that each scoped record has a family of its own. Both records are
  // in force until the test ends.
  constexpr int32_t kScrap = vrimtest::kTestFamilyCode, kScrapCentred = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits scrap(kScrap, {.m_bScrapCutMode = true});
  const vrimtest::ScopedFamilyTraits scrapCentred(kScrapCentred, {.m_bScrapCutMode = true});
  struct Case
  {
    int32_t company;
    uint64_t extra;
    std::vector<std::string> entries;
  };
  // The second row adds the centre bit, which appends "Centred" as a third entry and leaves
  // "Scrap" in second place. Company 5 gets no scrap record here and serves as the contrast with
  // "From Origin".
  for (const Case& c : {Case{kScrap, 0, {"As Shown on Mat", "Scrap"}},
                        Case{kScrapCentred, kVrimCapA_CenterMode, {"As Shown on Mat", "Scrap", "Centred"}},
                        Case{5, 0, {"As Shown on Mat", "From Origin"}}})
  {
    m_cutter.m_nCompanyId = c.company;
    auto host = Open(kVrimCapA_CutMode | c.extra);
    EXPECT_EQ(Entries(host->m_comboCutMode), c.entries) << c.company;
  }
}

// One choice has to reach three places: the settings record, the jobs' colour groups and the
// preview. The host is built by hand because m_pPreview and m_pJobs must be set before the window
// is created; for the same reason the capabilities are stored directly and not through Open.
TEST_F(GeneralGroupTest, ACutModeChoiceReachesTheRecordThePreviewAndTheColourGroups)
{
  m_cutter.Settings().m_nCutMode = 2;
  m_cutter.Settings().m_nCapabilities = kVrimCapA_CutMode | kVrimCapA_CenterMode | kVrimCapA_PreviewCutMode;
  // The recorder and the job list are declared before the host, which keeps pointers to them, so
  // they are destroyed after it.
  PreviewRecorder preview;
  CDV_VrimCutJobList jobs;
  HostDialog host(&m_document, &m_device);
  host.m_pPreview = &preview;
  host.m_pJobs = &jobs;
  ASSERT_TRUE(host.CreateFromNib(GetAppInstance(), kHostWindowClass, nullptr, 1));
  // Opening must select the stored mode, 2, and must not write another mode back to the record.
  EXPECT_EQ(host.m_comboCutMode.GetCurSel(), 2);
  EXPECT_EQ(m_cutter.Settings().m_nCutMode, 2);
  host.m_comboCutMode.SetCurSel(1);
  host.CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagCutMode);
  EXPECT_EQ(m_cutter.Settings().m_nCutMode, 1);
  EXPECT_EQ(jobs.m_colorGroups.m_nCutBy, 1);
  // Only the last mode is compared, so modes reported while the window was opening do not matter.
  EXPECT_EQ(preview.m_Modes.back(), 1);
  // The reset has to go the same way as a choice made by the user: record, colour groups and
  // preview all end at 0.
  host.ResetCutMode();
  EXPECT_EQ(m_cutter.Settings().m_nCutMode, 0);
  EXPECT_EQ(jobs.m_colorGroups.m_nCutBy, 0);
  EXPECT_EQ(preview.m_Modes.back(), 0);
}

// The comparison is case-sensitive: "Duvuvi" hides the button, while "duvuvi" keeps it.
TEST_F(GeneralGroupTest, OnlyTheExactNameDuvuviHidesTheTestButton)
{
  for (const char* name : {"Duvuvi", "duvuvi"}) {
    m_cutter.m_strDisplayName.Assign(name);
    auto host = Open(kVrimCapA_Material);
    EXPECT_EQ(Shown(host->m_buttonTestConnection), std::string(name) != "Duvuvi") << name;
  }
}

TEST_F(GeneralGroupTest, FewerCapabilitiesHideQualityOffsetAndOvercut)
{
  // Two sub-models with capabilities of their own. The fixture's device is bound to m_cutter, so
  // this test needs a second device for this cutter.
  TestCutter two({"Big", "Small"});
  const uint64_t rich = kVrimCapA_SubModel | kVrimCapA_Material | kVrimCapA_Quality | kVrimCapA_OffsetField |
                        kVrimCapA_OvercutField;
  two.Settings(0).m_nCapabilities = rich;
  two.Settings(1).m_nCapabilities = kVrimCapA_SubModel | kVrimCapA_Material;
  BlockingDevice device(&two);
  HostDialog host(&m_document, &device);
  ASSERT_TRUE(host.CreateFromNib(GetAppInstance(), kHostWindowClass, nullptr, 1));
  EXPECT_TRUE(Shown(host.m_comboQuality));
  EXPECT_TRUE(Shown(host.m_editBladeOffset));
  EXPECT_TRUE(Shown(host.m_editOvercut));
  // Choosing "Small" must move the device to model 1 and lay the window out again from that
  // model's bits. Labels are checked together with their fields, as a label left alone would be
  // wrong too.
  host.m_comboModel.SetCurSel(1);
  host.CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagModel);
  EXPECT_EQ(two.GetDeviceModelIndex(), 1);
  EXPECT_FALSE(Shown(host.m_comboQuality));
  EXPECT_FALSE(Shown(host.m_staticQuality));
  EXPECT_FALSE(Shown(host.m_editBladeOffset));
  EXPECT_FALSE(Shown(host.m_staticBladeOffset));
  EXPECT_FALSE(Shown(host.m_editOvercut));
  EXPECT_FALSE(Shown(host.m_staticOvercut));
}

// ---------------------------------------------------------------- connection list and ports

TEST_F(GeneralGroupTest, TheConnectionListFollowsTheMaskAndTheSer2NetSwitch)
{
  // The entries come in the order of their texts, not of their type numbers: File is 9, Serial 1
  // and USB 0. GetConnectionTypes runs parallel to the list, so an index in one is valid in the
  // other.
  m_cutter.Settings().m_nConnectionKinds = kVrimConnUsb | kVrimConnSerial | kVrimConnFile;
  {
    auto host = Open(kConnection);
    EXPECT_EQ(Entries(host->m_comboConnection), (std::vector<std::string>{"File", "Serial (COM)", "USB"}));
    EXPECT_EQ(host->GetConnectionTypes(), (std::vector<int64_t>{9, 1, 0}));
  }
  // The switch is on only while the window is built, and is turned off at once because it is
  // global to the process. The list keeps the entries it was built with.
  SetSer2NetEnabled(true);
  auto host = Open(kConnection);
  SetSer2NetEnabled(false);
  EXPECT_EQ(Entries(host->m_comboConnection),
            (std::vector<std::string>{"File", "Serial (COM)", "TCP/IP (Wi-Fi)", "USB"}));
  // Opening with the switch on also adds the TCP bit to the stored mask, which held three kinds
  // before.
  EXPECT_EQ(m_cutter.Settings().m_nConnectionKinds, kVrimConnUsb | kVrimConnSerial | kVrimConnFile | kVrimConnTcp);
}

TEST_F(GeneralGroupTest, FileShowsTheUsbList)
{
  // The port is added as a serial one, yet it appears in the USB list, shown as its path with the
  // name in brackets.
  m_ports.AddSerial("/dev/ttyUSB0", "Plotter");
  auto host = Open(kConnection);
  ChooseConnection(*host, "USB");
  EXPECT_EQ(Entries(host->m_comboPort), (std::vector<std::string>{"Automatic", "/dev/ttyUSB0 (Plotter)"}));
  ChooseConnection(*host, "File");
  // The same list object is expected, not an equal copy: File has no port list of its own. The
  // connection is still stored as File, type 9.
  EXPECT_EQ(host->GetCurrentPortList(), host->GetPortList(kVrimConnTypeUsb));
  EXPECT_EQ(Entries(host->m_comboPort), (std::vector<std::string>{"Automatic", "/dev/ttyUSB0 (Plotter)"}));
  EXPECT_EQ(m_cutter.Settings().m_nLastConnection, 9);
}

TEST_F(GeneralGroupTest, TheLocalServerEntryShowsItsAddressAndName)
{
  auto host = Open(kConnection);
  ChooseConnection(*host, "Rido RIVA Server");
  EXPECT_EQ(Entries(host->m_comboPort),
            (std::vector<std::string>{"Automatic", "127.0.0.1 (Server (127.0.0.1 : 9101)"}));
  host->m_comboPort.SetCurSel(1);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPort);
  // GetCurrentPort follows the chosen connection, so it is read only after the choice has been
  // made.
  const CDV_VrimDevicePort& saved = m_cutter.Settings().GetCurrentPort();
  EXPECT_EQ(saved.m_nType, uint32_t(kVrimPortLocalServer));
  EXPECT_EQ(saved.m_nPort, 9101);
  EXPECT_STREQ(saved.m_Path.GetBuffer(), "127.0.0.1");
  // The USB record is not the one that took it.
  EXPECT_STREQ(m_cutter.Settings().m_Ports[kVrimPortSlotUsb].m_Path.GetBuffer(), "");
}

TEST_F(GeneralGroupTest, UsbRealScansUsbEvenWhenTheSerialListIsFull)
{
  m_ports.AddSerial("/dev/ttyS0", "");
  m_cutter.Settings().m_nConnectionKinds |= 0x800;
  auto host = Open(kConnection);
  ChooseConnection(*host, "Serial (COM)");
  // The precondition of this test: the serial list already has an entry when "USB Real" is chosen.
  ASSERT_EQ(host->GetPortList(kVrimConnTypeSerial)->GetCount(), 1u);
  // Forgets the scans made so far, so that exactly one scan, of the USB location kind, must come
  // from the next choice. Reusing the filled serial list would leave this empty.
  m_ports.m_Kinds.clear();
  ChooseConnection(*host, "USB Real");
  EXPECT_EQ(m_ports.m_Kinds, (std::vector<uint32_t>{kVrimPortUsbLocation}));
}

TEST_F(GeneralGroupTest, AProductIdZeroFilterListsEveryProductOfTheVendor)
{
  GetPortDiscoveryServices().m_pEnumerator = nullptr;  // the system enumerator over a fake bus
  vrimtest::FakeUsbBackend bus;
  bus.Add(0x0403, 0x6001);
  bus.Add(0x0403, 0x6015);
  bus.Add(0x1234, 0x0001);
  // Product 0 matches any product of vendor 0x0403. Products 0x6001 and 0x6015 are therefore
  // listed, while the device of vendor 0x1234 is left out.
  m_cutter.m_UsbIds = {{0x0403, 0}};
  auto host = Open(kConnection);
  ChooseConnection(*host, "USB");
  CDV_VrimDevicePortList* list = host->GetPortList(kVrimConnTypeUsb);
  ASSERT_EQ(list->GetCount(), 2u);
  EXPECT_EQ(list->GetItem(0)->m_nProductId, 0x6001);
  EXPECT_EQ(list->GetItem(1)->m_nProductId, 0x6015);
  EXPECT_EQ(list->GetItem(0)->m_nType, uint32_t(kVrimPortUsbLocation));
  GetPortDiscoveryServices().m_pEnumerator = &m_ports;
}

TEST_F(GeneralGroupTest, AnEmptyTcpAddressKeepsTheStoredOne)
{
  // The address and the last connection are stored before opening, so the window comes up on
  // TCP/IP with the text field in place of the port list.
  m_cutter.Settings().m_Ports[kVrimPortSlotTcp].m_Path.Assign("10.0.0.7");
  m_cutter.Settings().m_nLastConnection = kVrimConnTypeTcp;
  auto host = Open(kConnection);
  EXPECT_TRUE(Shown(host->m_editPort));
  EXPECT_FALSE(Shown(host->m_comboPort));
  EXPECT_EQ(LabelText(host->m_staticPort), "IP:");
  host->m_editPort.SetText("", false);
  // An empty field makes ApplyPort report failure and leave the record alone; the filled one below
  // is accepted and replaces the stored address.
  EXPECT_FALSE(host->ApplyPort());
  EXPECT_STREQ(m_cutter.Settings().m_Ports[kVrimPortSlotTcp].m_Path.GetBuffer(), "10.0.0.7");
  host->m_editPort.SetText("192.168.1.20", false);
  EXPECT_TRUE(host->ApplyPort());
  EXPECT_STREQ(m_cutter.Settings().m_Ports[kVrimPortSlotTcp].m_Path.GetBuffer(), "192.168.1.20");
}

// A serial line is picked from the list or named by a path the user types below it; the field
// shows the chosen entry's path, a typed path becomes the saved port, and picking an entry again
// puts the entry back. The field is there for serial lines and TCP/IP only.
TEST_F(GeneralGroupTest, ASerialLineIsPickedOrNamedByItsTypedPath)
{
  m_ports.AddSerial("/dev/ttyUSB0", "Plotter");
  m_cutter.Settings().m_nConnectionKinds = kVrimConnUsb | kVrimConnSerial;
  auto host = Open(kConnection);
  ChooseConnection(*host, "USB");
  EXPECT_FALSE(host->m_editPort.IsVisible());
  ChooseConnection(*host, "Serial (COM)");
  EXPECT_TRUE(host->m_editPort.IsVisible());
  EXPECT_EQ(Entries(host->m_comboPort), (std::vector<std::string>{"Automatic", "/dev/ttyUSB0 (Plotter)"}));
  // A reference into the settings record and not into the window, so it stays valid when the host
  // is destroyed and opened again below.
  CDV_VrimDevicePort& saved = m_cutter.Settings().m_Ports[kVrimPortSlotSerial];

  host->m_comboPort.SetCurSel(1);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPort);
  CDV_String shown;
  host->m_editPort.GetTextString(shown);
  EXPECT_STREQ(shown.GetBuffer(), "/dev/ttyUSB0");
  EXPECT_STREQ(saved.m_Path.GetBuffer(), "/dev/ttyUSB0");
  EXPECT_STREQ(saved.m_Name.GetBuffer(), "Plotter");

  // The blanks around the path must be trimmed before it is stored. OnEditEnd stands for the user
  // leaving the field; the text alone changes nothing in the record.
  host->m_editPort.SetText("  /dev/pts/7 ", false);
  host->OnEditEnd(host->m_editPort.GetNativePeer());
  EXPECT_STREQ(saved.m_Path.GetBuffer(), "/dev/pts/7");
  // The name "Plotter" belonged to the entry picked before, so a typed path has to clear it.
  EXPECT_STREQ(saved.m_Name.GetBuffer(), "");
  EXPECT_EQ(saved.m_nType, uint32_t(kVrimPortSerial));
  // No enumeration lists it: the list shows the typed line, chosen, not "Automatic".
  EXPECT_EQ(Entries(host->m_comboPort),
            (std::vector<std::string>{"Automatic", "/dev/ttyUSB0 (Plotter)", "/dev/pts/7"}));
  EXPECT_EQ(host->m_comboPort.GetCurSel(), 2);
  // Choosing that entry again keeps the typed line.
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPort);
  host->m_editPort.GetTextString(shown);
  EXPECT_STREQ(shown.GetBuffer(), "/dev/pts/7");
  EXPECT_STREQ(saved.m_Path.GetBuffer(), "/dev/pts/7");
  // Storing the whole window must not replace the typed line with something from the enumerated
  // ports.
  ASSERT_TRUE(host->CDV_VrimCutSettingsGeneralControls4::ControlsToData());
  EXPECT_STREQ(saved.m_Path.GetBuffer(), "/dev/pts/7");

  // Opened again, the window shows the typed path.
  host.reset();
  host = Open(kConnection);
  host->m_editPort.GetTextString(shown);
  EXPECT_STREQ(shown.GetBuffer(), "/dev/pts/7");
  EXPECT_EQ(host->m_comboPort.GetCurSel(), 2);
  host->m_comboPort.SetCurSel(1);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPort);
  EXPECT_STREQ(saved.m_Path.GetBuffer(), "/dev/ttyUSB0");
  // The typed line was listed only because it was the saved port. Once an enumerated entry is
  // saved, the list is back to two entries.
  EXPECT_EQ(Entries(host->m_comboPort), (std::vector<std::string>{"Automatic", "/dev/ttyUSB0 (Plotter)"}));
  // "Automatic" empties the field and the saved line.
  host->m_comboPort.SetCurSel(0);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPort);
  host->m_editPort.GetTextString(shown);
  EXPECT_STREQ(shown.GetBuffer(), "");
  EXPECT_STREQ(saved.m_Path.GetBuffer(), "");
  EXPECT_EQ(host->m_comboPort.GetCurSel(), 0);
}

// Index 0 is "Automatic", 1 is Alpha and 2 is Beta. A matching path gives 2 and a matching name
// gives 1. A serial line that matches neither gets an entry of its own at 3. A port of another
// type stays at 0 although its path exists, and so does an empty one.
TEST_F(GeneralGroupTest, TheSavedPortIsSelectedOnlyOnTypeAndPathOrName)
{
  m_ports.AddSerial("/dev/ttyUSB0", "Alpha");
  m_ports.AddSerial("/dev/ttyUSB1", "Beta");
  struct Case
  {
    uint32_t type;
    const char* path;
    const char* name;
    int64_t entry;
  };
  for (const Case& c : {Case{kVrimPortSerial, "/dev/ttyUSB1", "", 2}, Case{kVrimPortSerial, "", "Alpha", 1},
                        Case{kVrimPortSerial, "/dev/ttyUSB9", "Gamma", 3}, Case{kVrimPortUsb, "/dev/ttyUSB1", "", 0},
                        Case{kVrimPortSerial, "", "", 0}})
  {
    CDV_VrimDevicePort& saved = m_cutter.Settings().m_Ports[kVrimPortSlotSerial];
    saved.Reset(c.type);
    saved.m_Path.Assign(c.path);
    saved.m_Name.Assign(c.name);
    m_cutter.Settings().m_nLastConnection = kVrimConnTypeSerial;
    auto host = Open(kConnection);
    EXPECT_EQ(host->m_comboPort.GetCurSel(), c.entry) << c.path << " " << c.name << " " << c.type;
  }
}

TEST_F(GeneralGroupTest, BluetoothWithoutAServiceListsOnlyTheUnavailableEntry)
{
  m_cutter.Settings().m_nConnectionKinds |= kVrimConnBluetooth | kVrimConnBluetoothLE;
  // A stored name that the "unavailable" entry must not overwrite when the port is applied below.
  m_cutter.Settings().m_Ports[kVrimPortSlotBluetoothLE].m_Name.Assign("Kept");
  auto host = Open(kConnection);
  for (const char* type : {"Bluetooth", "Bluetooth LE"}) {
    ChooseConnection(*host, type);
    EXPECT_EQ(Entries(host->m_comboPort), (std::vector<std::string>{"Bluetooth unavailable"})) << type;
  }
  EXPECT_TRUE(host->ApplyPort());
  EXPECT_STREQ(m_cutter.Settings().m_Ports[kVrimPortSlotBluetoothLE].m_Name.GetBuffer(), "Kept");
}

// A Bluetooth LE scan that reports the devices the test gives it at once.
class FakeScanner : public CDV_VrimBluetoothScanner
{
public:
  // The scanner registers itself as the Bluetooth LE service, and its destructor sets the service
  // to null instead of restoring an earlier one. Use one at a time, and declare it before the host
  // that scans with it.
  FakeScanner() { GetPortDiscoveryServices().m_pBluetoothLE = this; }
  ~FakeScanner() override { GetPortDiscoveryServices().m_pBluetoothLE = nullptr; }
  bool IsAvailable() override { return true; }
  // Every device is reported before this returns, so the port list can be checked right after the
  // connection is chosen, without waiting.
  bool StartScan(FoundCallback found) override
  {
    ++m_nScans;
    for (const CDV_VrimBluetoothDevice& device : m_Devices)
      found(device);
    return true;
  }
  void StopScan() override {}

  std::vector<CDV_VrimBluetoothDevice> m_Devices;
  int m_nScans = 0;
};

// A host whose sub-model names one Bluetooth LE service.
class LeHost : public HostDialog
{
public:
  using HostDialog::HostDialog;
  // Written in lower case, while the matching device below reports it in upper case; the
  // comparison has to ignore case.
  std::vector<std::string> GetBluetoothServiceUuids() override { return {"0000ffe0-0000-1000-8000-00805f9b34fb"}; }
};

TEST_F(GeneralGroupTest, BluetoothLeListsOnlyMachinesOfferingTheSubModelsServiceAndStoresOnlyThePickedOne)
{
  FakeScanner scanner;
  // The first device offers another service and the third names none, so both are left out. Only
  // "Cutter" offers the service the host asks for.
  scanner.m_Devices = {{"Headphones", "AA:01", 0, {"0000110b-0000-1000-8000-00805f9b34fb"}},
                       {"Cutter", "AA:02", 3, {"0000FFE0-0000-1000-8000-00805F9B34FB"}},
                       {"Unknown", "AA:03", 0, {}}};
  m_cutter.Settings().m_nConnectionKinds |= kVrimConnBluetoothLE;
  m_cutter.Settings().m_Ports[kVrimPortSlotBluetoothLE].m_Name.Assign("Kept");
  m_cutter.Settings().m_nCapabilities = kConnection;
  LeHost host(&m_document, &m_device);
  ASSERT_TRUE(host.CreateFromNib(GetAppInstance(), kHostWindowClass, nullptr, 1));
  ChooseConnection(host, "Bluetooth LE");
  EXPECT_EQ(scanner.m_nScans, 1);
  // The found device is listed (the name alone for this type), nothing is stored yet.
  EXPECT_EQ(Entries(host.m_comboPort), (std::vector<std::string>{"Automatic", "Cutter"}));
  EXPECT_STREQ(m_cutter.Settings().m_Ports[kVrimPortSlotBluetoothLE].m_Name.GetBuffer(), "Kept");
  // Index 1 is "Cutter", after "Automatic". Only this pick replaces the stored "Kept" with the
  // device's name and address.
  host.m_comboPort.SetCurSel(1);
  host.CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPort);
  EXPECT_STREQ(m_cutter.Settings().m_Ports[kVrimPortSlotBluetoothLE].m_Name.GetBuffer(), "Cutter");
  EXPECT_STREQ(m_cutter.Settings().m_Ports[kVrimPortSlotBluetoothLE].m_Path.GetBuffer(), "AA:02");
}

// The plain HostDialog takes the place of LeHost here, so the service filter does not apply:
// "Headphones" is listed despite its other service, and "Cutter" although it reports none.
TEST_F(GeneralGroupTest, BluetoothLeWithoutNamedServicesListsEveryDeviceTheNameCheckAccepts)
{
  FakeScanner scanner;
  scanner.m_Devices = {{"Headphones", "AA:01", 0, {"0000110b-0000-1000-8000-00805f9b34fb"}},
                       {"Cutter", "AA:02", 3, {}}};
  m_cutter.Settings().m_nConnectionKinds |= kVrimConnBluetoothLE;
  m_cutter.Settings().m_nCapabilities = kConnection;
  HostDialog host(&m_document, &m_device);
  ASSERT_TRUE(host.CreateFromNib(GetAppInstance(), kHostWindowClass, nullptr, 1));
  ChooseConnection(host, "Bluetooth LE");
  EXPECT_EQ(Entries(host.m_comboPort), (std::vector<std::string>{"Automatic", "Headphones", "Cutter"}));
}

// ---------------------------------------------------------------- connection test

// The test runs in its progress window, which shows Cancel enabled from the first moment; while
// the device tests, "bTst" is disabled, the owner holds its buttons and a second test is refused.
// The window ends once the device has returned, and the report follows.
TEST_F(GeneralGroupTest, TheTestRunsInAProgressWindowWithCancelWhileTheButtonIsDisabled)
{
  ASSERT_TRUE(InstallCutRunnerWindows());
  auto host = Open(kVrimCapA_Material);
  ASSERT_TRUE(Enabled(host->m_buttonTestConnection));
  bool seen = false;
  // Has to be armed before TestConnection, which returns only after the window has closed. The
  // checks inside run while that call is still in progress.
  uitest::WhenShown shown("sSta", [&] {
    WaitForCall();
    // Without this flag, a progress window that never appeared would skip the checks in the
    // callback unnoticed.
    seen = true;
    EXPECT_FALSE(Enabled(host->m_buttonTestConnection));
    EXPECT_TRUE(host->IsTestConnectionRunning());
    EXPECT_EQ(host->m_Running, (std::vector<bool>{true}));
    auto* cancel = uitest::Find<QAbstractButton>("not!");
    EXPECT_TRUE(cancel != nullptr && cancel->isEnabled());
    EXPECT_FALSE(host->TestConnection());
    // The device holds its test until it is released, so the window cannot end before the checks
    // above are done.
    m_device.Release();
  });
  ASSERT_TRUE(host->TestConnection());
  EXPECT_TRUE(seen);
  EXPECT_EQ(uitest::ModalWindow(), nullptr);
  EXPECT_TRUE(Enabled(host->m_buttonTestConnection));
  EXPECT_FALSE(host->IsTestConnectionRunning());
  EXPECT_EQ(host->m_Running, (std::vector<bool>{true, false}));
  // The second TestConnection was refused before it reached the device, so only one call is
  // counted.
  EXPECT_EQ(m_device.Calls(), 1);
  EXPECT_FALSE(m_device.SawCancel());
}

// Cancel in the progress window stops the device's test (its waits end on it); the window goes
// once the device has returned, and the user is told that the test was cancelled.
TEST_F(GeneralGroupTest, CancelInTheProgressWindowStopsTheTest)
{
  ASSERT_TRUE(InstallCutRunnerWindows());
  auto host = Open(kVrimCapA_Material);
  // Both ways out of the window must act as a cancel. The device is not released in this test, so
  // the cancel is what ends its wait.
  for (const bool closeButton : {false, true})
  {
    SCOPED_TRACE(closeButton ? "the window's close" : "Cancel");
    // The alerts add up over both passes, so each pass counts from where it began and expects
    // exactly one more.
    const size_t before = m_alerts.GetAlerts().size();
    uitest::WhenShown shown("sSta", [&] {
      WaitForCall();
      if (closeButton)
        uitest::ModalWindow()->close();
      else
        Click("not!");
    });
    // TestConnection also returns true for a cancelled test: it tells that the test was started,
    // not how it ended.
    ASSERT_TRUE(host->TestConnection());
    EXPECT_EQ(uitest::ModalWindow(), nullptr);
    EXPECT_TRUE(m_device.SawCancel());
    EXPECT_FALSE(host->IsTestConnectionRunning());
    ASSERT_EQ(m_alerts.GetAlerts().size(), before + 1);
    EXPECT_EQ(m_alerts.GetAlerts().back().message,
              "The connection test was cancelled; the rest of the test was not sent to the cutter.");
  }
}

TEST_F(GeneralGroupTest, TheTestButtonAsksFirstAndTestsOnlyAfterOk)
{
  ASSERT_TRUE(InstallCutRunnerWindows());
  auto host = Open(kVrimCapA_Material);
  // Released beforehand, so the device's test does not hold up the accepted pass.
  m_device.Release();
  // The refusal comes first because the call count adds up: it must still be 0 after "not!" and
  // become 1 after "ok  ". The command counts as handled, with 1, for both answers.
  for (const char* button : {"not!", "ok  "}) {
    const int64_t handled = uitest::RunModal([&] { return host->OnCommand(kVrimTagTestConnection, nullptr); },
                                             [&] { ASSERT_TRUE(Click(button)); });
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(m_device.Calls(), std::string(button) == "ok  " ? 1 : 0) << button;
  }
}

}  // namespace

}  // namespace general_controls_test
