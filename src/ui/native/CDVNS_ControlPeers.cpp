/*
 * Puts static texts, buttons, edit boxes and plain views behind peers over Qt widgets. A peer gets
 * its widget from a layout through AttachView, or makes one itself in CreateControl; both ways
 * pass through BindView, and later calls fetch the widget again with GetView and cast it, giving
 * up when the cast fails. An edit box can also be given a stepper, which an event filter keeps
 * beside it. RegisterBasicControlPeers hands the registry the factories that make these peers.
 */
#include "ui/native/CDVNS_ControlPeers.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "ui/CDVNS_ControlEditBox_Impl.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"

namespace {

// A negative width or height counts as 0, so a reversed rectangle gives an empty frame at its left
// and top instead of an invalid QRect.
QRect ToQRect(const DV_RECT& rect)
{
  return QRect(static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(std::max<int64_t>(0, rect.Width())),
               static_cast<int>(std::max<int64_t>(0, rect.Height())));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDVNS_ControlView_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_ControlView_Impl::CDVNS_ControlView_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlView_Impl::~CDVNS_ControlView_Impl() = default;

bool CDVNS_ControlView_Impl::AttachView(CDV_NativeView view)
{
  return BindView(view);
}

// ---------------------------------------------------------------------------------------------
// CDVNS_ControlStaticText_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_ControlStaticText_Impl::CDVNS_ControlStaticText_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlStaticText_Impl::~CDVNS_ControlStaticText_Impl() = default;

bool CDVNS_ControlStaticText_Impl::AttachView(CDV_NativeView view)
{
  return BindView(view);
}

bool CDVNS_ControlStaticText_Impl::CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id,
                                                 const DV_RECT& frame, const char* text)
{
  // The label has no parent widget yet, so it belongs to this method until AddControlView
  // succeeds; every failure has to delete it.
  auto* label = new QLabel();
  // Left to itself, QLabel guesses the format, and a text holding tags such as "<b>" would be
  // drawn as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFrameShape(QFrame::NoFrame);
  label->setAutoFillBackground(false);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(ToQRect(frame));
  label->setText(QString::fromUtf8(text != nullptr ? text : ""));
  SetObjectTag(label, id);
  if (control != nullptr)
    m_pControl = control;
  // The dialog is handed the control and not the label, so the peer must hold its view before
  // AddControlView runs.
  BindView(AsNativeView(label));
  if (parent == nullptr || !parent->AddControlView(m_pControl)) {
    // The peer lets go of the view before the label is deleted, so that it does not keep a
    // dangling one.
    DetachView();
    delete label;
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_ControlButton_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_ControlButton_Impl::CDVNS_ControlButton_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlButton_Impl::~CDVNS_ControlButton_Impl() = default;

bool CDVNS_ControlButton_Impl::AttachView(CDV_NativeView view)
{
  if (qobject_cast<QAbstractButton*>(AsWidget(view)) == nullptr)
    return false;
  return BindView(view);
}

bool CDVNS_ControlButton_Impl::SetImageName(const char* name)
{
  return SetButtonIconNamed(GetView(), name);
}

// ---------------------------------------------------------------------------------------------
// CDVNS_ControlEditBox_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_ControlEditBox_Impl::CDVNS_ControlEditBox_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlEditBox_Impl::~CDVNS_ControlEditBox_Impl() = default;

bool CDVNS_ControlEditBox_Impl::AttachView(CDV_NativeView view)
{
  auto* field = qobject_cast<QLineEdit*>(AsWidget(view));
  if (field == nullptr)
    return false;
  // The layout's text is what the field shows until the program or the user changes it.
  if (!field->property(kDV_ShownTextProperty).isValid())
    field->setProperty(kDV_ShownTextProperty, field->text());
  return BindView(view);
}

bool CDVNS_ControlEditBox_Impl::CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id,
                                              const DV_RECT& frame, const char* text)
{
  auto* field = new CDVNS_NSTextField();
  field->setGeometry(ToQRect(frame));
  field->setText(QString::fromUtf8(text != nullptr ? text : ""));
  SetObjectTag(field, id);
  if (control != nullptr)
    m_pControl = control;
  // Takes the member and not the argument: when the argument is null, the control given at
  // construction stays in use.
  field->SetCPPControl(m_pControl);
  BindView(AsNativeView(field));
  if (parent == nullptr || !parent->AddControlView(m_pControl)) {
    DetachView();
    delete field;
    return false;
  }
  return true;
}

bool CDVNS_ControlEditBox_Impl::SetText(const char* text, bool flag)
{
  (void)flag;
  auto* field = qobject_cast<QLineEdit*>(AsWidget(GetView()));
  if (field == nullptr)
    return false;
  field->setText(QString::fromUtf8(text != nullptr ? text : ""));
  // Reads the text back from the field because QLineEdit may shorten what it is given to its
  // maximum length; the property must match what is really shown.
  field->setProperty(kDV_ShownTextProperty, field->text());
  return true;
}

// Gives the text as UTF-8, the encoding SetText takes. Without a line edit it returns false and
// leaves the caller's string as it was.
bool CDVNS_ControlEditBox_Impl::GetText(std::string& text)
{
  auto* field = qobject_cast<QLineEdit*>(AsWidget(GetView()));
  if (field == nullptr)
    return false;
  text = field->text().toStdString();
  return true;
}

// Limits the characters a user can type by putting a validator on the field; a kind without a
// pattern removes the limit. Each pattern is one set of characters repeated any number of times,
// so the empty field and every half-typed entry pass, and the order of the characters is not
// checked. Kind 4 takes "12" but not "-12", while kind 3 takes both.
void CDVNS_ControlEditBox_Impl::SetDisplayOption(int64_t kind)
{
  auto* field = qobject_cast<QLineEdit*>(AsWidget(GetView()));
  if (field == nullptr)
    return;
  const char* pattern = nullptr;
  switch (kind) {
    case 2: pattern = "\\p{L}*"; break;
    case 3: pattern = "[0-9-]*"; break;
    case 4: pattern = "[0-9]*"; break;
    // The decimal kinds take a number in exponent form whole ("1e300"): a field that dropped the
    // "e" would read 1300, where the whole number is refused with the field's range.
    case 5: pattern = "[0-9.eE+-]*"; break;
    case 6: pattern = "[0-9.eE+]*"; break;
    case 7: pattern = "[\\p{L}0-9_]*"; break;
    default: break;
  }
  // QLineEdit does not delete a validator it is relieved of, so repeated calls would pile them up
  // under the field. The old one is deleted only after its replacement is set, and only if the
  // field is its parent; a validator owned elsewhere is left alone.
  const QValidator* old = field->validator();
  if (pattern == nullptr) {
    field->setValidator(nullptr);
  } else {
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), field));
  }
  if (old != nullptr && old->parent() == field)
    delete old;
}

namespace
{
// Keeps an edit box's stepper beside the box: three pixels to its right, centred on its height,
// wherever a layout or the code moves or sizes the box (a box in a grid or box layout has its
// final place only once the layout runs, after the stepper is made).
class StepperFollower : public QObject
{
public:
  // Being a child of the stepper, the follower goes when the stepper goes, and Qt then drops the
  // event filter. The box may die first or last, hence the QPointers. The first Place is needed
  // because a box that already has its final place may send no further event.
  StepperFollower(QWidget* field, QWidget* stepper) : QObject(stepper), m_field(field), m_stepper(stepper)
  {
    field->installEventFilter(this);
    Place();
  }

  void Place()
  {
    if (m_field == nullptr || m_stepper == nullptr)
      return;
    const QRect frame = m_field->geometry();
    const QSize hint = m_stepper->sizeHint();
    // QRect::right() is the last column inside the box: a box at x 10 and 100 wide gives 109, so
    // the stepper starts at 112. A stepper taller than the box sticks out evenly: with a top of
    // 20, a height of 22 and a hint of 28, its top is 20 + (22 - 28) / 2 = 17. Box and stepper
    // must share a parent, as both use its coordinates.
    m_stepper->setGeometry(frame.right() + 3, frame.top() + (frame.height() - hint.height()) / 2, hint.width(),
                           hint.height());
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // Qt sends these events once the geometry has changed, so Place reads the new frame. Returning
    // false lets the box handle the event as well.
    if (watched == m_field && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
      Place();
    return false;
  }

private:
  QPointer<QWidget> m_field;
  QPointer<QWidget> m_stepper;
};
}  // namespace

CDV_NativeView CDVNS_ControlEditBox_Impl::CreateStepper(CDV_ControlLittleArrows* arrows)
{
  QWidget* field = AsWidget(GetView());
  if (field == nullptr)
    return nullptr;
  auto* stepper = new CDVNS_EditNSStepper(field->parentWidget());
  new StepperFollower(field, stepper);
  stepper->Init(arrows);
  // A child made under a parent that is already on screen stays hidden until it is shown.
  // isVisibleTo asks whether the box will show once its window does, so this also works before the
  // dialog opens. Without a parent the stepper would open as a window of its own.
  if (field->isVisibleTo(field->window()) && field->parentWidget() != nullptr)
    stepper->show();
  return AsNativeView(stepper);
}

// ---------------------------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------------------------

void RegisterBasicControlPeers()
{
  RegisterControlPeerClass(kDV_PeerClassStaticText,
                           [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_ControlStaticText_Impl(control); });
  RegisterControlPeerClass(kDV_PeerClassButton,
                           [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_ControlButton_Impl(control); });
  RegisterControlPeerClass(kDV_PeerClassEditBox,
                           [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_ControlEditBox_Impl(control); });
  // The arrows need only a bound view, so they share the plain view's peer class.
  RegisterControlPeerClass(kDV_PeerClassLittleArrows,
                           [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_ControlView_Impl(control); });
  RegisterControlPeerClass(kDV_PeerClassView,
                           [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_ControlView_Impl(control); });
}
