// The cut commands of the workspace: every cut, print-and-cut, laser run, calibration and
// cutter-settings window goes through the workspace's one cut runner; the mat commands talk to
// the cutter on a thread of their own behind a please-wait window; device errors become
// messages or the cutter-not-found windows.
#include <mutex>

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

SDV_WorkspaceWindowHooks& WindowHooks()
{
  static SDV_WorkspaceWindowHooks s_hooks;
  return s_hooks;
}

}  // namespace

void SetWorkspaceWindowHooks(const SDV_WorkspaceWindowHooks& hooks)
{
  WindowHooks() = hooks;
}

const SDV_WorkspaceWindowHooks& GetWorkspaceWindowHooks()
{
  return WindowHooks();
}

SDV_DeviceErrorMessage GetDeviceErrorMessage(int64_t errorCode)
{
  struct Row
  {
    int64_t code;
    int textId;
  };
  static const Row kRows[] = {
      {1, 3002},  {2, 3004},  {3, 3003},  {5, 3002},  {7, 3006},  {8, 3007},  {9, 3012},  {10, 3013},
      {11, 3011}, {12, 3002}, {13, 3069}, {14, 3070}, {15, 3071}, {16, 3072}, {17, 3073}, {20, 3082},
      {22, 3093}, {23, 3094}, {24, 3092}, {25, 3095}, {26, 3153}, {30, 3204}, {32, 3238},
  };
  SDV_DeviceErrorMessage result;
  switch (errorCode)
  {
  case 0:
    return result;
  case 6:
    result.show = EDV_DeviceErrorShow::CancelledNotice;
    result.textId = 3000;
    return result;
  case 18:
    result.show = EDV_DeviceErrorShow::NotFoundVantor1;
    return result;
  case 19:
    result.show = EDV_DeviceErrorShow::NotFound;
    return result;
  default:
    break;
  }
  result.show = EDV_DeviceErrorShow::Message;
  result.textId = 3083;
  for (const Row& row : kRows)
    if (row.code == errorCode)
      result.textId = row.textId;
  return result;
}

// ---------------------------------------------------------------------------------------------
// The runner's host
// ---------------------------------------------------------------------------------------------

CDV_VrimWorkspaceCutHost::CDV_VrimWorkspaceCutHost(CDV_VrimWorkspaceUI* workspace)
    : CDV_VrimWorkspaceEditing(*workspace), m_pWorkspace(workspace)
{
}

void* CDV_VrimWorkspaceCutHost::GetParentWindow()
{
  return m_pWorkspace->GetOwner();
}

void CDV_VrimWorkspaceCutHost::OnCutRunEnded()
{
  m_pWorkspace->OnCutJobsFinished();
}

void CDV_VrimWorkspaceCutHost::ShowCutStatus(int64_t familyCode, uint64_t status)
{
  m_pWorkspace->ReportDeviceError(static_cast<int32_t>(familyCode), static_cast<int64_t>(status), GetParentWindow());
}

int64_t CDV_VrimWorkspaceCutHost::RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId)
{
  if (dialog == nullptr)
    return 0;
  CDV_VrimCutUI* runner = m_pWorkspace->GetCutRunner();
  if (IsCutWindowLayout(CDV_VrimCutDialogKind::TestCut, windowClass) &&
      (runner == nullptr || !GetCutterFamilyTraits(runner->GetFamily()).m_bTestCutEndsCutWindow))
  {
    CDV_Dialog::DeleteDialog(dialog);
    return 0;
  }
  const int64_t code = CDV_VrimCutWorkspace::RunCutDialog(dialog, windowClass, dialogId);
  if (IsCutWindowLayout(CDV_VrimCutDialogKind::CutterSettings, windowClass) &&
      ApplicationSettings().GetBool("doc_show_reg_marks"))
    m_pWorkspace->RedrawMat(0);
  return code;
}

bool CDV_VrimWorkspaceCutHost::GetBoolSetting(const char* key)
{
  return key != nullptr && ApplicationSettings().GetBool(key);
}

// ---------------------------------------------------------------------------------------------
// Runner and commands
// ---------------------------------------------------------------------------------------------

SDV_WorkspaceCommandState& CDV_VrimWorkspaceUI::CommandState()
{
  if (!m_pCommandState)
  {
    m_pCommandState = std::make_shared<SDV_WorkspaceCommandState>();
    m_pCommandState->cutHost = std::make_unique<CDV_VrimWorkspaceCutHost>(this);
  }
  return *m_pCommandState;
}

CDV_VrimCutWorkspace* CDV_VrimWorkspaceUI::GetCutHost()
{
  return CommandState().cutHost.get();
}

CDV_VrimCutUI* CDV_VrimWorkspaceUI::GetCutRunner()
{
  SDV_WorkspaceCommandState& state = CommandState();
  if (!state.cutRunner)
    state.cutRunner = std::make_unique<CDV_VrimCutUI>(state.cutHost.get());
  return state.cutRunner.get();
}

void CDV_VrimWorkspaceUI::SetCutRunner(CDV_VrimCutUI* runner)
{
  CommandState().cutRunner.reset(runner);
}

namespace {

// The cutter check of the cut commands: the runner gets the current cutter and the command, or
// the cutter manager opens (the command is not retried).
bool StartWithCurrentCutter(CDV_VrimWorkspaceUI& workspace, uint64_t command)
{
  CDV_VrimCutter* cutter = GetWorkspaceCutter();
  if (cutter == nullptr)
  {
    workspace.OnCutterManager();
    return false;
  }
  workspace.GetCutRunner()->StartCutCommand(cutter, command);
  return true;
}

}  // namespace

bool CDV_VrimWorkspaceUI::OnCutDesign()
{
  return StartWithCurrentCutter(*this, 0);
}

bool CDV_VrimWorkspaceUI::OnPrintAndCut()
{
  return StartWithCurrentCutter(*this, CUTRUN_PRINT_AND_CUT);
}

bool CDV_VrimWorkspaceUI::OnLaserCommand()
{
  return StartWithCurrentCutter(*this, CUTRUN_LASER_TRACE);
}

bool CDV_VrimWorkspaceUI::OnCutterSettings()
{
  StartWithCurrentCutter(*this, CUTRUN_SETTINGS_ONLY);
  return false;
}

bool CDV_VrimWorkspaceUI::CutWithCutter(CDV_VrimCutter* cutter)
{
  GetCutRunner()->StartCutCommand(cutter, 0);
  return true;
}

bool CDV_VrimWorkspaceUI::OnCutterManager()
{
  const SDV_WorkspaceWindowHooks& hooks = GetWorkspaceWindowHooks();
  CDV_Dialog* dialog = hooks.createCutterManager ? hooks.createCutterManager(*this) : nullptr;
  RunCutterManagerDialog(dialog);
  return true;
}

bool CDV_VrimWorkspaceUI::RunCutterManagerDialog(CDV_Dialog* dialog)
{
  if (dialog == nullptr)
    return false;
  dialog->DoModal(GetAppInstance(), kVrimManagerWindowClass, GetOwner(), kVrimManagerDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
  return true;
}

bool CDV_VrimWorkspaceUI::OnCalibrate()
{
  CDV_VrimCutter* cutter = GetWorkspaceCutter();
  if (cutter == nullptr)
    return false;
  GetCutRunner()->StartCalibrate(cutter);
  return true;
}

bool CDV_VrimWorkspaceUI::OnCalibrateOrigin()
{
  CDV_VrimCutter* cutter = GetWorkspaceCutter();
  if (cutter == nullptr)
    return false;
  if (GetCutterFamilyTraits(cutter->GetCompanyId()).m_bCalibratesOrigin)
  {
    GetCutRunner()->StartCalibrateOrigin(cutter);
    return true;
  }
  ShowMessageBox(GetOwner(), "Calibrate Origin", "%s", "This option is for the Tamber vantor2 only");
  return false;
}

bool CDV_VrimWorkspaceUI::OnCutJobsFinished()
{
  CommandState().cutHost->SetProgress(nullptr);
  if (CDV_VrimPage* page = GetCurrentPage())
    if (CDV_VrimObject* root = page->GetRoot())
      root->ReleaseExtensionRecursive();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Device errors
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::ReportDeviceError(int32_t familyCode, int64_t errorCode, void* owner)
{
  const SDV_DeviceErrorMessage message = GetDeviceErrorMessage(errorCode);
  switch (message.show)
  {
  case EDV_DeviceErrorShow::Nothing:
    break;
  case EDV_DeviceErrorShow::Message:
    ShowMessageBoxId(owner, 10000, message.textId);
    break;
  case EDV_DeviceErrorShow::CancelledNotice:
  {
    CDV_MessageBox box(owner, 1025, nullptr, nullptr);
    box.ShowId(3005, message.textId);
    break;
  }
  case EDV_DeviceErrorShow::NotFoundVantor1:
    ShowCutterNotFoundVantor1(owner);
    break;
  case EDV_DeviceErrorShow::NotFound:
    ShowCutterNotFound(familyCode, owner);
    break;
  }
}

void CDV_VrimWorkspaceUI::ShowCutterNotFound(int32_t familyCode, void* owner)
{
  bool overTcp = false;
  if (GetCutterFamilyTraits(familyCode).m_NotFoundWindow == EDV_VrimCutterNotFoundWindow::Common)
    if (CDV_VrimCutter* cutter = GetWorkspaceCutter())
      if (CDV_VrimCutterSettings* settings = cutter->GetCurrentSettings())
        overTcp = settings->m_nLastConnection == kVrimLastTcp;
  auto* dialog = new CDV_VrimCutterNotFoundDialog(familyCode);
  dialog->DoModal(GetAppInstance(), GetCutterNotFoundWindowClass(familyCode, overTcp), owner,
                  kVrimCutterNotFoundDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}

void CDV_VrimWorkspaceUI::ShowCutterNotFoundVantor1(void* owner)
{
  auto* dialog = new CDV_VrimCutterNotFoundDialog(118);
  dialog->DoModal(GetAppInstance(), kDV_CutterNotFoundController, owner, kVrimCutterNotFoundDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}

// ---------------------------------------------------------------------------------------------
// The mat device task
// ---------------------------------------------------------------------------------------------

namespace {

// On the task's thread: opens the device, runs the mat operation, deletes the device. Failures
// are kept in the record for the main thread to report.
void RunMatTask(CDV_ThreadParams* params)
{
  auto* task = static_cast<SDV_MatDeviceTask*>(params);
  CDV_VrimDevice* device = task->device.load();
  if (device == nullptr)
    return;
  int64_t error = 0;
  if (!device->Connect(task->document, nullptr))
  {
    error = device->m_nLastError != 0 ? static_cast<int64_t>(device->m_nLastError) : kVrimDeviceErrorOpenFailed;
  }
  else
  {
    bool done = false;
    if (task->operation == 0)
      done = device->LoadMat();
    else if (task->operation == 1)
      done = device->UnloadMat();
    else
      done = device->ToggleMat();
    if (!done && device->m_nLastError != 0)
      error = static_cast<int64_t>(device->m_nLastError);
  }
  task->error.store(error);
  task->device.store(nullptr);
  delete device;
}

}  // namespace

bool CDV_VrimWorkspaceUI::IsMatDeviceBusy()
{
  return CommandState().matTask.device.load() != nullptr;
}

bool CDV_VrimWorkspaceUI::RunMatDeviceTask(int64_t operation)
{
  CDV_VrimCutter* cutter = GetWorkspaceCutter();
  if (cutter == nullptr)
  {
    OnCutterManager();
    return false;
  }
  SDV_MatDeviceTask& task = CommandState().matTask;
  // One task at a time: a second one would take over the record of the running one.
  if (task.device.load() != nullptr)
    return false;
  CDV_VrimDevice* device = cutter->CreateDevice();
  if (device == nullptr)
    return false;
  task.operation = operation;
  task.document = GetDocument();
  task.error.store(0);
  task.device.store(device);
  // The window cannot be left waiting: a close that comes before the window is up makes it
  // return at once, and the main thread keeps serving its queue while it joins the thread.
  CDV_ThreadPleaseWaitUI window(nullptr, GetOwner());
  task.m_pPleaseWait = &window;
  const bool started = CDV_Thread::RunWithPleaseWait(&RunMatTask, &task);
  task.m_pPleaseWait = nullptr;
  if (!started)
  {
    task.device.store(nullptr);
    delete device;
    return false;
  }
  const int64_t error = task.error.load();
  if (error != 0)
    ReportDeviceError(cutter->GetCompanyId(), error, GetOwner());
  return true;
}

bool CDV_VrimWorkspaceUI::OnLoadUnloadMat(int64_t argument)
{
  return RunMatDeviceTask(argument != 0 ? 0 : 1);
}

bool CDV_VrimWorkspaceUI::OnToggleMat()
{
  return RunMatDeviceTask(2);
}

void CDV_VrimWorkspaceUI::RedrawMat(int64_t flags)
{
  if (GetMatView() != nullptr)
    GetMatView()->Redraw(flags);
}
