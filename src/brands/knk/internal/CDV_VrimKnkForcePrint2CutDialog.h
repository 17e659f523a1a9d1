// The print-and-cut wizard of the KNK Force, whose head carries a camera instead of a mark
// sensor.
//
// For each mark the head goes to where the mark is expected, the user brings it over the mark
// with the jog pad and confirms; the machine then takes a picture with its camera, the wizard
// shows it with a cross-hair, the user puts the cross-hair on the mark's centre and confirms, and
// the cross-hair's offset from the picture's centre (20/7 device units per camera pixel)
// corrects the mark. Once the marks are measured the mark set computes the correction.
//
// Pages: 0 "intro", 1 "regmarkTL", 2 "regmarkTL2", 3 "regmarkTR", 4 "regmarkTR2", 5 "regmarkBL",
// 7 "regmarkBR", 8 "regmarkBR2" (there is no page 6). The pages 2, 4 and 8 show a picture; their
// confirmation is refused while none is shown, and Next takes the picture again.
//
// The automatic form measures only the bottom-right mark by hand and camera, then the machine
// finds the marks itself behind the scan window.
#pragma once

#include <cstdint>
#include <memory>

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "printcut/scan/CDV_VrimHpglAutoScanProgressDialog.h"
#include "brands/knk/internal/CDV_VrimControlKnkForcePrint2CutCamera.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlStaticText.h"

class CDV_Image;
class CDV_VrimCutJobList;
class CDV_VrimCutWorkspace;
class CDV_VrimDevice;
class CDV_VrimDocument;
class CDV_VrimRegMarksBase;

inline constexpr const char* kVrimKnkForcePrint2CutWindowClass = "CDVNS_VrimKnkForcePrint2CutWindowController";
inline constexpr int64_t kVrimTagCameraStatus = DV_FourCC("sCam");
inline constexpr int64_t kVrimTagCameraBar = DV_FourCC("pbCm");
// The Next button's title on the automatic form's picture page, and the scan window's status.
inline constexpr int kVrimStringKnkForceScan = 1100;
inline constexpr int kVrimStringKnkForceScanning = 1298;

class CDV_VrimKnkForcePrint2CutDialog : public CDV_VrimHpglControllerDialogBase
{
public:
  enum : int
  {
    kPageIntro = 0,
    kPageTL = 1,
    kPageTL2 = 2,
    kPageTR = 3,
    kPageTR2 = 4,
    kPageBL = 5,
    kPageBR = 7,
    kPageBR2 = 8
  };

  CDV_VrimKnkForcePrint2CutDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                                  CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks);
  ~CDV_VrimKnkForcePrint2CutDialog() override;

  bool OnInitControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override;
  // Return in the window acts as Next.
  bool OnOK() override;

  // ---- own operations
  virtual void DataToControls() {}
  // The run's jobs built again without job options; false (message 10000/3093) when nothing
  // can be cut. True without a job list.
  virtual bool ControlsToData();
  virtual void StartPage();
  virtual void EndWizard(int64_t code);
  virtual bool StartDevice();
  // Between the run record's frame and the machine's (the same map both ways): with the mat
  // turned, x is mirrored against the page width in device units.
  virtual void MarkToDevice(double& outX, double& outY, bool toDevice, double x, double y);
  virtual void NudgeCrossHair(int64_t direction, double step);
  // Takes the machine camera's picture behind the please-wait window and shows it (none when the
  // capture did not complete). True when a picture is shown.
  virtual bool CaptureImage();
  virtual void SetPage(int page);
  virtual void OnNext();
  virtual void OnPrevious();
  virtual void StepPage(int delta);

  // ---- state
  int GetPage() const { return m_nPage; }
  int32_t GetMarkType() const;
  int GetRegistrationKind() const;
  CDV_VrimControlKnkForcePrint2CutCamera& GetCamera() { return m_camera; }
  static const char* PageName(int page);

  CDV_VrimCutUI* m_pCutUI = nullptr;
  CDV_VrimRegMarksBase* m_pRegMarks = nullptr;
  CDV_ControlButton m_buttonNext;
  CDV_ControlButton m_buttonPrevious;
  CDV_ControlButton m_buttonPrint;
  CDV_VrimControlKnkForcePrint2CutCamera m_camera;
  CDV_ControlStaticText m_staticCamera;
  CDV_ControlProgressBar m_barCamera;
  bool m_bDeviceStarted = false;
  bool m_bTLMeasured = false;
  bool m_bTRMeasured = false;
  bool m_bBLMeasured = false;
  bool m_bBRMeasured = false;
  int64_t m_nHeadX = 0;
  int64_t m_nHeadY = 0;
  int m_nPage = kPageIntro;
  CDV_VrimPrint2CutMarks* m_pMarks = nullptr;
  CDV_VrimCutJobList* m_pJobList = nullptr;
  CDV_VrimDocument* m_pDocument = nullptr;

protected:
  // Adds the cross-hair's offset in device units to a measured mark; false (nothing added)
  // while no picture is shown.
  bool AddCrossOffset(int mark);
  // Stores the head position (machine frame) as a measured mark.
  void StoreHeadAs(int mark);
  // The four measured marks to the mark set; the correction computed.
  void ApplyMeasuredMarks();
  // Moves the head (blade) or the camera to a record-frame position.
  void MoveHeadTo(const TDV_Print2CutPoint& point);
  void MoveCameraTo(const TDV_Print2CutPoint& point);
  // Where a mark is looked for: measured before, or expected (moved by how far the top-left
  // mark was found from where it was expected).
  TDV_Print2CutPoint PredictMark(int mark) const;
  bool IsPicturePage() const { return m_nPage == kPageTL2 || m_nPage == kPageTR2 || m_nPage == kPageBR2; }
  void ShowMessage(int textId);
};

// Ends when the machine has found the marks itself after the bottom-right one was measured.
class CDV_VrimKnkForceAutoPrint2CutDialog : public CDV_VrimKnkForcePrint2CutDialog, public CDV_VrimAutoScanOwner
{
public:
  using CDV_VrimKnkForcePrint2CutDialog::CDV_VrimKnkForcePrint2CutDialog;

  // Always the intro page.
  void StartPage() override;
  // 0 intro, 1 "regmarkBR", 2 "regmarkBR2".
  void SetPage(int page) override;
  void OnNext() override;
  void OnPrevious() override;
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override;
  // The scan window's start: the machine searches the marks on a joined worker.
  void StartScan(CDV_VrimHpglAutoScanProgressDialog* window) override;
  // Runs the scan window; whether the marks were found.
  virtual bool RunMarkScan();

  bool WereMarksFound() const { return m_bFound; }

private:
  std::atomic<bool> m_bFound{false};
};

// Registers the two forms with the cut runner's dialog factories and declares their window.
bool InstallKnkForcePrint2CutWizards();
