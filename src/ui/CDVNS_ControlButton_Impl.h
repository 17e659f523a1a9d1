// The native peer of a push button, as the toolkit sees it (implemented by the window layer).
#pragma once

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"

// Peer class name of the bar button (registered by the window layer).
inline constexpr const char* kDV_PeerClassBarButton = "CDVNS_ControlBarButton_Impl";

// A button's state: off, on, or mixed (neither, as a check box over a mixed selection shows).
inline constexpr int64_t kDV_ButtonStateOff = 0;
inline constexpr int64_t kDV_ButtonStateOn = 1;
inline constexpr int64_t kDV_ButtonStateMixed = 2;

class CDVNS_ControlButton_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlButton_Impl(CDV_Control* control);
  ~CDVNS_ControlButton_Impl() override;

  // Keeps a button of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;
  // Creates a push button with the frame, tag = id and the UTF-8 title inside the parent
  // dialog's view; a click reaches the dialog as a command with the button's id. Answers whether
  // the button was made.
  bool CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id, const DV_RECT& frame,
                     const char* text) override;

  // The button's title; false without a button.
  virtual bool SetTitle(const char* text);
  // Shows the named image of the program's resources on the button (without an extension
  // ".png" is tried too); false when there is no button or no such image.
  virtual bool SetImageName(const char* name);
  // The button becomes on when it was not on (off or mixed), off otherwise.
  virtual void ToggleState();
  // Sets the button on or off.
  virtual void SetState(bool on);
  // Whether the button is on (false when mixed or without a button).
  virtual bool GetState();
  // The state as kDV_ButtonState...: off, on or mixed (off without a button).
  virtual void SetStateValue(int64_t state);
  virtual int64_t GetStateValue();
};

// The peer of a bar button: a button that shows no title.
class CDVNS_ControlBarButton_Impl : public CDVNS_ControlButton_Impl
{
public:
  explicit CDVNS_ControlBarButton_Impl(CDV_Control* control);
  ~CDVNS_ControlBarButton_Impl() override;

  // Nothing; true.
  bool SetTitle(const char* text) override;
};
