// The image control's and the picture control's peers over QLabel: the image is shown at its
// natural size. An image view also passes clicks of the main mouse button to its control: the
// press and the release over the view make a click, as on a button; the click reaches the control
// through the view's binding, so a control that unhooked its view (or is gone) is never called.
#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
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

// The image control bound to a view, when it takes clicks.
CDV_ControlImage* ClickableImageOfView(QWidget* view)
{
  auto* image = dynamic_cast<CDV_ControlImage*>(ControlOfView(view));
  return image != nullptr && image->HasClickHandler() ? image : nullptr;
}

// Turns a press and a release of the main button over an image view into a click of its control.
// The events of a control without a click handler pass on unchanged.
class ImageClickFilter : public QObject
{
public:
  explicit ImageClickFilter(QLabel* label) : QObject(label) { label->installEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
      return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* view = qobject_cast<QWidget*>(watched);
    if (mouse->button() != Qt::LeftButton || view == nullptr || ClickableImageOfView(view) == nullptr) {
      if (type == QEvent::MouseButtonPress)
        m_bPressed = false;
      return false;
    }
    if (type == QEvent::MouseButtonPress) {
      m_bPressed = true;
      return true;
    }
    const bool click = m_bPressed && view->rect().contains(mouse->position().toPoint());
    m_bPressed = false;
    if (click)
      ClickableImageOfView(view)->OnClick();  // may end the window: nothing is touched afterwards
    return true;
  }

private:
  bool m_bPressed = false;
};

constexpr const char* kImageClickFilterName = "dvImageClickFilter";

}  // namespace

CDV_ControlImage_Impl::CDV_ControlImage_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDV_ControlImage_Impl::~CDV_ControlImage_Impl() = default;

bool CDV_ControlImage_Impl::AttachView(CDV_NativeView view)
{
  auto* label = qobject_cast<QLabel*>(AsWidget(view));
  if (label == nullptr || !BindView(view))
    return false;
  if (label->findChild<QObject*>(QString::fromLatin1(kImageClickFilterName), Qt::FindDirectChildrenOnly) == nullptr)
    (new ImageClickFilter(label))->setObjectName(QString::fromLatin1(kImageClickFilterName));
  return true;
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
