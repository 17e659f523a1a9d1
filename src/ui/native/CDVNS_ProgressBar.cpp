// The progress bar's peer over QProgressBar.
//
// A QProgressBar holds whole numbers and shows "busy" for the range 0..0, and it ignores a value
// outside its range. The peer therefore keeps the value, the range and the indeterminate state
// itself (as doubles, like the indicator the toolkit expects) and shows them: indeterminate as
// the range 0..0, otherwise the range with the value held within it.
#include <QtWidgets/QProgressBar>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "ui/CDV_ControlProgressBar.h"
#include "ui/native/CDVNS_Native.h"

namespace {

QProgressBar* BarOf(const CDVNS_Control_Impl* peer)
{
  return qobject_cast<QProgressBar*>(AsWidget(peer->GetView()));
}

}  // namespace

CDVNS_ControlProgressBar_Impl::CDVNS_ControlProgressBar_Impl(CDV_Control* control)
    : CDVNS_Control_Impl(control), m_dValue(0.0), m_dMinimum(0.0), m_dMaximum(100.0), m_bIndeterminate(false)
{
}

CDVNS_ControlProgressBar_Impl::~CDVNS_ControlProgressBar_Impl() = default;

bool CDVNS_ControlProgressBar_Impl::AttachView(CDV_NativeView view)
{
  QProgressBar* bar = qobject_cast<QProgressBar*>(AsWidget(view));
  if (bar == nullptr || !BindView(view))
    return false;
  // Take over what the layout gave the bar; a range of 0..0 is the indeterminate look.
  if (bar->minimum() == 0 && bar->maximum() == 0) {
    m_bIndeterminate = true;
    m_dMinimum = 0.0;
    m_dMaximum = 100.0;
    m_dValue = 0.0;
  } else {
    m_bIndeterminate = false;
    m_dMinimum = bar->minimum();
    m_dMaximum = bar->maximum();
    m_dValue = std::max(bar->value(), bar->minimum());
  }
  return true;
}

void CDVNS_ControlProgressBar_Impl::Apply()
{
  QProgressBar* bar = BarOf(this);
  if (bar == nullptr)
    return;
  if (m_bIndeterminate) {
    bar->setRange(0, 0);
    return;
  }
  const int minimum = TruncToInt(m_dMinimum);
  int maximum = TruncToInt(m_dMaximum);
  if (maximum <= minimum) {
    // An empty range: an empty bar (0..0 would be the moving look).
    bar->setRange(0, 1);
    bar->setValue(0);
    return;
  }
  bar->setRange(minimum, maximum);
  bar->setValue(std::clamp(TruncToInt(m_dValue), minimum, maximum));
}

int64_t CDVNS_ControlProgressBar_Impl::GetValue()
{
  if (BarOf(this) == nullptr || std::isnan(m_dValue))
    return 0;
  if (m_dValue >= 9.2e18)
    return INT64_MAX;
  if (m_dValue <= -9.2e18)
    return INT64_MIN;
  return static_cast<int64_t>(std::trunc(m_dValue));
}

void CDVNS_ControlProgressBar_Impl::SetValue(double value)
{
  if (BarOf(this) == nullptr)
    return;
  m_dValue = value;
  Apply();
}

void CDVNS_ControlProgressBar_Impl::SetRange(double minimum, double maximum)
{
  if (BarOf(this) == nullptr)
    return;
  m_dMinimum = minimum;
  m_dMaximum = maximum;
  Apply();
}

void CDVNS_ControlProgressBar_Impl::GetRange(double& minimum, double& maximum)
{
  if (BarOf(this) == nullptr) {
    minimum = 0.0;
    maximum = 0.0;
    return;
  }
  minimum = m_dMinimum;
  maximum = m_dMaximum;
}

void CDVNS_ControlProgressBar_Impl::SetIndeterminate(bool indeterminate)
{
  if (BarOf(this) == nullptr)
    return;
  m_bIndeterminate = indeterminate;
  Apply();
}
