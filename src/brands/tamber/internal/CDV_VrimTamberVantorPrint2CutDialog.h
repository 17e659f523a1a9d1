// The manual print-and-cut wizards of the first two Tamber Vantor generations: the user brings
// the laser spot onto each printed mark with the jog pad; the wizard records the marks, hands
// them to the mark set, which computes the cut correction, sends the head back to the top-left
// mark and ends with OK.
//
// Pages: 0 intro, 1 TL, 2 TR, 3 BL, 4 BR. The mark type decides the order: 0 ("2") TL and BR,
// 1 ("3t") TL, TR, BR, 2 ("3b") TL, BL, BR; the missing corner of a three-mark layout is the
// fourth corner of the parallelogram.
#pragma once

#include <cstdint>
#include <string>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "ui/CDV_ControlDropList.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorControllerDialogs.h"

class CDV_VrimCutJobList;
class CDV_VrimDocument;
class CDV_VrimRegMarksBase;

inline constexpr const char* kVrimTamberVantorPrint2CutWindowClass = "CDVNS_VrimTamberVantorPrint2CutWindowController";
inline constexpr int64_t kVrimTagMarkLabel3 = DV_FourCC("sRm3");
inline constexpr int64_t kVrimTagConfirmWithOffset = DV_FourCC("bPrc");
inline constexpr int64_t kVrimTagDrawOrCut = DV_FourCC("mDrw");

// The wizard over one of the controller bases: the first generation's (also the Vantor1's) or
// the Vantor2's, which opens the machine itself, asks the mat question, reads the laser offset
// from the settings and finishes the machine when the run does not go on to the cut.
template <class Base>
class TDV_VrimTamberVantorPrint2CutWizard : public Base, public CDV_VrimCutSettingsMaterialControls4
{
public:
  TDV_VrimTamberVantorPrint2CutWizard(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document,
                                      CDV_VrimCutJobList* jobs, CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks);
  ~TDV_VrimTamberVantorPrint2CutWizard() override;

  void DataToControls() override;
  // The material values back; with a job list the jobs built again (message 10000/3093 and
  // false when nothing can be cut).
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  // A confirmed position on a mark page (the flag is not looked at).
  void OnBladePosition(int64_t x, int64_t y, uint64_t flag) override;
  bool OnInitControls() override;
  // Return acts as Next.
  bool OnOK() override;

  virtual void SetPage(int page);
  virtual void OnNext();
  virtual void OnPrevious();
  virtual void SetMarkTopLeft(double x, double y);
  virtual void SetMarkTopRight(double x, double y);
  virtual void SetMarkBottomLeft(double x, double y);
  virtual void SetMarkBottomRight(double x, double y);
  // Opens the device unless it is open; a failure goes to the owner's report when asked.
  virtual bool OpenDevice(bool report);
  virtual void EndWizard(int64_t code);
  // The laser spot to (x, y) with "!SBP%d,%d;".
  virtual void MoveLaserTo(double x, double y);
  virtual void SwitchLaserOff(bool move);
  // Sends a command of the machine's own.
  virtual void SendMachineCommand(const std::string& text);

  // 0 the first generation, 1 the Vantor1, 2 the Vantor2.
  virtual int GetGeneration() const;
  // Fills the draw-or-cut list (texts of the generation); the multi-cut list is the material
  // group's.
  void FillOptionLists();
  // The first cutting tool's draw-or-cut choice in the list (later generations); the list is not
  // read back.
  void ShowFirstTool();

  int GetPage() const { return m_nPage; }
  int32_t GetMarkType() const;
  bool IsLaserOffsetMode() const { return m_bLaserOffsetMode; }
  // Whether Begin was sent to the machine in this run.
  bool IsBegun() const { return m_bBegun; }

  CDV_VrimCutUI* m_pCutUI = nullptr;
  CDV_VrimRegMarksBase* m_pRegMarks = nullptr;
  CDV_ControlStaticText m_staticRegMark1;
  CDV_ControlStaticText m_staticRegMark2;
  CDV_ControlStaticText m_staticRegMark3;
  CDV_ControlStaticText m_staticRegMarkLabel3;
  CDV_ControlStaticText* m_pLastMarkText = nullptr;
  CDV_ControlButton m_buttonNext;
  CDV_ControlButton m_buttonPrevious;
  CDV_ControlButton m_buttonConfirmWithOffset;
  CDV_ControlButton m_buttonCalibrate;
  CDV_ControlButton m_buttonLaser;
  CDV_ControlDropList m_listDrawOrCut;
  CDV_VrimPrint2CutMarks* m_pMarks = nullptr;
  CDV_VrimCutJobList* m_pJobList = nullptr;
  CDV_VrimDocument* m_pDocument = nullptr;

protected:
  // Stores a confirmed head position as a mark (laser offset taken off, mapped for a turned
  // mat) and shows it in the text.
  void StoreMark(int mark, double x, double y, CDV_ControlStaticText* text);
  // Where a mark is looked for: the expected one moved by how far TL was found from where it
  // was expected (machine frame).
  TDV_Print2CutPoint PredictMark(int mark) const;
  bool IsHorizontal() const;
  double MatHeightInDeviceUnits() const;
  bool IsDeviceOpen() const;

  void ShowPageHint(int page);
  // The laser offset taken off a confirmed position.
  void GetLaserOffset(double& x, double& y) const;
  // The intro page's mat check; true when the first mark may come.
  bool CheckIntroMat();

  int m_nPage = 0;
  bool m_bLaserOffsetMode = false;
  bool m_bBegun = false;
  bool m_bWaitingForMat = false;
};

class CDV_VrimTamberVantorPrint2CutDialog : public TDV_VrimTamberVantorPrint2CutWizard<CDV_VrimTamberVantorControllerDialogBase>
{
public:
  using TDV_VrimTamberVantorPrint2CutWizard::TDV_VrimTamberVantorPrint2CutWizard;
};

// The Vantor1's wizard: the same pages over the Vantor1 base.
class CDV_VrimTamberVantor1Print2CutDialog : public CDV_VrimTamberVantorPrint2CutDialog
{
public:
  using CDV_VrimTamberVantorPrint2CutDialog::CDV_VrimTamberVantorPrint2CutDialog;
  int GetGeneration() const override { return 1; }
};

class CDV_VrimTamberVantor2Print2CutDialog
    : public TDV_VrimTamberVantorPrint2CutWizard<CDV_VrimTamberVantor2ControllerDialogBase>
{
public:
  using TDV_VrimTamberVantorPrint2CutWizard::TDV_VrimTamberVantorPrint2CutWizard;
  // 'No!!' opens the machine and loads the mat, 'ok  ' takes it as loaded; then the first mark.
  void OnMatAnswer(int64_t answer) override;
};

// Declares the wizard's window.
bool DeclareTamberVantorPrint2CutWindow();
