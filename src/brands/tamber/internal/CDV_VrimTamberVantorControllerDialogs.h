// The bases of the Tamber Vantor dialogs that drive the machine by hand, one per machine
// generation: a jog pad bound to 'uDir' whose confirmations reach OnBladePosition, the head
// position in inches in 'sPos', a hint view 'uHlp', the owner (workspace) and the run's device.
// 'bMat' loads the mat, "not!" cancels, 'ok  ' confirms.
//
// The first generation and the Vantor1 share one base; the Vantor2 base adds a device status for
// failure messages, hint pages in the user's language and Bluetooth scans. The scans start only
// when asked, list only the devices the current settings accept, and stop with the dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "brands/tamber/internal/CDV_VrimControlBladeMoverTamberVantor.h"
#include "brands/tamber/internal/CDV_VrimControlBladeMoverTamberVantor2.h"
#include "cutjob/settings/CDV_VrimPortDiscovery.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimCutterSettings;
class CDV_VrimCutWorkspace;
class CDV_VrimDevice;

inline constexpr const char* kVrimTamberVantorControllerWindowClass = "CDVNS_VrimTamberVantorControllerWindowController";
inline constexpr int64_t kVrimTagLoadMat = DV_FourCC("bMat");
inline constexpr int64_t kVrimTagUnloadMat = DV_FourCC("bUnm");
inline constexpr int64_t kVrimTagVersion = DV_FourCC("sVer");
inline constexpr int64_t kVrimTagLaser = DV_FourCC("bLaz");
// The answer "load the mat now" of the mat question.
inline constexpr int64_t kVrimEndLoadMatNow = DV_FourCC("No!!");

// Texts of the mat and device messages.
enum : int
{
  kVrimStringMatNotLoadedTitle = 3084,
  kVrimStringMatNotLoaded = 3085,
  kVrimStringNoDeviceTitle = 3086,
  kVrimStringNoDevice = 3087,
  kVrimStringMatQuestionTitle = 3159,
  kVrimStringMatQuestion = 3160,
  kVrimStringCrossTooNearEdge = 3171,
  kVrimStringLoadMatNow = 1125,
  kVrimStringMatIsLoaded = 1126,
};

// The readout of a head position: "(%.2f, %.2f)" of x / unitsX and y / unitsY.
std::string FormatTamberVantorPosition(int64_t x, int64_t y, double unitsX, double unitsY);

// What the three bases share: the position readout, the hint view, the owner and the device,
// the commands 'bMat', "not!" and 'ok  '.
class CDV_VrimTamberVantorControllerCore : public CDV_Dialog
{
public:
  CDV_VrimTamberVantorControllerCore(CDV_VrimCutWorkspace* owner, CDV_VrimDevice* device);
  ~CDV_VrimTamberVantorControllerCore() override;

  // Binds the pad (its reports go to OnBladePosition) and 'sPos'; shows the head position when
  // the device is open and answers, else the text 10021; answers OnInitControls.
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Shows the position in inches.
  virtual void OnBladePosition(int64_t x, int64_t y, uint64_t flag);
  virtual void RequestCancel() { OnCancel(); }
  virtual void RequestOK() { OnOK(); }
  virtual bool OnInitControls() { return true; }
  virtual bool OnOK();
  virtual void OnCancel();
  // The head position in device units; false when the device is closed or does not answer.
  virtual bool QueryHeadPosition(int64_t& x, int64_t& y);
  virtual CDV_VrimControlBladeMover& GetJogPad() = 0;
  // The units per inch the readout divides x and y by.
  virtual void GetReadoutUnits(double& unitsX, double& unitsY) const;

  bool AttachHintView();
  CDV_VrimCutterSettings* GetCurrentSettings() const;
  const CDV_Path& GetHintFile() const { return m_hintFile; }

  CDV_ControlStaticText m_staticVersion;
  CDV_ControlStaticText m_staticPosition;
  CDV_ControlTextViewBox m_controlHelp;
  CDV_ControlButton m_button;
  CDV_VrimCutWorkspace* m_pOwner = nullptr;
  CDV_VrimDevice* m_pDevice = nullptr;
  CDV_Path m_hintFolder;

protected:
  void ShowMessage(int titleId, int textId);
  CDV_Path m_hintFile;
};

// The first generation's base: x / uix and y / uiy in the readout.
class CDV_VrimTamberVantorControllerDialogBase : public CDV_VrimTamberVantorControllerCore
{
public:
  CDV_VrimTamberVantorControllerDialogBase(CDV_VrimCutWorkspace* owner, CDV_VrimDevice* device);
  // The same; this generation's pad needs no document.
  CDV_VrimTamberVantorControllerDialogBase(CDV_VrimCutWorkspace* owner, CDV_VrimDevice* device, CDV_VrimDocument* document)
      : CDV_VrimTamberVantorControllerDialogBase(owner, device)
  {
    (void)document;
  }
  ~CDV_VrimTamberVantorControllerDialogBase() override;

  CDV_VrimControlBladeMover& GetJogPad() override { return m_bladeMover; }
  // Loads the named file of the hint folder into the hint view.
  bool ShowHintFile(const char* name);
  // True when the device says the mat is loaded; otherwise message 3084/3085 (3086/3087
  // without a device) and false.
  bool CheckMatLoaded();
  // Asks the device for the mat state ("!MS;" answered by "!1").
  virtual bool QueryMatLoaded();

  CDV_VrimControlBladeMoverTamberVantor m_bladeMover;
};

// The Vantor1's base: the same as the first generation's.
class CDV_VrimTamberVantor1ControllerDialogBase : public CDV_VrimTamberVantorControllerDialogBase
{
public:
  using CDV_VrimTamberVantorControllerDialogBase::CDV_VrimTamberVantorControllerDialogBase;
};

// The plain jog window of the first generation.
class CDV_VrimTamberVantorControllerDialog : public CDV_VrimTamberVantorControllerDialogBase
{
public:
  using CDV_VrimTamberVantorControllerDialogBase::CDV_VrimTamberVantorControllerDialogBase;
  bool OnInitControls() override { return true; }
};

// The Vantor2's base: both readout coordinates / uix.
class CDV_VrimTamberVantor2ControllerDialogBase : public CDV_VrimTamberVantorControllerCore
{
public:
  // Device states of the last check.
  enum : int64_t
  {
    kStatusReady = 0,
    kStatusNoDevice = 1,
    kStatusMatNotLoaded = 2,
    kStatusFailed = 3
  };

  CDV_VrimTamberVantor2ControllerDialogBase(CDV_VrimCutWorkspace* owner, CDV_VrimDevice* device,
                                            CDV_VrimDocument* document);
  // Stops the scans this dialog started.
  ~CDV_VrimTamberVantor2ControllerDialogBase() override;

  CDV_VrimControlBladeMover& GetJogPad() override { return m_bladeMover; }
  void GetReadoutUnits(double& unitsX, double& unitsY) const override;
  // Once: the Bluetooth (LE) scan; only devices the current settings accept are kept. True when
  // a scan runs.
  virtual bool StartBluetoothScan();
  virtual bool StartBluetoothLEScan();
  // A device found by a scan.
  virtual void OnBluetoothDeviceFound(const CDV_VrimBluetoothDevice& device);
  // The answer to the mat question.
  virtual void OnMatAnswer(int64_t answer) { (void)answer; }

  // The page in the user's language ("<name>_<language>.html", else "<name>.html").
  bool ShowHintPage(const char* name);
  // Sets the status: 1 without a device, 0 with the mat loaded (true), else 2.
  bool CheckMatLoaded();
  // The status as a message; for 2 the mat question, whose answer (kVrimEndLoadMatNow or
  // 'ok  ') is handed to OnMatAnswer. Answers the question's answer, else 0.
  int64_t ShowDeviceStatus();
  const std::vector<CDV_VrimBluetoothDevice>& GetFoundDevices() const { return m_vFound; }

  int64_t m_nDeviceStatus = kStatusReady;
  CDV_VrimControlBladeMoverTamberVantor2 m_bladeMover;
  CDV_VrimBluetoothScanner* m_pBluetoothLEScanner = nullptr;
  CDV_VrimBluetoothScanner* m_pBluetoothScanner = nullptr;

protected:
  // Asks the mat question; the answer.
  virtual int64_t AskMatQuestion();
  bool StartScanOn(CDV_VrimBluetoothScanner* scanner, CDV_VrimBluetoothScanner*& started);

  std::vector<CDV_VrimBluetoothDevice> m_vFound;
  // Cleared when the dialog goes, so that a device reported afterwards is dropped.
  std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};

// Declares the plain jog window's layout.
bool DeclareTamberVantorControllerWindows();
