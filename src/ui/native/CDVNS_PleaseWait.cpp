/*
 * Drives the please-wait window: the controller finds its label, bar and button each time they are
 * needed, and the dialog's peer forwards status text and the cancel state to it. Both setters do
 * nothing when the controller or the widget is absent. RegisterProgressPeers supplies the
 * factories through which the peers and the controller are created.
 */
#include "ui/native/CDVNS_PleaseWait.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include "foundation/CDV_String.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_PleaseWaitDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace {

// The widget of that class named `name` below the root, else the first one carrying the tag.
template <typename T>
T* FindOutlet(QWidget* root, const char* name, int64_t tag)
{
  if (root == nullptr)
    return nullptr;
  // The name wins over the tag. The name search covers descendants only, while the tag search also
  // considers the root. If the first widget with the tag is of another class, the cast gives null
  // and no further widget is tried.
  if (T* named = root->findChild<T*>(QString::fromLatin1(name)))
    return named;
  return qobject_cast<T*>(FindWidgetByTag(root, tag));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDVNS_PleaseWaitWindowController
// ---------------------------------------------------------------------------------------------

QLabel* CDVNS_PleaseWaitWindowController::GetStaticMessage() const
{
  return FindOutlet<QLabel>(PeekRootView(), "m_staticMessage", kDV_PleaseWaitMessageId);
}

QProgressBar* CDVNS_PleaseWaitWindowController::GetProgressBar() const
{
  return FindOutlet<QProgressBar>(PeekRootView(), "m_progressBar", kDV_PleaseWaitBarId);
}

QAbstractButton* CDVNS_PleaseWaitWindowController::GetButtonCancel() const
{
  return FindOutlet<QAbstractButton>(PeekRootView(), "m_buttonCancel", kDV_PleaseWaitCancelId);
}

void CDVNS_PleaseWaitWindowController::windowDidLoad()
{
  if (QAbstractButton* cancel = GetButtonCancel()) {
    CDV_String text;
    // When the string cannot be loaded, the button keeps the caption from its layout.
    if (text.LoadString(kDV_StringIdCancel))
      cancel->setText(QString::fromUtf8(text.GetBuffer()));
  }
  // The base runs last, so the dialog's OnInitDialog finds the caption already set and may still
  // replace it.
  CDVNS_LayoutWindowController::windowDidLoad();
}

QWidget* CDVNS_PleaseWaitWindowController::GetNativeControl(int64_t id)
{
  // Going through the outlet also finds a bar that has the expected name but no tag, which a
  // lookup by tag alone would miss.
  if (id == kDV_PleaseWaitBarId)
    return GetProgressBar();
  return CDVNS_LayoutWindowController::GetNativeControl(id);
}

void CDVNS_PleaseWaitWindowController::SetStatus(const QString& text)
{
  if (QLabel* message = GetStaticMessage())
    message->setText(text);
}

void CDVNS_PleaseWaitWindowController::SetCanCancel(bool canCancel)
{
  if (QAbstractButton* cancel = GetButtonCancel())
    cancel->setEnabled(canCancel);
}

// ---------------------------------------------------------------------------------------------
// CDVNS_PleaseWaitWindowController_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_PleaseWaitWindowController_Impl::CDVNS_PleaseWaitWindowController_Impl(CDV_Dialog* dialog)
    : CDVNS_Window_Impl(dialog)
{
}

CDVNS_PleaseWaitWindowController_Impl::~CDVNS_PleaseWaitWindowController_Impl() = default;

void CDVNS_PleaseWaitWindowController_Impl::SetStatus(const char* text)
{
  // The cast gives null for a missing controller or one of another class, and the text is then
  // dropped. A null text clears the message.
  if (auto* controller = qobject_cast<CDVNS_PleaseWaitWindowController*>(m_Controller))
    controller->SetStatus(QString::fromUtf8(text != nullptr ? text : ""));
}

void CDVNS_PleaseWaitWindowController_Impl::SetCanCancel(bool canCancel)
{
  // The state is not stored here, so a call made while there is no controller has no effect later.
  if (auto* controller = qobject_cast<CDVNS_PleaseWaitWindowController*>(m_Controller))
    controller->SetCanCancel(canCancel);
}

// ---------------------------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------------------------

void RegisterProgressPeers()
{
  RegisterControlPeerClass(kDV_PeerClassProgressBar, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_ControlProgressBar_Impl(control);
  });
  // This peer and the controller class registered below belong together: the peer's setters act
  // only on a CDVNS_PleaseWaitWindowController, so with another controller they would do nothing.
  RegisterDialogPeerClass(kDV_PeerClassPleaseWait, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDVNS_PleaseWaitWindowController_Impl(dialog);
  });
  RegisterNativeControllerClass(kDV_PleaseWaitControllerClass, CDV_ControllerKind::Window,
                                [](const QString& className, QWidget* layout) -> CDVNS_ControllerBase* {
                                  return new CDVNS_PleaseWaitWindowController(className, layout);
                                });
}
