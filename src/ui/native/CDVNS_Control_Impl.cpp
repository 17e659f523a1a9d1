// The control peer base over Qt widgets.
#include "ui/CDVNS_Control_Impl.h"

#include <QtGui/QCursor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>

#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/internal/CDVNS_ViewBinding.h"

// Maps the general control calls onto one bound QWidget, choosing the Qt setter or getter by the
// widget's class. BindView stores the widget in m_pBinding together with an object that ties it to
// the control, and DetachView empties both. Calls that need the view read it from there and, when
// it is null, do nothing or return false or a neutral value. Enable, Redraw and RedrawRect turn to
// m_pProxy in that case. CreateView and CreateControl refuse here.
CDVNS_Control_Impl::CDVNS_Control_Impl(CDV_Control* control)
    : m_pControl(control), m_pProxy(nullptr), m_pBinding(new ViewBinding)
{
}

CDVNS_Control_Impl::~CDVNS_Control_Impl()
{
  // DetachView works through m_pBinding, so it must run before the binding is deleted.
  DetachView();
  delete m_pBinding;
  m_pBinding = nullptr;
}

// A view that is no widget is refused before anything is detached, so a failed call leaves the
// former binding in place.
bool CDVNS_Control_Impl::BindView(CDV_NativeView view)
{
  QWidget* widget = AsWidget(view);
  if (widget == nullptr)
    return false;
  DetachView();
  m_pBinding->view = widget;
  m_pBinding->object = new CDVNS_ViewBindingObject(widget, m_pControl);
  return true;
}

CDV_NativeView CDVNS_Control_Impl::GetView() const
{
  return AsNativeView(m_pBinding->view.data());
}

bool CDVNS_Control_Impl::CreateView(const DV_RECT& frame, CDV_NativeView parent)
{
  (void)frame;
  (void)parent;
  return false;
}

bool CDVNS_Control_Impl::CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id, const DV_RECT& frame,
                                       const char* text)
{
  (void)control;
  (void)parent;
  (void)id;
  (void)frame;
  (void)text;
  return false;
}

bool CDVNS_Control_Impl::AddSubview(CDV_Control* control, const DV_RECT* rect)
{
  QWidget* view = m_pBinding->view;
  if (view == nullptr || control == nullptr)
    return false;
  QWidget* child = AsWidget(control->GetNativeView());
  if (child == nullptr || child == view)
    return false;
  // Changing the parent hides a widget and moves it to (0, 0) in Qt, hence the show() below;
  // without a rect the child sits in that corner at its old size.
  child->setParent(view);
  if (rect != nullptr)
    child->setGeometry(static_cast<int>(rect->left), static_cast<int>(rect->top), static_cast<int>(rect->Width()),
                       static_cast<int>(rect->Height()));
  child->show();
  return true;
}

void CDVNS_Control_Impl::Show(bool show)
{
  if (QWidget* view = m_pBinding->view)
    view->setHidden(!show);
}

void CDVNS_Control_Impl::Enable(bool enable)
{
  if (QWidget* view = m_pBinding->view)
    view->setEnabled(enable);
  else if (m_pProxy != nullptr)
    m_pProxy->SetEnabled(enable);
}

void CDVNS_Control_Impl::Redraw()
{
  // update() only queues a repaint, so several calls before the next paint merge into one.
  if (QWidget* view = m_pBinding->view)
    view->update();
  else if (m_pProxy != nullptr)
    m_pProxy->Redraw();
}

// Takes the control out of the binding but keeps the view: GetView, SetText and the frame calls
// still work afterwards. The result is true even when nothing was bound.
bool CDVNS_Control_Impl::Unhook()
{
  if (m_pBinding->object != nullptr)
    m_pBinding->object->SetControl(nullptr);
  return true;
}

// Drops the binding, not the widget, which stays alive. A second call finds no object and changes
// nothing, so BindView and the destructor can call it without checking.
void CDVNS_Control_Impl::DetachView()
{
  if (m_pBinding->object != nullptr) {
    // Cleared before the delete, so code that runs while the object is going away finds no control
    // in it.
    m_pBinding->object->SetControl(nullptr);
    delete m_pBinding->object.data();
  }
  m_pBinding->object = nullptr;
  m_pBinding->view = nullptr;
}

void CDVNS_Control_Impl::SetCursor(const CDV_Cursor* cursor)
{
  (void)cursor;
}

bool CDVNS_Control_Impl::SetToolTip(const char* text)
{
  QWidget* view = m_pBinding->view;
  if (view == nullptr)
    return false;
  view->setToolTip(QString::fromUtf8(text != nullptr ? text : ""));
  return true;
}

// The rectangle is in the view's own coordinates. The proxy's Redraw takes no rectangle, so that
// branch repaints the whole.
void CDVNS_Control_Impl::RedrawRect(const DV_RECT& rect)
{
  if (QWidget* view = m_pBinding->view)
    view->update(static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.Width()),
                 static_cast<int>(rect.Height()));
  else if (m_pProxy != nullptr)
    m_pProxy->Redraw();
}

DV_FRAME CDVNS_Control_Impl::GetFrame()
{
  QWidget* view = m_pBinding->view;
  if (view == nullptr)
    return DV_FRAME{};
  const QRect geometry = view->geometry();
  return DV_FRAME{static_cast<double>(geometry.x()), static_cast<double>(geometry.y()),
                  static_cast<double>(geometry.width()), static_cast<double>(geometry.height())};
}

void CDVNS_Control_Impl::SetFrame(const DV_RECT& rect)
{
  SetFrameRect(RectToFrame(rect));
}

void CDVNS_Control_Impl::SetFrameRect(const DV_FRAME& frame)
{
  // Negative sizes are raised to zero, so a width of -3 becomes 0, while x and y may stay negative
  // for a view that starts outside its parent.
  if (QWidget* view = m_pBinding->view)
    view->setGeometry(RoundToInt(frame.x), RoundToInt(frame.y), std::max(0, RoundToInt(frame.width)),
                      std::max(0, RoundToInt(frame.height)));
}

// The same size as GetFrame but with the origin at the view itself: a view of 100 by 40 at (20,
// 30) gives (0, 0, 100, 40).
DV_FRAME CDVNS_Control_Impl::GetBounds()
{
  QWidget* view = m_pBinding->view;
  if (view == nullptr)
    return DV_FRAME{};
  return DV_FRAME{0.0, 0.0, static_cast<double>(view->width()), static_cast<double>(view->height())};
}

bool CDVNS_Control_Impl::SetText(const char* text, bool flag)
{
  (void)flag;
  QWidget* view = m_pBinding->view;
  if (view == nullptr)
    return false;
  const QString value = QString::fromUtf8(text != nullptr ? text : "");
  if (auto* label = qobject_cast<QLabel*>(view)) {
    // AutoText is the format in which Qt guesses whether a text is markup; a label already set to
    // RichText keeps that format.
    if (label->textFormat() == Qt::AutoText)
      label->setTextFormat(Qt::PlainText);  // outside text must never be read as markup
    label->setText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(view)) {
    button->setText(value);
  } else if (auto* field = qobject_cast<QLineEdit*>(view)) {
    // setText emits neither textEdited nor editingFinished, the signals ConnectActions listens to,
    // so text set from code does not count as the user's edit.
    field->setText(value);
  } else if (auto* group = qobject_cast<QGroupBox*>(view)) {
    group->setTitle(value);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(view)) {
    plain->setPlainText(value);
  } else if (auto* rich = qobject_cast<QTextEdit*>(view)) {
    rich->setPlainText(value);
  } else if (auto* combo = qobject_cast<QComboBox*>(view)) {
    // A list that is not editable stays as it is, yet the call still returns true.
    if (combo->isEditable())
      combo->setEditText(value);
  } else if (view->isWindow()) {
    // Tested last, so a label or field that is itself a window takes the text as its content, not
    // its title.
    view->setWindowTitle(value);
  } else {
    return false;
  }
  return true;
}

// Leaves the caller's string untouched on failure. A button's text comes back with its mnemonic
// ampersand, and a combo box gives its current entry even when it is not editable.
bool CDVNS_Control_Impl::GetText(std::string& text)
{
  QWidget* view = m_pBinding->view;
  if (view == nullptr)
    return false;
  QString value;
  if (auto* label = qobject_cast<QLabel*>(view))
    value = label->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(view))
    value = button->text();
  else if (auto* field = qobject_cast<QLineEdit*>(view))
    value = field->text();
  else if (auto* group = qobject_cast<QGroupBox*>(view))
    value = group->title();
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(view))
    value = plain->toPlainText();
  else if (auto* rich = qobject_cast<QTextEdit*>(view))
    value = rich->toPlainText();
  else if (auto* combo = qobject_cast<QComboBox*>(view))
    value = combo->currentText();
  else if (view->isWindow())
    value = view->windowTitle();
  else
    return false;
  text = value.toStdString();
  return true;
}

// A child can count as visible while its window is not yet on screen, whereas a window must really
// be shown.
bool CDVNS_Control_Impl::IsVisible()
{
  QWidget* view = m_pBinding->view;
  if (view == nullptr)
    return false;
  if (view->isWindow())
    return view->isVisible();
  // The view's own state: shown unless it or a parent up to its window is hidden.
  return view->isVisibleTo(view->window());
}

// Device pixels per unit of the view's geometry: at 1.5, a view 100 wide covers 150 pixels.
double CDVNS_Control_Impl::GetBackingScale()
{
  QWidget* view = m_pBinding->view;
  return view != nullptr ? view->devicePixelRatioF() : 1.0;
}

bool CDVNS_Control_Impl::IsMouseInside()
{
  QWidget* view = m_pBinding->view;
  if (view == nullptr)
    return false;
  // A test of position alone: it also holds where another window covers the view.
  return view->rect().contains(view->mapFromGlobal(QCursor::pos()));
}
