// The dialog peers over Qt: panes (view controllers) and windows (window controllers).
#include "ui/CDVNS_Dialog_Impl.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"

namespace {

// Widens Qt's integer rectangle to doubles. The size comes from width() and height(), since
// QRect's right() and bottom() lie one short of position plus size.
DV_FRAME ToFrame(const QRect& rect)
{
  return DV_FRAME{static_cast<double>(rect.x()), static_cast<double>(rect.y()), static_cast<double>(rect.width()),
                  static_cast<double>(rect.height())};
}

// Null for a null controller and for a pane's controller, so callers test the result and need no
// null check of their own.
CDVNS_WindowController* AsWindowController(CDVNS_ControllerBase* controller)
{
  return qobject_cast<CDVNS_WindowController*>(controller);
}

CDVNS_DialogViewController* AsViewController(CDVNS_ControllerBase* controller)
{
  return qobject_cast<CDVNS_DialogViewController*>(controller);
}

// The root view of a dialog's peer (loading it), or null.
QWidget* RootViewOf(CDV_Dialog* dialog)
{
  // Each link is checked in turn, so a caller that gets a view back may use the dialog, its peer
  // and its controller without testing them again.
  if (dialog == nullptr || dialog->GetPeer() == nullptr || dialog->GetPeer()->GetController() == nullptr)
    return nullptr;
  return dialog->GetPeer()->GetController()->GetRootView();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDVNS_Dialog_Impl (panes)
// ---------------------------------------------------------------------------------------------

CDVNS_Dialog_Impl::CDVNS_Dialog_Impl(CDV_Dialog* dialog)
    : m_Controller(nullptr), m_pDialog(dialog), m_bOwnsController(0)
{
}

// Cuts the links between peer and controller in both directions. An owned controller is also
// disposed of; one that is not owned, such as that of a DoModal run, stays alive and loses only
// its back pointers.
CDVNS_Dialog_Impl::~CDVNS_Dialog_Impl()
{
  CDVNS_ControllerBase* controller = m_Controller;
  // Cleared before the calls below, so a call that comes back into this peer while the controller
  // is taken down finds no controller.
  m_Controller = nullptr;
  if (controller == nullptr)
    return;
  controller->m_pPeer = nullptr;
  if (m_bOwnsController) {
    controller->m_pCPPDlg = nullptr;
    if (CDVNS_WindowController* window = AsWindowController(controller))
      window->StopModal(kDV_EndClosed);
    // The window system may be inside one of the window's events: let it finish first.
    controller->DisposeRootView(false);
    // deleteLater() keeps the object alive until control is back in the event loop, so a
    // controller whose own handler led here can still return.
    controller->deleteLater();
  } else if (controller->m_pCPPDlg == m_pDialog) {
    // Reached only if the link still names this peer's dialog; a controller already tied to
    // another dialog keeps its link.
    controller->m_pCPPDlg = nullptr;
  }
}

// Makes room for a new controller. SetController merely overwrites m_Controller, so without this
// step an owned one would be left with nobody to delete it. A controller the peer does not own is
// left alone, and m_Controller keeps pointing to it.
void CDVNS_Dialog_Impl::ReleaseOwnedController()
{
  if (m_Controller == nullptr || !m_bOwnsController)
    return;
  CDVNS_ControllerBase* old = m_Controller;
  // Fields and back pointers are cut before the view is disposed of, so events raised by that
  // reach neither this peer nor the dialog through the old controller.
  m_Controller = nullptr;
  m_bOwnsController = 0;
  old->m_pPeer = nullptr;
  old->m_pCPPDlg = nullptr;
  old->DisposeRootView(false);
  old->deleteLater();
}

// Lets go of a controller without touching the object. Pointer and ownership flag are cleared
// together, so neither the destructor nor ReleaseOwnedController acts on it later. A controller
// other than the current one changes nothing.
void CDVNS_Dialog_Impl::ForgetController(CDVNS_ControllerBase* controller)
{
  if (controller != nullptr && controller == m_Controller) {
    m_Controller = nullptr;
    m_bOwnsController = 0;
  }
}

// Severs a dialog from the peer while the peer and its controller live on. CreateWindow, the nib
// loaders and DoModal test m_pDialog and fail from then on.
void CDVNS_Dialog_Impl::DetachDialog(CDV_Dialog* dialog)
{
  if (dialog == nullptr)
    return;
  // Tested apart from m_pDialog, because the controller's link can name a different dialog than
  // the peer's does.
  if (m_Controller != nullptr && m_Controller->m_pCPPDlg == dialog)
    m_Controller->m_pCPPDlg = nullptr;
  if (m_pDialog != dialog)
    return;
  m_pDialog = nullptr;
  // A modal run whose dialog is gone ends (as if closed), so nothing waits for it for ever.
  if (CDVNS_WindowController* window = AsWindowController(m_Controller)) {
    // A run that was already asked to stop is left alone, so its end code is not replaced by the
    // one for closing.
    if (window->IsRunningModal() && !window->IsStopRequested()) {
      if (QWidget* root = window->PeekRootView())
        root->hide();
      window->StopModal(kDV_EndClosed);
    }
  }
}

// Builds a window in code, without a layout: a bare view, flags taken from the style bits, and a
// new controller that the peer owns. Returns false only when the peer has no dialog.
bool CDVNS_Dialog_Impl::CreateWindow(int64_t x, int64_t y, int64_t width, int64_t height, uint64_t style)
{
  if (m_pDialog == nullptr)
    return false;
  auto* window = new CDVNS_ViewFlipped(nullptr);
  // CustomizeWindowHint switches off the default title bar hints, so the buttons depend on the
  // style bits alone: with just the closable bit the window asks for a close button and no
  // minimise or maximise buttons.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & kDV_WindowStyleClosable)
    flags |= Qt::WindowCloseButtonHint;
  if (style & kDV_WindowStyleResizable)
    flags |= Qt::WindowMinMaxButtonsHint;
  window->setWindowFlags(flags);
  // Clamped while still 64 bits wide, so the cast to int cannot wrap: an x of 5000000000 becomes
  // 1000000000, and a negative width becomes 0.
  window->setGeometry(static_cast<int>(std::clamp<int64_t>(x, -1000000000, 1000000000)),
                      static_cast<int>(std::clamp<int64_t>(y, -1000000000, 1000000000)),
                      static_cast<int>(std::clamp<int64_t>(width, 0, 1000000000)),
                      static_cast<int>(std::clamp<int64_t>(height, 0, 1000000000)));
  auto* controller = new CDVNS_WindowController(QString(), nullptr);
  CDV_Dialog* dialog = m_pDialog;
  ReleaseOwnedController();
  dialog->AttachViewController(controller);
  // SetController does not touch this flag, so each method that attaches a controller states the
  // ownership itself right afterwards.
  m_bOwnsController = 1;
  controller->SetWindow(window);
  dialog->OnInitDialog();
  // OnInitDialog runs the dialog's own code, which may have replaced or dropped the controller;
  // the window is shown only if its controller is still the current one.
  if ((style & kDV_WindowStyleShow) && m_Controller == controller)
    controller->Show(true);
  return true;
}

// Loads a window by the name of its layout and makes the peer the owner of its controller. The new
// controller is made before the old one is released, so a name that yields none leaves the present
// controller in place.
bool CDVNS_Dialog_Impl::CreateFromNib(const char* name)
{
  CDV_Dialog* dialog = m_pDialog;
  if (dialog == nullptr)
    return false;
  CDVNS_WindowController* controller = CreateWindowControllerFromNib(name);
  if (controller == nullptr)
    return false;
  ReleaseOwnedController();
  dialog->AttachViewController(controller);
  m_bOwnsController = 1;
  controller->window();  // loads the layout: the dialog's OnInitDialog runs now
  // Read again from m_pDialog, not from the local copy: the initialisation that has just run may
  // have detached the dialog.
  if (m_pDialog != nullptr && m_pDialog->HasCustomControlColors())
    m_pDialog->ChangeControlColors();
  return true;
}

// The pane form of CreateFromNib. It makes no request of its own for the root view; a later
// GetRootView loads it.
bool CDVNS_Dialog_Impl::CreateChildFromNib(const char* name)
{
  CDV_Dialog* dialog = m_pDialog;
  if (dialog == nullptr)
    return false;
  CDVNS_DialogViewController* controller = CreateViewControllerFromNib(name);
  if (controller == nullptr)
    return false;
  ReleaseOwnedController();
  dialog->AttachViewController(controller);
  // The peer holds the pane's controller; the pane's view goes with the peer.
  m_bOwnsController = 1;
  if (dialog->HasCustomControlColors())
    dialog->ChangeControlColors();
  return true;
}

// Creates a window controller, runs it modally and deletes it, all within one call. The result is
// what RunModalLoop returns, or kDV_EndNoClass when no run took place for want of a dialog or a
// controller.
int64_t CDVNS_Dialog_Impl::DoModal(const char* name)
{
  CDV_Dialog* dialog = m_pDialog;
  if (dialog == nullptr)
    return kDV_EndNoClass;
  CDVNS_WindowController* controller = CreateWindowControllerFromNib(name);
  if (controller == nullptr)
    return kDV_EndNoClass;
  ReleaseOwnedController();
  dialog->AttachViewController(controller);
  // Not owned: this method deletes the controller itself after the run, so the destructor and
  // ReleaseOwnedController must not dispose of it as well.
  m_bOwnsController = 0;
  // The run handles events, and one of them may delete the controller. The QPointer then turns
  // null and the clean-up below is skipped instead of deleting it twice.
  QPointer<CDVNS_WindowController> guard(controller);
  const int64_t code = controller->RunModalLoop();
  // The controller of a modal run lives only for the run. No event of its window is in progress
  // any more, so it goes at once.
  if (guard != nullptr) {
    // A different controller attached during the run has to stay in place.
    if (m_Controller == controller)
      m_Controller = nullptr;
    controller->m_pPeer = nullptr;
    controller->m_pCPPDlg = nullptr;
    controller->DisposeRootView(true);
    delete controller;
  }
  return code;
}

bool CDVNS_Dialog_Impl::LoadContextMenu(CDV_Menu* menu, const char* name)
{
  if (CDVNS_DialogViewController* controller = AsViewController(m_Controller))
    return controller->LoadContextMenu(menu, name);
  // A window holds its context menus with its own view.
  return m_Controller != nullptr && LoadContextMenuForView(menu, name, m_Controller->GetRootView());
}

void CDVNS_Dialog_Impl::ChangeBackgroundColor()
{
  if (m_Controller != nullptr)
    m_Controller->ChangeBackgroundColor();
}

void CDVNS_Dialog_Impl::ChangeControlColors()
{
  if (m_Controller != nullptr)
    m_Controller->ChangeControlColors();
}

// Runs the window the peer already has. Unlike DoModal it deletes nothing afterwards, so the
// controller keeps its owner.
int64_t CDVNS_Dialog_Impl::RunModal()
{
  CDVNS_WindowController* controller = AsWindowController(m_Controller);
  if (controller == nullptr)
    return kDV_EndNoClass;
  // Asking for the window loads its layout, which has to be there before PlaceWindow can work out
  // a position.
  if (controller->window() == nullptr)
    return kDV_EndNoClass;
  // Centred again whatever its frame was: over its parent window, else on its screen.
  controller->PlaceWindow(true);
  return controller->RunModalLoop();
}

// Stores the controller and points it back at this peer and its dialog. The earlier controller is
// neither disposed of nor told. Null is stored too, which empties the peer, and is reported as
// false.
bool CDVNS_Dialog_Impl::SetController(CDVNS_ControllerBase* controller)
{
  m_Controller = controller;
  if (controller == nullptr)
    return false;
  controller->m_pPeer = this;
  controller->m_pCPPDlg = m_pDialog;
  return true;
}

// True means that the peer has a controller, not that a run was stopped: with no modal run in
// progress the result is still true.
bool CDVNS_Dialog_Impl::EndModal(int64_t code)
{
  if (m_Controller == nullptr)
    return false;
  // A pane stops the innermost modal run (that of the window around it).
  if (CDVNS_WindowController* modal = GetInnermostModalController())
    modal->StopModal(code);
  return true;
}

void CDVNS_Dialog_Impl::StopModal(int64_t code)
{
  if (m_Controller == nullptr)
    return;
  if (CDVNS_WindowController* modal = GetInnermostModalController())
    modal->StopModal(code);
}

// Limits the whole window around the pane, not just the pane's view. Both values are held between
// 0 and Qt's largest widget size.
void CDVNS_Dialog_Impl::SetContentMaxSize(int64_t width, int64_t height)
{
  QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr;
  if (view == nullptr)
    return;
  view->window()->setMaximumSize(static_cast<int>(std::clamp<int64_t>(width, 0, QWIDGETSIZE_MAX)),
                                 static_cast<int>(std::clamp<int64_t>(height, 0, QWIDGETSIZE_MAX)));
}

// The view's area in screen coordinates, where GetFrame gives a position relative to the parent: a
// pane at (10, 20) in a window whose client area starts at (300, 200) has its origin at (310,
// 220).
DV_FRAME CDVNS_Dialog_Impl::GetScreenRect()
{
  QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr;
  if (view == nullptr)
    return DV_FRAME{};
  const QPoint origin = view->mapToGlobal(QPoint(0, 0));
  return DV_FRAME{static_cast<double>(origin.x()), static_cast<double>(origin.y()), static_cast<double>(view->width()),
                  static_cast<double>(view->height())};
}

DV_FRAME CDVNS_Dialog_Impl::GetContentRect()
{
  return GetFrame();
}

DV_FRAME CDVNS_Dialog_Impl::GetFrame()
{
  QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr;
  return view != nullptr ? ToFrame(view->geometry()) : DV_FRAME{};
}

void CDVNS_Dialog_Impl::SetFrame(const DV_RECT& rect)
{
  SetFrameRect(RectToFrame(rect));
}

// Fractions are rounded and a negative size becomes 0, so a width of -5 gives an empty view and
// not an invalid one.
void CDVNS_Dialog_Impl::SetFrameRect(const DV_FRAME& frame)
{
  QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr;
  if (view != nullptr)
    view->setGeometry(RoundToInt(frame.x), RoundToInt(frame.y), std::max(0, RoundToInt(frame.width)),
                      std::max(0, RoundToInt(frame.height)));
}

// Looks up the view for the id and, when that view is a holder, ties the control object to it.
// Another kind of widget is returned without such a link, and a null view passes through the cast
// as null.
CDV_NativeView CDVNS_Dialog_Impl::GetNativeControl(int64_t id, CDV_Control* control)
{
  if (m_Controller == nullptr)
    return nullptr;
  QWidget* view = m_Controller->GetNativeControl(id);
  if (auto* holder = dynamic_cast<CDVNS_CPPControlHolder*>(view))
    holder->SetCPPControl(control);
  return AsNativeView(view);
}

// Without a parent the view counts as a window of its own in Qt and is no longer deleted with the
// old parent, so it is hidden and left to its controller.
bool CDVNS_Dialog_Impl::RemoveFromParent()
{
  if (m_Controller == nullptr)
    return false;
  if (QWidget* view = m_Controller->PeekRootView()) {
    view->hide();
    view->setParent(nullptr);
  }
  return true;
}

// Puts the child's view inside this pane or, for a child window, makes it a tool window of the
// window around the pane. Returns false only when this pane has no view; a child with nothing to
// add counts as done.
bool CDVNS_Dialog_Impl::AddChild(CDV_Dialog* child)
{
  QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr;
  if (view == nullptr)
    return false;
  QWidget* childView = RootViewOf(child);
  // The comparison keeps a view from becoming its own parent. Past this point child is not null,
  // since RootViewOf gives null for a null dialog.
  if (childView == nullptr || childView == view)
    return true;
  if (child->IsChildWindow()) {
    // A separate window kept above this one.
    childView->setParent(view->window(), Qt::Tool);
    childView->show();
    return true;
  }
  // setParent() hides the view as part of the change, so show() has to follow it.
  childView->setParent(view);
  childView->show();
  return true;
}

// The control's view becomes a child of the pane's view, so Qt deletes it together with the pane
// unless it is moved or deleted first.
bool CDVNS_Dialog_Impl::AddControlView(CDV_Control* control)
{
  QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr;
  QWidget* controlView = control != nullptr ? AsWidget(control->GetNativeView()) : nullptr;
  if (view == nullptr || controlView == nullptr)
    return false;
  controlView->setParent(view);
  controlView->show();
  return true;
}

// Device pixels for each logical pixel: at 2.0 a view 100 wide covers 200 pixels of the screen.
// Without a view the neutral 1.0 is returned.
double CDVNS_Dialog_Impl::GetBackingFactor()
{
  QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr;
  return view != nullptr ? view->devicePixelRatioF() : 1.0;
}

void CDVNS_Dialog_Impl::UpdateLayout()
{
  if (m_Controller != nullptr)
    m_Controller->UpdateLayout();
}

// The same size as GetFrame, but the origin is the view's own (0, 0), whatever its place in the
// parent.
DV_FRAME CDVNS_Dialog_Impl::GetBounds()
{
  QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr;
  return view != nullptr ? DV_FRAME{0.0, 0.0, static_cast<double>(view->width()), static_cast<double>(view->height())}
                         : DV_FRAME{};
}

void CDVNS_Dialog_Impl::SetBounds(const DV_RECT& rect)
{
  SetBoundsRect(RectToFrame(rect));
}

void CDVNS_Dialog_Impl::SetBoundsRect(const DV_FRAME& frame)
{
  // Qt views have no separate bounds: only the size can follow.
  QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr;
  if (view != nullptr)
    view->resize(std::max(0, RoundToInt(frame.width)), std::max(0, RoundToInt(frame.height)));
}

// update() only schedules a repaint, so several calls in a row can end in a single paint.
void CDVNS_Dialog_Impl::Redraw()
{
  if (QWidget* view = m_Controller != nullptr ? m_Controller->PeekRootView() : nullptr)
    view->update();
}

int64_t CDVNS_Dialog_Impl::ReservedHook()
{
  return 0;
}

void CDVNS_Dialog_Impl::SetTitle(const char* text)
{
  (void)text;
}

// Reads the view's own hidden flag: a pane that is shown inside a hidden window still answers
// true, where isVisible() would answer false.
bool CDVNS_Dialog_Impl::IsVisible()
{
  QWidget* view = m_Controller != nullptr ? m_Controller->PeekRootView() : nullptr;
  return view != nullptr && !view->isHidden();
}

// Goes through GetRootView, so the first call loads the view, even a call that hides it.
void CDVNS_Dialog_Impl::Show(bool show)
{
  if (QWidget* view = m_Controller != nullptr ? m_Controller->GetRootView() : nullptr)
    view->setHidden(!show);
}

// Activates the window around the pane; the pane's place among its siblings does not change.
void CDVNS_Dialog_Impl::BringToFront()
{
  if (QWidget* view = m_Controller != nullptr ? m_Controller->PeekRootView() : nullptr)
    view->window()->activateWindow();
}

void CDVNS_Dialog_Impl::Close() {}

void CDVNS_Dialog_Impl::Enable(bool enable)
{
  if (CDVNS_DialogViewController* controller = AsViewController(m_Controller))
    controller->Enable(enable);
}

CDV_NativeView CDVNS_Dialog_Impl::GetNativeControlById(int64_t id)
{
  (void)id;
  return nullptr;
}

void CDVNS_Dialog_Impl::StartTimer(int64_t timerId)
{
  (void)timerId;
}

void CDVNS_Dialog_Impl::KillTimer(int64_t timerId)
{
  (void)timerId;
}

void CDVNS_Dialog_Impl::CaptureMouseEventsPopUpPanel() {}

void CDVNS_Dialog_Impl::ReleaseMouseEventsPopUpPanel() {}

// ---------------------------------------------------------------------------------------------
// CDVNS_Window_Impl
// ---------------------------------------------------------------------------------------------

namespace {

// The window of a window peer's controller (loading it), or null.
QWidget* WindowOf(CDVNS_ControllerBase* controller)
{
  // A pane's controller gives null here, so a method that relies on WindowOf alone does nothing
  // for a pane.
  CDVNS_WindowController* window = AsWindowController(controller);
  return window != nullptr ? window->window() : nullptr;
}

// The window frame's margins around the client area (the title bar and borders).
QMargins FrameMarginsOf(QWidget* window)
{
  if (!window->testAttribute(Qt::WA_WState_Created))
    window->winId();  // the platform window knows the margins
  // frameGeometry() includes the frame, geometry() does not. A frame at x 100 and 416 wide has its
  // right() at 515, a client area at 108 and 400 wide at 507, which leaves 8 on either side; the
  // one-off in right() cancels out.
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

// Whether the window manager puts a frame around the window (pop-ups and frameless windows have
// none).
bool HasWindowFrame(const QWidget* window)
{
  // isWindow() rules out a widget that lies inside another one.
  const Qt::WindowType type = window->windowType();
  return window->isWindow() && (window->windowFlags() & Qt::FramelessWindowHint) == 0 && type != Qt::Popup &&
         type != Qt::ToolTip && type != Qt::SplashScreen;
}

// The frame margins of the first shown window that has a frame (none when no window has one).
QMargins FrameMarginsOfShownWindows(const QWidget* except)
{
  for (QWidget* shown : QApplication::topLevelWidgets()) {
    // Hidden windows are passed over because their margins may not be known yet; the excepted
    // window is the one whose margins are being sought.
    if (shown == except || !shown->isVisible() || !HasWindowFrame(shown))
      continue;
    const QMargins margins = FrameMarginsOf(shown);
    if (!margins.isNull())
      return margins;
  }
  return QMargins();
}

}  // namespace

CDVNS_Window_Impl::CDVNS_Window_Impl(CDV_Dialog* dialog) : CDVNS_Dialog_Impl(dialog) {}

CDVNS_Window_Impl::~CDVNS_Window_Impl() = default;

// A window peer can also be given a pane's controller. Methods that need a real window ask this
// first and hand over to the base class. Without a controller the answer is false.
bool CDVNS_Window_Impl::HoldsPane() const
{
  return AsViewController(m_Controller) != nullptr;
}

bool CDVNS_Window_Impl::SetController(CDVNS_ControllerBase* controller)
{
  return CDVNS_Dialog_Impl::SetController(controller);
}

// Stops the run and closes the window too, which StopModal does not ask for. The end code is
// handed over before close(), so the window is already stopping when it closes.
bool CDVNS_Window_Impl::EndModal(int64_t code)
{
  CDVNS_WindowController* controller = AsWindowController(m_Controller);
  if (controller == nullptr)
    return CDVNS_Dialog_Impl::EndModal(code);
  controller->PrepareForEndModal();
  controller->StopModal(code);
  controller->close();
  return true;
}

void CDVNS_Window_Impl::StopModal(int64_t code)
{
  if (CDVNS_WindowController* controller = AsWindowController(m_Controller))
    controller->StopModal(code);
  else
    CDVNS_Dialog_Impl::StopModal(code);
}

void CDVNS_Window_Impl::SetContentMaxSize(int64_t width, int64_t height)
{
  if (QWidget* window = WindowOf(m_Controller))
    window->setMaximumSize(static_cast<int>(std::clamp<int64_t>(width, 0, QWIDGETSIZE_MAX)),
                           static_cast<int>(std::clamp<int64_t>(height, 0, QWIDGETSIZE_MAX)));
}

// Measures the content view, so the title bar and borders stay out of the result.
DV_FRAME CDVNS_Window_Impl::GetScreenRect()
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::GetScreenRect();
  QWidget* content = ContentViewOf(WindowOf(m_Controller));
  if (content == nullptr)
    return DV_FRAME{};
  const QPoint origin = content->mapToGlobal(QPoint(0, 0));
  return DV_FRAME{static_cast<double>(origin.x()), static_cast<double>(origin.y()),
                  static_cast<double>(content->width()), static_cast<double>(content->height())};
}

DV_FRAME CDVNS_Window_Impl::GetContentRect()
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::GetContentRect();
  QWidget* window = WindowOf(m_Controller);
  QWidget* content = ContentViewOf(window);
  if (content == nullptr)
    return DV_FRAME{};
  // When the window is its own content view, geometry() would give its place on the screen, so the
  // origin is set to (0, 0) instead.
  if (content == window)
    return DV_FRAME{0.0, 0.0, static_cast<double>(content->width()), static_cast<double>(content->height())};
  return ToFrame(content->geometry());
}

// The outer rectangle with title bar and borders, the same kind that SetFrameRect takes, so a
// frame read here can be set again.
DV_FRAME CDVNS_Window_Impl::GetFrame()
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::GetFrame();
  QWidget* window = WindowOf(m_Controller);
  return window != nullptr ? ToFrame(window->frameGeometry()) : DV_FRAME{};
}

void CDVNS_Window_Impl::SetFrame(const DV_RECT& rect)
{
  SetFrameRect(RectToFrame(rect));
}

// Takes the outer frame, while resize() sets the client size and move() places the frame. Take
// (100, 100, 400, 300), already on the screen, with margins of 8 at left, right and bottom and 30
// on top: the client size is 384 by 262. If these margins are the window's own, the offsets cancel
// and it moves to (100, 100); if they are borrowed, known is zero and it moves to (108, 130).
void CDVNS_Window_Impl::SetFrameRect(const DV_FRAME& frame)
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::SetFrameRect(frame);
  QWidget* window = WindowOf(m_Controller);
  if (window == nullptr)
    return;
  // known stays as measured on this window, while margins may be replaced by borrowed ones; the
  // move below needs both.
  const QMargins known = FrameMarginsOf(window);
  QMargins margins = known;
  // A window never shown has no frame yet: it gets the frame the shown windows have.
  const bool framed = HasWindowFrame(window);
  if (margins.isNull() && framed && !window->isVisible())
    margins = FrameMarginsOfShownWindows(window);
  QRect outer(RoundToInt(frame.x), RoundToInt(frame.y), RoundToInt(frame.width), RoundToInt(frame.height));
  // Adjusted before the margins are taken off, since it is the whole frame that has to be on the
  // screen.
  if (framed)
    outer = KeepFrameOnScreen(outer);
  const int width = std::max(0, outer.width() - margins.left() - margins.right());
  const int height = std::max(0, outer.height() - margins.top() - margins.bottom());
  const QPoint before = window->pos();
  window->resize(width, height);
  // The frame given (and read back) is the frame shown, title bar included. A window's position
  // is its frame's as far as its frame is known; the rest of the margins is added here.
  window->move(outer.left() + margins.left() - known.left(), outer.top() + margins.top() - known.top());
  // A window its dialog moved keeps that place (a new size alone changes nothing).
  CDVNS_WindowController* controller = AsWindowController(m_Controller);
  if (window->pos() != before && controller != nullptr)
    controller->NoteDialogPlacement();
  // Without a frame yet the window manager adds one around the window: once it is known, the
  // frame is put where it was asked for.
  if (controller != nullptr && framed && known.isNull())
    controller->SetPendingFrame(outer);
}

// Having nothing to remove counts as success here, whereas the pane version returns false without
// a controller.
bool CDVNS_Window_Impl::RemoveFromParent()
{
  if (m_Controller == nullptr)
    return true;
  QWidget* view = m_Controller->PeekRootView();
  if (view == nullptr)
    return true;
  if (m_pDialog != nullptr && m_pDialog->IsChildWindow()) {
    view->hide();
    // Qt::Window replaces the Qt::Tool type that AddChild gave the view, so a later show brings up
    // an ordinary window.
    view->setParent(nullptr, Qt::Window);
    return true;
  }
  view->hide();
  view->setParent(nullptr);
  return true;
}

// Like the pane version, but an embedded child goes into the window's content view.
bool CDVNS_Window_Impl::AddChild(CDV_Dialog* child)
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::AddChild(child);
  QWidget* window = WindowOf(m_Controller);
  if (window == nullptr)
    return false;
  QWidget* childView = RootViewOf(child);
  if (childView == nullptr || childView == window)
    return true;
  if (child->IsChildWindow()) {
    childView->setParent(window, Qt::Tool);
    childView->show();
    return true;
  }
  childView->setParent(ContentViewOf(window));
  childView->show();
  // RootViewOf has already been through the peer and the controller, so neither is tested again.
  // The constraints come after setParent(), once the pane is in its new parent.
  if (CDVNS_DialogViewController* pane = AsViewController(child->GetPeer()->GetController()))
    pane->SetAutoLayoutConstraints();
  return true;
}

bool CDVNS_Window_Impl::AddControlView(CDV_Control* control)
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::AddControlView(control);
  QWidget* content = ContentViewOf(WindowOf(m_Controller));
  QWidget* controlView = control != nullptr ? AsWidget(control->GetNativeView()) : nullptr;
  if (content == nullptr || controlView == nullptr)
    return false;
  controlView->setParent(content);
  controlView->show();
  return true;
}

void CDVNS_Window_Impl::Redraw()
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::Redraw();
  if (QWidget* window = WindowOf(m_Controller))
    window->update();
}

// The text is read as UTF-8, and null gives an empty title.
void CDVNS_Window_Impl::SetTitle(const char* text)
{
  if (QWidget* window = WindowOf(m_Controller))
    window->setWindowTitle(QString::fromUtf8(text != nullptr ? text : ""));
}

bool CDVNS_Window_Impl::IsVisible()
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::IsVisible();
  CDVNS_WindowController* controller = AsWindowController(m_Controller);
  QWidget* window = controller != nullptr ? controller->PeekRootView() : nullptr;
  return window != nullptr && window->isVisible();
}

void CDVNS_Window_Impl::Show(bool show)
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::Show(show);
  if (CDVNS_WindowController* controller = AsWindowController(m_Controller))
    controller->Show(show);
}

void CDVNS_Window_Impl::BringToFront()
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::BringToFront();
  BringWindowToFront(WindowOf(m_Controller));
}

void CDVNS_Window_Impl::Close()
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::Close();
  if (CDVNS_WindowController* controller = AsWindowController(m_Controller))
    controller->close();
}

void CDVNS_Window_Impl::Enable(bool enable)
{
  if (HoldsPane())
    return CDVNS_Dialog_Impl::Enable(enable);
  (void)enable;
}

// Finds the view without tying a control object to it, unlike GetNativeControl.
CDV_NativeView CDVNS_Window_Impl::GetNativeControlById(int64_t id)
{
  return m_Controller != nullptr ? AsNativeView(m_Controller->GetNativeControl(id)) : nullptr;
}

// Works for windows and panes alike, since the timer calls belong to the controllers' common base.
void CDVNS_Window_Impl::StartTimer(int64_t timerId)
{
  if (m_Controller != nullptr)
    m_Controller->StartTimer(timerId);
}

void CDVNS_Window_Impl::KillTimer(int64_t timerId)
{
  if (m_Controller != nullptr)
    m_Controller->KillTimer(timerId);
}

// With a pane or without a controller the cast gives null and the call does nothing.
void CDVNS_Window_Impl::CaptureMouseEventsPopUpPanel()
{
  if (CDVNS_WindowController* controller = AsWindowController(m_Controller))
    controller->CaptureMouseEventsPopUpPanel();
}

void CDVNS_Window_Impl::ReleaseMouseEventsPopUpPanel()
{
  if (CDVNS_WindowController* controller = AsWindowController(m_Controller))
    controller->ReleaseMouseEventsPopUpPanel();
}
