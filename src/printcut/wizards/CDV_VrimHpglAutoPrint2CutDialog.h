// The print-and-cut wizard of the cutters that find the registration marks with their own optical
// sensor.
//
// Pages: 0 intro, 1 scan, 2 done. The user checks the material settings, brings the sensor over
// the first mark with the jog pad (or lets the machine find it), the device searches and reads
// the marks, the mark set computes the correction and the run goes back to the cut runner. What
// the mark set and the settings record say decides the flow:
//   - scan mode (mark set): 0 search, then the wait window until the machine has read the marks;
//     1 and 2 the cutter handles the marks during the cut (2 also leaves the device as it is at
//     the end); 3 the search alone completes the scan; 4 the search runs on a worker thread;
//   - manual start (mark set): the user positions the sensor; without it the wizard opens on the
//     scan page and the machine finds the first mark;
//   - option bits (settings): 1 the search reads the marks, 2 end as soon as they are read, 4
//     the device computes the correction itself;
//   - sheet counter (settings): from the second sheet of a run the intro passes by itself.
//
// Variants: Graphtec (the search runs in the scan progress window's worker) here; a brand brings
// its own variant through RegisterAutoPrint2CutWindow (for the families whose traits name it) or
// registers it with the cut runner for its codes.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "cutters/CDV_VrimFamilyTraits.h"
#include "printcut/scan/CDV_VrimHpglAutoScanProgressDialog.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"

inline constexpr int kVrimStringScanNext = 1100;

class CDV_VrimHpglAutoPrint2CutDialog : public CDV_VrimHpglControllerDialogBase,
                                        public CDV_VrimCutSettingsMaterialControls4
{
public:
  CDV_VrimHpglAutoPrint2CutDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                                  CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks);
  ~CDV_VrimHpglAutoPrint2CutDialog() override;

  // ---- dialog operations
  void DataToControls() override;
  // The group's values back, the software speed flag, then BuildCutJobs; false keeps the page.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // The worker body of the worker scan: the mark search.
  void DoWork(CDV_DialogWorkerThreadParams* params) override;
  // The scan step (flags 1 only).
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override;
  void OnKeepAliveTick() override;
  bool OnInitControls() override;
  bool OnOK() override;

  // ---- own operations
  virtual void StartScan() {}
  // Groups the objects by colour and builds the jobs with the application's material choices;
  // false (message 10000/3093) when nothing can be cut.
  virtual bool BuildCutJobs();
  virtual void OnCalibrate();
  virtual void EndWizard(int64_t code);
  virtual void SetHintFolder();
  virtual void EnableWizardControls(bool enable);
  virtual void SetPage(int page);
  virtual void OnNext();
  virtual void OnPrevious();
  virtual void OnPrint();
  virtual void OnSoftwareSpeedCheck();
  virtual void StepPage(int delta);
  // The wait window while the machine reads the marks; answers its end code.
  virtual int64_t RunScanMarksWindow();
  // Runs the search on a thread of its own while the main thread keeps serving its queue.
  virtual void RunWorkerScan();

  // ---- state
  int GetPage() const { return m_nPage; }
  bool IsScanStarted() const { return m_bScanStarted; }
  bool AreMarksFound() const { return m_bMarksFound.load(); }
  bool IsManualStart() const;
  int64_t GetScanMode() const;
  uint64_t GetPrintCutOptions() const;
  // The hint page of the scan page for the cutter and start kind.
  std::string GetScanHintName() const;

  CDV_VrimCutUI* m_pCutUI = nullptr;
  CDV_DialogWorkerThreadParams m_workerParams;
  CDV_ControlButton m_buttonPrint;
  CDV_ControlButton m_buttonCalibrate;
  CDV_ControlButton m_buttonNext;
  CDV_ControlButton m_buttonPrevious;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlCheckBox m_checkSoftwareSpeed;
  // The window's three texts of confirmed marks: the manual wizard's; the sensor reads the marks
  // here, so they stay hidden.
  CDV_ControlStaticText m_staticMarks[3];
  int m_nPage = 0;
  bool m_bSkipIntro = false;
  bool m_bScanStarted = false;
  std::atomic<bool> m_bMarksFound{false};
  CDV_VrimPrint2CutMarks* m_pMarks = nullptr;
  CDV_VrimCutJobList* m_pJobList = nullptr;
  CDV_VrimRegMarksBase* m_pRegMarks = nullptr;

protected:
  // What every variant's window starts with: the marks shown, the hint view of the variant's
  // folder, the expected marks and the Previous and Next buttons.
  void AttachPageControls();
  void ShowMessage(int textId);
  uint64_t GetWizardOptions() const { return m_nCapA; }
  int32_t GetFamily() const;
};

// The Graphtec cutters: the search runs on the scan progress window's worker thread.
class CDV_VrimGraphtecAutoPrint2CutDialog : public CDV_VrimHpglAutoPrint2CutDialog, public CDV_VrimAutoScanOwner
{
public:
  using CDV_VrimHpglAutoPrint2CutDialog::CDV_VrimHpglAutoPrint2CutDialog;
  void SetPage(int page) override;
  void OnNext() override;
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override;
  // The window's start hook: the search on the window's worker, which marks it finished.
  void StartScan(CDV_VrimHpglAutoScanProgressDialog* window) override;
  // Runs the scan progress window; found → OK, else message 10000/3141.
  virtual void RunScanWindow();
  // Runs the window modally (tests replace it); answers its end code.
  virtual int64_t RunScanProgressWindow(CDV_VrimHpglAutoScanProgressDialog& window);
};

// Makes a brand's variant of the automatic wizard; the caller owns it.
using CDV_VrimAutoPrint2CutMaker = std::function<CDV_VrimHpglAutoPrint2CutDialog*(
    CDV_VrimCutWorkspace*, CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*, CDV_VrimPrint2CutMarks*)>;
// Registers (replaces) the variant that the families whose traits name the window get, under its
// class name; an empty maker removes it.
void RegisterAutoPrint2CutWindow(EDV_VrimAutoPrintCutWindow window, const char* className,
                                 CDV_VrimAutoPrint2CutMaker maker);

// The automatic wizard class of a family code (null for a family that has none, and for a brand's
// own wizard, which its brand registers with the cut runner for its codes).
CDV_Dialog* CreateAutoPrint2CutDialog(int32_t family, CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document,
                                      CDV_VrimCutJobList* jobs, CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks);
// The name of that class, or null.
const char* GetAutoPrint2CutClassName(int32_t family);
// The cut runner's factory of the automatic wizard: the family's class, run by the request's
// runner; a brand registers it for a kind of its own that opens the wizard in its own layout.
CDV_Dialog* MakeAutoPrint2CutWindow(const CDV_VrimCutDialogRequest& request);
