// The laser offset of the HP-GL cutters that find marks by hand: the calibration wizard (the
// blade cuts a cross, the user brings the laser spot onto it, the difference is the offset) and
// the editor in which the offset is typed in inches, millimetres or device units.
#pragma once

#include <cstdint>

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateEditLayout.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlTextViewBox.h"

class CDV_VrimCutUI;
class CDV_VrimCutter;
class CDV_VrimDocument;

inline constexpr const char* kVrimHpglCalibrateControllerClass = "CDVNS_VrimHpglCalibrateWindowController";
inline constexpr int64_t kVrimHpglCalibrateDialogId = 2155;
inline constexpr int64_t kVrimTagCalibrateNext = DV_FourCC("bNxt");
inline constexpr int64_t kVrimTagCalibratePrevious = DV_FourCC("bPrv");
inline constexpr int64_t kVrimTagCalibrateEditValues = DV_FourCC("bEdt");
inline constexpr int64_t kVrimTagCalibrateOffsetX = DV_FourCC("eOfx");
inline constexpr int64_t kVrimTagCalibrateOffsetY = DV_FourCC("eOfy");
inline constexpr int64_t kVrimTagCalibrateUnits = DV_FourCC("mUni");
inline constexpr int64_t kVrimTagCalibrateDefaults = DV_FourCC("bDef");
// The largest laser offset (device units, either sign) the editor accepts.
inline constexpr int64_t kVrimLaserOffsetLimit = 20000;

// The wizard's pages.
enum : int
{
  kVrimCalibrateIntro = 0,
  kVrimCalibrateMoveBlade = 1,
  kVrimCalibrateMoveLaser = 2,
};

// A 64-bit point of device units.
struct TDV_CalibratePoint
{
  int64_t x = 0;
  int64_t y = 0;
};

class CDV_VrimHpglCalibrateDialog : public CDV_VrimHpglControllerDialogBase
{
public:
  CDV_VrimHpglCalibrateDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device);

  bool AttachControls() override;
  bool InitControls() override;
  // 'bEdt', 'bNxt', 'bPrv' and "not!" (which ends the calibration with "not!").
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // A confirming report (bit 0) on the blade or laser page goes on as Next.
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override;
  bool OnInitControls() override;
  bool OnCancel() override;

  virtual bool StartDevice();
  virtual void OnLeaveMoveBlade() {}
  virtual void OnLeaveMoveLaser() {}
  virtual void ShowIntroPage();
  virtual void ShowMoveBladePage();
  virtual void ShowMoveLaserPage();
  virtual void SetPage(int page);
  virtual void OnNext();
  virtual void OnPrevious();
  virtual void OnEditValues();
  virtual void OnReserved() {}
  // On the intro page the device is opened first (a failure is reported and the page stays).
  virtual void StepPage(int delta);
  // Cuts the cross at the blade; false (after the message) when the device reports failure.
  virtual bool DrawCrossAtBlade();
  // The message of a cross the device could not cut (3084/3085 out of reach, else 3086/3087).
  void ReportCrossFailure();
  // Where the tool goes before the laser page takes its reference: the cross centre.
  virtual void MoveForLaserPage();
  // The laser page's hint, buttons and pad.
  void ShowLaserPageControls(const char* hintPage);
  // Into the process-wide laser offset and the current settings record.
  void StoreOffset(int64_t x, int64_t y);
  // Ends the job without moving when the dialog had begun it (the next page begins a new one).
  void EndJobInPlace();
  // new x = x − reference x + laser x; new y = reference y − y + laser y; into the process-wide
  // laser offset and the current settings record.
  virtual void StoreLaserOffset();
  // Finishes the job (home) when the dialog began it, closes the device and ends with the code.
  virtual void EndCalibration(int64_t code);
  virtual void ShowIntroHint();
  virtual void ShowMoveBladeHint();
  virtual void SetHintFolder();

  // A message box of two string ids (through the workspace when there is one).
  virtual void ShowMessage(int titleId, int textId);
  // The workspace's report that the device could not be opened.
  virtual void ReportDeviceFailure();

  int GetPage() const { return m_nPage; }

  CDV_VrimCutUI* m_pCutUI = nullptr;
  CDV_ControlButton m_buttonNext;
  CDV_ControlButton m_buttonPrevious;
  TDV_CalibratePoint m_bladePosition;
  TDV_CalibratePoint m_referencePosition;
  int m_nPage = kVrimCalibrateIntro;
  // The device was opened by this dialog.
  bool m_bDeviceStarted = false;
};

// Editor units.
enum : int
{
  kVrimCalibrateInch = 0,
  kVrimCalibrateMillimetre = 1,
  kVrimCalibrateDeviceUnits = 2,
};

class CDV_VrimHpglCalibrateEditDialog : public CDV_Dialog
{
public:
  CDV_VrimHpglCalibrateEditDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimCutter* cutter, CDV_VrimDevice* device,
                                  CDV_VrimDocument* document);

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  // Both values in −20000..20000 device units: into "lx"/"ly" and the process-wide offset; else
  // message 10001 with 3116 (x) or 3117 (y) and false.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  virtual void OnUnitChanged();
  virtual int64_t UnitToDeviceX(double value);
  virtual int64_t UnitToDeviceY(double value);
  virtual double DeviceToUnitX(int64_t value);
  virtual double DeviceToUnitY(int64_t value);
  virtual void SetDefaults();
  virtual void ShowMessage(int titleId, int textId);

  // Shows two device values in the current unit.
  void ShowValues(int64_t x, int64_t y);
  // Reads both fields in the current unit as device units; false when one holds no number.
  bool ReadValues(int64_t& x, int64_t& y);
  // The hint page shown: the family's own page of the folder where there is one, else "intro".
  std::string GetHintPageName() const;
  // The hint file shown (empty when none was found).
  const CDV_Path& GetHintFile() const { return m_hintFile; }
  int GetUnit() const { return m_nUnit; }

  CDV_VrimCutUI* m_pCutUI = nullptr;
  CDV_ControlEditBox m_editX;
  CDV_ControlEditBox m_editY;
  CDV_ControlDropList m_comboUnits;
  CDV_ControlTextViewBox m_controlHelp;
  CDV_VrimCutWorkspace* m_pWorkspace;
  CDV_VrimCutter* m_pCutter;
  CDV_VrimCutterSettings* m_pSettings;
  CDV_VrimDevice* m_pDevice;
  CDV_VrimDocument* m_pDocument;
  CDV_Path m_hintFolder;
  CDV_Path m_hintFile;
  int m_nUnit = kVrimCalibrateInch;
  bool m_bConnected = false;

protected:
  double UnitsPerInchX() const;
  double UnitsPerInchY() const;
};

// Rounds half away from zero to an integer.
int64_t RoundHalfAway(double value);

// Declares the wizard's and the editor's controller classes.
bool DeclareHpglCalibrateControllers();
