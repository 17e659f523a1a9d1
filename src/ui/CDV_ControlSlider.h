// The slider control and the interface of its native peer.
//
// A slider is set as a progress bar is: its range and position go through the bar's SetRange and
// SetPos, and GetPos reads its value. The value lives in the native slider, which keeps it within
// its range. Setting the value or the range from code never sends the slider's action; only the
// user's moves do.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlProgressBar.h"

class CDV_String;

// Peer class name of the slider (registered by the window layer).
inline constexpr const char* kDV_PeerClassSlider = "CDVNS_ControlSlider_Impl";

// The native peer of a slider (implemented by the window layer). The bar's value operations act
// on the slider; values are whole numbers. Every operation does nothing, or answers 0, without a
// slider.
class CDVNS_ControlSlider_Impl : public CDVNS_ControlProgressBar_Impl
{
public:
  explicit CDVNS_ControlSlider_Impl(CDV_Control* control);
  ~CDVNS_ControlSlider_Impl() override;

  // Keeps a slider of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;

  // The bar's operations over the slider.
  int64_t GetValue() override;
  void SetValue(double value) override;
  void SetRange(double minimum, double maximum) override;
  void GetRange(double& minimum, double& maximum) override;
  // A slider is never indeterminate: nothing.
  void SetIndeterminate(bool indeterminate) override;

  // The slider's own operations, in this order.
  virtual int64_t GetIntValue();
  virtual void SetIntValue(int64_t value);
  virtual void SetMinMax(double minimum, double maximum);
  virtual void GetMinMax(int64_t& minimum, int64_t& maximum);
};

class CDV_ControlSlider : public CDV_ControlProgressBar
{
public:
  CDV_ControlSlider();
  ~CDV_ControlSlider() override;

  // Creates nothing: runs OnInit and answers whether the control has a peer (false).
  bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text) override;
  // For a slider view: a slider peer holding it; otherwise the control keeps no peer.
  void WrapNative(CDV_NativeView view) override;
  // Nothing: the slider draws itself.
  void Redraw() override;

  // Value = GetPos, then value + delta is set on the slider; answers the slider's new value
  // (the slider keeps it within its range).
  int64_t Step(int64_t delta);
  // The slider's range as whole numbers (0, 0 without a peer); true.
  bool GetRange(int64_t& minimum, int64_t& maximum);

  // The edit box that shows the value, or null; and a second control shown beside it, or null.
  void SetBuddy(CDV_ControlEditBox* buddy) { m_pBuddyEdit = buddy; }
  CDV_ControlEditBox* GetBuddy() const { return m_pBuddyEdit; }
  void SetSecondBuddy(CDV_Control* control) { m_pSecondBuddy = control; }
  // Sets the buddy edit box's text (with notification); nothing without a buddy.
  void SetBuddyText(const char* text);
  // Copies the buddy edit box's text; answers whether text was copied. Without a buddy edit box:
  // false when a second buddy is set, true otherwise.
  bool CopyBuddyText(CDV_String& text);
  // Binds the buddy edit box, or else the second buddy, to the view; nothing when neither is set.
  void AttachBuddyView(CDV_NativeView view);

  // The edit box that belongs to the slider, and its text.
  CDV_ControlEditBox& GetCompanionEdit() { return m_CompanionEdit; }
  bool SetCompanionText(const char* text);

protected:
  int64_t m_nValue1;  // 0; kept for the slider's users
  int64_t m_nValue2;  // 1
  int64_t m_nValue3;  // 0
  CDV_ControlEditBox m_CompanionEdit;
  CDV_ControlEditBox* m_pBuddyEdit;  // not owned
  CDV_Control* m_pSecondBuddy;       // not owned
};
