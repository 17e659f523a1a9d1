// The link's peer and native view over QLabel.
//
// A label of the layout that is not a CDVNS_NSTextFieldLink gets the same look and an event
// filter that passes its presses on. Either way the press reaches the control through the view's
// binding, so a link that unhooked its view (or is gone) is never called.
#include "ui/native/CDVNS_ControlStaticLink.h"

#include <QtCore/QEvent>
#include <QtGui/QFont>
#include <QtGui/QMouseEvent>
#include <QtGui/QPalette>

#include <algorithm>

#include "ui/CDV_ControlStaticLink.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Native.h"

namespace {

// Passes the presses of a plain label to its link.
class LinkPressFilter : public QObject
{
public:
  explicit LinkPressFilter(QLabel* label) : QObject(label) { label->installEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
      return false;
    return ForwardLinkPress(qobject_cast<QWidget*>(watched));
  }
};

constexpr const char* kLinkFilterName = "dvLinkPressFilter";

}  // namespace

void ApplyLinkLook(QLabel* label)
{
  if (label == nullptr)
    return;
  label->setTextFormat(Qt::PlainText);  // outside text must never be read as markup
  QPalette palette = label->palette();
  const QColor blue = QColor::fromRgbF(0.0f, 0.0f, 1.0f, 1.0f);
  palette.setColor(QPalette::Active, QPalette::WindowText, blue);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, blue);
  label->setPalette(palette);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
}

bool ForwardLinkPress(QWidget* view)
{
  auto* link = dynamic_cast<CDV_ControlStaticLink*>(ControlOfView(view));
  if (link == nullptr)
    return false;
  link->OnClick();  // may end the window: nothing is touched afterwards
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_NSTextFieldLink
// ---------------------------------------------------------------------------------------------

CDVNS_NSTextFieldLink::CDVNS_NSTextFieldLink(QWidget* parent) : QLabel(parent)
{
  ApplyLinkLook(this);
}

CDVNS_NSTextFieldLink::~CDVNS_NSTextFieldLink() = default;

void CDVNS_NSTextFieldLink::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton && ForwardLinkPress(this)) {
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// CDVNS_ControlStaticLink_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_ControlStaticLink_Impl::CDVNS_ControlStaticLink_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlStaticLink_Impl::~CDVNS_ControlStaticLink_Impl() = default;

bool CDVNS_ControlStaticLink_Impl::AttachView(CDV_NativeView view)
{
  auto* label = qobject_cast<QLabel*>(AsWidget(view));
  if (label == nullptr || !BindView(view))
    return false;
  ApplyLinkLook(label);
  if (qobject_cast<CDVNS_NSTextFieldLink*>(label) == nullptr &&
      label->findChild<QObject*>(QString::fromLatin1(kLinkFilterName), Qt::FindDirectChildrenOnly) == nullptr)
    (new LinkPressFilter(label))->setObjectName(QString::fromLatin1(kLinkFilterName));
  return true;
}

bool CDVNS_ControlStaticLink_Impl::CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id,
                                                 const DV_RECT& frame, const char* text)
{
  if (control != nullptr)
    m_pControl = control;
  auto* label = new CDVNS_NSTextFieldLink();
  BindView(AsNativeView(label));  // the view knows its link before anything else
  label->setWordWrap(true);
  label->setFrameShape(QFrame::NoFrame);
  label->setAutoFillBackground(false);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(static_cast<int>(frame.left), static_cast<int>(frame.top),
                     static_cast<int>(std::max<int64_t>(0, frame.Width())),
                     static_cast<int>(std::max<int64_t>(0, frame.Height())));
  label->setText(QString::fromUtf8(text != nullptr ? text : ""));
  SetObjectTag(label, id);
  if (parent == nullptr || !parent->AddControlView(m_pControl)) {
    DetachView();
    delete label;
    return false;
  }
  return true;
}
