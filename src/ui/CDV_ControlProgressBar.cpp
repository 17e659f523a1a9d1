/*
 * Translates between the toolkit's whole numbers and the peer's doubles. Each call looks the peer
 * up again through GetBarPeer, and the step methods read the value back before writing the new
 * one, so nothing is remembered between calls. Redraw is requested after the peer has been
 * updated, so that drawing sees the new state.
 */
#include "ui/CDV_ControlProgressBar.h"

#include <cmath>
#include <limits>

#include "ui/CDV_UiPeerRegistry.h"

namespace {

// A native double as a toolkit whole number: truncated toward zero, within the 64-bit range.
int64_t TruncateToInt64(double value)
{
  // NaN fails both comparisons below and would reach the cast, where converting it is undefined.
  if (std::isnan(value))
    return 0;
  // The bounds lie just inside the int64_t limits (about 9.223e18), so a value that passes both
  // tests fits the cast; 9.21e18 already becomes the maximum.
  if (value >= 9.2e18)
    return std::numeric_limits<int64_t>::max();
  if (value <= -9.2e18)
    return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::trunc(value));
}

struct Range
{
  double minimum = 0.0;
  double maximum = 0.0;
};

// The peer's range; (0, 0) without a peer.
Range RangeOf(CDVNS_ControlProgressBar_Impl* peer)
{
  Range range;
  if (peer != nullptr)
    peer->GetRange(range.minimum, range.maximum);
  return range;
}

}  // namespace

CDV_ControlProgressBar::CDV_ControlProgressBar() = default;

CDV_ControlProgressBar::~CDV_ControlProgressBar() = default;

bool CDV_ControlProgressBar::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  (void)parent;
  (void)id;
  (void)frame;
  (void)text;
  return false;
}

void CDV_ControlProgressBar::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassProgressBar, view);
}

CDVNS_ControlProgressBar_Impl* CDV_ControlProgressBar::GetBarPeer() const
{
  // The only peer this control ever holds is one made under the progress-bar class name.
  return static_cast<CDVNS_ControlProgressBar_Impl*>(m_pNative);
}

bool CDV_ControlProgressBar::SetIndeterminate(bool indeterminate)
{
  if (CDVNS_ControlProgressBar_Impl* peer = GetBarPeer())
    peer->SetIndeterminate(indeterminate);
  return true;
}

bool CDV_ControlProgressBar::SetPos(int64_t value, bool redraw)
{
  // A double holds whole numbers exactly only up to 2^53; larger positions are rounded.
  if (CDVNS_ControlProgressBar_Impl* peer = GetBarPeer())
    peer->SetValue(static_cast<double>(value));
  if (redraw)
    Redraw();
  return true;
}

bool CDV_ControlProgressBar::SetRange(int64_t minimum, int64_t maximum, bool redraw)
{
  if (CDVNS_ControlProgressBar_Impl* peer = GetBarPeer())
    peer->SetRange(static_cast<double>(minimum), static_cast<double>(maximum));
  if (redraw)
    Redraw();
  return true;
}

int64_t CDV_ControlProgressBar::GetPos()
{
  CDVNS_ControlProgressBar_Impl* peer = GetBarPeer();
  return peer != nullptr ? peer->GetValue() : 0;
}

void CDV_ControlProgressBar::StepIt()
{
  // GetValue has already dropped any fraction, so a native 2.7 steps to 3, not 3.7.
  if (CDVNS_ControlProgressBar_Impl* peer = GetBarPeer())
    peer->SetValue(static_cast<double>(peer->GetValue()) + 1.0);
  Redraw();
}

void CDV_ControlProgressBar::StepBack()
{
  if (CDVNS_ControlProgressBar_Impl* peer = GetBarPeer())
    peer->SetValue(static_cast<double>(peer->GetValue()) - 1.0);
  Redraw();
}

void CDV_ControlProgressBar::SetToMaximum()
{
  // Uses the peer's double maximum directly, so 99.5 is set as 99.5, whereas GetMaximum would
  // answer 99.
  if (CDVNS_ControlProgressBar_Impl* peer = GetBarPeer()) {
    double minimum = 0.0;
    double maximum = 0.0;
    peer->GetRange(minimum, maximum);
    peer->SetValue(maximum);
  }
  Redraw();
}

int64_t CDV_ControlProgressBar::GetMaximum()
{
  return TruncateToInt64(RangeOf(GetBarPeer()).maximum);
}

int64_t CDV_ControlProgressBar::GetMinimum()
{
  return TruncateToInt64(RangeOf(GetBarPeer()).minimum);
}
