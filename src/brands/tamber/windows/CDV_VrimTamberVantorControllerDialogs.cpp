/*
 * Holds what the Tamber machine dialogs have in common: it wires the jog pad and the position
 * readout, queries head and mat, and shows hints and messages. The core's OnInitDialog attaches
 * the shared controls and then calls OnInitControls for the derived dialog; from then on the pad
 * reports through OnBladePosition, which derived dialogs extend. Two bases build on the core, each
 * with its own pad. The first tells the user about mat trouble at once, while the Vantor2 base
 * keeps it as a status for ShowDeviceStatus and can also run Bluetooth scans.
 */
#include "brands/tamber/internal/CDV_VrimTamberVantorControllerDialogs.h"

#include <cstdio>

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "foundation/CDV_Resources.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int64_t kTamberPadSide = 160;

CDV_VrimCutterSettings* SettingsOfTamberDevice(CDV_VrimDevice* device)
{
  if (device == nullptr || device->m_pCutter == nullptr)
    return nullptr;
  return device->m_pCutter->GetCurrentSettings();
}

// The fallback keeps later divisions away from zero: a count of 0 or less gives 1016.
double TamberUnitsOrInch(int64_t units)
{
  return units > 0 ? static_cast<double>(units) : 1016.0;
}

}  // namespace

// Both scales must be non-zero. At 1016 units per inch, 2540 and 508 give (2.50, 0.50).
std::string FormatTamberVantorPosition(int64_t x, int64_t y, double unitsX, double unitsY)
{
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(x) / unitsX, static_cast<double>(y) / unitsY);
  return text;
}

// ---- shared

CDV_VrimTamberVantorControllerCore::CDV_VrimTamberVantorControllerCore(CDV_VrimCutWorkspace* owner,
                                                                       CDV_VrimDevice* device)
    : m_pOwner(owner), m_pDevice(device)
{
}

CDV_VrimTamberVantorControllerCore::~CDV_VrimTamberVantorControllerCore() = default;

CDV_VrimCutterSettings* CDV_VrimTamberVantorControllerCore::GetCurrentSettings() const
{
  return SettingsOfTamberDevice(m_pDevice);
}

bool CDV_VrimTamberVantorControllerCore::OnInitDialog()
{
  CDV_VrimControlBladeMover& pad = GetJogPad();
  AttachControl(kVrimTagJogPad, &pad);
  // The callback casts the user pointer straight back to the core class, so it has to be the
  // core's own this; a derived pointer could have another address. The pad is a member of the
  // dialog and so does not outlive the receiver.
  pad.SetPositionCallback(
      [](int64_t* x, int64_t* y, uint64_t code, void* user) {
        static_cast<CDV_VrimTamberVantorControllerCore*>(user)->OnBladePosition(*x, *y, code);
      },
      this);
  AttachControl(kVrimTagPosition, &m_staticPosition);
  int64_t x = 0, y = 0;
  // The readout must be attached by now, because OnBladePosition writes to it. An override of
  // OnBladePosition runs here before OnInitControls has attached the derived dialog's own
  // controls.
  if (QueryHeadPosition(x, y))
    OnBladePosition(x, y, 0);
  else
    m_staticPosition.SetTextId(kVrimStringToolPosition);
  return OnInitControls();
}

// Answers only for a Tamber device with an open port. Otherwise x and y keep the caller's values,
// so callers set them beforehand.
bool CDV_VrimTamberVantorControllerCore::QueryHeadPosition(int64_t& x, int64_t& y)
{
  auto* tamber = dynamic_cast<CDV_VrimDeviceTamberVantor*>(m_pDevice);
  return tamber != nullptr && tamber->m_bPortOpen && tamber->ReadHeadPosition(x, y);
}

// Returns 1 for a handled id and 0 for an unknown one. Derived dialogs deal with their own ids
// first and pass the rest down to here.
int64_t CDV_VrimTamberVantorControllerCore::OnCommand(int64_t id, int64_t*)
{
  switch (id)
  {
    case kVrimTagLoadMat:
      if (m_pDevice != nullptr)
        m_pDevice->LoadMat();
      return 1;
    case kDV_EndCancel: OnCancel(); return 1;
    case kDV_EndOK: return OnOK() ? 1 : 0;
    default: return 0;
  }
}

void CDV_VrimTamberVantorControllerCore::GetReadoutUnits(double& unitsX, double& unitsY) const
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  unitsX = TamberUnitsOrInch(settings ? settings->m_nUnitsPerInchX : 0);
  unitsY = TamberUnitsOrInch(settings ? settings->m_nUnitsPerInchY : 0);
}

// Overrides call this first, so the readout follows the head whatever the page then does with the
// position.
void CDV_VrimTamberVantorControllerCore::OnBladePosition(int64_t x, int64_t y, uint64_t)
{
  double ux = 0.0, uy = 0.0;
  GetReadoutUnits(ux, uy);
  m_staticPosition.SetText(FormatTamberVantorPosition(x, y, ux, uy).c_str(), true);
}

bool CDV_VrimTamberVantorControllerCore::OnOK()
{
  EndDialog(kDV_EndOK);
  return true;
}

void CDV_VrimTamberVantorControllerCore::OnCancel()
{
  EndDialog(kDV_EndCancel);
}

bool CDV_VrimTamberVantorControllerCore::AttachHintView()
{
  return AttachControl(kVrimTagHelp, &m_controlHelp);
}

void CDV_VrimTamberVantorControllerCore::ShowMessage(int titleId, int textId)
{
  // Without an owner the message is dropped, and the caller is not told.
  if (m_pOwner != nullptr)
    m_pOwner->ShowMessage(titleId, textId, kVrimStyleError);
}

// ---- first generation and Vantor1

CDV_VrimTamberVantorControllerDialogBase::CDV_VrimTamberVantorControllerDialogBase(CDV_VrimCutWorkspace* owner,
                                                                                   CDV_VrimDevice* device)
    : CDV_VrimTamberVantorControllerCore(owner, device), m_bladeMover(this, device, kTamberPadSide)
{
}

CDV_VrimTamberVantorControllerDialogBase::~CDV_VrimTamberVantorControllerDialogBase() = default;

// The name is taken relative to m_hintFolder, which the dialogs set in OnInitControls before they
// show their first page.
bool CDV_VrimTamberVantorControllerDialogBase::ShowHintFile(const char* name)
{
  m_hintFile.SetChildPath(name, m_hintFolder);
  return ShowHintFileIn(m_controlHelp, m_hintFile);
}

// Shows the reason itself, so on false the caller only has to stay where it is.
bool CDV_VrimTamberVantorControllerDialogBase::CheckMatLoaded()
{
  if (m_pDevice == nullptr)
  {
    ShowMessage(kVrimStringNoDeviceTitle, kVrimStringNoDevice);
    return false;
  }
  if (QueryMatLoaded())
    return true;
  ShowMessage(kVrimStringMatNotLoadedTitle, kVrimStringMatNotLoaded);
  return false;
}

bool CDV_VrimTamberVantorControllerDialogBase::QueryMatLoaded()
{
  auto* tamber = dynamic_cast<CDV_VrimDeviceTamberVantor*>(m_pDevice);
  // && binds tighter than ?:, so a missing device gives false and another device class is asked
  // through IsMatLoaded.
  return tamber != nullptr ? tamber->QueryMatLoaded() : m_pDevice != nullptr && m_pDevice->IsMatLoaded();
}

// ---- Vantor2

CDV_VrimTamberVantor2ControllerDialogBase::CDV_VrimTamberVantor2ControllerDialogBase(CDV_VrimCutWorkspace* owner,
                                                                                     CDV_VrimDevice* device,
                                                                                     CDV_VrimDocument* document)
    : CDV_VrimTamberVantorControllerCore(owner, device), m_bladeMover(this, device, document, kTamberPadSide)
{
}

// The flag goes down before the scans are stopped. Each scan callback holds its own share of it,
// so a report that comes in late finds false and leaves the destroyed dialog alone.
CDV_VrimTamberVantor2ControllerDialogBase::~CDV_VrimTamberVantor2ControllerDialogBase()
{
  *m_pAlive = false;
  if (m_pBluetoothLEScanner != nullptr)
    m_pBluetoothLEScanner->StopScan();
  if (m_pBluetoothScanner != nullptr)
    m_pBluetoothScanner->StopScan();
}

// Uses the X scale for both axes, where the core reads one for each.
void CDV_VrimTamberVantor2ControllerDialogBase::GetReadoutUnits(double& unitsX, double& unitsY) const
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  unitsX = unitsY = TamberUnitsOrInch(settings ? settings->m_nUnitsPerInchX : 0);
}

// The started pointer doubles as the running mark: a second call returns true without scanning
// twice. It is set only after StartScan has succeeded, so the destructor stops just the scanners
// that this dialog started.
bool CDV_VrimTamberVantor2ControllerDialogBase::StartScanOn(CDV_VrimBluetoothScanner* scanner,
                                                            CDV_VrimBluetoothScanner*& started)
{
  if (started != nullptr)
    return true;
  if (scanner == nullptr)
    return false;
  // Copied into the callback, which keeps the flag itself alive after the dialog is gone.
  std::shared_ptr<bool> alive = m_pAlive;
  const bool running = scanner->StartScan([this, alive](const CDV_VrimBluetoothDevice& device) {
    if (*alive)
      OnBluetoothDeviceFound(device);
  });
  if (running)
    started = scanner;
  return running;
}

bool CDV_VrimTamberVantor2ControllerDialogBase::StartBluetoothScan()
{
  return StartScanOn(GetPortDiscoveryServices().m_pBluetooth, m_pBluetoothScanner);
}

bool CDV_VrimTamberVantor2ControllerDialogBase::StartBluetoothLEScan()
{
  return StartScanOn(GetPortDiscoveryServices().m_pBluetoothLE, m_pBluetoothLEScanner);
}

void CDV_VrimTamberVantor2ControllerDialogBase::OnBluetoothDeviceFound(const CDV_VrimBluetoothDevice& device)
{
  // Only the machines the current settings know by name.
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if (settings == nullptr || !settings->AcceptsDeviceId(device.m_strName.c_str()))
    return;
  // The address decides whether a machine is already listed. The first report is kept, even if a
  // later one carries another name.
  for (const CDV_VrimBluetoothDevice& known : m_vFound)
    if (known.m_strAddress == device.m_strAddress)
      return;
  m_vFound.push_back(device);
}


bool CDV_VrimTamberVantor2ControllerDialogBase::ShowHintPage(const char* name)
{
  ResolveLocalizedHtmlFile(name, m_hintFolder, m_hintFile);
  return ShowHintFileIn(m_controlHelp, m_hintFile);
}

// Records the result instead of showing it. Call ShowDeviceStatus afterwards to tell the user or
// to put the mat question.
bool CDV_VrimTamberVantor2ControllerDialogBase::CheckMatLoaded()
{
  if (m_pDevice == nullptr)
  {
    m_nDeviceStatus = kStatusNoDevice;
    return false;
  }
  m_nDeviceStatus = m_pDevice->IsMatLoaded() ? kStatusReady : kStatusMatNotLoaded;
  return m_nDeviceStatus == kStatusReady;
}


// Gives 0 only without an owner. An answer other than the first button counts as loading the mat
// now.
int64_t CDV_VrimTamberVantor2ControllerDialogBase::AskMatQuestion()
{
  if (m_pOwner == nullptr)
    return 0;
  // First button: the mat is loaded; second: load it now.
  const int64_t answer = m_pOwner->ShowPrompt(kVrimStringMatQuestionTitle, kVrimStringMatQuestion, kVrimStyleTwoButtons,
                                              kVrimStringMatIsLoaded, kVrimStringLoadMatNow, 0);
  return answer == kDV_EndOK ? kDV_EndOK : kVrimEndLoadMatNow;
}

// Returns the answer to the mat question and 0 in the other cases. OnMatAnswer runs inside this
// call, so the dialog may already be on another page when it returns.
int64_t CDV_VrimTamberVantor2ControllerDialogBase::ShowDeviceStatus()
{
  switch (m_nDeviceStatus)
  {
    case kStatusNoDevice: ShowMessage(kVrimStringNoDeviceTitle, kVrimStringNoDevice); return 0;
    case kStatusMatNotLoaded:
    {
      const int64_t answer = AskMatQuestion();
      if (answer != 0)
        OnMatAnswer(answer);
      return answer;
    }
    case kStatusFailed:
    {
      const uint64_t error = m_pDevice != nullptr ? m_pDevice->m_nLastError : 0;
      if (error == 27)
        ShowMessage(kVrimStringTitleWizard, kVrimStringCrossTooNearEdge);
      else if (error == 3)
        ShowMessage(kVrimStringMatNotLoadedTitle, kVrimStringMatNotLoaded);
      else
        ShowMessage(kVrimStringNoDeviceTitle, kVrimStringNoDevice);
      return 0;
    }
    default: return 0;
  }
}

bool DeclareTamberVantorControllerWindows()
{
  return DeclareNativeControllerClass(kVrimTamberVantorControllerWindowClass, CDV_ControllerKind::Window);
}
