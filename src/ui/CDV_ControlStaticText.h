// Static text (a label) and the push button.
#pragma once

#include <cstdint>

#include "ui/CDV_Control.h"

class CDV_String;

// A label bound to a text view of the layout (or created in code).
class CDV_ControlStaticText : public CDV_Control
{
public:
  CDV_ControlStaticText();
  ~CDV_ControlStaticText() override;

  // Creates a label in code (not editable, no border or background, wrapping at word breaks,
  // the id as its tag) and adds it to the parent dialog's view; false when it could not be made.
  bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text) override;
  // Wraps the view in a static-text peer (for null: the control keeps no peer).
  void WrapNative(CDV_NativeView view) override;

  // Sets the text through the native peer; false (and nothing changes) without a peer. Also
  // works on a button (its title).
  bool SetNativeText(const char* text, bool redraw);
  // The label's text (from UTF-8 text, a string, a string id, a number); true.
  bool SetTextString(const CDV_String& text, bool redraw = true);
  bool SetTextId(int stringId, bool redraw = true);
  // An integer in decimal ("%d").
  bool SetNumber(int64_t value);
  // A number with a field width and a number of decimals ("%*.*f", in the C locale): width 0
  // and precision 3 give "%.3f"; width and precision 0 give "%f" (six decimals).
  bool SetDouble(int width, int precision, double value);
  // printf-style text of any length, numbers in the C locale; false (and nothing changes)
  // without a peer or when the format cannot be applied. The format must be a literal of the
  // program.
  bool SetFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The empty text.
  bool ClearText();
};

// A push button (kind 0) or another kind of button of the layout.
class CDV_ControlButton : public CDV_Control
{
public:
  explicit CDV_ControlButton(int64_t kind = 0);
  ~CDV_ControlButton() override;

  // Wraps the view in a button peer (for null: the control keeps no peer).
  void WrapNative(CDV_NativeView view) override;

  // The button's image from a named image resource of the program; true (nothing changes
  // without a peer or when the image is missing).
  virtual bool SetImageName(const char* name, bool redraw = true);
  // An image by numeric resource id: changes nothing; true.
  virtual bool SetImageId(int64_t imageId, uint32_t code);

  int64_t GetKind() const { return m_nKind; }

protected:
  int64_t m_nKind;  // 0: plain push button
};
