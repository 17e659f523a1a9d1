// The status sink of a device's interactive steps: a please-wait overlay that shows the step's
// message and offers cancel. A device reports to it when one is set (`SetStatusSink` hands the
// device a `CDV_VrimStatusSink*`) and to its progress interface otherwise. The program fills it
// with a progress HUD; tests record the reports.
#pragma once

#include <cstdint>

class CDV_ProgressHUD;

class CDV_VrimStatusSink
{
public:
  virtual ~CDV_VrimStatusSink();
  // Creates the overlay's lock on first use.
  virtual void Prepare() = 0;
  // Shows the localised text of a string id.
  virtual void SetMessage(int64_t stringId) = 0;
  // Shows or hides the cancel button and clears the cancelled flag.
  virtual void SetCancelOption(bool canCancel) = 0;
  // Set once the user pressed cancel.
  virtual bool IsCancelled() = 0;
  // A byte the overlay keeps for its display.
  virtual void SetDisplayOption(uint8_t option) = 0;
};

// The sink over a progress HUD (not owned).
class CDV_VrimProgressHudSink : public CDV_VrimStatusSink
{
public:
  explicit CDV_VrimProgressHudSink(CDV_ProgressHUD* hud) : m_pHud(hud) {}

  void Prepare() override;
  void SetMessage(int64_t stringId) override;
  void SetCancelOption(bool canCancel) override;
  bool IsCancelled() override;
  void SetDisplayOption(uint8_t option) override { m_nDisplayOption = option; }
  uint8_t GetDisplayOption() const { return m_nDisplayOption; }

private:
  CDV_ProgressHUD* m_pHud;
  uint8_t m_nDisplayOption = 0;
};
