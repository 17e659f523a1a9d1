#include "cutjob/runner/CDV_VrimCutUI.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"

namespace {

// The windows by kind, and the families' own windows by family and kind.
struct SDV_CutWindowRegistry
{
  std::mutex m_Lock;
  std::map<CDV_VrimCutDialogKind, SDV_VrimCutWindow> m_mapCommon;
  std::map<std::pair<int32_t, CDV_VrimCutDialogKind>, SDV_VrimCutWindow> m_mapFamily;
};

SDV_CutWindowRegistry& CutWindows()
{
  static SDV_CutWindowRegistry registry;
  return registry;
}

}  // namespace

void RegisterCutWindow(CDV_VrimCutDialogKind kind, SDV_VrimCutWindow window)
{
  SDV_CutWindowRegistry& registry = CutWindows();
  std::lock_guard<std::mutex> guard(registry.m_Lock);
  if (window.m_Factory)
    registry.m_mapCommon[kind] = std::move(window);
  else
    registry.m_mapCommon.erase(kind);
}

void RegisterFamilyCutWindow(int32_t family, CDV_VrimCutDialogKind kind, SDV_VrimCutWindow window)
{
  SDV_CutWindowRegistry& registry = CutWindows();
  std::lock_guard<std::mutex> guard(registry.m_Lock);
  if (window.m_Factory || window.m_pszLayout != nullptr || window.m_nDialogId != 0)
    registry.m_mapFamily[{family, kind}] = std::move(window);
  else
    registry.m_mapFamily.erase({family, kind});
}

SDV_VrimCutWindow FindCutWindow(CDV_VrimCutDialogKind kind, int32_t family)
{
  SDV_CutWindowRegistry& registry = CutWindows();
  std::lock_guard<std::mutex> guard(registry.m_Lock);
  SDV_VrimCutWindow window;
  const auto common = registry.m_mapCommon.find(kind);
  if (common != registry.m_mapCommon.end())
    window = common->second;
  const auto own = registry.m_mapFamily.find({family, kind});
  if (own == registry.m_mapFamily.end())
    return window;
  if (own->second.m_Factory)
    window.m_Factory = own->second.m_Factory;
  if (own->second.m_pszLayout != nullptr)
    window.m_pszLayout = own->second.m_pszLayout;
  if (own->second.m_nDialogId != 0)
    window.m_nDialogId = own->second.m_nDialogId;
  if (own->second.m_pszMenuText != nullptr)
  {
    window.m_pszMenuText = own->second.m_pszMenuText;
    window.m_nSubModel = own->second.m_nSubModel;
  }
  return window;
}

bool IsCutWindowLayout(CDV_VrimCutDialogKind kind, const char* layout)
{
  if (layout == nullptr)
    return false;
  SDV_CutWindowRegistry& registry = CutWindows();
  std::lock_guard<std::mutex> guard(registry.m_Lock);
  const auto shownIn = [layout](const SDV_VrimCutWindow& window) {
    return window.m_pszLayout != nullptr && std::strcmp(window.m_pszLayout, layout) == 0;
  };
  const auto common = registry.m_mapCommon.find(kind);
  if (common != registry.m_mapCommon.end() && shownIn(common->second))
    return true;
  for (const auto& [key, window] : registry.m_mapFamily)
    if (key.second == kind && shownIn(window))
      return true;
  return false;
}

void ClearCutWindows()
{
  SDV_CutWindowRegistry& registry = CutWindows();
  std::lock_guard<std::mutex> guard(registry.m_Lock);
  registry.m_mapCommon.clear();
  registry.m_mapFamily.clear();
}

bool IsFamilyWithoutSteps(int32_t family)
{
  return VrimFamilyHasNoSteps(family);
}

std::string MakeJobFileNamePart(const char* jobName)
{
  return MakeFileNamePart(jobName);
}

void CUT_THREAD_PARAMS::Reset()
{
  CDV_DialogWorkerThreadParams::Reset();
  m_pDevice = nullptr;
  m_pDocument = nullptr;
  m_pPage = nullptr;
  m_pRunRecord = nullptr;
  m_pProgressObject = nullptr;
  m_pRunner = nullptr;
  m_bSendResult = false;
}

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

CDV_VrimCutUI::CDV_VrimCutUI(CDV_VrimCutWorkspace* workspace) : m_pWorkspace(workspace) {}

CDV_VrimCutUI::~CDV_VrimCutUI()
{
  DeleteDevice();
}

int32_t CDV_VrimCutUI::GetFamily() const
{
  return m_pCutter ? m_pCutter->GetCompanyId() : 0;
}

CDV_VrimCutterSettings* CDV_VrimCutUI::GetSettings() const
{
  return m_pCutter ? m_pCutter->GetCurrentSettings() : nullptr;
}

void* CDV_VrimCutUI::GetParentWindow()
{
  return m_pWorkspace ? m_pWorkspace->GetParentWindow() : nullptr;
}

void CDV_VrimCutUI::WaitForWorker()
{
  if (!m_bWorkerBusy.load())
    return;
  GetMainQueue().RunUntil([this] { return !m_bWorkerBusy.load(); });
}

void CDV_VrimCutUI::DeleteDevice()
{
  WaitForWorker();
  if (m_pDevice)
  {
    m_pDevice->Close();
    delete m_pDevice;
    m_pDevice = nullptr;
  }
  m_Worker.m_pDevice = nullptr;
}

bool CDV_VrimCutUI::TakeDevice()
{
  DeleteDevice();
  m_pDocument = m_pWorkspace->GetDocument();
  m_pDevice = m_pCutter ? m_pCutter->CreateDevice() : nullptr;
  return m_pDevice != nullptr;
}

void CDV_VrimCutUI::NewProgressObject()
{
  m_pWorkspace->SetProgress(nullptr);
  m_pWorkspace->SetProgress(new CDV_VrimProgressDialog(m_pWorkspace, this));
}

// ---------------------------------------------------------------------------------------------
// Family steps
// ---------------------------------------------------------------------------------------------

void CDV_VrimCutUI::InstallFamilyHooks(CDV_VrimCutter* cutter)
{
  m_pPrintState.reset();
  m_pPendingToolChange = nullptr;
  m_Steps = StepTable();
  m_JobList.Clear();
  using R = EDV_VrimRunSteps;
  const R steps = GetCutterFamilyTraits(cutter ? cutter->GetCompanyId() : 0).m_RunSteps;
  if (steps == R::None)
    return;

  m_Steps.StepBegin = &CDV_VrimCutUI::BeginCut;
  if (steps == R::CutOnly)
  {
    m_Steps.StepCut = &CDV_VrimCutUI::ShowCutDialog;
    return;
  }
  m_pPrintState = std::make_unique<CUT_PRINT_STATE>();
  switch (steps)
  {
    case R::Windowed:
      m_Steps.StepCut = &CDV_VrimCutUI::ShowCutDialog;
      m_Steps.StepSettings = &CDV_VrimCutUI::ShowCutterSettingsDialog;
      m_Steps.StepAutoPrintAndCut = &CDV_VrimCutUI::ShowAutoPrintAndCutDialog;
      return;
    case R::Silhouette:
    case R::SilhouetteSettings:
      m_Steps.StepCut = &CDV_VrimCutUI::ShowSilhouetteCutDialog;
      if (steps == R::SilhouetteSettings)
        m_Steps.StepSettings = &CDV_VrimCutUI::ShowCutterSettingsDialog;
      m_Steps.StepAutoPrintAndCut = &CDV_VrimCutUI::ShowSilhouettePrintAndCutDialog;
      m_Steps.StepCalibrateEdit = &CDV_VrimCutUI::ShowSilhouetteCalibrateEditDialog;
      return;
    case R::Vantor1:
      m_Steps.StepCut = &CDV_VrimCutUI::ShowCutDialogB;
      m_Steps.StepSettings = &CDV_VrimCutUI::ShowCutterSettingsDialog;
      m_Steps.StepPrintAndCut = &CDV_VrimCutUI::ShowPrintAndCutDialogB;
      m_Steps.StepCalibrate = &CDV_VrimCutUI::ShowCalibrateDialogB;
      m_Steps.StepCalibrateEdit = &CDV_VrimCutUI::ShowCalibrateEditDialogB;
      return;
    case R::Vantor23:
      m_Steps.StepCut = &CDV_VrimCutUI::ShowCutDialogC;
      m_Steps.StepSettings = &CDV_VrimCutUI::ShowCutterSettingsDialog;
      m_Steps.StepPrintAndCut = &CDV_VrimCutUI::ShowPrintAndCutDialogC;
      m_Steps.StepCalibrate = &CDV_VrimCutUI::ShowCalibrateDialogC;
      m_Steps.StepCalibrateEdit = &CDV_VrimCutUI::ShowCalibrateEditDialogC;
      m_Steps.StepCalibrateOrigin = &CDV_VrimCutUI::ShowCalibrateOriginDialog;
      return;
    default: break;
  }
  // The full steps; a family's own print-and-cut and calibration windows are its registered ones.
  m_Steps.StepCut = &CDV_VrimCutUI::ShowCutDialog;
  m_Steps.StepSettings = &CDV_VrimCutUI::ShowCutterSettingsDialog;
  m_Steps.StepTestCut = &CDV_VrimCutUI::ShowTestCutDialog;
  m_Steps.StepPrintAndCut = &CDV_VrimCutUI::ShowPrintAndCutDialog;
  m_Steps.StepAutoPrintAndCut = &CDV_VrimCutUI::ShowAutoPrintAndCutDialog;
  m_Steps.StepCalibrate = &CDV_VrimCutUI::ShowCalibrateDialog;
  m_Steps.StepCalibrateEdit = &CDV_VrimCutUI::ShowCalibrateEditDialog;
  m_Steps.StepAutoMarkCalibrate = &CDV_VrimCutUI::ShowAutoMarkCalibrateDialog;
  m_Steps.StepSetOrigin = &CDV_VrimCutUI::ShowSetOriginDialog;
  m_Steps.StepReplaceTool = &CDV_VrimCutUI::ShowReplaceToolDialog;
  if (steps == R::PazzlesVue)
  {
    m_Steps.StepAutoPrintAndCut = &CDV_VrimCutUI::ShowPazzlesAutoPrintAndCutDialog;
  }
}

bool CDV_VrimCutUI::RunStep(StepEntry step)
{
  Step op = m_Steps.*step;
  if (op == nullptr)
    return false;
  return (this->*op)(m_pWorkspace, m_pDocument, &m_JobList, m_pDevice);
}

CDV_VrimCutDialogRequest CDV_VrimCutUI::MakeRequest() const
{
  CDV_VrimCutDialogRequest request;
  request.m_nFamily = GetFamily();
  request.m_pRunner = const_cast<CDV_VrimCutUI*>(this);
  request.m_pWorkspace = m_pWorkspace;
  request.m_pCutter = m_pCutter;
  request.m_pDevice = m_pDevice;
  request.m_pDocument = m_pDocument;
  request.m_pJobList = const_cast<CDV_VrimCutJobList*>(&m_JobList);
  request.m_pPrintState = m_pPrintState.get();
  return request;
}

CDV_Dialog* CDV_VrimCutUI::MakeDialog(CDV_VrimCutDialogKind kind)
{
  if (kind == CDV_VrimCutDialogKind::Cut && GetCutterFamilyTraits(GetFamily()).m_CutWindow == EDV_VrimCutWindow::None)
    return nullptr;
  const SDV_VrimCutWindow window = FindCutWindow(kind, GetFamily());
  return window.m_Factory ? window.m_Factory(MakeRequest()) : nullptr;
}

bool CDV_VrimCutUI::ShowWindow(CDV_VrimCutDialogKind kind, bool (CDV_VrimCutUI::*closed)(int64_t))
{
  const SDV_VrimCutWindow window = FindCutWindow(kind, GetFamily());
  CDV_Dialog* dialog = MakeDialog(kind);
  if (dialog == nullptr)
    return false;
  const char* layout = window.m_pszLayout != nullptr ? window.m_pszLayout : "";
  const int64_t code = m_pWorkspace->RunCutDialog(dialog, layout, window.m_nDialogId);
  // A window whose layout is missing shows nothing; say so rather than go on silently.
  if (code == -1)
    std::fprintf(stderr, "The window \"%s\" could not be shown: its layout is missing.\n", layout);
  if (closed)
    (this->*closed)(code);
  return true;
}

bool CDV_VrimCutUI::ShowCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::Cut, &CDV_VrimCutUI::OnCutDialogClosed);
}

bool CDV_VrimCutUI::ShowSilhouetteCutDialog(CDV_VrimCutWorkspace* w, CDV_VrimDocument* d, CDV_VrimCutJobList* j,
                                            CDV_VrimDevice* v)
{
  return ShowCutDialog(w, d, j, v);
}

bool CDV_VrimCutUI::ShowCutterSettingsDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*,
                                             CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::CutterSettings, &CDV_VrimCutUI::OnCutterSettingsClosed);
}

bool CDV_VrimCutUI::ShowTestCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::TestCut, &CDV_VrimCutUI::OnTestCutClosed);
}

bool CDV_VrimCutUI::ShowPrintAndCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*,
                                          CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::PrintAndCut, &CDV_VrimCutUI::OnPrintAndCutClosed);
}

bool CDV_VrimCutUI::ShowAutoPrintAndCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*,
                                              CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::AutoPrintAndCut, &CDV_VrimCutUI::OnPrintAndCutClosed);
}

bool CDV_VrimCutUI::ShowPazzlesAutoPrintAndCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*,
                                                     CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::PazzlesAutoPrintAndCut, &CDV_VrimCutUI::OnPrintAndCutClosed);
}

bool CDV_VrimCutUI::ShowSilhouettePrintAndCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*,
                                                    CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::SilhouettePrintAndCut, &CDV_VrimCutUI::OnPrintAndCutClosed);
}

bool CDV_VrimCutUI::ShowCalibrateDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::Calibrate, &CDV_VrimCutUI::OnCalibrateClosed);
}

bool CDV_VrimCutUI::ShowCalibrateEditDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*,
                                            CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::CalibrateEdit, &CDV_VrimCutUI::OnCalibrateEditClosed);
}

bool CDV_VrimCutUI::ShowSilhouetteCalibrateEditDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*,
                                                      CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::SilhouetteCalibrateEdit, &CDV_VrimCutUI::OnCalibrateEditClosed);
}

bool CDV_VrimCutUI::ShowAutoMarkCalibrateDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*,
                                                CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::AutoMarkCalibrate, &CDV_VrimCutUI::OnAutoMarkCalibrateClosed);
}

bool CDV_VrimCutUI::ShowSetOriginDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::SetOrigin, &CDV_VrimCutUI::OnSetOriginClosed);
}

bool CDV_VrimCutUI::ShowReplaceToolDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ShowWindow(CDV_VrimCutDialogKind::ReplaceTool, &CDV_VrimCutUI::OnReplaceToolClosed);
}

bool CDV_VrimCutUI::ReportNoCutWindows(int textId)
{
  m_pWorkspace->ShowMessage(kVrimStringTitleApp, textId, kVrimStyleError);
  m_nNextJob = kVrimCutStopIndex;
  NextJob();
  return true;
}

bool CDV_VrimCutUI::ShowCutDialogB(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ReportNoCutWindows(kVrimStringCutterNotFound);
}

bool CDV_VrimCutUI::ShowCutDialogC(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ReportNoCutWindows(kVrimStringCutterNotFoundOther);
}

bool CDV_VrimCutUI::ShowPrintAndCutDialogB(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ReportNoCutWindows(kVrimStringCutterNotFound);
}

bool CDV_VrimCutUI::ShowPrintAndCutDialogC(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ReportNoCutWindows(kVrimStringCutterNotFoundOther);
}

bool CDV_VrimCutUI::ShowCalibrateDialogB(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ReportNoCutWindows(kVrimStringCutterNotFound);
}

bool CDV_VrimCutUI::ShowCalibrateDialogC(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ReportNoCutWindows(kVrimStringCutterNotFoundOther);
}

bool CDV_VrimCutUI::ShowCalibrateEditDialogB(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ReportNoCutWindows(kVrimStringCutterNotFound);
}

bool CDV_VrimCutUI::ShowCalibrateEditDialogC(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ReportNoCutWindows(kVrimStringCutterNotFoundOther);
}

bool CDV_VrimCutUI::ShowCalibrateOriginDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*)
{
  return ReportNoCutWindows(kVrimStringCutterNotFoundOther);
}

// ---------------------------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------------------------

bool CDV_VrimCutUI::StartCutCommand(CDV_VrimCutter* cutter, uint64_t flags)
{
  m_nRunFlags = flags;
  InstallFamilyHooks(cutter);
  if (flags & CUTRUN_REMOTE)
    return true;
  if (flags & CUTRUN_SETTINGS_ONLY)
  {
    m_pCutter = cutter;
    m_nRunFlags = flags;
    if (!TakeDevice())
      return false;
    if (HasStep(&StepTable::StepSettings))
    {
      RunStep(&StepTable::StepSettings);
      return true;
    }
  }
  if (m_Steps.StepBegin == nullptr)
    return false;
  return (this->*m_Steps.StepBegin)(cutter, flags);
}

void CDV_VrimCutUI::ForgetDocument(CDV_VrimDocument* document)
{
  if (document == nullptr || (m_pDocument != nullptr && m_pDocument != document))
    return;
  m_JobList.Clear();
  m_pCurrentJob = nullptr;
  m_pDocument = nullptr;
}

bool CDV_VrimCutUI::StartCalibrate(CDV_VrimCutter* cutter)
{
  InstallFamilyHooks(cutter);
  m_pCutter = cutter;
  m_nRunFlags = CUTRUN_CALIBRATE;
  if (!TakeDevice())
    return false;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings && settings->GetRegMarkMode() == 2)
    RunStep(&StepTable::StepAutoMarkCalibrate);
  else
    RunStep(&StepTable::StepCalibrate);
  return false;
}

bool CDV_VrimCutUI::StartCalibrateOrigin(CDV_VrimCutter* cutter)
{
  InstallFamilyHooks(cutter);
  m_pCutter = cutter;
  m_nRunFlags = CUTRUN_CALIBRATE_ORIGIN;
  if (!TakeDevice())
    return false;
  RunStep(&StepTable::StepCalibrateOrigin);
  return false;
}

bool CDV_VrimCutUI::StartRemoteCutJob(CDV_VrimCutter* cutter, CDV_VrimRemoteCommands* command, uint64_t flags,
                                      const char* peerName)
{
  if (m_pWorkspace->GetProgress() != nullptr)
    return false;
  if (cutter == nullptr || command == nullptr)
    return false;
  // A job from the network moves the knife: the user first sees who sent it and for which
  // cutter.
  if (!m_pWorkspace->ConfirmRemoteJob(peerName ? peerName : "", cutter, command))
    return false;
  m_pCutter = cutter;
  m_nRunFlags = flags | CUTRUN_REMOTE;
  if (!TakeDevice())
    return false;
  NewProgressObject();
  InstallFamilyHooks(cutter);
  CUT_RUN_RECORD* run = GetSettings();
  if (run)
  {
    run->m_pRunDocument = m_pDocument;
    run->m_pRunJob = nullptr;
    run->m_pRunJobList = nullptr;
    run->m_nRunJobIndex = 0;
    run->m_nRunJobCount = 1;
    run->m_pRunCommand = command;
  }
  m_Worker.Reset();
  m_Worker.m_pDevice = m_pDevice;
  m_Worker.m_pDocument = m_pDocument;
  m_Worker.m_pPage = m_pWorkspace->GetCurrentPage();
  m_Worker.m_pRunRecord = run;
  m_Worker.m_pRunner = this;
  RunProgressWindow();
  return true;
}

bool CDV_VrimCutUI::BeginCut(CDV_VrimCutter* cutter, uint64_t flags)
{
  m_pCutter = cutter;
  m_nRunFlags = flags;
  if (CDV_VrimCutterSettings* settings = GetSettings())
    PublishOriginOffsets(*settings);
  if (!TakeDevice())
    return false;
  if (!m_OutputFile.IsEmpty())
    m_pDevice->SetOutputFile(&m_OutputFile);
  PrepareMatTransform();
  m_pWorkspace->PrepareCutJobs(cutter, &m_JobList);
  NewProgressObject();
  ContinueCut(flags);
  return true;
}

void CDV_VrimCutUI::PrepareMatTransform()
{
  if (m_pDocument == nullptr)
    return;
  double w = 0.0, h = 0.0;
  m_pDocument->GetMatSize(&w, &h);
  const bool crosswise = m_pDocument->m_nOrientation == 1;
  // These machines feed the mat the other way round.
  const bool turned = VrimFamilyTurnsMat(GetFamily());
  SetPageRotation(crosswise != turned ? 90 : 0, w, h);
}

bool CDV_VrimCutUI::ContinueCut(uint64_t flags)
{
  if (flags & CUTRUN_PRINT_AND_CUT)
  {
    // The marks place the cut where the design was printed: a tile moved to the cut area's
    // corner would miss its print, so print and cut cuts the design whole.
    m_JobList.SetTilesEnabled(false);
    CDV_VrimCutterSettings* settings = GetSettings();
    if (m_pDevice)
      m_pDevice->SetSettingsStage(0);
    if (m_pCutter == nullptr || m_pCutter->GetRegMarks() == nullptr)
      return false;
    // The marks lie around the design of the project being cut, whichever project they were
    // built for last.
    if (m_pDocument != nullptr)
      m_pCutter->GetRegMarks()->BuildMarks(m_pDocument, m_pDocument->GetCurrentPage());
    m_nRunFlags = flags;
    if (settings && settings->GetRegMarkMode() == 2)
    {
      if (flags & CUTRUN_NO_CUT_DIALOG)
      {
        if (m_pWorkspace->BuildCutJobs(&m_JobList, nullptr, false) && m_JobList.HasObjectsToCut())
          OnPrintAndCutClosed(kDV_EndOK);
        else
          m_pWorkspace->ShowMessage(kVrimStringTitleApp, kVrimStringNothingToCut, kVrimStyleError);
      }
      else if (!RunStep(&StepTable::StepAutoPrintAndCut))
      {
        m_pWorkspace->ShowMessage(kVrimStringTitleApp, kVrimStringNoAutoPrintAndCut, kVrimStyleNotice);
      }
    }
    else
    {
      RunStep(&StepTable::StepPrintAndCut);
    }
    return false;
  }
  if (flags & CUTRUN_LASER_TRACE)
  {
    // The whole design, every enabled colour group in group order, is traced as one job.
    m_nRunFlags = CUTRUN_LASER_TRACE;
    m_JobList.DeleteJobs();
    auto* job = new CDV_VrimCutJob(0);
    m_JobList.m_colorGroups.CollectEnabledObjects(job->m_vObjects);
    m_JobList.AddJob(job);
    m_bTraceJobReady = true;
    OnCutDialogClosed(kVrimCodeLaser);
    return false;
  }
  m_nRunFlags &= ~static_cast<uint64_t>(CUTRUN_PRINT_AND_CUT | CUTRUN_LASER_TRACE);
  if (m_pDevice)
    m_pDevice->SetPrintAndCutMode(false);
  if (flags & CUTRUN_NO_CUT_DIALOG)
  {
    m_pWorkspace->BeforeCutJobs();
    if (m_pDevice)
      m_JobList.SetOutputPath(m_pDevice->GetOutputFile());
    m_bSaveToFile = m_pDevice && m_pDevice->GetOutputFile() != nullptr;
    if (m_pWorkspace->BuildCutJobs(&m_JobList, m_pWorkspace->GetCurrentPage(), m_bSaveToFile) && m_JobList.GetJobCount() > 0)
      StartJobs(m_JobList.GetJobCount());
    else
    {
      m_pWorkspace->ShowMessage(kVrimStringTitleApp, kVrimStringNothingToCut, kVrimStyleError);
      m_nNextJob = kVrimCutStopIndex;
      NextJob();
    }
    return false;
  }
  if (!RunStep(&StepTable::StepCut))
  {
    // No cut window for this family: the run ends here.
    m_nNextJob = kVrimCutStopIndex;
    NextJob();
  }
  return false;
}

bool CDV_VrimCutUI::ResumeCut()
{
  ContinueCut(m_nRunFlags);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Dialog ends
// ---------------------------------------------------------------------------------------------

bool CDV_VrimCutUI::PrepareJobsAfterDialog()
{
  ResetCutCalibrationTransform();
  m_pWorkspace->BeforeCutJobs();
  m_JobList.SetOutputPath(m_pDevice ? m_pDevice->GetOutputFile() : nullptr);
  return PrepareJobs(&m_JobList);
}

bool CDV_VrimCutUI::OnCutDialogClosed(int64_t code)
{
  m_bSaveToFile = false;
  // A sub-model chosen in the cut window may have another mat.
  if (m_pWorkspace->m_bMatGeometryChanged)
  {
    m_pWorkspace->m_bMatGeometryChanged = false;
    PrepareMatTransform();
  }
  switch (code)
  {
    case kDV_EndOK:
      if (m_pDevice)
        m_pDevice->SetPrintAndCutMode(false);
      return PrepareJobsAfterDialog();
    case kVrimCodeLaser:
      m_nRunFlags = CUTRUN_LASER_TRACE;
      if (m_pDevice)
      {
        m_pDevice->SetLaserTrace(true);
        m_pDevice->SetPrintAndCutMode(false);
      }
      return PrepareJobsAfterDialog();
    case kVrimCodeSave:
      m_bSaveToFile = true;
      return PrepareJobsAfterDialog();
    case kVrimCodePrintAndCut:
      if (CDV_VrimCutterSettings* settings = GetSettings())
        settings->m_nSheetCounter = 1;
      return ContinueCut(m_nRunFlags | CUTRUN_PRINT_AND_CUT);
    case kVrimCodeCalibrate:
      return RunStep(&StepTable::StepCalibrateEdit);
    case kVrimCodeOrigin:
      return RunStep(&StepTable::StepSetOrigin);
    case kVrimCodeSettings:
      return RunStep(&StepTable::StepSettings);
    case kVrimCodeTestCut:
      if (HasStep(&StepTable::StepTestCut))
        return RunStep(&StepTable::StepTestCut);
      m_pWorkspace->BeforeCutJobs();
      m_JobList.SetOutputPath(m_pDevice ? m_pDevice->GetOutputFile() : nullptr);
      return PrepareJobs(&m_JobList);
    case kVrimCodeReplaceTool:
      return RunStep(&StepTable::StepReplaceTool);
    default:
      m_nNextJob = kVrimCutStopIndex;
      return NextJob();
  }
}

bool CDV_VrimCutUI::OnCutterSettingsClosed(int64_t)
{
  if (m_nRunFlags & CUTRUN_SETTINGS_ONLY)
  {
    m_nRunFlags = 0;
    return true;
  }
  return ContinueCut(0);
}

bool CDV_VrimCutUI::OnTestCutClosed(int64_t code)
{
  return OnCutterSettingsClosed(code);
}

bool CDV_VrimCutUI::OnSetOriginClosed(int64_t code)
{
  return OnCutterSettingsClosed(code);
}

bool CDV_VrimCutUI::OnReplaceToolClosed(int64_t code)
{
  return OnCutterSettingsClosed(code);
}

bool CDV_VrimCutUI::OnPrintAndCutClosed(int64_t code)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (code == kVrimCodeCalibrate)
  {
    switch (GetCutterFamilyTraits(GetFamily()).m_PrintCutCalibrate)
    {
      case EDV_VrimPrintCutCalibrateButton::CalibrationIfEditable:
        return HasStep(&StepTable::StepCalibrateEdit) ? RunStep(&StepTable::StepCalibrate) : false;
      case EDV_VrimPrintCutCalibrateButton::CalibrationEdit: return RunStep(&StepTable::StepCalibrateEdit);
      case EDV_VrimPrintCutCalibrateButton::ByMarkMode: break;
    }
    if (settings && settings->GetRegMarkMode() == 2)
      return RunStep(&StepTable::StepAutoMarkCalibrate);
    return RunStep(&StepTable::StepCalibrate);
  }
  if (code == kVrimCodeNext || code == kDV_EndOK)
  {
    if (m_pDevice)
    {
      m_pDevice->SetSettingsStage(0);
      m_pDevice->SetPrintAndCutMode(true);
    }
    m_pWorkspace->BeforeCutJobs();
    return PrepareJobs(&m_JobList);
  }
  DeleteDevice();
  return false;
}

bool CDV_VrimCutUI::OnCalibrateClosed(int64_t code)
{
  if (code == kVrimCodeEdit)
    return RunStep(&StepTable::StepCalibrateEdit);
  if (m_nRunFlags & CUTRUN_CALIBRATE)
    return false;
  if (m_nRunFlags & CUTRUN_LASER_CALIBRATE)
    return RunStep(&StepTable::StepCalibrateOrigin);
  return ContinueCut(m_nRunFlags | CUTRUN_PRINT_AND_CUT);
}

bool CDV_VrimCutUI::OnCalibrateEditClosed(int64_t)
{
  if (GetCutterFamilyTraits(GetFamily()).m_bCalibrateEditEndsPrintCut)
    return ContinueCut(m_nRunFlags);
  return ContinueCut(m_nRunFlags | CUTRUN_PRINT_AND_CUT);
}

bool CDV_VrimCutUI::OnAutoMarkCalibrateClosed(int64_t)
{
  if (m_nRunFlags & CUTRUN_CALIBRATE)
    return false;
  return ContinueCut(m_nRunFlags | CUTRUN_PRINT_AND_CUT);
}

bool CDV_VrimCutUI::OnLaserCalibrateChosen(int64_t code)
{
  if (code != kVrimCodeLaser)
    return false;
  m_nRunFlags = CUTRUN_LASER_CALIBRATE;
  return RunStep(&StepTable::StepCalibrate);
}

bool CDV_VrimCutUI::OnColourJobClosed(int64_t code)
{
  if (code == kVrimCodeStop)
  {
    m_nNextJob = kVrimCutStopIndex;
    return NextJob();
  }
  if (code == kVrimCodeCut)
    return LaunchJob();
  return NextJob();
}

bool CDV_VrimCutUI::OnContinueOrCalibrate(int64_t code)
{
  if (code == kVrimCodeContinue)
  {
    m_pWorkspace->BeforeCutJobs();
    return PrepareJobs(&m_JobList);
  }
  if (code == kVrimCodeCalibrate)
    return RunStep(&StepTable::StepCalibrateOrigin);
  return false;
}

// ---------------------------------------------------------------------------------------------
// Jobs
// ---------------------------------------------------------------------------------------------

bool CDV_VrimCutUI::PrepareJobs(CDV_VrimCutJobList* jobs)
{
  // A laser trace brings its one job along; everything else is built now.
  if (!m_bTraceJobReady || jobs != &m_JobList)
    m_pWorkspace->BuildCutJobs(jobs, m_pWorkspace->GetCurrentPage(), m_bSaveToFile);
  m_bTraceJobReady = false;
  StartJobs(jobs->GetJobCount());
  return true;
}

void CDV_VrimCutUI::StartJobs(int64_t count)
{
  m_nNextJob = 0;
  m_nJobCount = count;
  m_vJobFiles.clear();
  NextJob();
}

void CDV_VrimCutUI::EndRun()
{
  DeleteDevice();
  if (CDV_VrimCutterSettings* settings = GetSettings())
  {
    if (CDV_VrimCutMaterialPresetManager* presets = settings->GetMaterialPresetManager())
      presets->SetListKind(0);
    if (settings->HasSaveState())
      settings->RestoreState();
  }
  m_JobList.Clear();
  m_pCurrentJob = nullptr;
  m_bTraceJobReady = false;
  m_pWorkspace->OnCutRunEnded();
}

bool CDV_VrimCutUI::NextJob()
{
  const int64_t index = m_nNextJob;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (index == 0 && settings)
    settings->SaveState();
  m_nNextJob = index + 1;
  m_pCurrentJob = index == kVrimCutStopIndex ? nullptr : m_JobList.GetJob(index);
  if (m_pCurrentJob == nullptr)
  {
    EndRun();
    return false;
  }
  m_nNextJob += m_pCurrentJob->CountContinuations();
  if (m_nJobCount <= 0)
    return LaunchJob();
  if (m_pDevice && m_pDevice->GetOutputFile() != nullptr && m_nJobCount >= 2)
    SetJobOutputFile();
  if (m_nJobCount < 2)
    return LaunchJob();
  int64_t code = kVrimCodeCut;
  if (!m_bSaveToFile)
  {
    // The family's registered colour-job window, else the plain one.
    const SDV_VrimCutWindow registered = FindCutWindow(CDV_VrimCutDialogKind::ColourJob, GetFamily());
    CDV_VrimCutDialogRequest request = MakeRequest();
    request.m_nJobIndex = index;
    CDV_Dialog* window = registered.m_Factory
                             ? registered.m_Factory(request)
                             : new CDV_VrimCutColorJobDialog(m_pDocument, m_pDevice, &m_JobList, index, GetSettings());
    const char* layout = registered.m_pszLayout != nullptr ? registered.m_pszLayout : kVrimColourJobWindowClass;
    code = m_pWorkspace->RunColourJobWindow(window, layout, m_pCurrentJob, index + 1, m_nJobCount);
  }
  return OnColourJobClosed(code);
}

void CDV_VrimCutUI::SetJobOutputFile()
{
  const CDV_Path* chosen = m_JobList.GetOutputPath();
  if (chosen == nullptr || chosen->IsEmpty() || m_pDevice == nullptr || m_pCurrentJob == nullptr)
    return;
  const std::string folder = chosen->GetDirectoryString(kDV_DirectoryTrailingSlash);
  const std::string stem = chosen->GetFileName(kDV_FileNameNoExtension);
  const std::string extension = chosen->GetExtension(kDV_ExtensionWithDot);
  char number[64];
  std::snprintf(number, sizeof number, "_J%lld", static_cast<long long>(m_nNextJob));
  CDV_Path file;
  file.SetPath(folder + stem + number + MakeJobFileNamePart(m_pCurrentJob->m_strName.GetBuffer()) + extension);
  m_pDevice->SetOutputFile(&file);
  m_vJobFiles.push_back(file);
}

void CDV_VrimCutUI::ShowFilesWritten()
{
  const CDV_Path* chosen = m_JobList.GetOutputPath();
  if (chosen == nullptr || chosen->IsEmpty())
  {
    m_pWorkspace->ShowMessage(kVrimStringTitleCut, kVrimStringFilesWritten, kVrimStyleNotice);
    return;
  }
  const std::string folder = chosen->GetDirectoryString();
  // Each file as it lies on the disk (the devices give it their own extension): the one job's,
  // or those of every job of the run, in their order.
  const auto onDisk = [](const CDV_Path& written) -> std::string {
    CDV_Path plot(written);
    plot.SetExtension(".plt");
    if (written.Exists())
      return written.GetFileName();
    return plot.Exists() ? plot.GetFileName() : std::string();
  };
  std::string text;
  if (m_nJobCount < 2)
  {
    const std::string file = onDisk(*chosen);
    if (!file.empty())
      text = FillLocalizedString(kVrimStringFileWrittenIn, {file, folder});
  }
  else
  {
    std::string files;
    for (const CDV_Path& written : m_vJobFiles)
    {
      const std::string file = onDisk(written);
      if (!file.empty())
        files += (files.empty() ? "\"" : ", \"") + file + "\"";
    }
    if (!files.empty())
      text = FillLocalizedString(kVrimStringJobFilesWrittenIn, {files, folder});
  }
  if (text.empty())
    text = FillLocalizedString(kVrimStringFilesWrittenIn, {folder});
  m_pWorkspace->ShowMessageText(kVrimStringTitleCut, text, kVrimStyleNotice);
}

bool CDV_VrimCutUI::LaunchJob()
{
  CUT_RUN_RECORD* run = GetSettings();
  if (run)
  {
    run->m_pRunDocument = m_pDocument;
    run->m_pRunJob = m_pCurrentJob;
    run->m_pRunJobList = &m_JobList;
    run->m_nRunJobIndex = m_nNextJob;
    run->m_nRunJobCount = m_nJobCount;
    run->m_pRunCommand = nullptr;
  }
  CDV_VrimPage* page = m_pWorkspace->GetCurrentPage();
  m_Worker.Reset();
  m_Worker.m_pDevice = m_pDevice;
  m_Worker.m_pDocument = m_pDocument;
  m_Worker.m_pPage = page;
  m_Worker.m_pRunRecord = run;
  m_Worker.m_pRunner = this;
  ++m_nRunsStarted;
  RunProgressWindow();
  return true;
}

int64_t CDV_VrimCutUI::RunProgressWindow()
{
  CDV_VrimProgressDialog* window = m_pWorkspace->GetProgress();
  int64_t code = kDV_EndCancel;
  if (window)
  {
    code = window->DoModal(GetAppInstance(), kVrimProgressWindowClass, GetParentWindow(), kVrimProgressDialogId, nullptr);
    // The send must have returned before the runner goes on with the device.
    WaitForWorker();
  }
  return OnRunFinished(code);
}

void CDV_VrimCutUI::DoCutWork()
{
  CDV_VrimProgressDialog* progress = m_pWorkspace->GetProgress();
  m_Worker.m_pProgressObject = progress;
  bool result = false;
  CDV_VrimDevice* device = m_Worker.m_pDevice;
  // Cancel is live from the first moment of the run, and every wait of this thread (pauses,
  // reads and writes of the line) ends once it is pressed.
  if (progress)
    progress->SetCanCancel(true);
  CDV_WorkStopScope stop(progress ? &progress->m_bCancelled : nullptr);
  if (device)
  {
    if (m_Worker.m_pRunRecord)
    {
      if (m_Worker.m_pRunRecord->m_pRunCommand)
        result = device->SendRemoteJob(m_Worker.m_pRunRecord, progress);
      else
      {
        result = device->RunJob(m_Worker.m_pRunRecord, progress);
        // "Sent" only once the bytes have left and the line held to the end; a send that failed
        // because its line went says that, whatever code the device left.
        if (result && !device->CheckLineAfterRun())
          result = false;
        if (!result)
          device->CheckLineLost();
        // A run that built no path sent the machine nothing to cut, whatever the device made of
        // it: the user is told so instead of "sent".
        if (result && device->m_nPathsBuilt == 0)
        {
          device->m_nLastError = kVrimDeviceNoShapeToSend;
          result = false;
        }
        // Over a serial line every family's job ends the same way: the window says that the job
        // is on the cutter and waits for Done (a device that waited for it has its answer).
        if (result && progress && device->RanOverSerialLine() && !progress->IsDone())
          device->WaitUntilUserDone();
      }
      // A run cancelled on its way closes its port here, within the stop: the machine gets the
      // rest of its command and the family's stop even where the family left the port open.
      if (progress && progress->IsCancelled())
        device->ClosePort();
    }
    else
    {
      result = device->SendDocument(0, 0, progress);
    }
  }
  m_Worker.m_bSendResult = result;
  if (progress)
    progress->SetFinished(true);
  m_bWorkerBusy.store(false);
  GetMainQueue().Wake();
}

bool CDV_VrimCutUI::OnRunFinished(int64_t code)
{
  if (m_nRunFlags & CUTRUN_REMOTE)
  {
    if (m_pCutter)
      m_pCutter->RestoreSubModelIndex();
    m_pWorkspace->SetProgress(nullptr);
    const uint64_t status = m_pDevice ? m_pDevice->m_nLastError : 0;
    bool result = true;
    if (IsUserCancel(code, status))
    {
      ShowCancelled();
      result = false;
    }
    else if (m_Worker.m_bSendResult)
    {
      m_pWorkspace->ShowMessage(kVrimStringTitleCut, kVrimStringCutSent, kVrimStyleNotice);
    }
    else
    {
      if (status != 0)
        ++m_nErrors;
      ShowFailure(status);
    }
    DeleteDevice();
    return result;
  }

  const bool traced = m_pDevice && m_pDevice->IsLaserTrace();
  if (m_pDevice)
    m_pDevice->SetLaserTrace(false);
  const uint64_t status = m_pDevice ? m_pDevice->m_nLastError : 0;
  if (IsUserCancel(code, status))
  {
    ShowCancelled();
    m_nNextJob = kVrimCutStopIndex;
    NextJob();
    return false;
  }
  if (code != kDV_EndCancel && status == kVrimStatusMediaProblem)
  {
    const int64_t answer = m_pWorkspace->ShowPrompt(kVrimStringMediaTitle, kVrimStringMediaText, kVrimStyleMediaPrompt,
                                                    kVrimStringMediaLoaded, 0, kVrimStringMediaLoad);
    OnMediaPrompt(answer);
    return false;
  }
  if (!m_Worker.m_bSendResult)
  {
    if (status != 0)
      ++m_nErrors;
    ShowFailure(status);
    m_nNextJob = kVrimCutStopIndex;
    NextJob();
    return true;
  }

  CDV_VrimCutterSettings* settings = GetSettings();
  if (traced && settings && (settings->m_nStage == 1 || settings->m_nStage == 2))
  {
    // The trace was a look at the placement: back to the cut window.
    m_nRunFlags = 0;
    ContinueCut(0);
    return true;
  }
  const bool showSent = m_pWorkspace->GetBoolSetting(kVrimSettingShowDataSent);
  if (m_nJobCount >= 2)
  {
    const int32_t family = GetFamily();
    if (!GetCutterFamilyTraits(family).m_bScrapCutMode)
    {
      if (m_bSaveToFile)
      {
        // Once, after the last job's file.
        if (m_nNextJob >= m_nJobCount)
          ShowFilesWritten();
      }
      else if (showSent)
      {
        m_pWorkspace->ShowMessage(kVrimStringTitleCut, kVrimStringCutSent, kVrimStyleNotice);
      }
    }
    NextJob();
    return true;
  }
  const int32_t family = GetFamily();
  if (VrimFamilyCountsSheets(family))
  {
    // Multi-sheet print and cut: the next sheet, or the end of the run after the last one.
    if (settings && (m_nRunFlags & CUTRUN_PRINT_AND_CUT))
    {
      const int64_t sheet = settings->m_nSheetCounter++;
      if (sheet < settings->m_nSheetCount)
      {
        ContinueCut(CUTRUN_PRINT_AND_CUT);
        return true;
      }
    }
    NextJob();
    return true;
  }
  if (GetCutterFamilyTraits(family).m_bOffersPrintCutResend)
  {
    if (m_pDevice && m_pDevice->IsPrintAndCutMode())
    {
      const int64_t answer = m_pWorkspace->ShowPrompt(kVrimStringTitleCut, kVrimStringCutSent, kVrimStyleTwoButtons, 0,
                                                      kVrimStringSendAgain, 0);
      OnRepeatPrompt(answer);
      return true;
    }
    if (showSent)
      m_pWorkspace->ShowMessage(kVrimStringTitleCut, kVrimStringCutSent, kVrimStyleNotice);
    NextJob();
    return true;
  }
  if (traced && (m_nRunFlags & CUTRUN_PRINT_AND_CUT))
  {
    // The trace is followed by the cut.
    if (m_pPrintState)
      m_pPrintState->m_bMeasured = 1;
    ContinueCut(m_nRunFlags);
    return true;
  }
  if (m_bSaveToFile)
    ShowFilesWritten();
  else if (showSent)
    m_pWorkspace->ShowMessage(kVrimStringTitleCut, kVrimStringCutSent, kVrimStyleNotice);
  NextJob();
  return true;
}

bool CDV_VrimCutUI::IsUserCancel(int64_t code, uint64_t status) const
{
  if (code != kDV_EndCancel)
    return false;
  // What a cancelled send left in its code (a wait cut short, a handshake left half-way) is the
  // cancel's doing; only a failure the device put in words before the cancel is told instead.
  return status == 0 || m_pDevice == nullptr || !m_pDevice->HasRunFailed();
}

void CDV_VrimCutUI::ShowCancelled()
{
  TDV_PortReport report;
  // The words count the job's bytes only, not those of a conversation before it.
  const auto jobBytes = [&report] {
    return report.m_nBytesReceived > report.m_nConversationBytes ? report.m_nBytesReceived - report.m_nConversationBytes
                                                                 : 0;
  };
  if (m_pDevice && m_pDevice->GetCancelStop(report) && jobBytes() > 0)
  {
    const uint64_t received = jobBytes();
    const int text = report.m_bStopSent && m_pDevice->m_nOwnStopBytes > 0 ? kVrimStringCutCancelledStopSent
                                                                          : kVrimStringCutCancelledReceived;
    const std::string bytes = received == 1 ? FillLocalizedString(kVrimStringOneByte, {})
                                            : FillLocalizedString(kVrimStringBytes, {std::to_string(received)});
    m_pWorkspace->ShowMessageText(kVrimStringTitleCut, FillLocalizedString(text, {bytes}), kVrimStyleNotice);
    return;
  }
  m_pWorkspace->ShowMessage(kVrimStringTitleCut, kVrimStringCutCancelled, kVrimStyleNotice);
}

void CDV_VrimCutUI::ShowFailure(uint64_t status)
{
  // A device that said in words what did not happen (the disk, the line, the machine) is quoted;
  // the others' codes have their messages.
  if (m_pDevice && status != 0 && !m_pDevice->m_strFailure.empty())
  {
    m_pWorkspace->ShowMessageText(kVrimStringTitleApp, m_pDevice->m_strFailure, kVrimStyleError);
    return;
  }
  m_pWorkspace->ShowCutStatus(GetFamily(), status);
}

bool CDV_VrimCutUI::OnMediaPrompt(int64_t code)
{
  if (m_pDevice)
    m_pDevice->m_nLastError = 0;
  if (code == kDV_EndNo)
  {
    if (m_pDevice && m_pDevice->Connect(m_pDocument, nullptr))
    {
      m_pDevice->LoadMat();
      m_pDevice->Close();
    }
    return ContinueCut(m_nRunFlags);
  }
  if (code == kDV_EndOK)
  {
    if (m_pDevice && m_nRunFlags == CUTRUN_LASER_TRACE)
      m_pDevice->SetLaserTrace(true);
    if (m_pDevice)
      m_pDevice->SetMatLoaded(true);
    m_nNextJob -= 1;
    if (m_pCurrentJob)
      m_nNextJob -= m_pCurrentJob->CountContinuations();
    return NextJob();
  }
  return OnRunFinished(kDV_EndCancel);
}

bool CDV_VrimCutUI::OnRepeatPrompt(int64_t code)
{
  if (code == kDV_EndCancel)
    m_nNextJob -= 1;
  return NextJob();
}
