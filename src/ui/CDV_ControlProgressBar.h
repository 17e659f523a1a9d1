// The progress bar control and the interface of its native peer.
//
// `CDV_ControlProgressBar` drives a progress indicator of a dialog's layout. It keeps no value of
// its own: the value, the range and the indeterminate state live in the native indicator and are
// reached through the control's peer. Values and ranges are whole numbers on the toolkit side and
// doubles on the native side. Without a peer every setter leaves the bar alone (a requested redraw
// is still asked for) and the getters answer 0.
#pragma once

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"

// Peer class name of the progress bar (registered by the window layer).
inline constexpr const char* kDV_PeerClassProgressBar = "CDVNS_ControlProgressBar_Impl";

// The native peer of a progress bar (implemented by the window layer). It keeps the indicator's
// value and range as doubles, so that switching the bar to indeterminate and back keeps them.
// Every operation does nothing, or answers 0, without an indicator.
class CDVNS_ControlProgressBar_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlProgressBar_Impl(CDV_Control* control);
  ~CDVNS_ControlProgressBar_Impl() override;

  // Keeps a progress indicator of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;

  // The value truncated toward zero to a whole number.
  virtual int64_t GetValue();
  virtual void SetValue(double value);
  // Sets the minimum, then the maximum.
  virtual void SetRange(double minimum, double maximum);
  // The minimum and maximum; both 0 without an indicator.
  virtual void GetRange(double& minimum, double& maximum);
  virtual void SetIndeterminate(bool indeterminate);

protected:
  // Shows the kept state in the indicator.
  void Apply();

  double m_dValue;
  double m_dMinimum;
  double m_dMaximum;
  bool m_bIndeterminate;
};

class CDV_ControlProgressBar : public CDV_Control
{
public:
  CDV_ControlProgressBar();
  ~CDV_ControlProgressBar() override;

  // A bar is never created in code: false.
  bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text) override;
  // For a view: makes a progress-bar peer that takes it; for null (or a view that is not an
  // indicator): the control keeps no peer.
  void WrapNative(CDV_NativeView view) override;

  // The indicator's indeterminate state; true.
  bool SetIndeterminate(bool indeterminate);
  // The value; then Redraw when asked. True.
  bool SetPos(int64_t value, bool redraw);
  // The minimum and the maximum; then Redraw when asked. True.
  bool SetRange(int64_t minimum, int64_t maximum, bool redraw);
  // The current value; 0 without a peer.
  int64_t GetPos();
  // Value + 1, then Redraw.
  void StepIt();
  // Value - 1, then Redraw.
  void StepBack();
  // Value = the maximum, then Redraw.
  void SetToMaximum();
  // The current maximum and minimum (truncated toward zero); 0 without a peer.
  int64_t GetMaximum();
  int64_t GetMinimum();

protected:
  // The peer, or null.
  CDVNS_ControlProgressBar_Impl* GetBarPeer() const;
};
