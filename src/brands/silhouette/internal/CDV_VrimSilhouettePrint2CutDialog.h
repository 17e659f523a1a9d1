// The print-and-cut wizard of the Silhouette cutters, which read printed marks with their own
// sensor. One window: the user loads the printed sheet, may bring the sensor near the first mark
// with the jog pad, and presses Next; the machine reads the marks, and once they are read a second
// Next (or the pad's cut key) ends the window with OK, the material data taken, so that the job is
// cut in registration. The window also carries the cut's material controls.
//
// The read's mode: 1 when the head was jogged (the sensor starts where it stands), otherwise 2
// for the first read and 6 for every further one.
#pragma once

#include <cstdint>

#include "brands/silhouette/internal/CDV_VrimSilhouetteControllerDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"

class CDV_VrimCutJobList;
class CDV_VrimCutWorkspace;
class CDV_VrimDevice;
class CDV_VrimDocument;
class CDV_VrimRegMarksBase;

inline constexpr const char* kVrimSilhouettePrint2CutWindowClass = "CDVNS_VrimSilhouettePrint2CutWindowController";
inline constexpr int64_t kVrimTagDetectingMarks = DV_FourCC("sDet");
inline constexpr int64_t kVrimTagScan = DV_FourCC("bScn");
// Status texts: reading, read, not read; the message of a failed read.
inline constexpr int kVrimStringSilhouetteReading = 1298;
inline constexpr int kVrimStringSilhouetteMarksRead = 1206;
inline constexpr int kVrimStringSilhouetteMarksNotRead = 1205;
inline constexpr int kVrimStringSilhouetteReadFailed = 3082;

class CDV_VrimSilhouettePrint2CutDialog : public CDV_VrimSilhouetteControllerDialogBase,
                                          public CDV_VrimCutSettingsMaterialControls4
{
public:
  CDV_VrimSilhouettePrint2CutDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                                    CDV_VrimDevice* device, CUT_PRINT_STATE* familyRecord);
  ~CDV_VrimSilhouettePrint2CutDialog() override;

  // The base's pad, then OnInitControls.
  bool OnInitDialog() override;
  void DataToControls() override;
  // The material values back, then the run's jobs built again without job options; false
  // (message 10000/3093) when nothing can be cut. True without a job list.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // The pad's report: once the marks are read, the material data taken and the end with OK;
  // before, a read.
  void OnPadReport(int64_t* x, int64_t* y, uint64_t flags) override;
  virtual void OnBladePosition(int64_t x, int64_t y, uint64_t flags);
  // Opening: material controls, status line, buttons ('bScn' hidden), the mark set shown, the
  // hint page, the pad's cut key, then the device opened (the cutter-not-found window when it
  // does not open). Answers the opening.
  virtual bool OnInitControls();

  // ---- own operations
  virtual void OnCalibrateLaser();
  virtual bool OnScan();
  // Closes the device and ends with the code.
  virtual void EndWithCode(int64_t code);
  // 'bNxt', 'bPrn', "not!", 'bScn' and the pad.
  void EnableControls(bool enable) override;
  // Reads the marks (see above); true.
  virtual bool ScanMarks();
  virtual void OnNext();
  virtual void OnPrint();
  // The read mode the next read uses.
  int64_t GetScanMode() const;
  // Runs the cutter-not-found window of the brand.
  virtual void ShowCutterNotFound();

  bool AreMarksFound() const { return m_bMarksFound; }
  int64_t GetScanCount() const { return m_nScanCount; }
  const CDV_Path& GetHintFile() const { return m_HintFile; }

  CDV_VrimCutUI* m_pCutUI = nullptr;
  CDV_VrimRegMarksBase* m_pMarks = nullptr;
  CDV_ControlStaticText m_staticDetectingMarks;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonPrint;
  CDV_ControlButton m_buttonNext;
  CDV_ControlButton m_buttonScan;
  CDV_ControlTextViewBox m_controlHelp;
  int64_t m_nScanCount = 0;
  CUT_PRINT_STATE* m_pFamilyRecord = nullptr;
  CDV_VrimCutJobList* m_pJobList = nullptr;
  bool m_bMarksFound = false;

protected:
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_Path m_HintFolder;
  CDV_Path m_HintFile;
};

// The class the cut runner makes.
class CDV_VrimSilhouettePrint2CutSpDialog : public CDV_VrimSilhouettePrint2CutDialog
{
public:
  using CDV_VrimSilhouettePrint2CutDialog::CDV_VrimSilhouettePrint2CutDialog;
};
