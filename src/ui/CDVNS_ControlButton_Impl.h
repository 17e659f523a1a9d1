// The native peer of a push button, as the toolkit sees it (implemented by the window layer).
#pragma once

#include "ui/CDVNS_Control_Impl.h"

class CDVNS_ControlButton_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlButton_Impl(CDV_Control* control);
  ~CDVNS_ControlButton_Impl() override;

  // Keeps a button of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;

  // Shows the named image of the program's resources on the button (without an extension
  // ".png" is tried too); false when there is no button or no such image.
  virtual bool SetImageName(const char* name);
};
