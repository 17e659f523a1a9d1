/*
 * Implements the main queue, the alerts and the desktop services over Qt and installs them
 * together with the peers of dialogs and controls. Work from other threads reaches the application
 * object's thread as queued calls. Message boxes take the same way: the request becomes an alert
 * spec, PostSync carries it over, and the presenter's answer comes back to the waiting caller.
 */
#include "ui/native/CDVNS_QtPlatform.h"

#include "ui/CDV_MessageBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <atomic>
#include <chrono>

#include "foundation/CDV_String.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Clipboard.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_ControlPeers.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_DrawContextQt.h"
#include "ui/native/CDVNS_FileDialog.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/internal/CDVNS_MenuRegistration.h"
#include "ui/native/CDVNS_PleaseWait.h"
#include "ui/native/internal/CDVNS_StandardControls.h"
#include "ui/native/CDVNS_VrimBarViews.h"
#include "ui/native/CDVNS_VrimPropViews.h"
#include "ui/native/CDVNS_VrimControlPreview.h"

// ---------------------------------------------------------------------------------------------
// Main queue
// ---------------------------------------------------------------------------------------------

CDVNS_QtMainQueue::CDVNS_QtMainQueue() : m_generation(0) {}

CDVNS_QtMainQueue::~CDVNS_QtMainQueue() = default;

// Even on the main thread the task runs only once control is back in the event loop. With an empty
// task or no application object nothing is queued, and the caller is not told.
void CDVNS_QtMainQueue::PostAsync(Task task)
{
  QCoreApplication* app = QCoreApplication::instance();
  if (!task || app == nullptr)
    return;
  QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

void CDVNS_QtMainQueue::PostSync(Task task)
{
  if (!task)
    return;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr)
    return;
  // Waiting on the main thread for the main thread would never end: run it here.
  if (IsMainThread()) {
    task();
    return;
  }
  // The caller sleeps until the main thread's event loop has run the task. It must not hold a lock
  // that the main thread may be waiting for, or neither thread gets any further.
  QMetaObject::invokeMethod(app, std::move(task), Qt::BlockingQueuedConnection);
}

bool CDVNS_QtMainQueue::IsMainThread() const
{
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

void CDVNS_QtMainQueue::RunUntil(const std::function<bool()>& predicate)
{
  if (!predicate)
    return;
  if (IsMainThread()) {
    // The predicate is tested before any wait, so one that already holds returns at once.
    // processEvents then sleeps until something arrives, so a change that brings no event of its
    // own needs Wake to be noticed. Events handled here can re-enter the code that called
    // RunUntil.
    while (!predicate())
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return;
  }
  std::unique_lock<std::mutex> lock(m_mutex);
  // The predicate runs with m_mutex held, so it must not call Wake, which takes the same mutex.
  // Holding it also means that no Wake can slip in between the test and the wait: wait_for
  // releases the mutex only as the thread starts waiting, and m_generation then differs from seen.
  while (!predicate()) {
    const uint64_t seen = m_generation;
    // Woken by Wake; the time-out only guards against a change made without one.
    m_changed.wait_for(lock, std::chrono::milliseconds(50), [&] { return m_generation != seen; });
  }
}

void CDVNS_QtMainQueue::Wake()
{
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_generation;
  }
  m_changed.notify_all();
  // A main thread waiting for events looks at its predicate again.
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Alerts
// ---------------------------------------------------------------------------------------------

namespace {


std::atomic<CDVNS_AlertPresenter*> g_presenter{nullptr};

}  // namespace

CDVNS_AlertSpec BuildAlertSpec(const CDV_AlertRequest& request)
{
  // The style table itself lives with the message boxes; this only translates it.
  const CDV_AlertLayout layout = GetAlertLayout(request);
  CDVNS_AlertSpec alert;
  alert.owner = request.owner;
  alert.title = request.title;
  alert.message = request.message;
  alert.buttons = layout.buttons;
  alert.defaultButton = layout.returnButton;
  alert.escapeButton = layout.escapeButton;
  switch (layout.look) {
    case CDV_AlertLook::Critical: alert.look = CDVNS_AlertSpec::Look::Critical; break;
    case CDV_AlertLook::Informational: alert.look = CDVNS_AlertSpec::Look::Informational; break;
    case CDV_AlertLook::Warning: alert.look = CDVNS_AlertSpec::Look::Warning; break;
    case CDV_AlertLook::Question: alert.look = CDVNS_AlertSpec::Look::Question; break;
  }
  return alert;
}

// Each title becomes one button in the order of alert.buttons, and the index of the clicked one is
// the answer: with Yes, No and Cancel, pressing No gives 1. exec runs a nested event loop, so
// other events are handled while the box is up.
int CDVNS_MessageBoxPresenter::Present(const CDVNS_AlertSpec& alert)
{
  // The box belongs to its window, which centres it; it is made on the heap because that window
  // may go away while the box is up (and take the box with it).
  QPointer<QMessageBox> box = new QMessageBox(FindParentWindow(alert.owner, nullptr));
  box->setWindowTitle(QString::fromUtf8(kDV_ProgramName));
  box->setTextFormat(Qt::PlainText);  // outside text is never read as markup
  box->setText(QString::fromStdString(alert.title));
  box->setInformativeText(QString::fromStdString(alert.message));
  switch (alert.look) {
    case CDVNS_AlertSpec::Look::Critical: box->setIcon(QMessageBox::Critical); break;
    case CDVNS_AlertSpec::Look::Warning: box->setIcon(QMessageBox::Warning); break;
    case CDVNS_AlertSpec::Look::Informational: box->setIcon(QMessageBox::Information); break;
    case CDVNS_AlertSpec::Look::Question: box->setIcon(QMessageBox::Question); break;
  }
  std::vector<QPushButton*> buttons;
  for (const std::string& title : alert.buttons)
    buttons.push_back(box->addButton(QString::fromStdString(title), QMessageBox::ActionRole));
  const int count = static_cast<int>(buttons.size());
  if (alert.defaultButton >= 0 && alert.defaultButton < count)
    box->setDefaultButton(buttons[static_cast<size_t>(alert.defaultButton)]);
  if (alert.escapeButton >= 0 && alert.escapeButton < count)
    box->setEscapeButton(buttons[static_cast<size_t>(alert.escapeButton)]);
  box->exec();
  // Tested before anything else is touched, because the button pointers in the vector died with
  // the box.
  if (box == nullptr)
    return -1;  // gone with its window: nothing was pressed
  QAbstractButton* clicked = box->clickedButton();
  int answer = -1;
  for (int index = 0; index < count; ++index) {
    if (buttons[static_cast<size_t>(index)] == clicked)
      answer = index;
  }
  delete box;
  return answer;
}

// The standard presenter is made once and never deleted, so a reference to it stays good for as
// long as the process runs. A reference to an installed one is good only while its owner keeps it.
CDVNS_AlertPresenter& GetAlertPresenter()
{
  static CDVNS_MessageBoxPresenter* standard = new CDVNS_MessageBoxPresenter;
  CDVNS_AlertPresenter* installed = g_presenter.load(std::memory_order_acquire);
  return installed != nullptr ? *installed : *standard;
}

void SetAlertPresenter(CDVNS_AlertPresenter* presenter)
{
  g_presenter.store(presenter, std::memory_order_release);
}

// ---------------------------------------------------------------------------------------------
// Desktop services
// ---------------------------------------------------------------------------------------------

CDVNS_QtDesktopServices::CDVNS_QtDesktopServices() = default;

CDVNS_QtDesktopServices::~CDVNS_QtDesktopServices() = default;

int CDVNS_QtDesktopServices::MessageBox(const CDV_AlertRequest& request)
{
  const CDVNS_AlertSpec alert = BuildAlertSpec(request);
  // PostSync returns only when the task is done, so alert and answer can be captured by reference.
  // If the queue drops the task, as CDVNS_QtMainQueue does without an application object, the
  // answer stays -1.
  int answer = -1;
  // Alerts are shown on the main thread.
  GetMainQueue().PostSync([&] { answer = GetAlertPresenter().Present(alert); });
  return answer;
}

// Judged from the palette: dark means that the window background is darker than its text. On the
// lightness scale of 0 to 255, background 40 with text 230 is dark, 240 with 20 is not.
bool CDVNS_QtDesktopServices::IsDarkMode()
{
  const QPalette palette = QGuiApplication::palette();
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// Maps kinds 0 to 7 to palette roles of the active group; 1 and 5 share a role, as do 2 and 7.
// Another kind answers false and leaves colour untouched. The parts are fractions from 0 to 1.
bool CDVNS_QtDesktopServices::GetSystemColour(int kind, CDV_RgbTriple& colour)
{
  QPalette::ColorRole role;
  QPalette::ColorGroup group = QPalette::Active;
  switch (kind) {
    case 0: role = QPalette::Text; break;
    case 1: role = QPalette::HighlightedText; break;
    case 2: role = QPalette::Base; break;
    case 3: role = QPalette::Highlight; break;
    case 4: role = QPalette::WindowText; break;
    case 5: role = QPalette::HighlightedText; break;
    case 6: role = QPalette::Button; break;
    case 7: role = QPalette::Base; break;
    default: return false;
  }
  const QColor value = QGuiApplication::palette().color(group, role);
  colour.red = value.redF();
  colour.green = value.greenF();
  colour.blue = value.blueF();
  return true;
}

bool CDVNS_QtDesktopServices::GetScreenFrames(std::vector<CDV_ScreenFrame>& screens)
{
  screens.clear();
  QList<QScreen*> list = QGuiApplication::screens();
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary != nullptr) {
    list.removeAll(primary);
    list.prepend(primary);
  }
  for (QScreen* screen : list) {
    const QRect frame = screen->geometry();
    const QRect visible = screen->availableGeometry();
    CDV_ScreenFrame entry;
    entry.left = frame.x();
    entry.top = frame.y();
    // Right and bottom are the first coordinates past the screen: x 1920 with width 1280 gives
    // 3200, where QRect::right would say 3199. The sum is made in 64 bits, so it cannot overflow
    // int.
    entry.right = static_cast<int64_t>(frame.x()) + frame.width();
    entry.bottom = static_cast<int64_t>(frame.y()) + frame.height();
    entry.visibleLeft = visible.x();
    entry.visibleTop = visible.y();
    entry.visibleRight = static_cast<int64_t>(visible.x()) + visible.width();
    entry.visibleBottom = static_cast<int64_t>(visible.y()) + visible.height();
    screens.push_back(entry);
  }
  return !screens.empty();
}

// Queued, so it can be called from another thread, and a handler that asks for the end finishes
// first.
void CDVNS_QtDesktopServices::Terminate()
{
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

CDV_PleaseWaitHud* CDVNS_QtDesktopServices::CreatePleaseWaitHud(const CDV_PleaseWaitOptions& options)
{
  PleaseWaitFactory factory;
  {
    // Only the copy is made under the lock. The factory itself runs without it, so it may take its
    // time or call SetPleaseWaitFactory without blocking on m_mutex.
    std::lock_guard<std::mutex> lock(m_mutex);
    factory = m_pleaseWaitFactory;
  }
  if (factory) {
    // A factory that answers null falls through to the window that shows nothing, so the result is
    // never null.
    if (CDV_PleaseWaitHud* hud = factory(options))
      return hud;
  }
  return new CDV_HeadlessPleaseWaitHud(options);
}

void CDVNS_QtDesktopServices::SetPleaseWaitFactory(PleaseWaitFactory factory)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pleaseWaitFactory = std::move(factory);
}

bool CDVNS_QtDesktopServices::DoOpenUrl(const std::string& url)
{
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  if (!address.isValid())
    return false;
  const QString scheme = address.scheme().toLower();
  // Only http and https addresses reach the desktop's handlers; file:, mailto: or a text with no
  // scheme answers false.
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
    return false;
  return QDesktopServices::openUrl(address);
}

bool CDVNS_QtDesktopServices::DoOpenFile(const std::string& path)
{
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

// ---------------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------------

namespace {

CDVNS_QtMainQueue& QtMainQueue()
{
  static auto* queue = new CDVNS_QtMainQueue;  // kept for the process's life
  return *queue;
}

}  // namespace

CDVNS_QtDesktopServices& GetQtDesktopServices()
{
  static auto* services = new CDVNS_QtDesktopServices;  // kept for the process's life
  return *services;
}

bool InstallQtPlatformServices()
{
  // A QCoreApplication or QGuiApplication is not enough, since widgets need a QApplication. The
  // test comes before the first registration, so a false answer leaves everything as it was.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    return false;
  SetMainQueue(&QtMainQueue());
  SetDesktopServices(&GetQtDesktopServices());
  SetClipboardBackend(&GetQtClipboard());
  RegisterDialogPeerClass(kDV_PeerClassWindow, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDVNS_Window_Impl(dialog);
  });
  RegisterDialogPeerClass(kDV_PeerClassPane, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDVNS_Dialog_Impl(dialog);
  });
  RegisterBasicControlPeers();
  RegisterToolkitViewClasses();
  RegisterProgressPeers();
  RegisterFileDialogPeers();
  RegisterCustomViewPeers();
  // The export windows' picture preview.
  RegisterControlPreviewPeers();
  // The main window's bars and the menu button.
  RegisterVrimBarPeers();
  // The property panel's strip and parent view.
  RegisterPropViewClasses();
  RegisterStandardControlPeers();
  RegisterMenuCursorTreeAndSplitBarPeers();
  CDVNS_InstallDrawContextBridge();
  return true;
}

// Takes back the queue, the desktop services and the clipboard; the registered peer classes and
// the draw-context bridge stay in place.
void UninstallQtPlatformServices()
{
  SetMainQueue(nullptr);
  SetDesktopServices(nullptr);
  SetClipboardBackend(nullptr);
}
