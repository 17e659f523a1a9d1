// The general control group of the cut settings window: on top of the material controls it
// shows the cutter's name, the sub-model, the connection and its port, the cut mode, the end
// action with its advance distance, software speed and pressure, cut selection only, the
// mirrors, the "cCar" flag and the "ePag" number, and the test-cut and test-connection buttons.
//
// Like the material group it is a mix-in over a CDV_Dialog. It is abstract: the owner supplies
// the cut preview and the job list, and selects sub-models. It edits the settings record of the
// cutter's current sub-model and talks to the protocol device of the dialog's run.
//
// The connection test runs in its progress window, with Cancel, on that window's worker. While it
// runs, "bTst" is disabled and the owner is told (OnTestConnectionRunning) so that it can hold its
// OK and Cancel buttons; once the window has ended, a message tells the user what the test tried
// and what happened (CDV_VrimConnectionTest.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cutjob/runner/CDV_VrimCutModeTarget.h"
#include "cutjob/settings/internal/CDV_VrimConnectionTest.h"
#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "cutjob/settings/CDV_VrimPortDiscovery.h"
#include "foundation/TDV_Event.h"
#include "ui/CDV_ControlGroupBox.h"

class CDV_VrimCutJobList;
class CDV_VrimDevice;

// ---- capability word A bits of the general group
inline constexpr uint64_t kVrimCapA_SubModel = 0x1;
inline constexpr uint64_t kVrimCapA_Port = 0x2;
inline constexpr uint64_t kVrimCapA_CutMode = 0x8;
inline constexpr uint64_t kVrimCapA_PreviewCutMode = 0x100;
inline constexpr uint64_t kVrimCapA_SoftwareSpeed = 0x1000;
inline constexpr uint64_t kVrimCapA_CenterMode = 0x8000;
inline constexpr uint64_t kVrimCapA_EndAction = 0x10000;
inline constexpr uint64_t kVrimCapA_Selection = 0x20000;
inline constexpr uint64_t kVrimCapA_ModelSettings = 0x40000;
inline constexpr uint64_t kVrimCapA_Connection = 0x80000;
inline constexpr uint64_t kVrimCapA_TestCut = 0x100000;
inline constexpr uint64_t kVrimCapA_Mirror = 0x10000000;
// ---- capability word B bits of the general group
inline constexpr uint64_t kVrimCapB_PageField = 0x10;
inline constexpr uint64_t kVrimCapB_NoTestConnection = 0x80;
inline constexpr uint64_t kVrimCapB_Carriage = 0x1000;

// ---- control tags of the general group
inline constexpr int64_t kVrimTagCutterBox = DV_FourCC("xCut");
inline constexpr int64_t kVrimTagModel = DV_FourCC("mMod");
inline constexpr int64_t kVrimTagModelSettings = DV_FourCC("bSet");
inline constexpr int64_t kVrimTagSoftwareSpeed = DV_FourCC("cFSp");
inline constexpr int64_t kVrimTagConnection = DV_FourCC("mCnT");
inline constexpr int64_t kVrimTagPortCaption = DV_FourCC("sPrt");
inline constexpr int64_t kVrimTagPort = DV_FourCC("mPrt");
inline constexpr int64_t kVrimTagPortAddress = DV_FourCC("ePrt");
inline constexpr int64_t kVrimTagRefreshPorts = DV_FourCC("bRfh");
inline constexpr int64_t kVrimTagTestCut = DV_FourCC("bTct");
inline constexpr int64_t kVrimTagTestConnection = DV_FourCC("bTst");
// The button that opens the main window's local network cut service window (its command).
inline constexpr int64_t kVrimTagNetworkService = DV_FourCC("mWif");
inline constexpr int64_t kVrimTagCutMode = DV_FourCC("mCmd");
inline constexpr int64_t kVrimTagEndActionCaption = DV_FourCC("sAfL");
inline constexpr int64_t kVrimTagEndAction = DV_FourCC("mAft");
inline constexpr int64_t kVrimTagAdvance = DV_FourCC("eAft");
inline constexpr int64_t kVrimTagSelectionOnly = DV_FourCC("cSel");
inline constexpr int64_t kVrimTagMirrorH = DV_FourCC("cMrh");
inline constexpr int64_t kVrimTagMirrorV = DV_FourCC("cMrv");
inline constexpr int64_t kVrimTagCarriage = DV_FourCC("cCar");
inline constexpr int64_t kVrimTagPageCaption = DV_FourCC("sPag");
inline constexpr int64_t kVrimTagPage = DV_FourCC("ePag");

// The confirmation window of the connection test.
inline constexpr const char* kVrimTestConnectionConfirmClass = "CDVNS_VrimTestConnectionWindowController";
inline constexpr int64_t kVrimTestConnectionConfirmDialogId = 2938;

// Connection types: the settings record's connection number and the order of the port lists.
enum : int64_t
{
  kVrimConnTypeUsb = 0,
  kVrimConnTypeSerial = 1,
  kVrimConnTypeBluetooth = 2,
  kVrimConnTypeParallel = 3,
  kVrimConnTypePrinter = 4,
  kVrimConnTypeLocalNetwork = 5,
  kVrimConnTypeAirPrint = 6,
  kVrimConnTypeTcp = 7,
  kVrimConnTypeBluetoothLE = 8,
  kVrimConnTypeFile = 9,
  kVrimConnTypeLocalServer = 10,
  kVrimConnTypeUsbReal = 11,
  kVrimConnTypeCount = 12,
};

// The list text and mask bit of a connection type; null and 0 outside 0 to 11.
const char* GetConnectionTypeText(int64_t type);
uint64_t GetConnectionTypeMaskBit(int64_t type);

class CDV_VrimCutSettingsGeneralControls4 : public CDV_VrimCutSettingsMaterialControls4
{
public:
  using CutModeEvent = TDV_Event<int64_t>;

  CDV_VrimCutSettingsGeneralControls4(CDV_Dialog* dialog, CDV_VrimDocument* document, CDV_VrimDevice* device);
  // Waits for a running connection test, stops the scans and drops the lists.
  virtual ~CDV_VrimCutSettingsGeneralControls4();

  // ---- the material group's operations this group replaces
  bool OnCommand(int64_t id) override;
  bool OnStepperNotify(int64_t id) override;
  bool OnEditEnd(CDVNS_Control_Impl* field) override;
  bool OnIdleQuery() override;
  void OnEditEndEvent(CDV_Control* control) override;
  void OnValuesShown() override {}
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t SetUnits(int64_t unit) override;

  // ---- the group's own operations, in the order of its table
  bool AttachControls() override;
  virtual CDV_Dialog* GetExtraPane() { return nullptr; }
  virtual void ShowCutMode();
  virtual void OnModelShown() {}
  virtual CDV_VrimCutModeTarget* GetPreviewData() = 0;
  virtual CDV_VrimCutJobList* GetJobList() = 0;
  virtual void OnScanStart() {}
  virtual void RunPortScan();
  virtual void OnScanDone();
  virtual void AttachModelList();
  virtual void OnModelChanged();
  virtual void OnModelHook() {}
  virtual void OnModelSettings() {}
  virtual void AttachTestCutButton();
  virtual void OnTestCut() {}
  // The network service button: the owner opens the service window; false when it cannot.
  virtual bool OnNetworkService() { return false; }
  // Whether the owner can open it (the button shows only then).
  virtual bool CanShowNetworkService() { return false; }
  virtual void AttachBaudList() {}
  // 4800 → 0, 14400 → 2, 19200 → 3, 28800 → 4, 38400 → 5, 57600 → 6, others → 1.
  virtual int64_t ShowBaudRate(int64_t baud);
  virtual void StoreBaudRate() {}
  virtual void AttachCutModeList();
  virtual void OnCutModeChanged();
  virtual void SetCutMode(int64_t mode);
  virtual bool CanSetCutMode(int64_t mode);
  virtual void ResetCutMode();
  virtual void OnConnectionHook() {}
  virtual double ToMillimetres(double value, double unitsPerInch);
  virtual double FromMillimetres(double value, double unitsPerInch);
  virtual void OnPortHook() {}
  virtual void OnPortChanged();
  // TCP/IP: whether an address was typed (an empty one is not stored); others true.
  virtual bool ApplyPort();
  virtual void AttachPortControls();
  virtual void OnPortListHook() {}
  // Starts the connection test on the group's worker (nothing while one runs); false when
  // none was started.
  virtual bool TestConnection();
  virtual void RefreshPorts();
  virtual void OnRefreshHook() {}
  virtual void AttachConnectionList();
  virtual void OnConnectionChanged();
  virtual int64_t IndexOfConnectionType(int64_t type);
  virtual void FillConnectionList();
  virtual void AttachPassesField();
  virtual void OnGeneralHook() {}
  virtual void SelectModel(int64_t index) { (void)index; }
  virtual void ShowModel() {}
  virtual void ApplyModel();
  virtual void OnSoftwareSpeedSlider();
  virtual void UpdateSpeedPressureRanges();
  virtual void OnSoftwareSpeedPressure();
  // The software speed box shown for the current model's capabilities and ticked from its
  // record (a model without the box has software speed on), the sliders enabled to match.
  void ShowSoftwareSpeedBox();
  virtual void AttachEndAction();
  virtual void OnEndActionChanged();
  virtual void AttachCutSelection();
  virtual void OnCutSelection() {}
  virtual void AttachMirrorBoxes();
  virtual void OnMirrorH() {}
  virtual void OnMirrorV() {}
  virtual void OnCarriageBox();
  virtual int64_t IndexOfEndAction(int64_t value);
  virtual void FillEndActionList();
  // Whether the cutter can advance and cut off the material at the end (end action 4); brand
  // panes of such cutters answer true.
  virtual bool CanAdvanceCutoff() { return false; }

  // ---- connection list and port discovery
  // Scans the type's list (unless it holds entries and `force` is false).
  virtual void RescanPorts(int64_t type, bool force);
  virtual void RepaintPortList();
  virtual void ShowPortEditor(int64_t type);
  // The field below the port list shows the typed part of the type's record: the TCP/IP address,
  // or the device path of a serial line.
  void ShowPortText(int64_t type);
  // The service UUIDs a Bluetooth LE device of the current sub-model advertises; a device is
  // listed only when it offers one of them. None named (the default): the name check alone
  // decides.
  virtual std::vector<std::string> GetBluetoothServiceUuids() { return {}; }
  // Whether a device seen by a Bluetooth (LE) scan may be listed for the current sub-model.
  virtual bool AcceptsBluetoothDevice(int64_t type, const CDV_VrimBluetoothDevice& device);
  // The owner is told when a connection test starts (true) and when it has ended (false), on
  // the main thread; owners hold OK and Cancel meanwhile.
  virtual void OnTestConnectionRunning(bool running) { (void)running; }
  // The test's result reached the main thread.
  virtual void OnTestConnectionDone(bool result) { (void)result; }

  // ---- further operations
  bool IsTestConnectionRunning() const { return m_bTestRunning; }
  // What the last test told the user (empty before the first).
  const std::string& GetTestConnectionReport() const { return m_strTestReport; }
  // What a test started now would try: the cutter, the connection and its saved port.
  CDV_VrimConnectionTestSubject GetTestSubject();
  // Waits (serving the main queue) until a running connection test has ended.
  void WaitForTestConnection();
  CDV_VrimDevice* GetDevice() const { return m_pDevice; }
  CutModeEvent& GetCutModeEvent() { return m_CutModeEvent; }
  // The port list of a connection type (File shows the USB list); null outside 0 to 11.
  CDV_VrimDevicePortList* GetPortList(int64_t type);
  CDV_VrimDevicePortList* GetCurrentPortList() const { return m_pCurrentList; }
  const std::vector<int64_t>& GetConnectionTypes() const { return m_vecConnectionTypes; }
  const std::vector<int64_t>& GetEndActionValues() const { return m_vecEndActions; }
  int64_t GetSoftwareSpeed() const { return m_nSoftwareSpeed; }

  // ---- controls
  CDV_ControlGroupBox m_staticBoxCutter;
  CDV_ControlDropList m_comboModel;
  CDV_ControlButton m_buttonSettings;
  CDV_ControlCheckBox m_checkUseSoftwareSpeedPressure;
  CDV_ControlDropList m_comboConnection;
  CDV_ControlStaticText m_staticPort;
  CDV_ControlDropList m_comboPort;
  CDV_ControlEditBox m_editPort;
  CDV_ControlButton m_buttonPortReload;
  CDV_ControlButton m_buttonTestCut;
  CDV_ControlButton m_buttonTestConnection;
  CDV_ControlButton m_buttonNetworkService;
  CDV_ControlDropList m_comboCutMode;
  CDV_ControlStaticText m_staticEndAction;
  CDV_ControlDropList m_comboEndAction;
  CDV_ControlEditBox m_editAdvance;
  CDV_ControlCheckBox m_checkCutSelection;
  CDV_ControlCheckBox m_checkMirrorH;
  CDV_ControlCheckBox m_checkMirrorV;
  CDV_ControlCheckBox m_checkUseCuttingMat;
  CDV_ControlStaticText m_staticPages;
  CDV_ControlEditBox m_editPages;

protected:
  // The end of the connection test: the buttons back, the report shown.
  void FinishTestConnection(bool result, const CDV_VrimConnectionTestAnswers& answers);
  CDV_VrimConnectionTestSubject m_TestSubject;
  std::string m_strTestReport;
  // Adds a found Bluetooth device to the list of its type, unless listed.
  void AddBluetoothRecord(int64_t type, const CDV_VrimBluetoothDevice& device);
  // The settings record's saved port of the current connection type.
  CDV_VrimDevicePort* GetSavedPort();

  CutModeEvent m_CutModeEvent;
  CDV_VrimDevice* m_pDevice;
  CDV_VrimDevicePortList m_PortLists[kVrimConnTypeCount];
  CDV_VrimDevicePortList* m_pCurrentList = nullptr;  // one of m_PortLists
  int64_t m_nScanType = -1;
  int64_t m_nLastModel = -1;
  int64_t m_nSoftwareSpeed = 0;
  std::vector<int64_t> m_vecEndActions;
  std::vector<int64_t> m_vecConnectionTypes;
  CDV_Dialog* m_pOwnerDialog;
  bool m_bTestRunning = false;
  std::shared_ptr<std::atomic<bool>> m_pAlive;
};
