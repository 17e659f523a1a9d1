// The text-view box's peer over QPlainTextEdit (or QTextEdit), which scrolls by itself.
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

#include "foundation/CDV_String.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/native/CDVNS_Native.h"

// Carries the control's text calls over to whichever of the two Qt editors the layout holds.
// AttachView admits just those two classes, and the later calls fetch the view again through
// GetView and cast it, so with no view bound they do nothing or return false. Neither editor class
// derives from the other, which is why the branches come in pairs.
CDVNS_ControlTextViewBox_Impl::CDVNS_ControlTextViewBox_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlTextViewBox_Impl::~CDVNS_ControlTextViewBox_Impl() = default;

bool CDVNS_ControlTextViewBox_Impl::AttachView(CDV_NativeView view)
{
  QWidget* widget = AsWidget(view);
  if (qobject_cast<QPlainTextEdit*>(widget) == nullptr && qobject_cast<QTextEdit*>(widget) == nullptr)
    return false;
  return BindView(view);
}

void CDVNS_ControlTextViewBox_Impl::Show(bool show)
{
  if (QWidget* view = AsWidget(GetView()))
    view->setHidden(!show);
}

void CDVNS_ControlTextViewBox_Impl::Enable(bool enable)
{
  const Qt::TextInteractionFlags flags = enable ? Qt::TextEditorInteraction : Qt::NoTextInteraction;
  QWidget* view = AsWidget(GetView());
  if (auto* plain = qobject_cast<QPlainTextEdit*>(view)) {
    // setReadOnly(true) picks interaction flags of its own that still allow selecting with the
    // mouse, so the flags are set after it; the other order would leave a disabled box selectable.
    plain->setReadOnly(!enable);
    plain->setTextInteractionFlags(flags);
  } else if (auto* rich = qobject_cast<QTextEdit*>(view)) {
    rich->setReadOnly(!enable);
    rich->setTextInteractionFlags(flags);
  }
}

bool CDVNS_ControlTextViewBox_Impl::SetText(const char* text, bool flag)
{
  (void)flag;
  const QString value = QString::fromUtf8(text != nullptr ? text : "");
  QWidget* view = AsWidget(GetView());
  if (auto* plain = qobject_cast<QPlainTextEdit*>(view))
    plain->setPlainText(value);
  else if (auto* rich = qobject_cast<QTextEdit*>(view))
    rich->setPlainText(value);
  else
    return false;
  return true;
}

// A plain editor knows no markup, so there the html source itself appears, tags included.
bool CDVNS_ControlTextViewBox_Impl::SetHtml(const char* html)
{
  const QString value = QString::fromUtf8(html != nullptr ? html : "");
  QWidget* view = AsWidget(GetView());
  if (auto* rich = qobject_cast<QTextEdit*>(view))
    rich->setHtml(value);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(view))
    plain->setPlainText(value);
  else
    return false;
  return true;
}

bool CDVNS_ControlTextViewBox_Impl::GetText(CDV_String& text)
{
  QWidget* view = AsWidget(GetView());
  QString value;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(view))
    value = plain->toPlainText();
  else if (auto* rich = qobject_cast<QTextEdit*>(view))
    value = rich->toPlainText();
  else
    return false;
  const QByteArray utf8 = value.toUtf8();
  // The length counts UTF-8 bytes, not characters: "é" is one QChar but two bytes.
  text.Assign(utf8.constData(), static_cast<size_t>(utf8.size()));
  return true;
}
