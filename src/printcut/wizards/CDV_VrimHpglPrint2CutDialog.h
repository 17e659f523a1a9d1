// The print-and-cut wizard of the HP-GL cutters that cannot find registration marks themselves.
//
// The user has printed the design with its marks and loaded the sheet. For each mark the wizard
// moves the laser (or the blade) to where it predicts the mark, the user fine-tunes the position
// with the jog pad and confirms; after the last mark the measured positions go to the cutter's
// mark set, which computes the correction of the following cut, and the wizard ends with OK.
//
// Pages: 0 intro, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right. The order follows the
// mark type: "3t" TL → TR → BR, "3tbr" BR → TR → TL (BL is derived as the fourth corner of the
// parallelogram), and a page with four marks of its own TL → TR → BR → BL. Other mark types are
// refused when the wizard opens (their last confirmation would end nothing).
//
// Positions in the run record are device units in the machine frame: with a vertical mat index
// 0 is the top-left mark as the user sees it, 1 top-right, 2 bottom-left, 3 bottom-right; with a
// horizontal mat the same indexes are top-right, bottom-right, top-left and bottom-left.
#pragma once

#include <cstdint>
#include <functional>

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"  // kVrimTagSoftwareSpeed, the box the cut window shares
#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlStaticText.h"

class CDV_VrimCutJobList;
class CDV_VrimCutUI;
class CDV_VrimCutWorkspace;
class CDV_VrimDevice;
class CDV_VrimDocument;
class CDV_VrimRegMarksBase;
class CDV_VrimHpglPrint2CutDialog;

inline constexpr const char* kVrimPrint2CutWindowClass = "CDVNS_VrimHpglPrint2CutWindowController";
inline constexpr int64_t kVrimPrint2CutDialogId = 2152;

inline constexpr int64_t kVrimTagMark1 = DV_FourCC("sRg1");
inline constexpr int64_t kVrimTagMark2 = DV_FourCC("sRg2");
inline constexpr int64_t kVrimTagMark3 = DV_FourCC("sRg3");
inline constexpr int64_t kVrimTagNext = DV_FourCC("bNxt");
inline constexpr int64_t kVrimTagPrevious = DV_FourCC("bPrv");
inline constexpr int64_t kVrimTagPrint = DV_FourCC("bPrn");
inline constexpr int64_t kVrimTagCalibrate = DV_FourCC("bCal");
inline constexpr int64_t kVrimTagCamera = DV_FourCC("uCam");

// End codes of the print-and-cut and calibration windows.
inline constexpr int64_t kVrimEndCalibrate = DV_FourCC("bCal");
inline constexpr int64_t kVrimEndEditValues = DV_FourCC("bEdt");
inline constexpr int64_t kVrimEndNext = DV_FourCC("bNxt");

// Texts: the Next button on a mark page and on the last one, the message title and the texts
// "marks not found" (the runner names "nothing to cut", 3093).
inline constexpr int kVrimStringNext = 1050;
inline constexpr int kVrimStringCut = 1060;
inline constexpr int kVrimStringTitleWizard = 10000;
inline constexpr int kVrimStringMarksNotFound = 3141;
// The mark layout cannot be measured by hand.
inline constexpr int kVrimStringMarkTypeRefused = 3290;
// What the position readout says once Next has reached the cutter, and the mark texts before
// their mark is measured.
inline constexpr const char* kVrimTextCutterConnected = "Cutter connected";
// What it says instead on a line that only carries bytes to the machine (a serial line, TCP, a
// printer queue) when nothing came back on it: the line opened, which does not prove a cutter.
inline constexpr const char* kVrimTextLineOpen = "Line to the cutter open";
inline constexpr const char* kVrimTextMarkNotMeasured = "Not measured";
// Why a press on the pad moves nothing while no cutter is connected.
inline constexpr const char* kVrimTextPadWithoutCutter =
    "No cutter is connected, so the pad has nothing to move. Press Next to connect to the cutter: from the first "
    "mark on, the pad moves its laser (or blade) onto each printed mark.";
// The hint page shown when Next did not reach the cutter: why print and cut needs it.
inline constexpr const char* kVrimHintNoCutter = "nocutter";

// Material-group option bits the wizards add.
inline constexpr uint64_t kVrimWizardSoftwareSpeed = 0x1000;
inline constexpr uint64_t kVrimWizardKeepAlive = 0x08000000;

// Mark types of the mark set that the wizard handles.
inline constexpr int32_t kVrimMarkType3t = 1;
inline constexpr int32_t kVrimMarkType3b = 2;
inline constexpr int32_t kVrimMarkType3bbr = 14;
inline constexpr int32_t kVrimMarkType3tbr = 13;

// Machine-frame indexes of the run record.
enum : int
{
  kVrimMarkTL = 0,
  kVrimMarkTR = 1,
  kVrimMarkBL = 2,
  kVrimMarkBR = 3
};

// The camera aid of the wizard, bound to 'uCam' (a live picture of the laser spot).
class CDV_VrimPrint2CutCameraAid : public CDV_Control
{
public:
  virtual void SetCameraName(const char* name) { (void)name; }
  virtual void StartCamera() {}
  virtual void StopCamera() {}
};

// Makes the wizard's camera aid; until one is installed (or when it answers null) the wizard has
// no aid and its 'uCam' area stays hidden.
using CDV_VrimPrint2CutCameraFactory =
    std::function<CDV_VrimPrint2CutCameraAid*(CDV_VrimCutWorkspace* owner, CDV_VrimHpglPrint2CutDialog* wizard)>;
void SetPrint2CutCameraFactory(CDV_VrimPrint2CutCameraFactory factory);

class CDV_VrimHpglPrint2CutDialog : public CDV_VrimHpglControllerDialogBase, public CDV_VrimCutSettingsMaterialControls4
{
public:
  CDV_VrimHpglPrint2CutDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                              CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks);
  // Deletes the camera aid.
  ~CDV_VrimHpglPrint2CutDialog() override;

  // ---- dialog operations
  void DataToControls() override;
  // The group's values back; the software speed flag; the colour groups and the jobs built
  // again. False keeps the wizard where it is (message 10000/3093 when nothing can be cut).
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // Confirmations from the pad (flag bit 1) on the mark pages.
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override;
  // The device's keep-alive.
  void OnKeepAliveTick() override;
  bool OnInitControls() override;
  // Return in the window acts as Next.
  bool OnOK() override;

  // ---- own operations
  // The mat map between machine and mat frame; false undoes true.
  virtual void MatToMachine(double x, double y, bool toMat, double& a, double& b);
  // Hint folder "Hints/hpgl/PrintCut".
  virtual void SetHintFolder();
  virtual double DesignToDeviceX(double v);
  virtual double DesignToDeviceY(double v);
  virtual bool StartDevice();
  // The laser to (x, y), rounded toward zero.
  virtual void MoveToolTo(double x, double y);
  virtual void OnCalibrateLaser();
  virtual void EndWizard(int64_t code);
  virtual void SetMarkTopLeft(double x, double y);
  virtual void SetMarkTopRight(double x, double y);
  virtual void SetMarkBottomLeft(double x, double y);
  virtual void SetMarkBottomRight(double x, double y);
  virtual void DeriveBottomLeft();
  virtual void ApplyMarksToCorrection();
  // The tool position to the mark position: minus the laser offsets.
  virtual void ToolToMarkPosition(double x, double y, double& outX, double& outY);
  virtual void SetPage(int page);
  virtual void OnNext();
  virtual void OnPrevious();
  virtual void OnPrint();
  virtual void StepPage(int delta);
  virtual void OnSoftwareSpeedCheck();

  // ---- state
  int GetPage() const { return m_nPage; }
  bool IsDeviceStarted() const { return IsDeviceJobBegun(); }
  // Whether Next has reached the cutter (the run's device is open for the wizard).
  bool IsCutterConnected() const { return m_bCutterConnected; }
  CDV_VrimPrint2CutCameraAid* GetCameraAid() const { return m_pCamera; }
  // The machine-frame index of a mark as the user sees it (kVrimMarkTL ...) for the orientation.
  int MarkIndex(int mark) const;
  int GetRegistrationKind() const;
  // The layout the pages follow: the mark set's type (brand wizards measure some layouts in the
  // order of another).
  virtual int32_t GetMarkType() const;

  CDV_VrimCutUI* m_pCutUI = nullptr;
  CDV_VrimRegMarksBase* m_pRegMarks = nullptr;
  CDV_ControlStaticText m_staticRegMark1;
  CDV_ControlStaticText m_staticRegMark2;
  CDV_ControlStaticText m_staticRegMark3;
  CDV_ControlStaticText* m_pLastMarkText = nullptr;
  CDV_ControlCheckBox m_checkUseSoftwareSpeedPressure;
  CDV_ControlButton m_buttonNext;
  CDV_ControlButton m_buttonPrevious;
  CDV_ControlButton m_buttonPrint;
  CDV_VrimPrint2CutMarks* m_pMarks = nullptr;
  CDV_VrimCutJobList* m_pJobList = nullptr;

protected:
  // Opens the device for the document, reporting a failure to the workspace; then the readout,
  // the pad and (after a failure) the hint view tell whether the cutter is connected.
  bool OpenDevice();
  // The readout says whether the cutter is connected. Without one the pad stays on, but its
  // arrows only report to the wizard, which says why nothing moves.
  void ShowConnectionState();
  // A press on the pad while no cutter is connected.
  void OnPadWithoutCutter();
  // Stores a confirmed mark at the index and shows it in the text.
  void StoreMark(int mark, double x, double y, CDV_ControlStaticText* text);
  void ShowMessage(int textId);
  uint64_t GetWizardOptions() const { return m_nCapA; }

  CDV_VrimPrint2CutCameraAid* m_pCamera = nullptr;  // owned
  int m_nPage = 0;
  bool m_bCutterConnected = false;
};

// The manual wizard's mark-type check: "3t" and "3tbr", and any type on a page with four marks
// of its own, are completed by the wizard.
bool IsManualMarkTypeSupported(int32_t markType, int registrationKind);
