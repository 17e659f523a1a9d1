// The image control's and the picture control's peers over QLabel: the image is shown at its
// natural size.
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlPicture.h"
#include "ui/native/CDVNS_DrawContextQt.h"
#include "ui/native/CDVNS_Native.h"

namespace {

void ShowImageInLabel(CDV_NativeView view, const CDV_CGImageRef& image)
{
  auto* label = qobject_cast<QLabel*>(AsWidget(view));
  if (label == nullptr)
    return;
  const QImage pixels = CDVNS_ImageOf(image);
  if (pixels.isNull())
    label->clear();
  else
    label->setPixmap(QPixmap::fromImage(pixels));  // a copy: the image may go
}

}  // namespace

CDV_ControlImage_Impl::CDV_ControlImage_Impl() : CDVNS_Control_Impl(nullptr) {}

CDV_ControlImage_Impl::~CDV_ControlImage_Impl() = default;

bool CDV_ControlImage_Impl::AttachView(CDV_NativeView view)
{
  if (qobject_cast<QLabel*>(AsWidget(view)) == nullptr)
    return false;
  return BindView(view);
}

void CDV_ControlImage_Impl::SetCGImage(const CDV_CGImageRef& image)
{
  ShowImageInLabel(GetView(), image);
}

CDVNS_ControlPicture_Impl::CDVNS_ControlPicture_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlPicture_Impl::~CDVNS_ControlPicture_Impl() = default;

bool CDVNS_ControlPicture_Impl::AttachView(CDV_NativeView view)
{
  if (qobject_cast<QLabel*>(AsWidget(view)) == nullptr)
    return false;
  return BindView(view);
}

void CDVNS_ControlPicture_Impl::ShowImage(const CDV_CGImageRef& image)
{
  ShowImageInLabel(GetView(), image);
}
