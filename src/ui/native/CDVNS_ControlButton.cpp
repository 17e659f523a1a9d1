// The button peer's title, state and creation in code, over QAbstractButton.
//
// The state of a button is its checked state (a button that is turned on becomes checkable).
// A check box shows the mixed state as partially checked; other buttons keep it in a property
// and show it as off. A click by the user on a mixed check box or toggle button turns it on.
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <algorithm>

#include "ui/CDVNS_ControlButton_Impl.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"

namespace {

// Dynamic properties of buttons that are not check boxes.
constexpr const char* kMixedStateProperty = "dvMixedState";
constexpr const char* kMixedWatchProperty = "dvMixedStateWatched";

QAbstractButton* ButtonOfPeer(const CDVNS_Control_Impl* peer)
{
  return qobject_cast<QAbstractButton*>(AsWidget(peer->GetView()));
}

// Marks or clears the mixed state of a button that is not a check box; the first mark makes
// the button clear it whenever it toggles.
void SetMixedMark(QAbstractButton* button, bool mixed)
{
  if (mixed && !button->property(kMixedWatchProperty).toBool()) {
    button->setProperty(kMixedWatchProperty, true);
    QObject::connect(button, &QAbstractButton::toggled, button,
                     [button] { button->setProperty(kMixedStateProperty, false); });
  }
  button->setProperty(kMixedStateProperty, mixed);
}

}  // namespace

bool CDVNS_ControlButton_Impl::CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id,
                                             const DV_RECT& frame, const char* text)
{
  CDVNS_ControllerBase* controller = parent != nullptr ? parent->GetNativeControllerOf() : nullptr;
  if (controller == nullptr)
    return false;
  auto* button = new QPushButton(QString::fromUtf8(text != nullptr ? text : ""));
  button->setGeometry(static_cast<int>(frame.left), static_cast<int>(frame.top),
                      static_cast<int>(std::max<int64_t>(0, frame.Width())),
                      static_cast<int>(std::max<int64_t>(0, frame.Height())));
  SetObjectTag(button, id);
  if (control != nullptr)
    m_pControl = control;
  BindView(AsNativeView(button));
  // A click reaches the dialog as a command with the button's id, while the controller lives.
  QObject::connect(button, &QAbstractButton::clicked, controller, [controller, button] { controller->OnCommand(button); });
  if (!parent->AddControlView(m_pControl)) {
    DetachView();
    delete button;
    return false;
  }
  return true;
}

bool CDVNS_ControlButton_Impl::SetTitle(const char* text)
{
  QAbstractButton* button = ButtonOfPeer(this);
  if (button == nullptr)
    return false;
  button->setText(QString::fromUtf8(text != nullptr ? text : ""));
  return true;
}

void CDVNS_ControlButton_Impl::ToggleState()
{
  if (ButtonOfPeer(this) == nullptr)
    return;
  SetStateValue(GetStateValue() == kDV_ButtonStateOn ? kDV_ButtonStateOff : kDV_ButtonStateOn);
}

void CDVNS_ControlButton_Impl::SetState(bool on)
{
  SetStateValue(on ? kDV_ButtonStateOn : kDV_ButtonStateOff);
}

bool CDVNS_ControlButton_Impl::GetState()
{
  return GetStateValue() == kDV_ButtonStateOn;
}

void CDVNS_ControlButton_Impl::SetStateValue(int64_t state)
{
  QAbstractButton* button = ButtonOfPeer(this);
  if (button == nullptr)
    return;
  if (auto* box = qobject_cast<QCheckBox*>(button)) {
    if (state == kDV_ButtonStateMixed) {
      if (!box->property(kMixedWatchProperty).toBool()) {
        // A click on a mixed box turns it on; clicks never lead back to the mixed state.
        box->setProperty(kMixedWatchProperty, true);
        QObject::connect(box, &QAbstractButton::clicked, box, [box] { box->setTristate(false); });
      }
      box->setTristate(true);
      box->setCheckState(Qt::PartiallyChecked);
    } else {
      box->setTristate(false);
      box->setCheckState(state == kDV_ButtonStateOn ? Qt::Checked : Qt::Unchecked);
    }
    return;
  }
  if (state == kDV_ButtonStateOn && !button->isCheckable())
    button->setCheckable(true);
  button->setChecked(state == kDV_ButtonStateOn);
  if (state == kDV_ButtonStateMixed || button->property(kMixedStateProperty).isValid())
    SetMixedMark(button, state == kDV_ButtonStateMixed);
}

int64_t CDVNS_ControlButton_Impl::GetStateValue()
{
  QAbstractButton* button = ButtonOfPeer(this);
  if (button == nullptr)
    return kDV_ButtonStateOff;
  if (auto* box = qobject_cast<QCheckBox*>(button)) {
    switch (box->checkState()) {
      case Qt::Checked: return kDV_ButtonStateOn;
      case Qt::PartiallyChecked: return kDV_ButtonStateMixed;
      default: return kDV_ButtonStateOff;
    }
  }
  if (button->property(kMixedStateProperty).toBool())
    return kDV_ButtonStateMixed;
  return button->isCheckable() && button->isChecked() ? kDV_ButtonStateOn : kDV_ButtonStateOff;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_ControlBarButton_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_ControlBarButton_Impl::CDVNS_ControlBarButton_Impl(CDV_Control* control) : CDVNS_ControlButton_Impl(control) {}

CDVNS_ControlBarButton_Impl::~CDVNS_ControlBarButton_Impl() = default;

bool CDVNS_ControlBarButton_Impl::SetTitle(const char* text)
{
  (void)text;
  return true;
}
