/*
 * Lets a test write layouts, run windows modally and act on their controls while they are open. A
 * modal run blocks its caller in an event loop, so what the test does to the window has to come
 * from timers that fire inside that loop. Controls are looked up afresh by their four-letter tag
 * in the innermost modal window. RunModal and the window waits record a failure for a window that
 * outstays the bound and then end it with -2, so that the run goes on instead of hanging.
 */
#include "UiTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionMenuItem>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <locale>
#include <memory>
#include <set>
#include <sstream>

#include "foundation/CDV_Resources.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"

namespace uitest {

namespace {

// Works character by character on the input, so the ampersand of an entity just written is not
// escaped again: "a<b & c" becomes "a&lt;b &amp; c".
std::string Escape(const std::string& text)
{
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

void WriteGeometry(std::ostringstream& out, int x, int y, int width, int height)
{
  out << "   <property name=\"geometry\"><rect><x>" << x << "</x><y>" << y << "</y><width>" << width
      << "</width><height>" << height << "</height></rect></property>\n";
}

}  // namespace

// A shorter text is filled with zero bytes at the low end and letters past the fourth are dropped:
// "lblA" gives 0x6C626C41 and "ok" gives 0x6F6B0000. The cast to unsigned char keeps a byte of
// 0x80 or more from sign-extending over the letters before it.
int64_t TagOf(const std::string& letters)
{
  int64_t tag = 0;
  for (size_t i = 0; i < 4; ++i)
    tag = (tag << 8) | (i < letters.size() ? static_cast<unsigned char>(letters[i]) : 0);
  return tag;
}

std::string LettersOf(int64_t tag)
{
  char letters[5];
  DV_FourCCToText(tag, letters);
  // The explicit length makes the result four characters long, whatever they are, without relying
  // on the terminator.
  return std::string(letters, 4);
}

std::string MakeLayout(const std::string& rootClass, const std::string& title, int width, int height,
                       const std::vector<WidgetSpec>& widgets)
{
  std::ostringstream out;
  out.imbue(std::locale::classic());  // numbers in files never follow the user's locale
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Form</class>\n";
  out << " <widget class=\"" << rootClass << "\" name=\"Form\">\n";
  WriteGeometry(out, 0, 0, width, height);
  out << "  <property name=\"windowTitle\"><string>" << Escape(title) << "</string></property>\n";
  // A set, so a promoted class used by several widgets is declared once.
  std::set<std::string> custom;
  // rfind with position 0 can match only at the start, which makes it a prefix test; a plain
  // "QWidget" root is not declared.
  if (rootClass.rfind("CDVNS_", 0) == 0)
    custom.insert(rootClass);
  for (const WidgetSpec& widget : widgets) {
    if (widget.className.rfind("CDVNS_", 0) == 0)
      custom.insert(widget.className);
    out << "  <widget class=\"" << widget.className << "\" name=\"" << widget.name << "\">\n";
    WriteGeometry(out, widget.x, widget.y, widget.width, widget.height);
    if (!widget.text.empty())
      out << "   <property name=\"text\"><string>" << Escape(widget.text) << "</string></property>\n";
    // Widgets have no property named "tag" of their own, so stdset="0" has the loader set it as a
    // dynamic one. The code goes in as a decimal number: "lblA" is written as 1818389569.
    if (!widget.tag.empty())
      out << "   <property name=\"tag\" stdset=\"0\"><number>" << TagOf(widget.tag) << "</number></property>\n";
    out << "  </widget>\n";
  }
  out << " </widget>\n";
  if (!custom.empty()) {
    out << " <customwidgets>\n";
    for (const std::string& name : custom)
      out << "  <customwidget><class>" << name << "</class><extends>QWidget</extends><header>" << name
          << ".h</header></customwidget>\n";
    out << " </customwidgets>\n";
  }
  out << " <resources/>\n <connections/>\n</ui>\n";
  return out.str();
}

LayoutFolder::LayoutFolder()
{
  // m_dir is a member and so already built here, which gives the module an existing path.
  InstallOverrideResourceModule(m_dir.Str().c_str());
}

LayoutFolder::~LayoutFolder()
{
  // Runs before m_dir is destroyed, so the override is gone before its folder object is.
  RemoveOverrideResourceModule();
}

void LayoutFolder::Write(const std::string& name, const std::string& text)
{
  vrimtest::WriteBytes(m_dir.File(name + ".ui"), text);
}

CDVNS_WindowController* ModalController()
{
  return GetInnermostModalController();
}

QWidget* ModalWindow()
{
  CDVNS_WindowController* controller = GetInnermostModalController();
  return controller != nullptr ? controller->PeekRootView() : nullptr;
}

bool Click(const char* letters)
{
  return Click(TagOf(letters));
}

// True means that the button was found, not that it reacted: click() does nothing on a disabled
// button. For an enabled one the connected handlers have run by the time it returns.
bool Click(int64_t tag)
{
  auto* button = Find<QAbstractButton>(tag);
  if (button == nullptr)
    return false;
  button->click();
  return true;
}

void ClickOrFail(const char* letters)
{
  ClickOrFail(TagOf(letters));
}

void ClickOrFail(int64_t tag)
{
  auto* button = Find<QAbstractButton>(tag);
  // A fatal assertion needs a void function and leaves only this one: the caller carries on after
  // the failure unless it checks for it.
  ASSERT_NE(button, nullptr) << "no button '" << LettersOf(tag) << "' in the modal window";
  button->click();
}

std::string Shown(const char* letters)
{
  auto* field = Find<QLineEdit>(letters);
  return field != nullptr ? field->text().toStdString() : std::string("<none>");
}

bool IsShown(QWidget* view)
{
  // isVisibleTo asks about the views up to the window but not the window itself, so the answer
  // does not depend on the window being on screen.
  return view != nullptr && view->isVisibleTo(view->window());
}

bool IsShown(const char* letters)
{
  return IsShown(Find(letters));
}

bool IsNotHidden(const char* letters)
{
  QWidget* view = Find(letters);
  return view != nullptr && !view->isHidden();
}

bool IsNotHiddenOrFail(const char* letters)
{
  QWidget* view = Find(letters);
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_NE(view, nullptr) << "no control '" << letters << "' in the modal window";
  return view != nullptr && !view->isHidden();
}

// Both timers are started before the run but can fire only once it spins an event loop. They live
// on this stack frame and hold `action` by reference, which is sound because the frame stays until
// `run` returns. The guard's time counts from before the run, so it includes the action itself.
int64_t RunModal(const std::function<int64_t()>& run, const std::function<void()>& action)
{
  QTimer starter;
  starter.setSingleShot(true);
  starter.setInterval(0);
  QObject::connect(&starter, &QTimer::timeout, [&action] { action(); });
  QTimer guard;
  guard.setSingleShot(true);
  guard.setInterval(WaitBoundMs());
  QObject::connect(&guard, &QTimer::timeout, [] {
    // With no modal window left there is nothing to end, and the guard passes without a failure.
    if (CDVNS_WindowController* controller = GetInnermostModalController())
    {
      // The failure is recorded first, while the window is still there to be described.
      ADD_FAILURE() << "the window " << DescribeModalWindow() << " was still open " << WaitBoundMs()
                    << " ms after the test's action ran: the action did not end it";
      controller->StopModal(-2);
    }
  });
  starter.start();
  guard.start();
  const int64_t code = run();
  starter.stop();
  guard.stop();
  return code;
}

int64_t RunDoModal(CDV_Dialog& dialog, const char* name, const std::function<void()>& action)
{
  return RunModal([&] { return dialog.DoModal(GetAppInstance(), name, nullptr, 7, nullptr); }, action);
}

void Flush()
{
  // processEvents leaves deferred deletions posted at the current loop level alone, so they are
  // sent by type: once for those already waiting, and once more for those that the events in
  // between have posted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The predicate is asked before the first pass, so one that already holds lets no event run. Each
// pass handles events for at most about 20 ms before it is asked again.
bool RunUntil(const std::function<bool()>& predicate)
{
  QElapsedTimer timer;
  timer.start();
  // Generous: a loaded test machine may be slow; a pass returns early.
  while (!predicate() && timer.elapsed() < WaitBoundMs())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // Asked once more, so a condition met during the last pass still counts. The predicate therefore
  // has to bear repeated calls and keep holding once it is met.
  return predicate();
}

bool RunUntil(const std::function<bool()>& predicate, const std::string& what)
{
  if (RunUntil(predicate))
    return true;
  ADD_FAILURE() << "waited " << WaitBoundMs() << " ms, and " << what
                << " did not happen (the window open: " << DescribeModalWindow() << ")";
  return false;
}

std::string DescribeModalWindow()
{
  CDVNS_WindowController* controller = GetInnermostModalController();
  if (controller == nullptr)
    return "none";
  QWidget* window = ModalWindow();
  // The title belongs to the top-level window, and the controller's root view may lie inside one.
  // With a title the text reads like CDVNS_TestWindowController "Test window", without one it is
  // the class alone.
  QWidget* top = window != nullptr ? window->window() : nullptr;
  const QString title = top != nullptr ? top->windowTitle() : QString();
  return controller->GetClassName().toStdString() + (title.isEmpty() ? "" : " \"" + title.toStdString() + "\"");
}

namespace {

// The modal window open while a test waits for another, and since when: one that stays open for
// the wait's bound fails the test and has its loop ended.
struct OtherWindowGuard
{
  CDVNS_WindowController* controller = nullptr;
  QElapsedTimer since;
  int boundMs = WaitBoundMs();  // the bound when the wait began

  // Called on every tick that did not find the awaited window. The clock restarts whenever the
  // innermost window changes, so the bound applies to each window and not to the whole wait: with
  // a bound of 100, a window that replaces another at 80 ms is closed only after 180 ms.
  void Look(const std::string& waitedFor)
  {
    CDVNS_WindowController* current = GetInnermostModalController();
    if (current != controller)
    {
      controller = current;
      since.start();
      return;
    }
    // The null test comes first because the clock may not have been started while no window has
    // shown yet.
    if (current == nullptr || since.elapsed() <= boundMs)
      return;
    ADD_FAILURE() << "waited " << boundMs << " ms for " << waitedFor << ", and the window " << DescribeModalWindow()
                  << " stayed open instead: it is closed";
    // Forgotten before its loop is ended, so a window still there at the next tick counts as new
    // and gets a full bound again.
    controller = nullptr;
    current->StopModal(-2);
  }
};

}  // namespace

// While the window does not show, the timer goes on polling until the caller deletes it. After the
// action has run, the returned pointer must not be used any more.
QTimer* WhenWindowShown(const char* windowClass, std::function<void()> action, int intervalMs)
{
  auto* timer = new QTimer;
  timer->setInterval(intervalMs);
  const std::string name = windowClass;
  // Shared, because the callback's captures are constant while the guard has to remember the
  // window and its time from tick to tick.
  auto guard = std::make_shared<OtherWindowGuard>();
  QObject::connect(timer, &QTimer::timeout, [timer, name, action, guard] {
    CDVNS_WindowController* controller = GetInnermostModalController();
    if (controller == nullptr || controller->GetClassName().toStdString() != name)
    {
      guard->Look("the window " + name);
      return;
    }
    // Stopped before the action, so that the action runs once even if it spins an event loop. The
    // timer is inside its own signal here, so it is left to deleteLater rather than deleted on the
    // spot.
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
  return timer;
}

bool ChooseComboEntry(QWidget* combo, const char* prefix)
{
  auto* list = qobject_cast<QComboBox*>(combo);
  if (list == nullptr)
    return false;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i).startsWith(QString::fromUtf8(prefix)))
    {
      // Setting the index does not emit activated, which Qt keeps for a user's choice, so it is
      // emitted by hand. The index goes first so that a handler reading the box sees the new
      // entry.
      list->setCurrentIndex(i);
      emit list->activated(i);
      return true;
    }
  return false;
}

bool EnterText(QWidget* field, const char* text)
{
  auto* edit = qobject_cast<QLineEdit*>(field);
  if (edit == nullptr)
    return false;
  edit->setText(QString::fromUtf8(text));
  // setText changes the text without reporting an end of editing, so listeners that act on a
  // finished entry need this signal.
  emit edit->editingFinished();
  return true;
}

// Searches depth first, in menu order, and the first match wins. An item that opens a submenu is
// only searched through; its own tag is not compared.
QAction* FindMenuItem(QWidget* menu, int64_t tag)
{
  if (menu == nullptr)
    return nullptr;
  for (QAction* item : menu->actions()) {
    if (QMenu* sub = item->menu()) {
      if (QAction* inner = FindMenuItem(sub, tag))
        return inner;
    } else if (!item->isSeparator() && ObjectTag(item) == tag) {
      return item;
    }
  }
  return nullptr;
}

namespace {

// Records the text of every menu item a widget draws.
class ItemTextStyle : public QProxyStyle
{
public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override
  {
    if (element == CE_MenuItem) {
      // The cast gives null when the option does not describe a menu item, and then nothing is
      // recorded. Drawing goes on as usual either way.
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
        m_texts.push_back(item->text.toStdString());
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  // Mutable because the style's drawing methods are const.
  mutable std::vector<std::string> m_texts;
};

}  // namespace

// grab() paints the menu before it returns, so the texts are complete right after it. setStyle
// takes no ownership, so the local style has to be taken off again before it goes out of scope.
std::vector<std::string> DrawnMenuItemTexts(QWidget* menu)
{
  if (menu == nullptr)
    return {};
  ItemTextStyle style;
  menu->setStyle(&style);
  // A menu that was never shown has no fitting size yet, and items outside its area would not be
  // painted.
  if (!menu->isVisible())
    menu->adjustSize();
  menu->grab();
  menu->setStyle(nullptr);
  return style.m_texts;
}

std::string PictureFolder(vrimtest::TempDir& fallback)
{
  const char* folder = std::getenv("VRIM_SCREENSHOT_DIR");
  if (folder != nullptr && folder[0] != '\0') {
    QDir().mkpath(QString::fromUtf8(folder));
    return folder;
  }
  return fallback.Str();
}

bool ClickOn(QWidget* view)
{
  if (view == nullptr)
    return false;
  QWidget* window = view->window();
  const QPoint centre = view->rect().center();
  // childAt gives the deepest visible child at the point, so a view with a child of its own at the
  // centre is refused too. A 90 by 28 button at (120, 120) has its centre at (44, 13) and is
  // looked up at (164, 133).
  if (window->childAt(view->mapTo(window, centre)) != view)
    return false;
  const QPointF local(centre);
  const QPointF global(view->mapToGlobal(centre));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &press);
  // The buttons argument is the state after the event: the left button is held after the press,
  // and none after the release.
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &release);
  return true;
}

struct WhenShown::Poll
{
  QTimer timer;
  std::string tag;
  std::function<void()> action;
  OtherWindowGuard guard;
};

WhenShown::WhenShown(const std::string& tag, std::function<void()> action) : m_poll(std::make_unique<Poll>())
{
  m_poll->tag = tag;
  m_poll->action = std::move(action);
  m_poll->timer.setInterval(5);
  // The callback may hold a bare pointer because the timer is part of the Poll: destroying the
  // WhenShown ends both together. The action is run from inside the Poll, so it must not destroy
  // the WhenShown.
  Poll* poll = m_poll.get();
  QObject::connect(&poll->timer, &QTimer::timeout, [poll] {
    if (FindWidgetByTag(ModalWindow(), TagOf(poll->tag)) == nullptr)
    {
      poll->guard.Look("a window with the control \"" + poll->tag + "\"");
      return;
    }
    // Stopped first, so the action runs once although the control may stay in the window.
    poll->timer.stop();
    poll->action();
  });
  poll->timer.start();
}

// Defined here because deleting the Poll needs its complete type, which the header only declares.
WhenShown::~WhenShown() = default;

ClicksWhenEnabled::ClicksWhenEnabled(const std::string& windowClass, const std::string& tag)
{
  auto* timer = new QTimer;
  m_timer.reset(timer);
  timer->setInterval(5);
  // Nothing stops this timer after a click: it presses again at a later tick while the button
  // stays enabled. Other windows are passed over without a bound, unlike in WhenShown.
  QObject::connect(timer, &QTimer::timeout, [windowClass, tag] {
    CDVNS_WindowController* controller = GetInnermostModalController();
    if (controller == nullptr || controller->GetClassName().toStdString() != windowClass)
      return;
    auto* button = qobject_cast<QAbstractButton*>(FindWidgetByTag(ModalWindow(), TagOf(tag)));
    if (button != nullptr && button->isVisible() && button->isEnabled())
      button->click();
  });
  timer->start();
}

ClicksWhenEnabled::~ClicksWhenEnabled() = default;

namespace {

// Each retry holds its own reference to the step, so the step lives exactly as long as one is
// pending or a callable still holds it. There is no limit here: a step that may never succeed has
// to end itself by answering true, as the one in WhenMenuPops does.
void RunRetrying(const std::shared_ptr<std::function<bool()>>& step)
{
  if (!(*step)())
    QTimer::singleShot(5, [step] { RunRetrying(step); });
}

}  // namespace

std::function<void()> Retrying(std::function<bool()> step)
{
  // Copies of the returned callable share this one step and whatever state it keeps.
  auto shared = std::make_shared<std::function<bool()>>(std::move(step));
  return [shared] { RunRetrying(shared); };
}

void WhenMenuPops(std::function<void(QMenu*)> use)
{
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  // The zero timer puts the first look into the loop that the caller's click opens. The clock,
  // however, already runs from the call of WhenMenuPops.
  QTimer::singleShot(0, Retrying([use = std::move(use), clock] {
    // Another kind of pop-up, such as a combo box's list, gives null here and the wait goes on.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr && clock->elapsed() > WaitBoundMs())
      ADD_FAILURE() << "waited " << WaitBoundMs() << " ms for a pop-up menu, and none showed";
    if (menu == nullptr)
      return clock->elapsed() > WaitBoundMs();
    // The menu is closed after this, so `use` must not delete it.
    use(menu);
    menu->close();
    return true;
  }));
}

int64_t InkIn(const QImage& picture, const QWidget* window, const QWidget* part, QRect area)
{
  if (window == nullptr || part == nullptr || picture.isNull())
    return 0;
  if (area.isEmpty())
    area = part->rect();
  // The grab holds device pixels: a window drawn at a scale of 2 has twice as many.
  const double scale = picture.devicePixelRatio();
  const QRect inWindow(part->mapTo(window, area.topLeft()), area.size());
  // Takes six off each dimension, so an area of 6 by 6 or less leaves no pixels and gives 0. A
  // label of 300 by 24 at (10, 10) becomes 294 by 18 at (13, 13); at a scale of 2 its columns run
  // from 26 to 612.
  const QRect inner = inWindow.adjusted(3, 3, -3, -3);
  std::vector<int> greys;
  for (int y = int(inner.top() * scale); y <= int(inner.bottom() * scale); ++y)
    for (int x = int(inner.left() * scale); x <= int(inner.right() * scale); ++x)
      if (picture.valid(x, y))
        greys.push_back(qGray(picture.pixel(x, y)));
  if (greys.empty())
    return 0;
  int counts[256] = {};
  for (int grey : greys)
    ++counts[grey];
  // max_element returns the first of equal counts, so a tie goes to the darker grey. With a
  // background of 240, a grey of 159 counts as ink and one of 160 does not.
  const int background = int(std::max_element(std::begin(counts), std::end(counts)) - std::begin(counts));
  int64_t ink = 0;
  for (int grey : greys)
    if (std::abs(grey - background) > 80)
      ++ink;
  return ink;
}

uint32_t GrabPixel(QWidget& view, int x, int y)
{
  // Converted first, so the value is read from one pixel format whatever grab() delivers. The
  // point has to lie inside the picture.
  return view.grab().toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

// Sends no release and, unlike ClickOn, does not check what covers the point.
void PressAt(QWidget& view, int x, int y)
{
  const QPointF point(x, y);
  QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&view, &press);
}

}  // namespace uitest
