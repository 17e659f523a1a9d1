#include "ui/native/CDVNS_Controllers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_DialogTimer.h"
#include "ui/native/CDVNS_ControlSegmentedView.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"

namespace {

// The title of a refused number's message.
constexpr int kNumberRefusalTitle = 10000;

// Keeps a text field's text as it stood when the field took the focus (see
// kDV_ShownTextProperty): a refused number puts it back.
class ShownTextKeeper : public QObject
{
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::FocusIn)
      if (auto* field = qobject_cast<QLineEdit*>(watched))
        field->setProperty(kDV_ShownTextProperty, field->text());
    return false;
  }
};

// The name the user reads for a field: its buddy label, else the label of its row nearest on
// its left, without a colon or a mnemonic; empty when there is none.
std::string FieldLabelText(const QLineEdit* field)
{
  QWidget* parent = field->parentWidget();
  if (parent == nullptr)
    return std::string();
  const QLabel* found = nullptr;
  int nearest = 0;
  const QRect frame = field->geometry();
  for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
  {
    if (label->buddy() == field)
    {
      found = label;
      break;
    }
    const QRect box = label->geometry();
    const bool sameRow = box.top() < frame.bottom() && box.bottom() > frame.top();
    const int gap = frame.left() - box.right();
    if (sameRow && gap >= 0 && (found == nullptr || gap < nearest) && !label->text().trimmed().isEmpty())
    {
      found = label;
      nearest = gap;
    }
  }
  if (found == nullptr)
    return std::string();
  QString text = found->text();
  text.remove(QLatin1Char('&'));
  text = text.trimmed();
  while (text.endsWith(QLatin1Char(':')))
    text.chop(1);
  return text.trimmed().toStdString();
}

// An event filter calling a function (the pop-up panel capture watches the whole application
// through one, apart from the window's own filter).
class FunctionEventFilter : public QObject
{
public:
  explicit FunctionEventFilter(std::function<void(QObject*, QEvent*)> function) : m_function(std::move(function)) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    m_function(watched, event);
    return false;  // every event goes on unchanged
  }

private:
  std::function<void(QObject*, QEvent*)> m_function;
};

// While a pop-up is up (an open drop-down list, completion list, menu or calendar), Escape, Return
// and Enter are the pop-up's keys: their shortcut override is taken here for the pop-up, so that
// no window's Cancel or OK shortcut runs, and the key press then goes to the pop-up, which closes
// itself. A drop-down list takes the chosen entry and closes on the override of Return without
// taking the override, which would leave the window's OK shortcut to run for the same key: the
// override of Return and Enter goes to the pop-up first and is taken after it.
class PopupEscapeFilter : public QObject
{
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (m_bForwarding || event->type() != QEvent::ShortcutOverride || QApplication::activePopupWidget() == nullptr)
      return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool choose = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!choose && !key->matches(QKeySequence::Cancel))
      return false;
    if (choose) {
      m_bForwarding = true;
      QCoreApplication::sendEvent(watched, event);
      m_bForwarding = false;
    }
    event->accept();  // a key for the focus widget, not a shortcut
    return true;
  }

private:
  bool m_bForwarding = false;
};

// Installs the filter once, for the application's life.
void InstallPopupEscapeFilter()
{
  static QPointer<QObject> installed;
  QCoreApplication* app = QCoreApplication::instance();
  if (installed != nullptr || app == nullptr)
    return;
  installed = new PopupEscapeFilter(app);
  app->installEventFilter(installed);
}

std::vector<QPointer<CDVNS_WindowController>>& ModalStack()
{
  static auto* stack = new std::vector<QPointer<CDVNS_WindowController>>;
  return *stack;
}

// The controllers alive (main thread only): a parent handle is compared with them and their
// dialogs, never followed.
std::vector<CDVNS_ControllerBase*>& LiveControllers()
{
  static auto* controllers = new std::vector<CDVNS_ControllerBase*>;
  return *controllers;
}

// Where the user left a window of each controller class during this run (the frame's origin).
std::map<QString, QPoint>& RememberedPlaces()
{
  static auto* places = new std::map<QString, QPoint>;
  return *places;
}

DV_FRAME FrameOfRect(const QRect& rect)
{
  return DV_FRAME{static_cast<double>(rect.x()), static_cast<double>(rect.y()), static_cast<double>(rect.width()),
                  static_cast<double>(rect.height())};
}

QRect RectOfFrame(const DV_FRAME& frame)
{
  return QRect(RoundToInt(frame.x), RoundToInt(frame.y), RoundToInt(frame.width), RoundToInt(frame.height));
}

// The screen holding the frame's centre, else the one nearest to it, else the primary screen.
QScreen* ScreenOfFrame(const QRect& frame)
{
  const QPoint centre = frame.center();
  if (QScreen* screen = QGuiApplication::screenAt(centre))
    return screen;
  QScreen* nearest = QGuiApplication::primaryScreen();
  int64_t best = -1;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->geometry();
    const int64_t dx = centre.x() < area.left() ? area.left() - centre.x() : std::max(0, centre.x() - area.right());
    const int64_t dy = centre.y() < area.top() ? area.top() - centre.y() : std::max(0, centre.y() - area.bottom());
    const int64_t distance = dx * dx + dy * dy;
    if (best < 0 || distance < best) {
      best = distance;
      nearest = screen;
    }
  }
  return nearest;
}

// A window that can be a parent: shown, a window, and not a pop-up or tool tip.
bool CanBeParentWindow(const QWidget* widget, const QWidget* except)
{
  if (widget == nullptr || widget == except || !widget->isVisible())
    return false;
  const Qt::WindowType type = widget->windowType();
  return type != Qt::Popup && type != Qt::ToolTip;
}

struct ControllerClass
{
  CDV_ControllerKind kind;
  CDVNS_ControllerFactory factory;
};

std::mutex& ClassMutex()
{
  static std::mutex mutex;
  return mutex;
}

std::map<QString, ControllerClass>& ControllerClasses()
{
  static auto* classes = new std::map<QString, ControllerClass>;
  return *classes;
}

// The factory of a class of that kind: a registered native class, else a declared one with the
// base behaviour; null when there is none.
CDVNS_ControllerFactory FindControllerFactory(const char* name, CDV_ControllerKind kind)
{
  if (name == nullptr || name[0] == '\0')
    return nullptr;
  {
    std::lock_guard<std::mutex> lock(ClassMutex());
    auto it = ControllerClasses().find(QString::fromUtf8(name));
    if (it != ControllerClasses().end())
      return it->second.kind == kind ? it->second.factory : nullptr;
  }
  CDV_ControllerKind declared;
  if (!FindDeclaredControllerClass(name, declared) || declared != kind)
    return nullptr;
  if (kind == CDV_ControllerKind::Window)
    return [](const QString& className, QWidget* layout) -> CDVNS_ControllerBase* {
      return new CDVNS_LayoutWindowController(className, layout);
    };
  return [](const QString& className, QWidget* layout) -> CDVNS_ControllerBase* {
    return new CDVNS_LayoutViewController(className, layout);
  };
}

}  // namespace

void BringWindowToFront(QWidget* window)
{
  if (window == nullptr)
    return;
  // The offscreen platform has no stacking order (and says so on every call).
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    window->raise();
  window->activateWindow();
}

// ---------------------------------------------------------------------------------------------
// CDVNS_ControllerBase
// ---------------------------------------------------------------------------------------------

CDVNS_ControllerBase::CDVNS_ControllerBase(const QString& className) : QObject(nullptr), m_className(className)
{
  LiveControllers().push_back(this);
}

CDVNS_ControllerBase::~CDVNS_ControllerBase()
{
  auto& live = LiveControllers();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (m_pPeer != nullptr)
    m_pPeer->ForgetController(this);
  m_pPeer = nullptr;
  m_pCPPDlg = nullptr;
  DisposeRootView(false);
}

QWidget* CDVNS_ControllerBase::GetContentView()
{
  return m_root;
}

QWidget* CDVNS_ControllerBase::GetNativeControl(int64_t id)
{
  return FindWidgetByTag(GetContentView(), id);
}

void CDVNS_ControllerBase::OnCommand(QObject* sender)
{
  CDV_Dialog* dialog = m_pCPPDlg;
  if (dialog == nullptr)
    return;
  int64_t result = 0;  // not read afterwards
  dialog->OnCommand(ObjectTag(sender), &result);
  // The dialog (and this controller's window) may be gone now: touch nothing.
}

void CDVNS_ControllerBase::OnStepperAction(CDVNS_NSStepper* sender)
{
  if (sender == nullptr)
    return;
  QPointer<CDVNS_NSStepper> guard(sender);
  const int64_t tag = ObjectTag(sender);
  const int64_t step = sender->intValue() > 0 ? 1 : -1;
  if (CDV_Dialog* dialog = m_pCPPDlg)
    dialog->OnStepper(tag, step);
  if (guard)
    guard->setIntValue(0);
}

void CDVNS_ControllerBase::controlTextDidEndEditing(QWidget* field)
{
  CDV_Dialog* dialog = m_pCPPDlg;
  CDV_Control* control = ControlOfView(field);
  if (dialog == nullptr || control == nullptr)
    return;
  if (auto* edit = qobject_cast<QLineEdit*>(field); edit != nullptr && RefuseTypedNumber(edit))
    return;
  dialog->OnEndEditing(nullptr, control->GetNativePeer());
}

bool RefuseTypedNumber(QLineEdit* field)
{
  auto* box = dynamic_cast<CDV_ControlEditBox*>(ControlOfView(field));
  if (box == nullptr || !box->HasRange())
    return false;
  const QVariant shown = field->property(kDV_ShownTextProperty);
  const QString typed = field->text();
  // What the program showed and the user left as it was is no typing to refuse.
  if (shown.isValid() && shown.toString() == typed)
    return false;
  const std::string name = box->GetNumberName().empty() ? FieldLabelText(field) : box->GetNumberName();
  const std::string refused = box->RefuseTyped(typed.toStdString(), name);
  if (refused.empty())
  {
    field->setProperty(kDV_ShownTextProperty, typed);
    return false;
  }
  // The field shows what it showed before, first: the message takes the focus, and the field's
  // end of editing that brings is then none.
  if (shown.isValid())
    field->setText(shown.toString());
  ShowMessageBox(field->window(), CDV_String(kNumberRefusalTitle).GetBuffer(), "%s", refused.c_str());
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
  return true;
}

void CDVNS_ControllerBase::ChangeControlTextColor(QWidget* view)
{
  (void)view;
}

void CDVNS_ControllerBase::ChangeBackgroundColor() {}

void CDVNS_ControllerBase::ChangeControlColors()
{
  ChangeControlTextColor(GetContentView());
}

void CDVNS_ControllerBase::FlipViews()
{
  QWidget* content = GetContentView();
  if (content == nullptr)
    return;
  // A window's content view starts at the top of the window; a pane's view at its own frame.
  const int top = GetKind() == CDV_ControllerKind::Window ? 0 : content->geometry().y();
  const int height = content->height();
  for (QObject* child : content->children()) {
    if (!child->isWidgetType())
      continue;
    auto* view = static_cast<QWidget*>(child);
    if (view->isWindow())
      continue;
    view->move(view->x(), top + height - (view->y() + view->height()));
  }
}

void CDVNS_ControllerBase::UpdateLayout()
{
  QWidget* content = GetContentView();
  if (content == nullptr)
    return;
  if (QLayout* layout = content->layout())
    layout->invalidate();
  content->updateGeometry();
  content->update();
}

// A dialog's timer is a repeating QTimer owned by the controller, named after its id; it fires
// inside modal runs too and tells the dialog served (none once the controller is cut loose).
void CDVNS_ControllerBase::StartTimer(int64_t timerId)
{
  KillTimer(timerId);
  auto* timer = new QTimer(this);
  timer->setObjectName(QStringLiteral("dialogTimer%1").arg(timerId));
  const uint64_t interval = m_pCPPDlg != nullptr ? m_pCPPDlg->GetTimerIntervalMs(timerId) : GetDialogTimerIntervalMs();
  timer->setInterval(static_cast<int>(std::min<uint64_t>(interval, 2147483647u)));
  connect(timer, &QTimer::timeout, this, [this, timerId] {
    if (m_pCPPDlg != nullptr)
      m_pCPPDlg->OnTimer(timerId);
  });
  timer->start();
}

void CDVNS_ControllerBase::KillTimer(int64_t timerId)
{
  const QString name = QStringLiteral("dialogTimer%1").arg(timerId);
  for (QTimer* timer : findChildren<QTimer*>(name, Qt::FindDirectChildrenOnly))
  {
    timer->stop();
    timer->deleteLater();
    timer->setObjectName(QString());
  }
}

void CDVNS_ControllerBase::DisposeRootView(bool immediately)
{
  QWidget* root = m_root;
  m_root = nullptr;
  if (root == nullptr)
    return;
  root->removeEventFilter(this);
  root->hide();
  if (immediately)
    delete root;
  else
    root->deleteLater();
}

void CDVNS_ControllerBase::AdoptRootView(QWidget* root)
{
  m_root = root;
  if (root != nullptr)
    ConnectActions(root);
}

void CDVNS_ControllerBase::ConnectActions(QWidget* root)
{
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (qobject_cast<CDVNS_EditNSStepper*>(widget) != nullptr)
      continue;  // the edit box's arrows are their own target
    if (auto* field = qobject_cast<QLineEdit*>(widget))
    {
      if (field->findChild<ShownTextKeeper*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
        field->installEventFilter(new ShownTextKeeper(field));
      connect(field, &QLineEdit::editingFinished, this, [this, field] { controlTextDidEndEditing(field); });
      // A field whose layout asks for it (a search field) also ends its editing when the user
      // empties it, so that what it filtered shows again at once.
      if (field->property(kDV_EndsEditingWhenClearedProperty).toBool())
        connect(field, &QLineEdit::textEdited, this, [this, field](const QString& text) {
          if (text.isEmpty())
            controlTextDidEndEditing(field);
        });
    }
    int64_t tag = 0;
    if (!GetObjectTag(widget, tag))
      continue;
    if (auto* stepper = qobject_cast<CDVNS_NSStepper*>(widget)) {
      connect(stepper, &CDVNS_NSStepper::actionTriggered, this, [this, stepper] { OnStepperAction(stepper); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      connect(button, &QAbstractButton::clicked, this, [this, button] { OnCommand(button); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      connect(combo, &QComboBox::activated, this, [this, combo] { OnCommand(combo); });
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
      connect(slider, &QAbstractSlider::valueChanged, this, [this, slider] { OnCommand(slider); });
    } else if (auto* segments = qobject_cast<CDVNS_NSSegmentedControl*>(widget)) {
      connect(segments, &CDVNS_NSSegmentedControl::actionTriggered, this, [this, segments] { OnCommand(segments); });
    }
  }
}

// ---------------------------------------------------------------------------------------------
// CDVNS_WindowController
// ---------------------------------------------------------------------------------------------

CDVNS_WindowController::CDVNS_WindowController(const QString& className, QWidget* layout)
    : CDVNS_ControllerBase(className),
      m_pendingLayout(layout),
      m_bLoaded(false),
      m_pRun(nullptr),
      m_bCapturing(false)
{
}

CDVNS_WindowController::~CDVNS_WindowController()
{
  if (m_bCapturing) {
    m_bCapturing = false;
    QObject::disconnect(m_stateConnection);
  }
  if (!m_bLoaded && m_pendingLayout != nullptr)
    delete m_pendingLayout;  // never adopted
  m_pendingLayout = nullptr;
  if (m_pRun != nullptr) {
    m_pRun->stopRequested = true;
    if (m_pRun->loop != nullptr)
      m_pRun->loop->exit(0);
    m_pRun = nullptr;
  }
}

QWidget* CDVNS_WindowController::GetContentView()
{
  return ContentViewOf(m_root);
}

void CDVNS_WindowController::SetWindow(QWidget* window)
{
  if (m_bLoaded)
    return;
  if (m_pendingLayout != nullptr && m_pendingLayout != window)
    delete m_pendingLayout;
  m_pendingLayout = nullptr;
  m_bLoaded = true;
  AdoptRootView(window);
  AddKeyEquivalents();
  windowDidLoad();
}

QWidget* CDVNS_WindowController::window()
{
  if (!m_bLoaded) {
    m_bLoaded = true;
    QWidget* layout = m_pendingLayout;
    m_pendingLayout = nullptr;
    AdoptRootView(layout);
    AddKeyEquivalents();
    if (layout != nullptr)
      windowDidLoad();
  }
  return m_root;
}

void CDVNS_WindowController::windowDidLoad()
{
  m_bWindowIsRunning = true;
  if (m_root != nullptr)
    m_root->installEventFilter(this);
  CDV_Dialog* dialog = m_pCPPDlg;
  if (dialog == nullptr)
    return;
  if (dialog->HasCustomBackground())
    ChangeBackgroundColor();
  if (dialog->HasCustomControlColors())
    ChangeControlColors();
}

bool CDVNS_WindowController::windowShouldClose()
{
  CDV_Dialog* dialog = m_pCPPDlg;
  if (dialog == nullptr)
    return true;
  return !dialog->OnClose();
}

void CDVNS_WindowController::OnWindowWillClose()
{
  if (m_bCapturing) {
    m_bCapturing = false;
    QObject::disconnect(m_stateConnection);
  }
}

void CDVNS_WindowController::PrepareForEndModal()
{
  m_bWindowIsRunning = false;
  m_pCPPDlg = nullptr;
}

void CDVNS_WindowController::Show(bool show)
{
  QWidget* root = window();
  if (root == nullptr)
    return;
  if (show) {
    PlaceWindow(false);
    root->show();
    BringWindowToFront(root);
  } else {
    root->hide();
  }
}

void CDVNS_WindowController::close()
{
  OnWindowWillClose();
  if (m_root != nullptr)
    m_root->hide();
}

namespace {

uint64_t& ModalRunCount()
{
  static uint64_t s_nRuns = 0;
  return s_nRuns;
}

}  // namespace

uint64_t GetModalRunCount()
{
  return ModalRunCount();
}

int64_t CDVNS_WindowController::RunModalLoop()
{
  if (m_pRun != nullptr)
    return kDV_EndNoClass;  // the window already runs modally
  ++ModalRunCount();
  QPointer<CDVNS_WindowController> self(this);
  ModalRun run;
  run.code = kDV_EndClosed;
  m_pRun = &run;
  ModalStack().push_back(self);
  QWidget* root = window();  // loading runs the dialog's OnInitDialog
  if (root == nullptr && !run.stopRequested)
    run.code = kDV_EndNoClass;
  if (self != nullptr && root != nullptr && !run.stopRequested) {
    root->setWindowModality(Qt::ApplicationModal);
    PlaceWindow(false);
    root->show();
    BringWindowToFront(root);
    QEventLoop loop;
    run.loop = &loop;
    if (!run.stopRequested)
      loop.exec(QEventLoop::DialogExec);
    run.loop = nullptr;
  }
  auto& stack = ModalStack();
  stack.erase(std::remove_if(stack.begin(), stack.end(),
                             [&](const QPointer<CDVNS_WindowController>& entry) { return entry == nullptr || entry == self; }),
              stack.end());
  if (self != nullptr)
    m_pRun = nullptr;
  return run.code;
}

void CDVNS_WindowController::StopModal(int64_t code)
{
  if (m_pRun == nullptr || m_pRun->stopRequested)
    return;
  m_pRun->stopRequested = true;
  m_pRun->code = code;
  if (m_pRun->loop != nullptr)
    m_pRun->loop->exit(0);
}

void CDVNS_WindowController::CaptureMouseEventsPopUpPanel()
{
  if (m_bCapturing)
    return;
  m_bCapturing = true;
  QPointer<CDVNS_WindowController> self(this);
  auto dismissLater = [self] {
    if (self != nullptr)
      QMetaObject::invokeMethod(self, [self] {
        if (self != nullptr && self->m_bCapturing)
          self->DismissPopupPanel();
      }, Qt::QueuedConnection);
  };
  auto* filter = new FunctionEventFilter([this, dismissLater](QObject* watched, QEvent* event) {
    if (!m_bCapturing)
      return;
    if (event->type() == QEvent::MouseButtonPress) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->window() != m_root)
        dismissLater();
    } else if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched) != nullptr) {
      dismissLater();
    }
  });
  filter->setParent(this);
  filter->setObjectName(QStringLiteral("popUpPanelCapture"));
  qApp->installEventFilter(filter);
  m_stateConnection = connect(qApp, &QGuiApplication::applicationStateChanged, this, [dismissLater](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive)
      dismissLater();
  });
}

void CDVNS_WindowController::ReleaseMouseEventsPopUpPanel()
{
  if (m_bCapturing) {
    m_bCapturing = false;
    QObject::disconnect(m_stateConnection);
  }
  if (QObject* filter = findChild<QObject*>(QStringLiteral("popUpPanelCapture"), Qt::FindDirectChildrenOnly)) {
    qApp->removeEventFilter(filter);
    filter->deleteLater();
    filter->setObjectName(QString());
  }
  if (CDV_Dialog* dialog = m_pCPPDlg)
    dialog->OnPopUpPanelClosed();
}

void CDVNS_WindowController::DismissPopupPanel()
{
  ReleaseMouseEventsPopUpPanel();
}

bool CDVNS_WindowController::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != m_root || m_root == nullptr)
    return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::Close) {
    QPointer<CDVNS_WindowController> self(this);
    const bool shouldClose = windowShouldClose();
    if (self == nullptr)
      return false;
    if (!shouldClose) {
      event->ignore();
      return true;
    }
    OnWindowWillClose();
    // A window that closes ends its modal run (no run may outlive its window).
    StopModal(kDV_EndClosed);
    return false;
  }
  if (event->type() == QEvent::Hide)
    RememberPlaceIfMoved();
  // The window manager may put a frame above the screen's top edge (a window placed before its
  // frame was known): the title bar comes back on the screen.
  if ((event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Paint ||
       event->type() == QEvent::WindowActivate) &&
      watched == m_root) {
    KeepTitleBarOnScreen();
    // The window manager tells of the frame some time after the window shows, and not always
    // with an event of the window's: the frame is looked at again a little later.
    if (event->type() == QEvent::Show && m_bFramePending) {
      QPointer<CDVNS_WindowController> self(this);
      for (int delay : {50, 250, 1000})
        QTimer::singleShot(delay, m_root, [self] {
          if (self != nullptr)
            self->KeepTitleBarOnScreen();
        });
    }
  }
  if (event->type() == QEvent::Resize) {
    if (CDV_Dialog* dialog = m_pCPPDlg) {
      QWidget* content = GetContentView();
      if (content != nullptr)
        dialog->OnSize(content->width(), content->height());
    }
  }
  return QObject::eventFilter(watched, event);
}

void CDVNS_WindowController::SetPendingFrame(const QRect& frame)
{
  m_bFramePending = true;
  m_pendingFrame = frame;
}

void CDVNS_WindowController::KeepTitleBarOnScreen()
{
  QWidget* root = m_root;
  if (root == nullptr || !root->isWindow() || !root->isVisible() || root->windowType() == Qt::Popup)
    return;
  if (m_bFramePending && root->frameGeometry() != root->geometry()) {
    // The frame is known now: the window goes where the dialog put the frame.
    m_bFramePending = false;
    const QRect frame = root->frameGeometry(), client = root->geometry();
    const QSize size(std::max(0, m_pendingFrame.width() - (frame.width() - client.width())),
                     std::max(0, m_pendingFrame.height() - (frame.height() - client.height())));
    if (size != root->size())
      root->resize(size);
    const QPoint shift = m_pendingFrame.topLeft() - frame.topLeft();
    if (!shift.isNull())
      root->move(root->pos() + shift);
  }
  const QRect frame = root->frameGeometry();
  QScreen* screen = ScreenOfFrame(frame);
  if (screen == nullptr)
    return;
  const QRect area = screen->availableGeometry();
  if (frame.top() >= area.top() && frame.intersects(area))
    return;
  const QRect kept = KeepFrameOnScreen(frame);
  if (kept.topLeft() != frame.topLeft())
    root->move(root->pos() + (kept.topLeft() - frame.topLeft()));
}

void CDVNS_WindowController::PlaceWindow(bool always)
{
  QWidget* root = m_root;
  if (root == nullptr || !root->isWindow() || (m_bPlaced && !always))
    return;
  // The platform window knows the frame around the content.
  if (!root->testAttribute(Qt::WA_WState_Created))
    root->winId();
  QRect frame = root->frameGeometry();
  QPoint remembered;
  if (GetRememberedWindowPlace(m_className, remembered)) {
    frame.moveTopLeft(remembered);
  } else {
    void* parentHandle = m_pCPPDlg != nullptr ? m_pCPPDlg->GetParentHandle() : nullptr;
    QRect over;
    if (QWidget* parent = FindParentWindow(parentHandle, root))
      over = parent->frameGeometry();
    else if (QScreen* screen = ScreenOfFrame(frame))
      over = screen->geometry();
    if (over.isValid())
      frame = RectOfFrame(CenterFrameOnScreen(FrameOfRect(frame), FrameOfRect(over)));
  }
  if (QScreen* screen = ScreenOfFrame(frame))
    frame = RectOfFrame(KeepFrameInside(FrameOfRect(frame), FrameOfRect(screen->availableGeometry())));
  root->move(frame.topLeft());
  m_bPlaced = true;
  m_placedAt = root->pos();
}

void CDVNS_WindowController::NoteDialogPlacement()
{
  if (m_root == nullptr)
    return;
  m_bPlaced = true;
  m_placedAt = m_root->pos();
}

void CDVNS_WindowController::RememberPlaceIfMoved()
{
  if (m_root == nullptr || !m_bPlaced || m_className.isEmpty() || !m_root->isWindow())
    return;
  // A shift no larger than the window's frame is the window manager fitting its frame around
  // the window, not the user's move.
  const QPoint place = m_root->pos();
  const QSize frame = m_root->frameGeometry().size() - m_root->size();
  if (std::abs(place.x() - m_placedAt.x()) > frame.width() || std::abs(place.y() - m_placedAt.y()) > frame.height())
    RememberedPlaces()[m_className] = place;
}

void CDVNS_WindowController::AddKeyEquivalents()
{
  QWidget* root = m_root;
  if (root == nullptr)
    return;
  InstallPopupEscapeFilter();
  auto bind = [root](int64_t tag, std::initializer_list<int> keys) {
    auto* button = qobject_cast<QAbstractButton*>(FindWidgetByTag(root, tag));
    if (button == nullptr)
      return;
    QPointer<QAbstractButton> guard(button);
    for (int key : keys) {
      auto* shortcut = new QShortcut(QKeySequence(key), root);
      shortcut->setContext(Qt::WindowShortcut);
      QObject::connect(shortcut, &QShortcut::activated, root, [guard] {
        // A key that reaches the window's shortcut while a pop-up is up all the same belongs to
        // the pop-up: it closes the innermost pop-up and nothing else; the window answers only
        // when no pop-up is open.
        if (QWidget* popup = QApplication::activePopupWidget()) {
          popup->close();
          return;
        }
        // Return in a number field that holds what the field refuses says so instead of OK.
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            field != nullptr && guard != nullptr && field->window() == guard->window() && RefuseTypedNumber(field))
          return;
        if (guard != nullptr && guard->isEnabled() && guard->isVisibleTo(guard->window()))
          guard->click();
      });
    }
  };
  bind(kDV_EndOK, {Qt::Key_Return, Qt::Key_Enter});
  bind(kDV_EndCancel, {Qt::Key_Escape});
}

void CDVNS_LayoutWindowController::windowDidLoad()
{
  CDVNS_WindowController::windowDidLoad();
  if (CDV_Dialog* dialog = m_pCPPDlg)
    dialog->OnInitDialog();
}

// ---------------------------------------------------------------------------------------------
// CDVNS_DialogViewController
// ---------------------------------------------------------------------------------------------

CDVNS_DialogViewController::CDVNS_DialogViewController(const QString& className, QWidget* layout)
    : CDVNS_ControllerBase(className), m_pendingLayout(layout), m_bLoaded(false)
{
}

CDVNS_DialogViewController::~CDVNS_DialogViewController()
{
  if (!m_bLoaded && m_pendingLayout != nullptr)
    delete m_pendingLayout;
  m_pendingLayout = nullptr;
}

QWidget* CDVNS_DialogViewController::view()
{
  if (!m_bLoaded) {
    m_bLoaded = true;
    loadView();
  }
  return m_root;
}

void CDVNS_DialogViewController::loadView()
{
  QWidget* layout = m_pendingLayout;
  m_pendingLayout = nullptr;
  AdoptRootView(layout);
}

void CDVNS_DialogViewController::SetAutoLayoutConstraints() {}

bool CDVNS_DialogViewController::LoadContextMenu(CDV_Menu* menu, const char* name)
{
  return LoadContextMenuForView(menu, name, view());
}

void CDVNS_DialogViewController::Enable(bool enable)
{
  QWidget* root = view();
  if (root == nullptr)
    return;
  for (QWidget* widget : root->findChildren<QWidget*>())
    widget->setEnabled(enable);
}

void CDVNS_LayoutViewController::loadView()
{
  CDVNS_DialogViewController::loadView();
  if (CDV_Dialog* dialog = m_pCPPDlg)
    dialog->OnInitDialog();
}

// ---------------------------------------------------------------------------------------------
// Controller classes
// ---------------------------------------------------------------------------------------------

bool RegisterNativeControllerClass(const char* className, CDV_ControllerKind kind, CDVNS_ControllerFactory factory)
{
  if (className == nullptr || className[0] == '\0')
    return false;
  std::lock_guard<std::mutex> lock(ClassMutex());
  if (factory == nullptr)
    ControllerClasses().erase(QString::fromUtf8(className));
  else
    ControllerClasses()[QString::fromUtf8(className)] = ControllerClass{kind, factory};
  return true;
}

std::vector<std::string> ListNativeControllerClasses(CDV_ControllerKind kind)
{
  std::lock_guard<std::mutex> lock(ClassMutex());
  std::vector<std::string> names;
  for (const auto& [name, entry] : ControllerClasses())
    if (entry.kind == kind)
      names.push_back(name.toStdString());
  return names;
}

namespace {

// The controller of the kind registered for the layout name, made over a freshly loaded layout
// and of the class the caller expects; null (nothing left behind) when any step fails.
template <class Controller>
Controller* CreateControllerFromNib(const char* name, CDV_ControllerKind kind)
{
  CDVNS_ControllerFactory factory = FindControllerFactory(name, kind);
  if (factory == nullptr)
    return nullptr;
  QWidget* layout = LoadNibNamed(name, nullptr);
  if (layout == nullptr)
    return nullptr;
  CDVNS_ControllerBase* controller = factory(QString::fromUtf8(name), layout);
  if (controller == nullptr) {
    delete layout;
    return nullptr;
  }
  auto* typed = qobject_cast<Controller*>(controller);
  if (typed == nullptr) {
    delete controller;
    return nullptr;
  }
  return typed;
}

}  // namespace

CDVNS_WindowController* CreateWindowControllerFromNib(const char* name)
{
  return CreateControllerFromNib<CDVNS_WindowController>(name, CDV_ControllerKind::Window);
}

CDVNS_DialogViewController* CreateViewControllerFromNib(const char* name)
{
  return CreateControllerFromNib<CDVNS_DialogViewController>(name, CDV_ControllerKind::Pane);
}

CDVNS_WindowController* GetInnermostModalController()
{
  auto& stack = ModalStack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (*it != nullptr)
      return *it;
  }
  return nullptr;
}

QWidget* FindParentWindow(void* parentHandle, const QWidget* window)
{
  if (parentHandle != nullptr) {
    // Compared only: a handle is never followed unless it is one of these.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (static_cast<void*>(widget) == parentHandle && CanBeParentWindow(widget, window))
        return widget;
    }
    for (CDVNS_ControllerBase* controller : LiveControllers()) {
      if (static_cast<void*>(controller) != parentHandle && static_cast<void*>(controller->m_pCPPDlg) != parentHandle)
        continue;
      QWidget* view = controller->PeekRootView();
      if (view != nullptr && CanBeParentWindow(view->window(), window))
        return view->window();
    }
  }
  if (QWidget* active = QApplication::activeWindow(); CanBeParentWindow(active, window))
    return active;
  auto& stack = ModalStack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    QWidget* view = *it != nullptr ? (*it)->PeekRootView() : nullptr;
    if (view != nullptr && CanBeParentWindow(view->window(), window))
      return view->window();
  }
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(widget) != nullptr && CanBeParentWindow(widget, window))
      return widget;
  }
  return nullptr;
}

QRect KeepFrameOnScreen(const QRect& frame)
{
  QScreen* screen = ScreenOfFrame(frame);
  if (screen == nullptr)
    return frame;
  return RectOfFrame(KeepFrameInside(FrameOfRect(frame), FrameOfRect(screen->availableGeometry())));
}

bool GetRememberedWindowPlace(const QString& className, QPoint& place)
{
  if (className.isEmpty())
    return false;
  auto it = RememberedPlaces().find(className);
  if (it == RememberedPlaces().end())
    return false;
  place = it->second;
  return true;
}

void ForgetRememberedWindowPlaces()
{
  RememberedPlaces().clear();
}
