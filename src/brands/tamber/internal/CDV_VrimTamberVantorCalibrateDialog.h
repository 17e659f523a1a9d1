// The laser-offset calibration of the first two Tamber Vantor generations: the blade draws a
// cross, the user brings the laser spot onto it, and the head's move between the two becomes
// the change of the laser offset (lx, ly).
//
// Pages: 0 intro, 1 move the blade (then the cross is drawn), 2 move the laser. The pad's
// confirmation acts as Next on pages 1 and 2.
#pragma once

#include <cstdint>

#include "brands/tamber/internal/CDV_VrimTamberVantorControllerDialogs.h"

class CDV_VrimDocument;

inline constexpr const char* kVrimTamberVantorCalibrateWindowClass = "CDVNS_VrimTamberVantorCalibrateWindowController";
inline constexpr int64_t kVrimTagEditValues = DV_FourCC("bEdt");

class CDV_VrimTamberVantorCalibrateDialog : public CDV_VrimTamberVantorControllerDialogBase
{
public:
  CDV_VrimTamberVantorCalibrateDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDevice* device, CDV_VrimDocument* document);

  bool OnInitControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  void OnBladePosition(int64_t x, int64_t y, uint64_t flag) override;

  virtual void SetPage(int page);
  virtual void OnNext();
  virtual void OnPrevious();
  // Whether the machine may be used on the intro page's Next (the Vantor1 opens it first).
  virtual bool PrepareDevice() { return true; }
  // The end of the calibration with the code (the Vantor1 finishes and closes the machine).
  virtual void EndCalibration(int64_t code);
  virtual void SwitchLaserOff(bool move);

  int GetPage() const { return m_nPage; }
  int64_t GetCrossX() const { return m_nCrossX; }
  int64_t GetCrossY() const { return m_nCrossY; }

  CDV_ControlButton m_buttonNext;
  CDV_ControlButton m_buttonPrevious;
  CDV_ControlButton m_buttonLaser;

protected:
  // Laser off unless the settings cut from the job's centre.
  void LaserOffUnlessCentred();

  CDV_VrimDocument* m_pDocument = nullptr;
  int m_nPage = 0;
  int64_t m_nCrossX = 0;
  int64_t m_nCrossY = 0;
};

// The Vantor1: the machine is opened on the intro page's Next, finished and closed at every end;
// 'bEdt' ends with the values editor wanted.
class CDV_VrimTamberVantor1CalibrateDialog : public CDV_VrimTamberVantorCalibrateDialog
{
public:
  using CDV_VrimTamberVantorCalibrateDialog::CDV_VrimTamberVantorCalibrateDialog;

  int64_t OnCommand(int64_t id, int64_t* result) override;
  bool PrepareDevice() override;
  void EndCalibration(int64_t code) override;
};

// Declares the calibration window.
bool DeclareTamberVantorCalibrateWindow();
