// The Vantor2's laser-offset calibration and its mat-origin calibration.
//
// Laser offset: pages 0 intro, 1 move the blade (then the cross is drawn), 2 move the laser; the
// head's move between the cross and the laser spot (the machine's own position counters) is
// added to lx and ly. A machine that does not open, a mat that is not loaded and a failed cross
// become the device-status messages; the mat question's answer loads the mat or takes it as
// loaded, and the calibration moves on.
//
// Mat origin: pages 0 intro, 1 laser calibration, 2 unload the mat, 3 load the mat, 4 move the
// laser onto the mat's origin mark; the position less the laser offset becomes box and boy (boy
// 0 when that is below 1).
#pragma once

#include <cstdint>

#include "brands/tamber/internal/CDV_VrimTamberVantorControllerDialogs.h"

class CDV_VrimDocument;

inline constexpr const char* kVrimTamberVantor2CalibrateWindowClass = "CDVNS_VrimTamberVantor2CalibrateWindowController";
inline constexpr const char* kVrimTamberVantor2MatOriginWindowClass =
    "CDVNS_VrimTamberVantor2CalibrateMatOriginWindowController";
inline constexpr int64_t kVrimTagLaserCalibration = DV_FourCC("bLzr");

class CDV_VrimTamberVantor2CalibrateDialog : public CDV_VrimTamberVantor2ControllerDialogBase
{
public:
  CDV_VrimTamberVantor2CalibrateDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDevice* device, CDV_VrimDocument* document);

  bool OnInitControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The pad's confirmation acts as Next on pages 1 and 2.
  void OnBladePosition(int64_t x, int64_t y, uint64_t flag) override;
  // 'No!!' opens the machine and loads the mat, 'ok  ' takes the mat as loaded; then the next
  // page.
  void OnMatAnswer(int64_t answer) override;

  virtual void SetPage(int page);
  virtual void OnNext();
  virtual void OnPrevious();
  // When the machine was begun in this run: begun, laser off and finished (0x100); then closed;
  // then the dialog ends with the code and the owner is told the code.
  virtual void EndCalibration(int64_t code);
  // Opens the machine unless it is open.
  virtual bool OpenDevice();
  // The position the machine keeps for its own moves.
  virtual bool ReadDeviceCounters(int64_t& x, int64_t& y);
  virtual void SwitchLaserOff(bool move);

  int GetPage() const { return m_nPage; }
  virtual int GetLastPage() const { return 2; }
  // The unload button comes back 2 s after the mat was moved out (the machine needs the time).
  void OnTimer(int64_t timerId) override;
  bool IsUnloadMatWaiting() const { return m_bUnloadMatWaiting; }
  static constexpr int64_t kUnloadMatTimer = 0x556E6D74;  // "Unmt"
  static constexpr uint64_t kUnloadMatWaitMs = 2000;

  CDV_ControlButton m_buttonNext;
  CDV_ControlButton m_buttonPrevious;
  CDV_ControlButton m_buttonLaser;
  CDV_ControlButton m_buttonLoadMat;
  CDV_ControlButton m_buttonUnloadMat;

protected:
  // The intro page's Next: the machine opened, the mat checked (the question asked when it is
  // not loaded); true when the next page may come.
  bool OpenAndCheckMat();
  // 'bMat' and 'bUnm': the machine opened when needed, the mat moved; a failure shows the
  // device status.
  void MoveMat(bool load);

  CDV_VrimDocument* m_pDocument = nullptr;
  int m_nPage = 0;
  int64_t m_nCrossX = 0;
  int64_t m_nCrossY = 0;
  bool m_bWaitingForMat = false;
  bool m_bUnloadMatWaiting = false;
};

class CDV_VrimTamberVantor2CalibrateMatOriginDialog : public CDV_VrimTamberVantor2CalibrateDialog
{
public:
  using CDV_VrimTamberVantor2CalibrateDialog::CDV_VrimTamberVantor2CalibrateDialog;

  bool OnInitControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  void OnBladePosition(int64_t x, int64_t y, uint64_t flag) override;
  void SetPage(int page) override;
  void OnNext() override;
  int GetLastPage() const override { return 4; }

  CDV_ControlButton m_buttonLaserCalibration;
};

// Declares the two windows.
bool DeclareTamberVantor2CalibrateWindows();
