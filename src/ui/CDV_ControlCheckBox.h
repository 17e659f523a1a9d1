// The check box: a button whose state is off (0), on (1) or mixed (2). Its state lives in the
// native button.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlStaticText.h"

class CDV_ControlCheckBox : public CDV_ControlButton
{
public:
  CDV_ControlCheckBox();
  ~CDV_ControlCheckBox() override;

  // Ticks the box or clears it, then redraws it when asked; false without a peer. Setting the
  // state never sends the box's action.
  bool SetCheck(bool checked, bool redraw = true);
  // The state: 0 off, 1 on, 2 mixed; 0 without a peer.
  int64_t GetCheck();
  // Sets the state (0 off, 1 on, 2 mixed; any other value counts as on); false without a peer.
  bool SetCheckState(int64_t state, bool redraw = true);
};
