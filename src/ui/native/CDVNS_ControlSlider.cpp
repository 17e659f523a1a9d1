// The slider's peer over QAbstractSlider (a QSlider of the layout).
//
// A slider sends its action when its value changes (the action table listens to valueChanged),
// so every value or range set from code is made with the slider's signals blocked: only the
// user's moves reach the dialog.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractSlider>

#include <climits>
#include <cmath>

#include "ui/CDV_ControlSlider.h"
#include "ui/native/CDVNS_Native.h"

namespace {

QAbstractSlider* SliderOfPeer(const CDVNS_Control_Impl* peer)
{
  return qobject_cast<QAbstractSlider*>(AsWidget(peer->GetView()));
}

}  // namespace

CDVNS_ControlSlider_Impl::CDVNS_ControlSlider_Impl(CDV_Control* control) : CDVNS_ControlProgressBar_Impl(control) {}

CDVNS_ControlSlider_Impl::~CDVNS_ControlSlider_Impl() = default;

bool CDVNS_ControlSlider_Impl::AttachView(CDV_NativeView view)
{
  if (qobject_cast<QAbstractSlider*>(AsWidget(view)) == nullptr)
    return false;
  return BindView(view);
}

int64_t CDVNS_ControlSlider_Impl::GetValue()
{
  QAbstractSlider* slider = SliderOfPeer(this);
  return slider != nullptr ? slider->value() : 0;
}

void CDVNS_ControlSlider_Impl::SetValue(double value)
{
  QAbstractSlider* slider = SliderOfPeer(this);
  if (slider == nullptr)
    return;
  const QSignalBlocker quiet(slider);
  slider->setValue(TruncToInt(value));
}

void CDVNS_ControlSlider_Impl::SetRange(double minimum, double maximum)
{
  QAbstractSlider* slider = SliderOfPeer(this);
  if (slider == nullptr)
    return;
  const QSignalBlocker quiet(slider);
  slider->setRange(TruncToInt(minimum), TruncToInt(maximum));
}

void CDVNS_ControlSlider_Impl::GetRange(double& minimum, double& maximum)
{
  QAbstractSlider* slider = SliderOfPeer(this);
  minimum = slider != nullptr ? slider->minimum() : 0.0;
  maximum = slider != nullptr ? slider->maximum() : 0.0;
}

void CDVNS_ControlSlider_Impl::SetIndeterminate(bool indeterminate)
{
  (void)indeterminate;
}

int64_t CDVNS_ControlSlider_Impl::GetIntValue()
{
  return GetValue();
}

void CDVNS_ControlSlider_Impl::SetIntValue(int64_t value)
{
  SetValue(static_cast<double>(value));
}

void CDVNS_ControlSlider_Impl::SetMinMax(double minimum, double maximum)
{
  SetRange(minimum, maximum);
}

void CDVNS_ControlSlider_Impl::GetMinMax(int64_t& minimum, int64_t& maximum)
{
  QAbstractSlider* slider = SliderOfPeer(this);
  minimum = slider != nullptr ? slider->minimum() : 0;
  maximum = slider != nullptr ? slider->maximum() : 0;
}
