/*
 * Runs the automatic print-and-cut wizard: an intro page, a scan page and a page that confirms the
 * cut. Next and the jog pad's return lead into OnBladePosition, which searches and reads the marks
 * through the device and then ends the wizard or moves on. The scan mode of the mark set and the
 * option bits of the settings decide which steps a cutter needs. ControlsToData has to succeed
 * before an OK ending, as it stores the settings and rebuilds the jobs. The Graphtec variant scans
 * in a progress window with a worker thread, and the table at the end chooses the wizard class for
 * a family.
 */
#include "printcut/wizards/CDV_VrimHpglAutoPrint2CutDialog.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <thread>
#include <utility>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Platform.h"
#include "printcut/scan/CDV_VrimProgressScanMarksDialog.h"
#include "printcut/wizards/CDV_VrimPrint2CutShared.h"

namespace {

// With this bit a successful SearchMarks is enough: the wizard ends without the scan window and
// without ReadMarks.
constexpr uint64_t kOptionSearchReads = 1;
// With this bit the wizard ends straight after the marks are read instead of showing page 2, and
// EndWizard then leaves the device open.
constexpr uint64_t kOptionEndWhenRead = 2;
// This bit leaves out ComputeCorrection when the wizard ends right after reading the marks.
constexpr uint64_t kOptionDeviceCorrects = 4;
constexpr uint64_t kCalibrateVisible = 0x40;

}  // namespace

CDV_VrimHpglAutoPrint2CutDialog::CDV_VrimHpglAutoPrint2CutDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document,
                                                                 CDV_VrimCutJobList* jobs, CDV_VrimDevice* device,
                                                                 CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimHpglControllerDialogBase(owner, device),
      CDV_VrimCutSettingsMaterialControls4(this, document, device ? device->m_pCutter : nullptr),
      m_pMarks(marks),
      m_pJobList(jobs)
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if (settings != nullptr && settings->GetMaterialPresetManager() != nullptr)
    settings->GetMaterialPresetManager()->SetListKind(0);
  // The mark set may be null. The helpers below then answer with a manual start and scan mode 0,
  // so the page logic needs no check of its own.
  m_pRegMarks = TakeCutterRanges(*this);
}

CDV_VrimHpglAutoPrint2CutDialog::~CDV_VrimHpglAutoPrint2CutDialog() = default;

// ---- what the flow reads

bool CDV_VrimHpglAutoPrint2CutDialog::IsManualStart() const
{
  // The mark set's start flag: true while the user brings the sensor to the first mark.
  return m_pRegMarks == nullptr || m_pRegMarks->m_bProgramStartsScan;
}

int64_t CDV_VrimHpglAutoPrint2CutDialog::GetScanMode() const
{
  return m_pRegMarks ? m_pRegMarks->GetScanMode() : 0;
}

uint64_t CDV_VrimHpglAutoPrint2CutDialog::GetPrintCutOptions() const
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  return settings ? settings->m_nPrintCutOptions : 0;
}

int32_t CDV_VrimHpglAutoPrint2CutDialog::GetFamily() const
{
  CDV_VrimCutter* cutter = m_pDevice ? m_pDevice->m_pCutter : nullptr;
  return cutter ? cutter->GetCompanyId() : 0;
}

std::string CDV_VrimHpglAutoPrint2CutDialog::GetScanHintName() const
{
  std::string name = "scan";
  // The parts add up: a cutter with origin corner 2 that starts the scan itself asks for
  // "scan_bl_mach". The family and help folder then settle the final page name.
  CDV_VrimCutter* cutter = m_pDevice ? m_pDevice->m_pCutter : nullptr;
  if (cutter != nullptr && cutter->GetOriginCorner() == 2)
    name += "_bl";
  if (!IsManualStart())
    name += "_mach";
  return VrimFamilyHintPage(GetFamily(), name, m_HelpFolder);
}

void CDV_VrimHpglAutoPrint2CutDialog::ShowMessage(int textId)
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->ShowMessage(kVrimStringTitleWizard, textId, kVrimStyleError);
}

// ---- pages

void CDV_VrimHpglAutoPrint2CutDialog::SetHintFolder()
{
  SetHelpFolder("hpgl", "PrintCutAuto");
}

void CDV_VrimHpglAutoPrint2CutDialog::EnableWizardControls(bool enable)
{
  EnableControls(enable);
  for (CDV_ControlButton* button : {&m_buttonPrevious, &m_buttonNext, &m_buttonCalibrate, &m_buttonPrint, &m_buttonCancel})
    button->Enable(enable);
}

void CDV_VrimHpglAutoPrint2CutDialog::SetPage(int page)
{
  // The page number is set before anything else because the intro page may call OnNext from here,
  // and OnNext decides by m_nPage.
  m_nPage = page;
  CDV_VrimJogPad& pad = GetJogPad();
  switch (page)
  {
    case 0:
      ShowHintPage("intro");
      m_buttonPrevious.Enable(false);
      m_buttonNext.Enable(true);
      m_buttonNext.SetTextFromStringId(kVrimStringNext);
      pad.SetPadMode(0);
      pad.EnablePad(false);
      if (m_bSkipIntro)
      {
        // The flag is cleared before the two steps, so a later return to page 0 shows the intro
        // normally. The first OnNext opens the device and moves to page 1, the second one confirms
        // the start position there.
        m_bSkipIntro = false;
        OnNext();
        OnNext();
      }
      break;
    case 1:
      if (IsManualStart())
      {
        // With a manual start the device job begins as the page appears, since the user moves the
        // head from here. m_bScanStarted makes a later cancel finish that job and close the
        // device.
        BeginDeviceJob();
        m_bScanStarted = true;
      }
      ShowHintPage(GetScanHintName().c_str());
      m_buttonPrevious.Enable(true);
      m_buttonNext.Enable(true);
      m_buttonNext.SetTextFromStringId(kVrimStringScanNext);
      if (IsManualStart())
      {
        pad.EnablePad(true);
        pad.SetPadMode(2);
      }
      else
        pad.EnablePad(false);
      break;
    default:
      ShowHintPage("done");
      m_buttonPrevious.Enable(true);
      m_buttonNext.Enable(true);
      pad.SetPadMode(1);
      m_buttonNext.SetTextFromStringId(kVrimStringCut);
      break;
  }
}

void CDV_VrimHpglAutoPrint2CutDialog::StepPage(int delta)
{
  // Leaving page 0 needs an open device; if opening fails, the page stays. The clamp keeps the
  // result within 0 to 2, so a step forward from page 2 shows page 2 again.
  if (m_nPage == 0 && !OpenPrint2CutDevice(m_pDevice, m_pDocument, m_pWorkspace, this))
    return;
  const int page = std::clamp(m_nPage + delta, 0, 2);
  SetPage(page);
}

// Next means something different on each page: open the device and go on, confirm the head
// position for the scan, or accept the settings for the cut. Modes 1 and 2 end the wizard early,
// on page 0 and page 1.
void CDV_VrimHpglAutoPrint2CutDialog::OnNext()
{
  const int64_t mode = GetScanMode();
  // Scan modes 1 and 2: the cutter handles the marks during the cut; the settings are confirmed.
  if ((m_nPage == 0 && mode == 1) || (m_nPage == 1 && mode == 2))
  {
    if (ControlsToData())
      EndWizard(kDV_EndOK);
    return;
  }
  if (m_nPage == 0)
  {
    StepPage(+1);
    return;
  }
  if (m_nPage == 1)
  {
    if (!IsManualStart())
    {
      // A machine that starts the scan itself opens the wizard directly on page 1, so the device
      // was not opened by the step from page 0 and has to be opened here.
      if (!OpenPrint2CutDevice(m_pDevice, m_pDocument, m_pWorkspace, this))
        return;
      GetJogPad().SetPadMode(2);
    }
    // The position reached (or the machine's own start) counts as the first mark.
    GetJogPad().PressOk();
    return;
  }
  // The settings are checked before the pad is pressed; invalid input keeps page 2 open.
  if (ControlsToData())
    GetJogPad().PressOk();
}

void CDV_VrimHpglAutoPrint2CutDialog::OnPrevious()
{
  StepPage(-1);
}

void CDV_VrimHpglAutoPrint2CutDialog::OnPrint()
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->PrintDocument(m_pDocument);
}

void CDV_VrimHpglAutoPrint2CutDialog::OnSoftwareSpeedCheck()
{
  // The check box and the speed and pressure fields exclude each other: checked means the fields
  // are disabled.
  EnableSpeedPressure(m_checkSoftwareSpeed.GetCheck() == 0);
}

void CDV_VrimHpglAutoPrint2CutDialog::OnCalibrate()
{
  EndWizard(kVrimEndCalibrate);
}

bool CDV_VrimHpglAutoPrint2CutDialog::OnOK()
{
  // The OK action works as Next, so it follows the page logic and does not end the dialog by
  // itself.
  OnNext();
  return true;
}

void CDV_VrimHpglAutoPrint2CutDialog::OnKeepAliveTick()
{
  if (m_pDevice != nullptr)
    m_pDevice->SendCommandTerminator();
}

// ---- the scan

void CDV_VrimHpglAutoPrint2CutDialog::DoWork(CDV_DialogWorkerThreadParams*)
{
  // This runs on the worker thread in scan mode 4. It touches just the device, the mark set and
  // the result flag; messages and page changes wait for the main thread.
  m_bMarksFound = m_pDevice != nullptr && m_pDevice->SearchMarks(m_pRegMarks);
}

void CDV_VrimHpglAutoPrint2CutDialog::RunWorkerScan()
{
  // The flag and the lambda's references live on this stack frame, so the function must not return
  // before the join. Wake lets the main queue notice the flag, and the queue keeps running
  // meanwhile, so the window still repaints during the search.
  std::atomic<bool> done{false};
  std::thread worker([this, &done] {
    DoWork(&m_workerParams);
    done = true;
    GetMainQueue().Wake();
  });
  GetMainQueue().RunUntil([&done] { return done.load(); });
  worker.join();
}

int64_t CDV_VrimHpglAutoPrint2CutDialog::RunScanMarksWindow()
{
  CDV_VrimProgressScanMarksDialog window(m_pDevice, m_pRegMarks);
  return window.DoModal(GetAppInstance(), kVrimScanMarksWindowClass, GetParentHandle(), kVrimScanMarksDialogId, nullptr);
}

// Handles the pad's return and ignores its other reports. On page 2 it computes the correction and
// ends the wizard; on page 1 it scans by mode: mode 4 on a worker thread, the others with a direct
// search followed, where needed, by the scan window and ReadMarks.
void CDV_VrimHpglAutoPrint2CutDialog::OnBladePosition(int64_t, int64_t, uint64_t flags)
{
  if (flags != kVrimPadReturn)
    return;
  if (m_nPage == 2)
  {
    if (ControlsToData())
    {
      // The correction is computed after the settings are accepted and before the wizard closes,
      // so the cut that follows an OK finds it ready.
      if (m_pRegMarks != nullptr)
        m_pRegMarks->ComputeCorrection(m_pDocument);
      EndWizard(kDV_EndOK);
    }
    return;
  }
  if (m_nPage != 1)
    return;
  m_bMarksFound = false;
  const int64_t mode = GetScanMode();
  const uint64_t options = GetPrintCutOptions();
  if (mode == 4)
  {
    // All buttons, Cancel included, are disabled during the search. The main queue still delivers
    // events, and a click could otherwise end the wizard while the worker uses the device.
    EnableWizardControls(false);
    RunWorkerScan();
    if (m_bMarksFound)
    {
      if (ControlsToData())
        EndWizard(kDV_EndOK);
      else
        EnableWizardControls(true);
      return;
    }
    ShowMessage(kVrimStringMarksNotFound);
    EnableWizardControls(true);
    // Showing the same page again restores its hint and buttons and, with a manual start, begins a
    // new device job for another try.
    SetPage(m_nPage);
    return;
  }
  m_bMarksFound = m_pDevice != nullptr && m_pDevice->SearchMarks(m_pRegMarks);
  // Mode 3 and the search-reads bit both treat a successful search as the complete reading of the
  // marks. In the remaining cases the scan window opens, even after a search that failed.
  if (m_bMarksFound && (mode == 3 || (options & kOptionSearchReads)))
  {
    if (ControlsToData())
      EndWizard(kDV_EndOK);
    return;
  }
  if (RunScanMarksWindow() == kDV_EndOK)
  {
    // The result of the search is replaced by that of the reading, so m_bMarksFound now tells
    // whether the marks were really read. EndWizard depends on this.
    m_bMarksFound = m_pDevice != nullptr && m_pDevice->ReadMarks(m_pRegMarks);
    if (!m_bMarksFound)
    {
      ShowMessage(kVrimStringMarksNotFound);
      SetPage(m_nPage);
      return;
    }
    if (options & kOptionEndWhenRead)
    {
      if (!ControlsToData())
        return;
      if (!(options & kOptionDeviceCorrects) && m_pRegMarks != nullptr)
        m_pRegMarks->ComputeCorrection(m_pDocument);
      EndWizard(kDV_EndOK);
      return;
    }
    // Without the end-when-read bit the user confirms on page 2 first, and the correction is
    // computed there.
    SetPage(2);
    return;
  }
  // Stop: the scan is abandoned where the head is.
  if (m_pDevice != nullptr)
  {
    m_pDevice->ResetDevice();
    m_pDevice->Finish(0);
  }
  // The job of the scan is finished: showing the page again begins a new one.
  m_bDeviceJob = 0;
  m_bScanStarted = false;
  SetPage(m_nPage);
}

// ---- ending

void CDV_VrimHpglAutoPrint2CutDialog::EndWizard(int64_t code)
{
  // This ending leaves the device as it is, with neither Finish nor Close, because the marks have
  // just been read over this connection.
  if (code == kDV_EndOK && (GetPrintCutOptions() & kOptionEndWhenRead) && m_bMarksFound)
  {
    EndDialog(code);
    return;
  }
  // A cancel after the device job began finishes and closes in every scan mode, so it has to come
  // before the mode test below.
  if (code == kDV_EndCancel && m_bScanStarted)
  {
    if (m_pDevice != nullptr)
    {
      m_pDevice->Finish(1);
      m_pDevice->Close();
    }
    m_bScanStarted = false;
    EndDialog(code);
    return;
  }
  if (m_pDevice != nullptr)
  {
    // Outside mode 2 the job is finished and the device closed. In mode 2 a manual start closes it
    // without Finish, and a machine start leaves it alone.
    if (GetScanMode() != 2)
    {
      m_pDevice->Finish(1);
      m_bScanStarted = false;
      m_pDevice->Close();
    }
    else if (IsManualStart())
    {
      m_bScanStarted = false;
      m_pDevice->Close();
    }
  }
  EndDialog(code);
}

bool CDV_VrimHpglAutoPrint2CutDialog::BuildCutJobs()
{
  if (m_pJobList == nullptr)
    return false;
  CDV_VrimCutJobBuildOptions options;
  if (m_pWorkspace != nullptr)
  {
    options.m_nMaterialJobs = m_pWorkspace->GetBoolSetting("cut material") ? 1 : 0;
    options.m_bMaterialPresets = m_pWorkspace->GetBoolSetting("material preset") ? 1 : 0;
  }
  return RebuildPrint2CutJobs(m_pJobList, m_pWorkspace, options);
}

// ---- dialog

void CDV_VrimHpglAutoPrint2CutDialog::DataToControls()
{
  // The base loads its own fields first; the check box then decides whether speed and pressure can
  // be edited.
  CDV_VrimCutSettingsMaterialControls4::DataToControls();
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if ((GetWizardOptions() & kVrimWizardSoftwareSpeed) && settings != nullptr)
  {
    m_checkSoftwareSpeed.SetCheck(settings->m_bUseSoftwareSpeed);
    EnableSpeedPressure(!settings->m_bUseSoftwareSpeed);
  }
}

bool CDV_VrimHpglAutoPrint2CutDialog::ControlsToData()
{
  if (!CDV_VrimCutSettingsMaterialControls4::ControlsToData())
    return false;
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if ((GetWizardOptions() & kVrimWizardSoftwareSpeed) && settings != nullptr)
    settings->m_bUseSoftwareSpeed = m_checkSoftwareSpeed.GetCheck() != 0;
  // The jobs are rebuilt last, after both the material controls and the software speed flag have
  // been stored.
  BuildCutJobs();
  return true;
}

int64_t CDV_VrimHpglAutoPrint2CutDialog::OnCommand(int64_t id, int64_t* result)
{
  // The material controls see the command first. What they do not take goes to the wizard's own
  // buttons, and the rest to the base dialog.
  if (CDV_VrimCutSettingsMaterialControls4::OnCommand(id))
    return 1;
  switch (id)
  {
    case kVrimTagCalibrate:
      OnCalibrate();
      return 1;
    case kVrimTagNext:
      OnNext();
      return 1;
    case kVrimTagPrint:
      OnPrint();
      return 1;
    case kVrimTagPrevious:
      OnPrevious();
      return 1;
    case kVrimTagSoftwareSpeed:
      OnSoftwareSpeedCheck();
      return 1;
    case kDV_EndCancel:
      // Cancel hides the marks that AttachPageControls turned on; an OK ending leaves them shown.
      if (m_pRegMarks != nullptr)
        m_pRegMarks->SetShow(false);
      EndWizard(kDV_EndCancel);
      return 1;
    default:
      return CDV_VrimHpglControllerDialogBase::OnCommand(id, result);
  }
}

int64_t CDV_VrimHpglAutoPrint2CutDialog::OnStepper(int64_t id, int64_t step)
{
  return CDV_VrimCutSettingsMaterialControls4::OnStepperAction(id, step) ? 1 : 0;
}

int64_t CDV_VrimHpglAutoPrint2CutDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  return CDV_VrimCutSettingsMaterialControls4::OnEditEnd(edited) ? 1 : 0;
}

void CDV_VrimHpglAutoPrint2CutDialog::AttachPageControls()
{
  if (m_pRegMarks != nullptr)
    m_pRegMarks->SetShow(true);
  SetHintFolder();
  AttachHintView();
  CopyExpectedMarks(m_pRegMarks, m_pMarks);
  AttachControl(kVrimTagPrevious, &m_buttonPrevious);
  AttachControl(kVrimTagNext, &m_buttonNext);
}

bool CDV_VrimHpglAutoPrint2CutDialog::OnInitControls()
{
  CDV_VrimCutSettingsMaterialControls4::AttachControls();
  CDV_VrimCutSettingsMaterialControls4::InitControls();
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  // From a sheet counter of 2 on, the intro is passed over. The flag must be set before the first
  // SetPage below, which consumes it on page 0.
  m_bSkipIntro = settings != nullptr && settings->m_nSheetCounter >= 2;
  if (GetWizardOptions() & kVrimWizardSoftwareSpeed)
    AttachControl(kVrimTagSoftwareSpeed, &m_checkSoftwareSpeed);
  AttachPageControls();
  AttachControl(kVrimTagCalibrate, &m_buttonCalibrate);
  AttachControl(kVrimTagPrint, &m_buttonPrint);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  const int64_t markTags[] = {kVrimTagMark1, kVrimTagMark2, kVrimTagMark3};
  for (int i = 0; i < 3; ++i)
  {
    AttachControl(markTags[i], &m_staticMarks[i]);
    m_staticMarks[i].Show(false);
  }
  CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter();
  m_buttonCalibrate.Show(cutter != nullptr && (cutter->GetCapabilityBits2() & kCalibrateVisible) != 0);
  // The values are loaded once all controls are attached, the optional software speed box
  // included, and before the first page sets its button states.
  DataToControls();
  // When the machine starts the scan itself there is nothing to prepare by hand, so the wizard
  // opens on the scan page.
  m_nPage = IsManualStart() ? 0 : 1;
  SetPage(m_nPage);
  return true;
}

// ---- Graphtec

void CDV_VrimGraphtecAutoPrint2CutDialog::SetPage(int page)
{
  CDV_VrimHpglAutoPrint2CutDialog::SetPage(page);
  // The sensor is placed by the machine: the pad, and the readout of where it moved the tool,
  // stay hidden on every page.
  GetJogPad().Show(false);
  GetJogPad().EnablePad(false);
  m_staticPosition.Show(false);
}

void CDV_VrimGraphtecAutoPrint2CutDialog::OnNext()
{
  if (m_nPage == 0)
  {
    // Any mode other than 0 needs no scan from the wizard: the settings are confirmed on the first
    // page and the wizard ends.
    if (GetScanMode() != 0)
    {
      if (ControlsToData())
        EndWizard(kDV_EndOK);
    }
    else
      StepPage(+1);
    return;
  }
  if (m_nPage == 1)
  {
    RunScanWindow();
    return;
  }
  CDV_VrimHpglAutoPrint2CutDialog::OnNext();
}

void CDV_VrimGraphtecAutoPrint2CutDialog::OnBladePosition(int64_t x, int64_t y, uint64_t flags)
{
  // A pad return on page 1 starts the same scan as Next; the other cases keep the base behaviour.
  if (flags == kVrimPadReturn && m_nPage == 1)
  {
    RunScanWindow();
    return;
  }
  CDV_VrimHpglAutoPrint2CutDialog::OnBladePosition(x, y, flags);
}

void CDV_VrimGraphtecAutoPrint2CutDialog::StartScan(CDV_VrimHpglAutoScanProgressDialog* window)
{
  window->SetStatus(kVrimStatusSearchingMarks);
  // The result is cleared before the thread starts. The worker writes it first and marks the
  // window finished last, so a finished window implies a settled result.
  m_bMarksFound = false;
  CDV_VrimDevice* device = m_pDevice;
  CDV_VrimRegMarksBase* marks = m_pRegMarks;
  window->StartWorkerThread([this, window, device, marks] {
    m_bMarksFound = device != nullptr && device->SearchMarks(marks);
    window->SetFinished(true);
  });
}

int64_t CDV_VrimGraphtecAutoPrint2CutDialog::RunScanProgressWindow(CDV_VrimHpglAutoScanProgressDialog& window)
{
  return window.DoModal(GetAppInstance(), kVrimAutoScanWindowClass, GetParentHandle(), kVrimAutoScanDialogId, nullptr);
}

void CDV_VrimGraphtecAutoPrint2CutDialog::RunScanWindow()
{
  CDV_VrimHpglAutoScanProgressDialog window(this);
  window.SetCanCancel(true);
  // The device reports to the window while it searches, and its reads watch the window's
  // cancelled flag.
  CDV_VrimProgress* previous = m_pDevice ? m_pDevice->m_pProgress : nullptr;
  if (m_pDevice != nullptr)
    m_pDevice->SetProgress(&window);
  RunScanProgressWindow(window);
  // The join must come before the progress is restored and before the window goes out of scope,
  // because the worker uses both the window and the device's progress pointer.
  window.JoinWorker();
  if (m_pDevice != nullptr)
    m_pDevice->SetProgress(previous);
  // The jobs are built here, on the main thread, once the worker has ended.
  if (m_bMarksFound && (m_pJobList == nullptr || BuildCutJobs()))
  {
    EndWizard(kDV_EndOK);
    return;
  }
  if (!m_bMarksFound)
    ShowMessage(kVrimStringMarksNotFound);
}

// ---- the factory table

namespace {

// A brand's variant of the wizard, by the window its families' traits name.
struct SDV_AutoPrint2CutVariant
{
  std::string m_strClass;
  CDV_VrimAutoPrint2CutMaker m_Maker;
};

std::map<EDV_VrimAutoPrintCutWindow, SDV_AutoPrint2CutVariant>& Variants()
{
  static std::map<EDV_VrimAutoPrintCutWindow, SDV_AutoPrint2CutVariant> variants;
  return variants;
}

const SDV_AutoPrint2CutVariant* FindVariant(EDV_VrimAutoPrintCutWindow window)
{
  const auto found = Variants().find(window);
  // The address points into the map. Adding other entries does not move it, but erasing this
  // window's entry makes it invalid.
  return found != Variants().end() ? &found->second : nullptr;
}

}  // namespace

void RegisterAutoPrint2CutWindow(EDV_VrimAutoPrintCutWindow window, const char* className,
                                 CDV_VrimAutoPrint2CutMaker maker)
{
  // A null class name or an empty maker removes the entry; registering a window again replaces the
  // earlier variant.
  if (maker && className != nullptr)
    Variants()[window] = {className, std::move(maker)};
  else
    Variants().erase(window);
}

const char* GetAutoPrint2CutClassName(int32_t family)
{
  const EDV_VrimAutoPrintCutWindow window = GetCutterFamilyTraits(family).m_AutoPrintCutWindow;
  // A registered variant wins over the built-in choice, even for the Graphtec window. The returned
  // text belongs to the registry entry and lasts only as long as that entry is unchanged.
  if (const SDV_AutoPrint2CutVariant* variant = FindVariant(window))
    return variant->m_strClass.c_str();
  switch (window)
  {
    // A brand's variant that no brand registered: no wizard rather than another family's.
    case EDV_VrimAutoPrintCutWindow::Vzk:
    case EDV_VrimAutoPrintCutWindow::Pazzles: return nullptr;
    case EDV_VrimAutoPrintCutWindow::Graphtec: return "CDV_VrimGraphtecAutoPrint2CutDialog";
    case EDV_VrimAutoPrintCutWindow::None: break;
    // A brand's own window, which its brand registers with the cut runner for its codes.
    default: return nullptr;
  }
  // Reached only by families whose traits name no window: they get the standard wizard if they
  // support it, otherwise null.
  if (VrimFamilyHasHpglAutoPrintCut(family))
    return "CDV_VrimHpglAutoPrint2CutDialog";
  return nullptr;
}

CDV_Dialog* CreateAutoPrint2CutDialog(int32_t family, CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document,
                                      CDV_VrimCutJobList* jobs, CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks)
{
  const char* name = GetAutoPrint2CutClassName(family);
  if (name == nullptr)
    return nullptr;
  // The maker is called with the same arguments as the built-in classes. The dialog comes back as
  // a plain pointer, so the caller has to take care of its lifetime.
  if (const SDV_AutoPrint2CutVariant* variant = FindVariant(GetCutterFamilyTraits(family).m_AutoPrintCutWindow))
    return variant->m_Maker(owner, document, jobs, device, marks);
  const std::string kind = name;
  if (kind == "CDV_VrimGraphtecAutoPrint2CutDialog")
    return new CDV_VrimGraphtecAutoPrint2CutDialog(owner, document, jobs, device, marks);
  return new CDV_VrimHpglAutoPrint2CutDialog(owner, document, jobs, device, marks);
}

CDV_Dialog* MakeAutoPrint2CutWindow(const CDV_VrimCutDialogRequest& request)
{
  CDV_Dialog* dialog = CreateAutoPrint2CutDialog(request.m_nFamily, request.m_pWorkspace, request.m_pDocument,
                                                 request.m_pJobList, request.m_pDevice, request.m_pPrintState);
  // dynamic_cast gives null for a null dialog and for a brand window not derived from this wizard;
  // either is returned without the runner being set.
  if (auto* wizard = dynamic_cast<CDV_VrimHpglAutoPrint2CutDialog*>(dialog))
    wizard->m_pCutUI = request.m_pRunner;
  return dialog;
}
