// The native controllers of windows and panes over Qt, and the registry of controller classes.
//
// A controller holds the dialog it serves (m_pCPPDlg) and the window or view loaded from the
// layout named like its class. It turns the user's actions into the dialog's operations through
// one table of action signals:
//   buttons (QAbstractButton::clicked), combo boxes (QComboBox::activated), sliders
//   (QAbstractSlider::valueChanged) and segmented controls
//   (CDVNS_NSSegmentedControl::actionTriggered) with a tag -> OnCommand(tag)
//   steppers (CDVNS_NSStepper::actionTriggered) with a tag -> OnStepper(tag, +1 when the value is
//                                                        positive else -1); the stepper is reset
//   text fields (QLineEdit::editingFinished) bound to a toolkit control
//                                                     -> OnEndEditing(null, the control's peer)
//   a text field whose layout sets the property "endsEditingWhenCleared": also when the user
//   empties it (QLineEdit::textEdited with no text)  -> OnEndEditing(null, the control's peer)
// and, for windows, the close button (-> OnClose) and resizing (-> OnSize). In a window the
// button tagged "ok  " answers Return and Enter, and the one tagged "not!" answers Escape; while
// a pop-up (an open drop-down list, completion list, menu or calendar) is up, Escape belongs to
// the pop-up and never ends the window.
//
// Where a window opens: a window shown by the window layer for the first time (a modal run, or
// the first showing of a modeless window) opens where the user last left a window of the same
// controller class during this run, else centred over its parent window (FindParentWindow), else
// centred on its screen; it is kept on a screen. A window whose dialog set its place itself keeps
// that place.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/CDV_UiPeerRegistry.h"

// The dynamic property of a text field's layout that makes emptying it end its editing.
inline constexpr const char* kDV_EndsEditingWhenClearedProperty = "endsEditingWhenCleared";
// The dynamic property that holds a text field's text as the program last showed it (or as it
// stood when the field took the focus): what a refused number puts back.
inline constexpr const char* kDV_ShownTextProperty = "vrimShownText";

class QEventLoop;
class QLineEdit;
class CDV_Dialog;
class CDV_Menu;
class CDVNS_Dialog_Impl;
class CDVNS_NSStepper;

class CDVNS_ControllerBase : public QObject
{
  Q_OBJECT

public:
  explicit CDVNS_ControllerBase(const QString& className);
  ~CDVNS_ControllerBase() override;

  // The dialog served (null once cut loose) and the peer holding the controller.
  CDV_Dialog* m_pCPPDlg = nullptr;
  CDVNS_Dialog_Impl* m_pPeer = nullptr;

  const QString& GetClassName() const { return m_className; }
  virtual CDV_ControllerKind GetKind() const = 0;
  // The window (window controllers) or view (view controllers); loaded on the first request,
  // which runs windowDidLoad or loadView.
  virtual QWidget* GetRootView() = 0;
  // The same without loading; null before.
  QWidget* PeekRootView() const { return m_root; }
  // The view whose subviews hold the controls (a window's content view).
  virtual QWidget* GetContentView();

  // The native control with that tag below the content view.
  virtual QWidget* GetNativeControl(int64_t id);

  // Actions.
  void OnCommand(QObject* sender);
  void OnStepperAction(CDVNS_NSStepper* sender);
  void controlTextDidEndEditing(QWidget* field);

  virtual void ChangeControlTextColor(QWidget* view);
  virtual void ChangeBackgroundColor();
  virtual void ChangeControlColors();
  // Mirrors every direct subview of the content view vertically within it.
  virtual void FlipViews();
  virtual void UpdateLayout();
  virtual void StartTimer(int64_t timerId);
  virtual void KillTimer(int64_t timerId);

  // Gives up the root view: hidden and deleted, at once or once the events in progress are done.
  void DisposeRootView(bool immediately);

protected:
  // Keeps the loaded root view and wires its actions.
  void AdoptRootView(QWidget* root);
  void ConnectActions(QWidget* root);

  QString m_className;
  QPointer<QWidget> m_root;
};

class CDVNS_WindowController : public CDVNS_ControllerBase
{
  Q_OBJECT

public:
  // A controller of the class, loading `layout` (already loaded from the layout file) as its
  // window when first asked; or, with a null layout, of a window set later with SetWindow.
  CDVNS_WindowController(const QString& className, QWidget* layout);
  ~CDVNS_WindowController() override;

  CDV_ControllerKind GetKind() const override { return CDV_ControllerKind::Window; }
  QWidget* GetRootView() override { return window(); }
  QWidget* GetContentView() override;

  // Wraps a window made in code (initWithWindow); windowDidLoad runs at once.
  void SetWindow(QWidget* window);
  // The window; the first request runs windowDidLoad.
  QWidget* window();
  bool IsWindowLoaded() const { return m_bLoaded; }

  QString windowNibName() const { return m_className; }
  // Marks the window running, watches its closing and resizing, applies the dialog's colours.
  // A layout's own controller calls it first and then the dialog's OnInitDialog.
  virtual void windowDidLoad();
  // The negation of the dialog's OnClose (true when there is no dialog).
  virtual bool windowShouldClose();
  virtual void OnWindowWillClose();
  // Cuts the controller loose from the dialog.
  void PrepareForEndModal();
  void Show(bool show);
  // Closes the window (hides it; the close button's road is not taken).
  void close();

  // The application-modal run of the window: shows it and returns the code it was stopped with.
  // A stop requested before the loop began ends the run at once.
  int64_t RunModalLoop();
  // Stops the window's modal run with the code (the first stop wins); nothing when the window
  // does not run modally.
  void StopModal(int64_t code);
  bool IsRunningModal() const { return m_pRun != nullptr; }
  bool IsStopRequested() const { return m_pRun != nullptr && m_pRun->stopRequested; }

  void CaptureMouseEventsPopUpPanel();
  void ReleaseMouseEventsPopUpPanel();
  void DismissPopupPanel();
  bool IsCapturingPopUpPanel() const { return m_bCapturing; }

  // Moves the window to where it opens (see the header comment). Without `always`, only a window
  // that has not been placed yet (by this or by its dialog) moves.
  void PlaceWindow(bool always);
  // Moves the shown window down (or back) when its title bar lies off the screen; a frame given
  // before the frame was known is taken first.
  void KeepTitleBarOnScreen();
  void SetPendingFrame(const QRect& frame);
  // The dialog moved the window itself: that place holds, and is not the user's doing.
  void NoteDialogPlacement();

  bool m_bWindowIsRunning = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void AddKeyEquivalents();
  // Remembers the window's place for its class when the user moved it since it was placed.
  void RememberPlaceIfMoved();

  // The state of a modal run; it lives on the stack of RunModalLoop, so that the run ends
  // cleanly even when the controller is deleted during it.
  struct ModalRun
  {
    bool stopRequested = false;
    int64_t code = 0;
    QEventLoop* loop = nullptr;
  };

  QWidget* m_pendingLayout;
  bool m_bLoaded;
  ModalRun* m_pRun;
  bool m_bCapturing;
  QMetaObject::Connection m_stateConnection;
  bool m_bPlaced = false;  // placed by the window layer or by the dialog
  QPoint m_placedAt;       // the frame's origin then
  // The frame the dialog gave while the window had no frame yet: the window takes it once its
  // frame is known.
  bool m_bFramePending = false;
  QRect m_pendingFrame;
};

// The controller of a layout whose class needs nothing beyond the base: after loading it calls
// the dialog's OnInitDialog.
class CDVNS_LayoutWindowController : public CDVNS_WindowController
{
  Q_OBJECT

public:
  using CDVNS_WindowController::CDVNS_WindowController;
  void windowDidLoad() override;
};

class CDVNS_DialogViewController : public CDVNS_ControllerBase
{
  Q_OBJECT

public:
  CDVNS_DialogViewController(const QString& className, QWidget* layout);
  ~CDVNS_DialogViewController() override;

  CDV_ControllerKind GetKind() const override { return CDV_ControllerKind::Pane; }
  QWidget* GetRootView() override { return view(); }

  // The view; the first request runs loadView.
  QWidget* view();
  // Loads the view (a layout's own controller then calls the dialog's OnInitDialog).
  virtual void loadView();
  // Nothing in the base (derived controllers fit their view into its new parent).
  virtual void SetAutoLayoutConstraints();
  // Binds a toolkit menu to the context menu of that name that the view holds, loading it from
  // the menu resources when it holds none yet (LoadContextMenuForView); false when there is none.
  virtual bool LoadContextMenu(CDV_Menu* menu, const char* name);
  // Turns every control below the view on or off.
  void Enable(bool enable);

private:
  QWidget* m_pendingLayout;
  bool m_bLoaded;
};

class CDVNS_LayoutViewController : public CDVNS_DialogViewController
{
  Q_OBJECT

public:
  using CDVNS_DialogViewController::CDVNS_DialogViewController;
  void loadView() override;
};

// ---------------------------------------------------------------------------------------------
// Controller classes
// ---------------------------------------------------------------------------------------------

// Makes a controller of a registered class around a loaded layout.
using CDVNS_ControllerFactory = CDVNS_ControllerBase* (*)(const QString& className, QWidget* layout);

// Registers (or, with a null factory, removes) a native controller class of the window layer.
bool RegisterNativeControllerClass(const char* className, CDV_ControllerKind kind, CDVNS_ControllerFactory factory);
// The names of the native controller classes of that kind the window layer registered, in name
// order (the classes only declared by plain code are listed by ListDeclaredControllerClasses).
std::vector<std::string> ListNativeControllerClasses(CDV_ControllerKind kind);

// A window controller of the class named `name`, with its window loaded from the layout of the
// same name (the override folder first); null when no class of that name is registered or
// declared, or no layout of that name loads.
CDVNS_WindowController* CreateWindowControllerFromNib(const char* name);
// The same for a pane's view controller.
CDVNS_DialogViewController* CreateViewControllerFromNib(const char* name);

// Raises a window above the others and makes it the active one.
void BringWindowToFront(QWidget* window);

// The modal runs in progress, innermost last.
CDVNS_WindowController* GetInnermostModalController();
// How many modal runs have begun since the start (a caller compares two counts to tell whether
// a window ran modally in between).
uint64_t GetModalRunCount();

// The window a window opens over: the window of what the parent handle names (a top-level widget,
// or a dialog or controller of the window layer) when it is visible, else the active window, else
// the window of the innermost modal run, else the application's main window; never `window`
// itself nor a pop-up; null when there is none.
QWidget* FindParentWindow(void* parentHandle, const QWidget* window);

// A field of a range (CDV_ControlEditBox::HasRange) whose text the user changed since the
// program showed it, and which the field refuses: the field shows its text from before, the
// refusal is said (with the field's name, or the label beside it) and the field keeps the focus;
// true then. False for a text the field takes (kept as its shown text from now on) and for any
// other field.
bool RefuseTypedNumber(QLineEdit* field);

// The frame's origin where the user last left a window of that controller class during this run;
// false when no window of the class was moved.
bool GetRememberedWindowPlace(const QString& className, QPoint& place);
// Forgets the places of every class.
void ForgetRememberedWindowPlaces();

// The window frame moved, as little as needed, to lie on the screen it is on or nearest to (its
// top left corner first when it is larger): its title bar can always be reached.
QRect KeepFrameOnScreen(const QRect& frame);
