// The native peer of an edit box, as the toolkit sees it (implemented by the window layer).
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDVNS_Control_Impl.h"

class CDV_ControlLittleArrows;

class CDVNS_ControlEditBox_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlEditBox_Impl(CDV_Control* control);
  ~CDVNS_ControlEditBox_Impl() override;

  // Keeps a text field of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;
  // Creates an editable text field in code inside the parent dialog's view.
  bool CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id, const DV_RECT& frame,
                     const char* text) override;
  // The field's text; the flag is not used.
  bool SetText(const char* text, bool flag) override;
  bool GetText(std::string& text) override;

  // The characters typing accepts: 2 letters; 3 digits and "-"; 4 digits; 5 digits, "-" and
  // "."; 6 digits and "."; 7 letters, digits and "_"; any other kind everything.
  virtual void SetDisplayOption(int64_t kind);
  // Creates the little arrows beside the field (a stepper that steps the edit box of `arrows`)
  // and answers their view; null without a field.
  virtual CDV_NativeView CreateStepper(CDV_ControlLittleArrows* arrows);
};
