#include "devices/windows/CDV_VrimDeviceWindows.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "transport/CDV_LineSettings.h"
#include "transport/CDV_TransportClock.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_ProgressHUD.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int kErrorTitle = 10000;
constexpr int kDoneTitle = 10026;
constexpr int kNoModelChosen = 3137;
constexpr int kFirmwareRefused = 3196;
constexpr int kFirmwareUpdated = 3197;
constexpr int kFirmwareFailed = 3198;

// The Strandel's model: its family is one row of the catalogue below this library (it reuses the
// HP-GL protocol and has no brand folder), so its model is this library's own.
constexpr TDV_DriverModel kBuiltInModels[] = {{7, "Strandel", "InstallCH341Driver.app", "ch341"}};

struct DriverTables
{
  std::vector<TDV_DriverModel> models;  // in driver-number order
  std::vector<std::pair<int32_t, std::vector<int>>> editions;
};

DriverTables& Tables()
{
  static DriverTables s_tables = [] {
    DriverTables tables;
    for (const TDV_DriverModel& model : kBuiltInModels)
      tables.models.push_back(model);
    return tables;
  }();
  return s_tables;
}

const TDV_DriverModel* ModelOfKind(int kind)
{
  for (const TDV_DriverModel& model : Tables().models)
    if (model.m_nKind == kind)
      return &model;
  return nullptr;
}

// The driver numbers the edition lists; null when it lists every model.
const std::vector<int>* EditionKinds(int32_t bundleCode)
{
  for (const auto& [code, kinds] : Tables().editions)
    if (code == bundleCode)
      return &kinds;
  return nullptr;
}

std::atomic<int32_t> g_driverEdition{0};

// The uniform behaviour of the windows toward the cancelling command.
bool IsCancel(int64_t id)
{
  return id == kDV_EndCancel;
}

}  // namespace

// ------------------------------------------------------------------ device interface

CDV_VrimFirmwareDevice::~CDV_VrimFirmwareDevice() = default;

int64_t CDV_VrimFirmwareDevice::Connect(void*)
{
  return 0;
}

bool CDV_VrimFirmwareDevice::CheckFirmwareFile(const CDV_Path&)
{
  return false;
}

bool CDV_VrimFirmwareDevice::SendFirmware()
{
  return false;
}

bool CDV_VrimFirmwareDevice::ClosePort()
{
  return true;
}

void CDV_VrimFirmwareDevice::SleepMs(uint64_t milliseconds)
{
  ::SleepMs(milliseconds);
}

// ------------------------------------------------------------------ driver guidance

bool RegisterDriverModel(const TDV_DriverModel& model)
{
  if (model.m_nKind < 1 || !model.m_Text || !model.m_KernelDriver)
    return false;
  std::vector<TDV_DriverModel>& models = Tables().models;
  auto place = std::lower_bound(models.begin(), models.end(), model.m_nKind,
                                [](const TDV_DriverModel& row, int kind) { return row.m_nKind < kind; });
  if (place != models.end() && place->m_nKind == model.m_nKind)
    *place = model;
  else
    models.insert(place, model);
  return true;
}

void ClearDriverModels()
{
  Tables().models.assign(std::begin(kBuiltInModels), std::end(kBuiltInModels));
}

void RegisterEditionDriverModels(int32_t bundleCode, std::vector<int> kinds)
{
  for (auto& [code, listed] : Tables().editions)
    if (code == bundleCode)
    {
      listed = std::move(kinds);
      return;
    }
  Tables().editions.emplace_back(bundleCode, std::move(kinds));
}

void SetDriverEdition(int32_t bundleCode)
{
  g_driverEdition.store(bundleCode);
}

int32_t GetDriverEdition()
{
  return g_driverEdition.load();
}

std::vector<TDV_DriverModelRow> BuildDriverModelRows(int32_t bundleCode)
{
  std::vector<TDV_DriverModelRow> rows = {{"<Choose Model>", 0}};
  const std::vector<int>* listed = EditionKinds(bundleCode);
  for (const TDV_DriverModel& model : Tables().models)
    if (!listed || std::find(listed->begin(), listed->end(), model.m_nKind) != listed->end())
      rows.push_back({model.m_Text, model.m_nKind});
  return rows;
}

const char* GetDriverInstallerName(int kind)
{
  const TDV_DriverModel* model = ModelOfKind(kind);
  return model ? model->m_Installer : nullptr;
}

const char* GetKernelDriverName(int kind)
{
  const TDV_DriverModel* model = ModelOfKind(kind);
  return model ? model->m_KernelDriver : nullptr;
}

bool GetDriverAccessGuidance(int kind, std::string& text)
{
  const TDV_DriverModel* model = ModelOfKind(kind);
  text.clear();
  if (!model)
    return false;
  std::string driver = model->m_KernelDriver;
  if (driver == "usb")
    text = std::string(model->m_Text) +
           ": the program talks to this cutter over USB directly; no driver needs to be installed.";
  else
    text = std::string(model->m_Text) + ": the Linux kernel drives this cutter's USB adapter itself (driver \"" +
           driver + "\"); no driver needs to be installed. The cutter appears as /dev/ttyUSB* or /dev/ttyACM*.";
  text +=
      "\n\nTo use it without administrator rights, join the \"dialout\" group (sudo usermod -aG dialout $USER, then "
      "log in again) and install the rules file \"udev/60-vrim-cutters.rules\" from the program's resources folder "
      "into /etc/udev/rules.d/, then run \"sudo udevadm control --reload-rules\" and plug the cutter in again.";
  return true;
}

CDV_VrimInstallUsbDriverDialog::CDV_VrimInstallUsbDriverDialog() = default;

bool CDV_VrimInstallUsbDriverDialog::OnInitDialog()
{
  AttachControl(DV_FourCC("mMod"), &m_comboModel);
  m_comboModel.ResetContent();
  m_DriverKinds.clear();
  for (const TDV_DriverModelRow& row : BuildDriverModelRows(GetDriverEdition()))
  {
    m_comboModel.AddString(row.m_Text.c_str());
    m_DriverKinds.push_back(row.m_nKind);
  }
  m_comboModel.SetCurSel(0);
  return true;
}

bool CDV_VrimInstallUsbDriverDialog::InstallSelected(int64_t row)
{
  if (row <= 0)
  {
    ShowMessageBoxId(GetParentHandle(), kErrorTitle, kNoModelChosen);
    return false;
  }
  int kind = size_t(row) < m_DriverKinds.size() ? m_DriverKinds[size_t(row)] : int(row);
  std::string guidance;
  if (!GetDriverAccessGuidance(kind, guidance))
  {
    ShowMessageBoxId(GetParentHandle(), kErrorTitle, 3138);
    return false;
  }
  CDV_MessageBox box(GetParentHandle(), kDV_MessageBoxOK | kDV_MessageBoxInformational, nullptr, nullptr);
  box.Show("Cutter drivers", "%s", guidance.c_str());
  EndDialog(kDV_EndDone);
  return true;
}

int64_t CDV_VrimInstallUsbDriverDialog::OnCommand(int64_t id, int64_t*)
{
  if (IsCancel(id))
  {
    EndDialog(kDV_EndCancel);
    return 1;
  }
  if (id == kDV_EndDone)
  {
    InstallSelected(m_comboModel.GetCurSel());
    return 1;
  }
  return 0;
}

// ------------------------------------------------------------------ firmware update

TDV_FirmwareLineValues PrepareFirmwareLine(CDV_VrimLineConfiguration& line)
{
  TDV_FirmwareLineValues kept;
  kept.m_nFlowControl = line.m_nFlowControl;
  kept.m_nReadTimeout = line.m_nReadTimeout;
  kept.m_nMinRead = LineMinRead(line);
  kept.m_nReadInterval = LineReadInterval(line);
  line.m_nReadTimeout = 10;
  SetLineReadCounts(line, 0, 1);
  line.m_nFlowControl &= ~int64_t(kDV_FlowXonXoff);
  return kept;
}

void RestoreFirmwareLine(CDV_VrimLineConfiguration& line, const TDV_FirmwareLineValues& values)
{
  line.m_nFlowControl = values.m_nFlowControl;
  line.m_nReadTimeout = values.m_nReadTimeout;
  SetLineReadCounts(line, values.m_nMinRead, values.m_nReadInterval);
}

bool TransferFirmware(CDV_VrimFirmwareDevice& device, void* argument)
{
  device.Connect(argument);
  bool sent = device.SendFirmware();
  device.ClosePort();
  return sent;
}

CDV_VrimHpglFirmwareUpdateDialog::CDV_VrimHpglFirmwareUpdateDialog(void* workspace, CDV_VrimCutter* cutter,
                                                                   CDV_VrimFirmwareDevice* device, void* deviceArgument)
    : m_pWorkspace(workspace),
      m_pCutter(cutter),
      m_pSettings(cutter ? cutter->GetCurrentSettings() : nullptr),
      m_pDevice(device),
      m_DeviceArgument(deviceArgument)
{
}

bool CDV_VrimHpglFirmwareUpdateDialog::AttachControls()
{
  AttachControl(DV_FourCC("sBin"), &m_staticBinPath);
  AttachControl(DV_FourCC("bUpd"), &m_buttonUpdate);
  return true;
}

bool CDV_VrimHpglFirmwareUpdateDialog::InitControls()
{
  m_staticBinPath.Show(true);
  m_buttonUpdate.Enable(false);
  return true;
}

void CDV_VrimHpglFirmwareUpdateDialog::DataToControls() {}

bool CDV_VrimHpglFirmwareUpdateDialog::ControlsToData()
{
  return true;
}

bool CDV_VrimHpglFirmwareUpdateDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimHpglFirmwareUpdateDialog::OnCommand(int64_t id, int64_t*)
{
  if (IsCancel(id))
  {
    EndDialog(kDV_EndCancel);
    return 1;
  }
  if (id == DV_FourCC("bUpd"))
  {
    RunUpdate();
    return 1;
  }
  if (id == DV_FourCC("bBin"))
  {
    ChooseFirmwareFile();
    return 1;
  }
  return 0;
}

namespace {

// Takes the chosen file of the open panel to the firmware window.
class FirmwareFileHandler : public TDV_EventHandler<CDV_FileDialog*>
{
public:
  explicit FirmwareFileHandler(CDV_VrimHpglFirmwareUpdateDialog* window) : m_pWindow(window) {}
  void Invoke(CDV_FileDialog* dialog) override
  {
    CDV_FileDialogResult* result = dialog->GetResult();
    if (result && result->m_bAccepted && result->m_nPathCount > 0)
      m_pWindow->AcceptFirmwareFile(result->m_FirstPath);
  }

private:
  CDV_VrimHpglFirmwareUpdateDialog* m_pWindow;
};

}  // namespace

void CDV_VrimHpglFirmwareUpdateDialog::ChooseFirmwareFile()
{
  auto* dialog = new CDV_FileOpenDialog;
  auto* params = new CDV_FileDialogParams;
  static const char* const kPatterns[] = {"*.bin"};
  params->m_FileTypes.AddFilterGroup("Firmware", 1, kPatterns, kDV_FileTypeAppend);
  params->m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
  params->m_nFlags |= kDV_FileDialogFileTypes;
  dialog->Show(params, GetParentHandle(), new FirmwareFileHandler(this));
  dialog->Destroy();
}

bool CDV_VrimHpglFirmwareUpdateDialog::AcceptFirmwareFile(const CDV_Path& file)
{
  if (!m_pDevice || !m_pDevice->CheckFirmwareFile(file))
  {
    m_staticBinPath.Show(true);
    m_buttonUpdate.Enable(false);
    ShowMessageBoxId(GetParentHandle(), kErrorTitle, kFirmwareRefused);
    return false;
  }
  m_FirmwarePath = file;
  m_staticBinPath.SetText(file.GetPathString().c_str(), true);
  m_buttonUpdate.Enable(true);
  return true;
}

void CDV_VrimHpglFirmwareUpdateDialog::RunUpdate()
{
  // The serial-line settings are changed here, on the main thread, and put back in
  // OnWorkDone: the worker never touches the shared settings record.
  if (m_pSettings)
    m_SavedLine = PrepareFirmwareLine(m_pSettings->m_SerialLine);
  m_pWorkerDevice.store(m_pDevice);
  m_bResult.store(0);
  m_Worker.Reset();
  m_Worker.m_pContext = this;
  m_Worker.m_pWorker = this;
  m_Worker.m_pProgress = new CDV_ProgressHUD(nullptr);
  if (!StartWorker(&m_Worker))
  {
    delete m_Worker.m_pProgress;
    m_Worker.m_pProgress = nullptr;
    FinishUpdate(false);
  }
}

void CDV_VrimHpglFirmwareUpdateDialog::DoWork(CDV_DialogWorkerThreadParams*)
{
  CDV_VrimFirmwareDevice* device = m_pWorkerDevice.load();
  bool sent = device && TransferFirmware(*device, m_DeviceArgument);
  m_bResult.store(sent ? 1 : 0);
  m_pWorkerDevice.store(nullptr);
}

void CDV_VrimHpglFirmwareUpdateDialog::OnWorkDone(CDV_DialogWorkerThreadParams*)
{
  FinishUpdate(m_bResult.load() != 0);
}

void CDV_VrimHpglFirmwareUpdateDialog::FinishUpdate(bool succeeded)
{
  if (m_pSettings)
    RestoreFirmwareLine(m_pSettings->m_SerialLine, m_SavedLine);
  if (m_pDevice)
    m_pDevice->SleepMs(1000);
  if (succeeded)
  {
    ShowInfoMessageBoxId(GetParentHandle(), kDoneTitle, kFirmwareUpdated);
    EndDialog(kDV_EndDone);
  }
  else
  {
    ShowMessageBoxId(GetParentHandle(), kErrorTitle, kFirmwareFailed);
  }
}

// ------------------------------------------------------------------ cutter not found

namespace {

// The not-found layouts the brands registered, by the window kind of the families' traits.
std::vector<std::pair<EDV_VrimCutterNotFoundWindow, const char*>>& NotFoundWindows()
{
  static std::vector<std::pair<EDV_VrimCutterNotFoundWindow, const char*>> s_windows;
  return s_windows;
}

}  // namespace

bool DeclareDeviceWindowControllers()
{
  bool all = true;
  for (const char* name : {kDV_InstallUsbDriverController, kDV_FirmwareUpdateController, kDV_CutterNotFoundController})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && all;
  return all;
}

bool RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow kind, const char* controller)
{
  if (kind == EDV_VrimCutterNotFoundWindow::Common || kind == EDV_VrimCutterNotFoundWindow::Network)
    return false;
  auto& windows = NotFoundWindows();
  std::erase_if(windows, [kind](const auto& entry) { return entry.first == kind; });
  if (controller)
    windows.emplace_back(kind, controller);
  return true;
}

const char* GetCutterNotFoundController(int32_t familyCode)
{
  const EDV_VrimCutterNotFoundWindow kind = GetCutterFamilyTraits(familyCode).m_NotFoundWindow;
  if (kind == EDV_VrimCutterNotFoundWindow::Network)
    return nullptr;
  for (const auto& [registered, controller] : NotFoundWindows())
    if (registered == kind)
      return controller;
  return kDV_CutterNotFoundController;
}

int GetCutterNotFoundMessageId(int32_t familyCode)
{
  return GetCutterFamilyTraits(familyCode).m_nNotFoundMessageId;
}
