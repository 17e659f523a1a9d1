// The group box's peer over QGroupBox.
#include <QtWidgets/QGroupBox>

#include "ui/CDV_ControlGroupBox.h"
#include "ui/native/CDVNS_Native.h"

CDVNS_ControlGroupBox_Impl::CDVNS_ControlGroupBox_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlGroupBox_Impl::~CDVNS_ControlGroupBox_Impl() = default;

bool CDVNS_ControlGroupBox_Impl::AttachView(CDV_NativeView view)
{
  // A view that is not a QGroupBox can be bound here too, as its kind is not checked; SetTitle
  // then finds no box and does nothing.
  return BindView(view);
}

void CDVNS_ControlGroupBox_Impl::SetTitle(const char* text)
{
  if (auto* box = qobject_cast<QGroupBox*>(AsWidget(GetView())))
    box->setTitle(QString::fromUtf8(text != nullptr ? text : ""));
}
