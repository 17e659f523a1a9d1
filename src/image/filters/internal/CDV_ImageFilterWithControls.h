// A pixel filter that shows one integer parameter in a host window: a label, an edit box and a
// slider, owned by the filter and destroyed with it.
//
// The slider (command 1001) and the edit box (command 1002) follow one pattern: a typed value
// is clamped to the filter's range (the box then shows the clamped value), goes through the
// parameter's setter, and the other control follows the stored value.
#pragma once

#include <cstdint>

#include "image/CDV_ImageFilter.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"

class CDV_ImageFilterWithControls : public CDV_ImageFilter
{
public:
  CDV_ImageFilterWithControls(int64_t minimum, int64_t maximum);
  ~CDV_ImageFilterWithControls() override;

  // Releases the native peers of the three controls; true.
  bool DetachControls() override;
  // 1001 and 1002 as described above, answering 1; any other id answers 0 and changes nothing.
  int64_t OnControlCommand(int64_t commandId) override;

  int64_t GetControlMinimum() const { return m_nMinimum; }
  int64_t GetControlMaximum() const { return m_nMaximum; }

  CDV_ControlStaticText m_Label;
  CDV_ControlEditBox m_EditBox;
  CDV_ControlSlider m_Slider;

protected:
  // The edit box's handler: the typed value, clamped to the range (the box then shows the
  // clamped value), goes through the setter and the slider follows the stored value.
  void OnValueEdited();
  // The slider's handler: its position goes through the setter and the box shows the stored
  // value.
  void OnValueSlider();

  // The parameter the controls show, as an integer, and its setter (which fires the change
  // event when the value differs).
  virtual int64_t GetControlValue() const = 0;
  virtual void SetControlValue(int64_t value) = 0;

private:
  int64_t m_nMinimum;
  int64_t m_nMaximum;
};

// The filters whose one parameter is a radius (the blur and the two medians): the same two
// handlers serve them all.
class CDV_ImageFilterRadiusControls : public CDV_ImageFilterWithControls
{
public:
  using CDV_ImageFilterWithControls::CDV_ImageFilterWithControls;

  // 1001 runs OnRadiusSlider, 1002 OnRadiusEdited, both answering 1; other ids answer 0.
  int64_t OnControlCommand(int64_t commandId) override;
  void OnRadiusEdited() { OnValueEdited(); }
  void OnRadiusSlider() { OnValueSlider(); }
};
