// The windows that help the user get a machine connected:
//
// - CDV_VrimInstallUsbDriverDialog: the user picks a cutter model and is told how the system
//   drives its USB adapter and how to get access to it. No installer is ever launched: the
//   kernel drives the FTDI, CP210x, CH34x and CDC adapters itself, and access comes from the
//   "dialout" group and the udev rules shipped in the resources folder.
// - CDV_VrimHpglFirmwareUpdateDialog: the user picks a firmware file, the cutter's device checks
//   it and sends it on a worker thread behind a please-wait window.
// - the cutter-not-found controllers, chosen by the cutter family.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "cutters/CDV_VrimFamilyTraits.h"
#include "transport/CDV_VrimLineConfiguration.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DialogWorkerThread.h"

class CDV_VrimCutter;
class CDV_VrimCutterSettings;

// What the firmware window needs of a protocol device: connecting it for work other than a cut,
// checking and sending a firmware file, closing its port and its pause. The device core
// implements it; a device without firmware support keeps the answers of this base.
class CDV_VrimFirmwareDevice
{
public:
  virtual ~CDV_VrimFirmwareDevice();
  // Opens the machine with the device's own argument; 0 when it failed.
  virtual int64_t Connect(void* argument);
  // Reads and checks a firmware file, keeping it for SendFirmware; false by default.
  virtual bool CheckFirmwareFile(const CDV_Path& file);
  // Sends the firmware that CheckFirmwareFile kept; false by default.
  virtual bool SendFirmware();
  // Closes the port object; true.
  virtual bool ClosePort();
  virtual void SleepMs(uint64_t milliseconds);
};

// ------------------------------------------------------------------ driver guidance

// The end code of a window closed by its main action.
inline constexpr int64_t kDV_EndDone = 0x6F6B2020;

// One row of the model list: its text and its driver kind (0 for the prompt).
struct TDV_DriverModelRow
{
  std::string m_Text;
  int m_nKind = 0;
};

// A model of the driver window as its brand registers it: the driver number (the kind the
// guidance is chosen by), the text the user sees, the installer that the original distribution
// shipped for it (kept for reference by the guidance) and the kernel driver that serves its
// adapter ("ftdi_sio", "cp210x", "ch341", or "usb" for machines reached through libusb); the
// texts are kept as given, so they live as long as the program (string literals).
struct TDV_DriverModel
{
  int m_nKind = 0;
  const char* m_Text = nullptr;
  const char* m_Installer = nullptr;
  const char* m_KernelDriver = nullptr;
};

// Registers a model of the driver window (each brand registers its own from its Register
// function). The window lists the models by driver number, whatever the order of registration;
// a second model of a number replaces the first. False for a kind below 1 or a missing text or
// driver.
bool RegisterDriverModel(const TDV_DriverModel& model);
// Forgets the registered models (the built-in one stays: the Strandel's, a family that is one
// catalogue row and sits below this library).
void ClearDriverModels();
// Registers the driver numbers an edition made for one brand lists, by the edition's bundle code
// (the install descriptor's "bundle" key); an edition without a list shows every model.
void RegisterEditionDriverModels(int32_t bundleCode, std::vector<int> kinds);
// The edition whose models the window lists (set at start-up from the install descriptor's
// bundle code; 0, the default edition, lists every model).
void SetDriverEdition(int32_t bundleCode);
int32_t GetDriverEdition();

// The rows of the model list: the prompt, then the models in driver-number order, or only the
// ones the edition of the bundle code lists.
std::vector<TDV_DriverModelRow> BuildDriverModelRows(int32_t bundleCode);
// The installer that the original distribution shipped for a kind; null for a kind no model has.
const char* GetDriverInstallerName(int kind);
// The kernel driver that serves the adapter of a kind; null for a kind no model has.
const char* GetKernelDriverName(int kind);
// The guidance shown for a kind: which kernel driver serves the machine, the "dialout" group
// and the udev rules file. False for a kind no model has.
bool GetDriverAccessGuidance(int kind, std::string& text);

class CDV_VrimInstallUsbDriverDialog : public CDV_Dialog
{
public:
  CDV_VrimInstallUsbDriverDialog();
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Shows the guidance of the selected model and ends with kDV_EndDone; the prompt row or no
  // selection shows 10000 / 3137 and keeps the window open. Answers whether it ended.
  bool InstallSelected(int64_t row);

  CDV_ControlDropList m_comboModel;
  std::vector<int> m_DriverKinds;
};

// The layout and dialog id of the driver window.
inline constexpr const char* kDV_InstallUsbDriverController = "CDVNS_VrimInstallUsbDriverWindowController";
inline constexpr int64_t kDV_InstallUsbDriverDialogId = 2922;

// ------------------------------------------------------------------ firmware update

// The serial-line values the transfer changes, kept to be put back.
struct TDV_FirmwareLineValues
{
  int64_t m_nFlowControl = 0;
  int64_t m_nReadTimeout = 0;
  int64_t m_nMinRead = 0;
  int64_t m_nReadInterval = 0;
};

// Sets the line for a transfer (read time-out 10, minimum read count 0, read interval 1,
// XON/XOFF off) and answers what it was.
TDV_FirmwareLineValues PrepareFirmwareLine(CDV_VrimLineConfiguration& line);
void RestoreFirmwareLine(CDV_VrimLineConfiguration& line, const TDV_FirmwareLineValues& values);
// Connects the device, sends the firmware and closes the port; the send's answer.
bool TransferFirmware(CDV_VrimFirmwareDevice& device, void* argument);

class CDV_VrimHpglFirmwareUpdateDialog : public CDV_Dialog
{
public:
  CDV_VrimHpglFirmwareUpdateDialog(void* workspace, CDV_VrimCutter* cutter, CDV_VrimFirmwareDevice* device,
                                   void* deviceArgument);
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  void DoWork(CDV_DialogWorkerThreadParams* params) override;
  void OnWorkDone(CDV_DialogWorkerThreadParams* params) override;

  // Lets the user pick a "*.bin" file and hands it to AcceptFirmwareFile.
  virtual void ChooseFirmwareFile();
  // Starts the transfer behind a please-wait window.
  virtual void RunUpdate();

  // The device checks the file: accepted, the path shows and "bUpd" is active; refused,
  // "bUpd" is inactive and 10000 / 3196 shows. Answers whether it was accepted.
  bool AcceptFirmwareFile(const CDV_Path& file);
  // After the transfer, on the main thread: puts the line settings back, pauses a second, then
  // reports success (10026 / 3197, the window ends with kDV_EndDone) or failure (10000 / 3198,
  // the window stays).
  void FinishUpdate(bool succeeded);

  CDV_ControlStaticText m_staticBinPath;
  CDV_ControlButton m_buttonUpdate;
  void* m_pWorkspace = nullptr;
  CDV_VrimCutter* m_pCutter = nullptr;
  CDV_VrimCutterSettings* m_pSettings = nullptr;
  CDV_VrimFirmwareDevice* m_pDevice = nullptr;
  void* m_DeviceArgument = nullptr;
  CDV_Path m_FirmwarePath;
  // The worker record: the device (cleared when the worker ends) and the result flag.
  CDV_DialogWorkerThreadParams m_Worker;
  std::atomic<CDV_VrimFirmwareDevice*> m_pWorkerDevice{nullptr};
  std::atomic<uint8_t> m_bResult{0};
  TDV_FirmwareLineValues m_SavedLine;
};

inline constexpr const char* kDV_FirmwareUpdateController = "CDVNS_VrimHpglFirmwareUpdateWindowController";
inline constexpr int64_t kDV_FirmwareUpdateDialogId = 2236;

// ------------------------------------------------------------------ cutter not found

inline constexpr const char* kDV_CutterNotFoundController = "CDVNS_VrimCutterNotFoundWindowController";

// Declares the window controllers of this file (driver, firmware and the common not-found
// window) with the window layer; called once at start-up. True when all were declared.
bool DeclareDeviceWindowControllers();

// Registers the not-found layout of the families whose traits name the window kind (a brand's own
// layout, which the brand declares); a null layout forgets it. The common and the network kinds
// keep their windows (false).
bool RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow kind, const char* controller);

// The not-found controller of a cutter family, by the window kind its traits name: the one
// registered for the kind, null for the network kind (the network cutters have a window of their
// own), the plain one otherwise.
const char* GetCutterNotFoundController(int32_t familyCode);
// The message's string id, as the family's record names it (3077 for family code 118, 3107
// otherwise).
int GetCutterNotFoundMessageId(int32_t familyCode);
