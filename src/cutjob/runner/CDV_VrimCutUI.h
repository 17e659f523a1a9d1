// The cut runner: turns a cut command of the workspace into cut jobs sent to the current cutter.
//
// The workspace owns one runner and hands it every cut command. The runner installs the steps of
// the cutter's family (a table of member operations filled by family code), creates the device of
// the run, lets the workspace show the family's dialogs, builds the job list, asks about colour
// jobs and sends each job on the dialog worker behind the modal progress window. When a job ends
// it reports, repeats or goes on with the next job; when none is left it closes and deletes the
// device, restores the settings snapshot and lets the workspace end the run.
//
// Dialogs of other libraries (the family cut dialogs, print-and-cut and calibration wizards, the
// settings and device dialogs, the colour-job window) are the windows registered by kind, each
// with the layout it is shown in and its dialog id as the library or brand that owns the window
// declares them; a family can register windows of its own. A kind without a window makes no
// dialog, and a step whose dialog is missing shows nothing.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cutcommands/CDV_VrimCutJob.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_UiTypes.h"

class CDV_Dialog;
class CDV_VrimCutter;
class CDV_VrimCutterSettings;
class CDV_VrimCutUI;
class CDV_VrimCutWorkspace;
class CDV_VrimDevice;
class CDV_VrimDocument;
class CDV_VrimPage;
class CDV_VrimProgress;
struct CDV_VrimRemoteCommands;

// Run flags of a cut command.
enum : uint64_t
{
  CUTRUN_PRINT_AND_CUT = 0x1,
  CUTRUN_LASER_TRACE = 0x2,
  CUTRUN_CALIBRATE = 0x100,
  CUTRUN_CALIBRATE_ORIGIN = 0x200,
  CUTRUN_LASER_CALIBRATE = 0x400,
  CUTRUN_SETTINGS_ONLY = 0x800,
  CUTRUN_REMOTE = 0x1000,
  CUTRUN_NO_CUT_DIALOG = 0x2000,
};

// The next-job index that ends the run at the next NextJob.
inline constexpr int64_t kVrimCutStopIndex = 0xFFFF;

// End codes of the cut windows.
inline constexpr int64_t kVrimCodeCut = DV_FourCC("bCut");
inline constexpr int64_t kVrimCodeStop = DV_FourCC("bStp");
inline constexpr int64_t kVrimCodeLaser = DV_FourCC("bLzr");
inline constexpr int64_t kVrimCodeSave = DV_FourCC("bSav");
inline constexpr int64_t kVrimCodePrintAndCut = DV_FourCC("bPct");
inline constexpr int64_t kVrimCodeCalibrate = DV_FourCC("bCal");
inline constexpr int64_t kVrimCodeOrigin = DV_FourCC("bOrg");
inline constexpr int64_t kVrimCodeSettings = DV_FourCC("bSet");
inline constexpr int64_t kVrimCodeTestCut = DV_FourCC("bTct");
inline constexpr int64_t kVrimCodeReplaceTool = DV_FourCC("bTlr");
inline constexpr int64_t kVrimCodeNext = DV_FourCC("bNxt");
inline constexpr int64_t kVrimCodeEdit = DV_FourCC("bEdt");
inline constexpr int64_t kVrimCodeContinue = DV_FourCC("bCon");

// String ids of the runner's messages.
enum : int
{
  kVrimStringTitleApp = 10000,
  kVrimStringTitleCut = 3005,
  kVrimStringCutCancelled = 3000,
  // A run cancelled on its way: the bytes the cutter had received (with its stop sent, without).
  kVrimStringCutCancelledStopSent = 3781,
  kVrimStringCutCancelledReceived = 3782,
  kVrimStringOneByte = 3783,
  kVrimStringBytes = 3784,  // the count
  // The same over a line that tells when its bytes have left but not exactly how many (the
  // count, and what the line may hold unseen), and over a line that tells nothing (the bytes
  // handed to it).
  kVrimStringCutCancelledNearStopSent = 3861,
  kVrimStringCutCancelledNearReceived = 3862,
  kVrimStringCutCancelledHandedStopSent = 3863,
  kVrimStringCutCancelledHanded = 3864,
  kVrimStringCutSent = 3081,
  // "Sent" over a line that tells nothing: the job was handed to the line.
  kVrimStringCutHandedToLine = 3865,
  kVrimStringFilesWritten = 1245,
  kVrimStringFileWrittenIn = 10612,   // The plotter file "%s" was written in the folder "%s".
  kVrimStringFilesWrittenIn = 10613,  // The plotter files were written in the folder "%s".
  kVrimStringJobFilesWrittenIn = 3852,  // The plotter files %s were written in the folder "%s".
  kVrimStringNothingToCut = 3093,
  kVrimStringNoAutoPrintAndCut = 3128,
  kVrimStringMediaTitle = 3159,
  kVrimStringMediaText = 3160,
  kVrimStringMediaLoaded = 1126,
  kVrimStringMediaLoad = 1125,
  kVrimStringSendAgain = 1196,
  kVrimStringCutterNotFound = 3077,
  kVrimStringCutterNotFoundOther = 3107,
  kVrimStringPrintAndCutNeedsCutter = 10570,  // the model
};

// Message box styles of the runner.
inline constexpr uint64_t kVrimStyleNotice = 1025;
inline constexpr uint64_t kVrimStyleTwoButtons = 1026;
inline constexpr uint64_t kVrimStyleError = 257;
inline constexpr uint64_t kVrimStyleMediaPrompt = 528;
// One acknowledging button with the warning look; OK and Cancel with the question look.
inline constexpr uint64_t kVrimStyleWarning = 513;
inline constexpr uint64_t kVrimStyleQuestion = 2050;

// The device status of a missing or misplaced medium.
inline constexpr uint64_t kVrimStatusMediaProblem = 4;

// The setting that asks for a message after every sent job.
inline constexpr const char* kVrimSettingShowDataSent = "show_cut_data_sent_window";

// What the device reads of a run: it lives inside the current settings record (its run fields).
using CUT_RUN_RECORD = CDV_VrimCutterSettings;

// The record of the print-and-cut wizards of one run: whether its marks have been measured
// (only the low byte counts) and the expected and measured mark positions in device units,
// indexed in the machine frame.
struct TDV_Print2CutPoint
{
  double x = 0.0;
  double y = 0.0;
};
struct CDV_VrimPrint2CutMarks
{
  int32_t m_bMeasured = 0;
  TDV_Print2CutPoint m_expected[4];
  TDV_Print2CutPoint m_measured[4];
};
using CUT_PRINT_STATE = CDV_VrimPrint2CutMarks;

// The record handed to the worker thread.
class CUT_THREAD_PARAMS : public CDV_DialogWorkerThreadParams
{
public:
  void Reset() override;

  CDV_VrimDevice* m_pDevice = nullptr;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  CUT_RUN_RECORD* m_pRunRecord = nullptr;  // null sends the page
  CDV_VrimProgress* m_pProgressObject = nullptr;
  CDV_VrimCutUI* m_pRunner = nullptr;
  bool m_bSendResult = false;
};

// ---- dialog factories

enum class CDV_VrimCutDialogKind
{
  Cut,
  CutterSettings,
  TestCut,
  PrintAndCut,
  AutoPrintAndCut,
  Calibrate,
  CalibrateEdit,
  AutoMarkCalibrate,
  SetOrigin,
  ReplaceTool,
  ColourJob,
  // Not a step of the run: the workspace's sheet-scan window (the Cut menu's "mISn") of a cutter
  // with a sheet scanner, made with the workspace and the document.
  SheetScan,
  Count
};

struct CDV_VrimCutDialogRequest
{
  int32_t m_nFamily = 0;
  CDV_VrimCutUI* m_pRunner = nullptr;
  CDV_VrimCutWorkspace* m_pWorkspace = nullptr;
  CDV_VrimCutter* m_pCutter = nullptr;
  CDV_VrimDevice* m_pDevice = nullptr;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimCutJobList* m_pJobList = nullptr;
  CUT_PRINT_STATE* m_pPrintState = nullptr;
  int64_t m_nJobIndex = 0;  // the colour-job window's job (0-based)
};

// Makes a dialog for the request (null: none for that family); the caller owns it.
using CDV_VrimCutDialogFactory = std::function<CDV_Dialog*(const CDV_VrimCutDialogRequest&)>;

// A window of the cut run: what makes it, the layout it is shown in (named like its controller
// class) and its dialog id, each taken from the library or brand that owns the window.
struct SDV_VrimCutWindow
{
  CDV_VrimCutDialogFactory m_Factory;
  const char* m_pszLayout = nullptr;
  int64_t m_nDialogId = 0;
  // The menu entry that opens a window a menu offers (the sheet scan of the Cut menu): its text
  // (null: none), and the one sub-model of the family that has the window (-1: each).
  const char* m_pszMenuText = nullptr;
  int64_t m_nSubModel = -1;
};

// Registers (replaces) the window of a kind that every family shows unless it has its own; an
// empty factory removes it.
void RegisterCutWindow(CDV_VrimCutDialogKind kind, SDV_VrimCutWindow window);
// Registers (replaces) a family's own window of a kind: the fields it fills (the factory, the
// layout, the id; the menu entry with its sub-model) take the place of the kind's; one with no
// factory, layout or id removes it.
void RegisterFamilyCutWindow(int32_t family, CDV_VrimCutDialogKind kind, SDV_VrimCutWindow window);
// The window of the kind the family shows: its own fields over the kind's (an empty factory and
// no layout when neither is registered).
SDV_VrimCutWindow FindCutWindow(CDV_VrimCutDialogKind kind, int32_t family);
// Whether a window of the kind, the kind's or a family's own, is shown in the layout.
bool IsCutWindowLayout(CDV_VrimCutDialogKind kind, const char* layout);
// Removes every window, the families' own too (tests).
void ClearCutWindows();

// The family codes without any cut step (a printer driver and machines cut elsewhere).
bool IsFamilyWithoutSteps(int32_t family);

class CDV_VrimCutUI
{
public:
  using Step = bool (CDV_VrimCutUI::*)(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  using BeginStep = bool (CDV_VrimCutUI::*)(CDV_VrimCutter*, uint64_t);

  // The family's step table: every entry an operation of the runner or empty (the family has
  // no such step). InstallFamilyHooks fills it from the family code at the start of a command.
  struct StepTable
  {
    BeginStep StepBegin = nullptr;
    Step StepCut = nullptr;
    Step StepSettings = nullptr;
    Step StepTestCut = nullptr;
    Step StepPrintAndCut = nullptr;
    Step StepAutoPrintAndCut = nullptr;
    Step StepCalibrate = nullptr;
    Step StepCalibrateEdit = nullptr;
    Step StepAutoMarkCalibrate = nullptr;
    Step StepCalibrateOrigin = nullptr;
    Step StepSetOrigin = nullptr;
    Step StepReplaceTool = nullptr;
  };
  using StepEntry = Step StepTable::*;

  explicit CDV_VrimCutUI(CDV_VrimCutWorkspace* workspace);
  // Waits for a send still running, then closes and deletes the device.
  virtual ~CDV_VrimCutUI();
  CDV_VrimCutUI(const CDV_VrimCutUI&) = delete;
  CDV_VrimCutUI& operator=(const CDV_VrimCutUI&) = delete;

  // ---- entry points of the workspace (virtual: the workspace's tests stand in for the runner)
  virtual bool StartCutCommand(CDV_VrimCutter* cutter, uint64_t flags);
  // The document is about to go (closed, or the program ends): the jobs built over its objects
  // go first, while the objects they let go of still live.
  void ForgetDocument(CDV_VrimDocument* document);
  virtual bool StartCalibrate(CDV_VrimCutter* cutter);
  virtual bool StartCalibrateOrigin(CDV_VrimCutter* cutter);
  // A job received from a network peer: refused while a run is open, and sent only after the
  // user confirmed the peer and the cutter.
  bool StartRemoteCutJob(CDV_VrimCutter* cutter, CDV_VrimRemoteCommands* command, uint64_t flags,
                         const char* peerName);

  // ---- the run
  virtual void* GetParentWindow();
  virtual bool BeginCut(CDV_VrimCutter* cutter, uint64_t flags);
  virtual void PrepareMatTransform();
  virtual bool ContinueCut(uint64_t flags);
  virtual bool ResumeCut();
  // On the worker: the device send.
  virtual void DoCutWork();
  virtual bool OnRunFinished(int64_t code);
  // A failed send's message: the device's own words when it gave some, else the message of its
  // status code.
  void ShowFailure(uint64_t status);
  // "The cut was cancelled.", and where the cutter had bytes of the job, how many: it may still
  // cut them; whether it was sent its stop, and how to stop it at the machine. The count is what
  // the line tells: exact, to within what the line holds on the way, or what the program handed
  // to a line that tells nothing.
  void ShowCancelled();
  // "The cut data was sent to the cutter.", or over a line that tells nothing, that it was
  // handed to the line and may still be arriving.
  int SentText() const;
  void ShowSent();
  // The window ended with Cancel and the send failed for no reason of its own: the user is told
  // that the cut was cancelled.
  bool IsUserCancel(int64_t code, uint64_t status) const;

  // ---- dialog ends
  virtual bool OnCutDialogClosed(int64_t code);
  virtual bool OnCutterSettingsClosed(int64_t code);
  virtual bool OnTestCutClosed(int64_t code);
  virtual bool OnSetOriginClosed(int64_t code);
  virtual bool OnReplaceToolClosed(int64_t code);
  virtual bool OnPrintAndCutClosed(int64_t code);
  virtual bool OnCalibrateClosed(int64_t code);
  virtual bool OnCalibrateEditClosed(int64_t code);
  virtual bool OnAutoMarkCalibrateClosed(int64_t code);
  virtual bool OnLaserCalibrateChosen(int64_t code);
  virtual bool OnColourJobClosed(int64_t code);
  virtual bool OnContinueOrCalibrate(int64_t code);
  bool OnMediaPrompt(int64_t code);
  bool OnRepeatPrompt(int64_t code);

  // ---- jobs
  bool PrepareJobs(CDV_VrimCutJobList* jobs);
  // The run's jobs, `count` of them, from the first.
  void StartJobs(int64_t count);
  bool NextJob();
  bool LaunchJob();
  int64_t RunProgressWindow();
  // Gives the device the per-job file name (save-to-file runs of several jobs).
  void SetJobOutputFile();
  // The closing message of a save-to-file run, once after its last job: the plot file and its
  // folder (of several jobs: every job's file that is on the disk, by name).
  void ShowFilesWritten();

  // ---- family steps
  void InstallFamilyHooks(CDV_VrimCutter* cutter);
  bool HasStep(StepEntry step) const { return m_Steps.*step != nullptr; }
  bool HasBeginStep() const { return m_Steps.StepBegin != nullptr; }
  // Runs a step; false (nothing done) when the family has none.
  bool RunStep(StepEntry step);

  // The registered window of a kind for this run's family, with the runner stored in it (null:
  // none for the family; a family with no cut window makes none); the caller owns it.
  CDV_Dialog* MakeDialog(CDV_VrimCutDialogKind kind);

  // Show operations (the step table points at them).
  bool ShowCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  bool ShowCutterSettingsDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  bool ShowTestCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  bool ShowPrintAndCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  bool ShowAutoPrintAndCutDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  bool ShowCalibrateDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  bool ShowCalibrateEditDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  bool ShowAutoMarkCalibrateDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  bool ShowSetOriginDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  bool ShowReplaceToolDialog(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);
  // The step of a machine whose window of it is not built here: shows the family's
  // cutter-not-found message and ends the run.
  bool TellCutterNotFound(CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*);

  // ---- state (read by tests and by the windows)
  CDV_VrimCutWorkspace* GetWorkspace() const { return m_pWorkspace; }
  CDV_VrimDevice* GetDevice() const { return m_pDevice; }
  CDV_VrimCutter* GetCutter() const { return m_pCutter; }
  CDV_VrimCutJobList& GetJobList() { return m_JobList; }
  CUT_THREAD_PARAMS& GetWorkerRecord() { return m_Worker; }
  CUT_PRINT_STATE* GetPrintState() const { return m_pPrintState.get(); }
  uint64_t GetRunFlags() const { return m_nRunFlags; }
  int64_t GetJobCount() const { return m_nJobCount; }
  int64_t GetNextJobIndex() const { return m_nNextJob; }
  int64_t GetRunsStarted() const { return m_nRunsStarted; }
  int64_t GetErrorCount() const { return m_nErrors; }
  bool IsSaveToFile() const { return m_bSaveToFile; }
  // The family code of the run's cutter (0 without one).
  int32_t GetFamily() const;
  // The location the device writes plotter files to (empty: the device sends).
  void SetOutputLocation(const CDV_Path& location) { m_OutputFile = location; }
  // The progress window marks the send running before it starts the worker (and clears the
  // mark when no worker could be started); the send clears it as its last step.
  void SetWorkerBusy(bool busy) { m_bWorkerBusy.store(busy); }

protected:
  CDV_VrimCutterSettings* GetSettings() const;
  void DeleteDevice();
  // Waits, serving the main queue, until the worker has returned from the send.
  void WaitForWorker();
  bool PrepareJobsAfterDialog();
  // The request of a window for this run.
  CDV_VrimCutDialogRequest MakeRequest() const;
  // Runs the family's window of the kind modally through the workspace, in its layout, and
  // reports its end code; false without one.
  bool ShowWindow(CDV_VrimCutDialogKind kind, bool (CDV_VrimCutUI::*closed)(int64_t));
  // The steps whose windows are not built here: the message (text id) that the machine is not
  // found; the run ends.
  bool ReportNoCutWindows(int textId);
  void EndRun();
  void NewProgressObject();
  bool TakeDevice();

  CUT_THREAD_PARAMS m_Worker;
  CDV_VrimCutWorkspace* m_pWorkspace;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimDevice* m_pDevice = nullptr;  // owned
  CDV_VrimCutter* m_pCutter = nullptr;
  uint64_t m_nRunFlags = 0;
  std::unique_ptr<CUT_PRINT_STATE> m_pPrintState;
  CDV_VrimCutJobList m_JobList;
  CDV_VrimCutJob* m_pCurrentJob = nullptr;
  int64_t m_nJobCount = 0;
  int64_t m_nNextJob = 0;
  int64_t m_nRunsStarted = 0;
  // The files the jobs of a run saved to file were given, in their order.
  std::vector<CDV_Path> m_vJobFiles;
  const CDV_VrimCutJob* m_pPendingToolChange = nullptr;
  int64_t m_nErrors = 0;
  bool m_bSaveToFile = false;
  CDV_Path m_OutputFile;
  StepTable m_Steps;
  // The message of the steps that tell the machine is not found: the family's, as its steps were
  // installed.
  int32_t m_nNotFoundStepMessage = 0;
  std::atomic<bool> m_bWorkerBusy{false};
  bool m_bTraceJobReady = false;  // the laser trace's one job is in the list
};

// The job-name part of a per-job file name: "/", "\" and control characters become "_", and
// leading dots are dropped, so that the file stays in the chosen folder.
std::string MakeJobFileNamePart(const char* jobName);
