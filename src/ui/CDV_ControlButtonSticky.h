// The sticky button: a toggle button that stays pressed until it is released again. Its state
// lives in the native button.
#pragma once

#include "ui/CDV_ControlStaticText.h"

class CDV_ControlButtonSticky : public CDV_ControlButton
{
public:
  CDV_ControlButtonSticky();
  ~CDV_ControlButtonSticky() override;

  // Presses or releases the button, then redraws it when asked; false without a peer.
  bool SetPressed(bool pressed, bool redraw);
  // Whether the button is pressed; false without a peer.
  bool IsPressed();
  // Presses a released button and releases a pressed one; false without a peer.
  bool Toggle();
};
