// The edit box (a one-line text field) and the little arrows that step its value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/CDV_String.h"
#include "ui/CDV_Control.h"

class CDV_ControlEditBox;

// The little arrows (a stepper) beside an edit box: each click steps the edit box once.
class CDV_ControlLittleArrows : public CDV_Control
{
public:
  explicit CDV_ControlLittleArrows(CDV_ControlEditBox* editBox = nullptr);
  ~CDV_ControlLittleArrows() override;

  // Wraps the stepper view in a plain control peer.
  void WrapNative(CDV_NativeView view) override;

  CDV_ControlEditBox* GetEditBox() const { return m_pEditBox; }
  void SetEditBox(CDV_ControlEditBox* editBox) { m_pEditBox = editBox; }

private:
  CDV_ControlEditBox* m_pEditBox;  // not owned
};

class CDV_ControlEditBox : public CDV_Control
{
public:
  // The most text GetText and GetTextString copy, in bytes.
  static constexpr size_t kMaxTextBytes = 512;

  CDV_ControlEditBox();
  ~CDV_ControlEditBox() override;

  // Creates an editable text field in code inside the parent dialog's view.
  bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text) override;
  // Wraps a text field in an edit-box peer; the display option is applied to it.
  void WrapNative(CDV_NativeView view) override;
  // Also turns the little arrows on or off.
  void Enable(bool enable) override;
  // Also shows or hides the little arrows.
  void Show(bool show) override;

  // Shows an integer ("%d").
  virtual bool SetInt(int64_t value, bool notify);
  // Shows a number with a field width and a number of decimals ("%*.*f", C locale).
  virtual bool SetDouble(int width, int precision, bool notify, double value);
  // The text as a number; 0 when it is empty or does not begin with a number.
  virtual int64_t GetIntValue();
  virtual double GetDoubleValue();
  // Copies at most kMaxTextBytes bytes of the text (never splitting a UTF-8 sequence) into
  // `text`; answers the length in bytes (0 when empty).
  virtual size_t GetTextString(CDV_String& text);
  // Parses the text; false (and `value` untouched) when it is empty or does not begin with a
  // number.
  virtual bool GetInt(int64_t& value);
  virtual bool GetDouble(double& value);
  // The numeric limits and, when not 0, the step of the arrows. The field then takes a number
  // within them and nothing else (see RefuseTyped).
  virtual void SetRange(double minimum, double maximum, double step);
  // The input kind (see CDVNS_ControlEditBox_Impl::SetDisplayOption); kinds 5 and 6 step the
  // decimal value, the others the whole-number value.
  virtual void SetDisplayOption(int64_t kind);
  // Creates the little arrows beside the field with the limits and the step; false without a
  // field.
  virtual bool AttachSpinArrows(double minimum, double maximum, double step);
  // One step of the arrows: +1 adds the step, -1 subtracts it; the value stays within the
  // limits and is shown.
  virtual void Step(int64_t direction);

  // Sets the field's text; without a field the text is kept and answered by the getters. True.
  bool SetText(const char* text, bool notify);
  bool SetTextString(const CDV_String& text, bool notify);
  // Copies at most `length` - 1 bytes of the text and a terminator into `buffer`; answers the
  // length copied.
  size_t GetText(char* buffer, size_t length);

  // ---- A field of a range
  // A field whose range was set (SetRange, AttachSpinArrows) takes what is typed into it: where
  // its editing ends (and before Return presses the window's OK) the window layer asks
  // RefuseTyped, and a text it refuses is said with the field's name and range, the field shows
  // its text from before again and the window is not told. Display options 3 and 4 take whole
  // numbers. A field without a range keeps its option's characters.
  bool HasRange() const { return m_bHasRange; }
  // The field's name in those messages ("Width"); empty: the window layer takes the field's label.
  void SetNumberName(const std::string& name) { m_strNumberName = name; }
  const std::string& GetNumberName() const { return m_strNumberName; }
  // The message refusing `typed` (white space at its ends left out) in a field named `name`
  // (may be empty): no number, not a number ("nan" is none), not a whole number, or outside the
  // range ("inf", "1e400" among them), quoting what was typed and giving the range in the
  // field's unit ("Width: -1e300 is out of range. Enter a number from 0.1 to 99999 in."). Empty
  // when the field takes it; `value` then gets the number in the field's unit.
  std::string RefuseTyped(const std::string& typed, const std::string& name, double* value = nullptr) const;
  // The same refusal for a number field that is not an edit box: the range [low, high], the unit
  // after its upper end ("" for none), whole numbers only or not; read as ParseTyped reads.
  static std::string RefuseNumber(const std::string& typed, const std::string& name, double low, double high,
                                  const std::string& unit, bool whole, double* value = nullptr);
  // `typed` (without white space at its ends) read whole as a number in the field's unit (a comma
  // taken as the decimal point); false for any other text.
  virtual bool ParseTyped(const std::string& typed, double& value) const;
  // The unit written after the range's upper end in the messages ("in"); none here.
  virtual std::string GetRangeUnit() const { return {}; }

  int64_t GetDisplayOption() const { return m_nDisplayOption; }
  double GetMinimum() const { return m_dMinimum; }
  double GetMaximum() const { return m_dMaximum; }
  double GetStep() const { return m_dStep; }
  CDV_ControlLittleArrows* GetLittleArrows() const { return m_pArrows; }

private:
  // The current text (the field's, or the kept one).
  std::string CurrentText();
  // Gives the field's peer the characters it takes: every one for a field of a range, else its
  // display option's.
  void ApplyInputFilter();

  CDV_String m_Text;                  // the text kept while there is no field
  int64_t m_nDisplayOption;
  double m_dMinimum;
  double m_dMaximum;
  double m_dStep;
  CDV_ControlLittleArrows* m_pArrows;  // owned; null until AttachSpinArrows
  bool m_bHasRange = false;
  std::string m_strNumberName;
};
