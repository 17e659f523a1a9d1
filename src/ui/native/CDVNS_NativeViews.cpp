/*
 * Implements the small native views and the icon loading of buttons. A click on a stepper arrow
 * changes a clamped integer and emits actionTriggered; the edit box's stepper listens to its own
 * signal and turns the difference from the last value into one step of the edit box. Button icons
 * come from the bundle's resources first and from the program's drawn pictures otherwise. Pointers
 * to toolkit controls are checked against the view's current binding before they are used or
 * handed out.
 */
#include "ui/native/CDVNS_NativeViews.h"
#include "ui/native/CDVNS_VrimToolViews.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlEditBox.h"

// ---------------------------------------------------------------------------------------------
// CDVNS_NSStepper
// ---------------------------------------------------------------------------------------------

CDVNS_NSStepper::CDVNS_NSStepper(QWidget* parent)
    : QWidget(parent),
      m_pUp(new QToolButton(this)),
      m_pDown(new QToolButton(this)),
      m_nValue(0),
      m_nMinimum(-9999999),
      m_nMaximum(9999999),
      m_nIncrement(1)
{
  m_pUp->setArrowType(Qt::UpArrow);
  m_pDown->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {m_pUp, m_pDown}) {
    // Holding an arrow down repeats its clicked signal, so the value keeps stepping; without
    // focus, the arrows leave the keyboard with the field being edited.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_pUp);
  layout->addWidget(m_pDown);
  connect(m_pUp, &QToolButton::clicked, this, &CDVNS_NSStepper::StepUp);
  connect(m_pDown, &QToolButton::clicked, this, &CDVNS_NSStepper::StepDown);
}

CDVNS_NSStepper::~CDVNS_NSStepper() = default;

void CDVNS_NSStepper::setIntValue(int value)
{
  m_nValue = std::clamp(value, m_nMinimum, m_nMaximum);
}

void CDVNS_NSStepper::setRange(int minimum, int maximum)
{
  // Bounds in the wrong order are swapped, because std::clamp needs the low one first: (10, -5)
  // becomes -5 to 10. The value is then pulled into the new range without sending the action.
  m_nMinimum = std::min(minimum, maximum);
  m_nMaximum = std::max(minimum, maximum);
  m_nValue = std::clamp(m_nValue, m_nMinimum, m_nMaximum);
}

void CDVNS_NSStepper::StepUp()
{
  // The sum is formed in 64 bits so that a large value plus a large increment cannot overflow int
  // before clamping. At 9999999 with increment 1, next is 10000000 and the value stays 9999999.
  const int64_t next = static_cast<int64_t>(m_nValue) + m_nIncrement;
  m_nValue = static_cast<int>(std::clamp<int64_t>(next, m_nMinimum, m_nMaximum));
  emit actionTriggered();
}

void CDVNS_NSStepper::StepDown()
{
  const int64_t next = static_cast<int64_t>(m_nValue) - m_nIncrement;
  m_nValue = static_cast<int>(std::clamp<int64_t>(next, m_nMinimum, m_nMaximum));
  emit actionTriggered();
}

QSize CDVNS_NSStepper::sizeHint() const
{
  return QSize(15, 22);
}

// ---------------------------------------------------------------------------------------------
// CDVNS_EditNSStepper
// ---------------------------------------------------------------------------------------------

CDVNS_EditNSStepper::CDVNS_EditNSStepper(QWidget* parent)
    : CDVNS_NSStepper(parent), m_OldValue(0), m_pControlLittleArrows(nullptr), m_bConnected(false)
{
}

CDVNS_EditNSStepper::~CDVNS_EditNSStepper() = default;

void CDVNS_EditNSStepper::Init(CDV_ControlLittleArrows* arrows)
{
  m_pControlLittleArrows = arrows;
  // The old value and the stepper's value must start equal, or the first click could be read in
  // the wrong direction. setIntValue sends no action, so this reset does not step the edit box.
  m_OldValue = 0;
  setRange(-9999999, 9999999);
  setIntValue(0);
  // A repeated Init binds the new control and resets the values but keeps the single connection,
  // so the handler runs once per action.
  if (!m_bConnected) {
    connect(this, &CDVNS_NSStepper::actionTriggered, this, [this] { OnClickStepper(this); });
    m_bConnected = true;
  }
}

void CDVNS_EditNSStepper::OnClickStepper(CDVNS_NSStepper* sender)
{
  if (sender == nullptr)
    return;
  const int value = sender->intValue();
  // An action at the end of the range arrives with an unchanged value and steps nothing. The size
  // of the change is ignored: going from 0 to 5 calls Step(1) once, and going back to 0 calls
  // Step(-1) once.
  if (value != m_OldValue) {
    // Step only while the little-arrows control is alive and bound to this view (its peer's
    // binding goes with the control).
    CDV_ControlLittleArrows* arrows = m_pControlLittleArrows;
    if (arrows != nullptr && ControlOfView(this) == arrows && arrows->GetEditBox() != nullptr)
      arrows->GetEditBox()->Step(value > m_OldValue ? 1 : -1);
  }
  // Remembered even when no edit box could be stepped, so a missed change is not made up for by a
  // later click.
  m_OldValue = value;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_NSWindowTransparent
// ---------------------------------------------------------------------------------------------

CDVNS_NSWindowTransparent::CDVNS_NSWindowTransparent(QWidget* parent) : QWidget(parent)
{
  // Qt::Window makes this a top-level window even when it is given a parent.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
}

CDVNS_NSWindowTransparent::~CDVNS_NSWindowTransparent() = default;

CDVNS_NSWindowTransparent* CDVNS_NSWindowTransparent::Create(const DV_FRAME& contentRect, uint64_t styleMask)
{
  (void)styleMask;  // always borderless
  // The window has no parent, so the caller owns it. Coordinates are rounded and negative sizes
  // become 0: a width of 200.6 gives 201, and -3 gives 0.
  auto* window = new CDVNS_NSWindowTransparent(nullptr);
  window->setGeometry(static_cast<int>(std::lround(contentRect.x)), static_cast<int>(std::lround(contentRect.y)),
                      std::max(0, static_cast<int>(std::lround(contentRect.width))),
                      std::max(0, static_cast<int>(std::lround(contentRect.height))));
  return window;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_Icon
// ---------------------------------------------------------------------------------------------

CDVNS_Icon::CDVNS_Icon() = default;

CDVNS_Icon::~CDVNS_Icon() = default;

bool CDVNS_Icon::Load(const char* name)
{
  // Both images are dropped first, so a failed load leaves an empty icon and CreateCGImage cannot
  // return pixels of the previous picture.
  m_Image = QImage();
  m_Bitmap = QImage();
  if (name == nullptr || name[0] == '\0')
    return false;
  std::string candidates[2] = {name, std::string()};
  // Only a name without any dot gets a second try: "pen" is looked up as "pen" and then "pen.png",
  // "pen.gif" only as it stands.
  if (std::string(name).find('.') == std::string::npos)
    candidates[1] = std::string(name) + ".png";
  for (const std::string& candidate : candidates) {
    if (candidate.empty())
      continue;
    CDV_Path path;
    if (!path.SetToBundleResource(candidate.c_str()))
      continue;
    QImage image(QString::fromStdString(path.GetPathString()));
    // A resource that is found but cannot be read as an image does not end the search; the next
    // candidate is tried.
    if (!image.isNull()) {
      m_Image = image;
      return true;
    }
  }
  return false;
}

const QImage* CDVNS_Icon::GetImage() const
{
  return m_Image.isNull() ? nullptr : &m_Image;
}

const QImage* CDVNS_Icon::CreateCGImage()
{
  if (m_Image.isNull())
    return nullptr;
  // Converted on the first request and kept until the next Load. The returned pointer refers to
  // this member, so it must not outlive the icon.
  if (m_Bitmap.isNull())
    m_Bitmap = m_Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return &m_Bitmap;
}

bool SetButtonIconNamed(CDV_NativeView view, const char* name)
{
  auto* button = qobject_cast<QAbstractButton*>(AsWidget(view));
  if (button == nullptr)
    return false;
  CDVNS_Icon icon;
  QImage image;
  if (icon.Load(name))
    image = *icon.GetImage();
  else
    image = ToolPicture(QString::fromUtf8(name != nullptr ? name : ""), 24);  // the program's own pictures
  // Checked before the button is touched, so a failure leaves its old icon in place.
  if (image.isNull())
    return false;
  const QPixmap pixmap = QPixmap::fromImage(image);
  button->setIcon(QIcon(pixmap));
  // Without this the button would draw the picture at its style's default icon size.
  button->setIconSize(pixmap.size());
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_NSTextField, CDVNS_ViewFlipped, CDVNS_NSClipView
// ---------------------------------------------------------------------------------------------

CDVNS_NSTextField::CDVNS_NSTextField(QWidget* parent) : QLineEdit(parent), m_pCPPControl(nullptr) {}

CDVNS_NSTextField::~CDVNS_NSTextField() = default;

CDV_Control* CDVNS_NSTextField::GetCPPControl() const
{
  // The stored pointer is only compared, not dereferenced, so it may be stale. The result is null
  // once the binding is gone or when the view is bound to a different control.
  CDV_Control* bound = ControlOfView(this);
  return bound == m_pCPPControl ? bound : nullptr;
}

CDVNS_ViewFlipped::CDVNS_ViewFlipped(QWidget* parent) : QWidget(parent) {}

CDVNS_ViewFlipped::~CDVNS_ViewFlipped() = default;

CDVNS_NSClipView::CDVNS_NSClipView(QWidget* parent) : QWidget(parent) {}

CDVNS_NSClipView::~CDVNS_NSClipView() = default;
