// Helpers of the toolkit tests: layouts written by the tests, and modal runs driven from a timer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtWidgets/QWidget>

#include "support/TestSupport.h"
#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_Native.h"

class QAction;
class QMenu;
class QTimer;
class CDV_Dialog;
class CDVNS_WindowController;

namespace uitest {

// The four-character code of a text of four letters, packed big-endian.
int64_t TagOf(const std::string& letters);
// The four letters of a code (TagOf's inverse).
std::string LettersOf(int64_t tag);

// One widget of a test layout.
struct WidgetSpec
{
  std::string className;  // "QPushButton", "QLabel", "QLineEdit", "CDVNS_NSStepper", ...
  std::string name;       // object name
  std::string tag;        // four letters, or empty for none
  int x = 0, y = 0, width = 80, height = 24;
  std::string text;       // "text" property, when not empty
};

// The text of a Designer layout: a top-level widget of `rootClass` with the title and size, and
// the widgets inside it. Custom classes (names starting with "CDVNS_") are declared as promoted
// widgets.
std::string MakeLayout(const std::string& rootClass, const std::string& title, int width, int height,
                       const std::vector<WidgetSpec>& widgets);

// A folder of layouts installed as the override module for the fixture's life.
class LayoutFolder
{
public:
  LayoutFolder();
  ~LayoutFolder();
  // Writes "<name>.ui".
  void Write(const std::string& name, const std::string& text);
  std::string Path() const { return m_dir.Str(); }

private:
  vrimtest::TempDir m_dir;
};

// The window of the innermost modal run, or null.
QWidget* ModalWindow();
CDVNS_WindowController* ModalController();

// The control of the tag under `root` (the root itself included), as a T; null when there is none
// or it is no T. `letters` are the tag's four letters (TagOf); without a root the window is the
// innermost modal one.
template <class T = QWidget>
T* Find(QWidget* root, int64_t tag)
{
  return qobject_cast<T*>(FindWidgetByTag(root, tag));
}
template <class T = QWidget>
T* Find(QWidget* root, const char* letters)
{
  return Find<T>(root, TagOf(letters));
}
template <class T = QWidget>
T* Find(int64_t tag)
{
  return Find<T>(ModalWindow(), tag);
}
template <class T = QWidget>
T* Find(const char* letters)
{
  return Find<T>(ModalWindow(), TagOf(letters));
}

// Clicks the button of the tag in the modal window as a user's click does (the button reports it
// clicked); false, with nothing clicked, when the window holds no button of the tag.
bool Click(const char* letters);
bool Click(int64_t tag);
// Clicks as Click does, for a button the test needs: when the window holds none of the tag, the
// test fails there (a fatal failure naming the tag) and nothing is clicked.
void ClickOrFail(const char* letters);
void ClickOrFail(int64_t tag);

// The text the field (line edit) of the tag in the modal window shows; "<none>" when the window
// holds no field of the tag.
std::string Shown(const char* letters);

// Whether the view is shown in its window: neither it nor a view around it up to the window is
// hidden. False for null.
bool IsShown(QWidget* view);
// Whether the modal window holds a control of the tag that is shown in it.
bool IsShown(const char* letters);
// Whether the modal window holds a control of the tag that is not hidden itself (the views around
// it are not looked at: a control in a hidden box still counts).
bool IsNotHidden(const char* letters);
// As IsNotHidden, for a control the test needs: when the window holds none of the tag, the test
// fails there (a failure naming the tag) and the answer is false.
bool IsNotHiddenOrFail(const char* letters);

// Starts `run` (which enters a modal loop and returns its code) and, once the loop is running,
// calls `action` from a zero timer. The action must end the loop; a guard ends it after half a
// minute with -2 if it did not, and the test fails there naming the window left open.
int64_t RunModal(const std::function<int64_t()>& run, const std::function<void()>& action);

// DoModal of the layout `name` with `action` run inside the loop.
int64_t RunDoModal(CDV_Dialog& dialog, const char* name, const std::function<void()>& action);

// Clicks the main mouse button at the centre of `view` as its window hands a click on: the
// press and the release go to the widget of the window under that point. False, with nothing
// sent, when that widget is not the view (hidden, covered or outside the window).
bool ClickOn(QWidget* view);

// Lets the window system deliver what is pending (posted events and deferred deletions).
void Flush();

// Runs the event loop until the predicate holds, at most half a minute (WaitBoundMs); answers the
// predicate.
bool RunUntil(const std::function<bool()>& predicate);
// The same for a wait the test needs: when the bound passes without it, the test fails there with
// `what` ("the imported picture's arrival on the page"), saying that it did not happen.
bool RunUntil(const std::function<bool()>& predicate, const std::string& what);

// The bound of the waits here (RunUntil, RunModal's guard, the other window of WhenWindowShown and
// WhenShown, and a message box no one answers: UiTestBounds.cpp): half a minute, or what a
// ScopedWaitBound sets while it lives (the waits' own tests).
int WaitBoundMs();
class ScopedWaitBound
{
public:
  explicit ScopedWaitBound(int milliseconds);
  ~ScopedWaitBound();
  ScopedWaitBound(const ScopedWaitBound&) = delete;
  ScopedWaitBound& operator=(const ScopedWaitBound&) = delete;

private:
  int m_nOld;
};
// While a test waits for a window (WhenWindowShown, WhenShown), another modal window may stay open
// for the wait's bound: then the test fails naming both windows and that window's loop is ended
// with -2, so that the test goes on to its own failure instead of hanging in a window that nothing
// answers.
// Runs `action` once, inside the first modal window of the class to show, from a timer that looks
// every `intervalMs` (and holds other windows to the bound); answers the timer, which deletes
// itself once the action ran.
QTimer* WhenWindowShown(const char* windowClass, std::function<void()> action, int intervalMs = 5);
// The class and title of the innermost modal window, as a failure names it ("none" without one).
std::string DescribeModalWindow();

// A key press as the platform hands it on: to the widget with the focus (none: nothing is sent,
// and false). `key` is a Qt::Key, `modifiers` Qt::KeyboardModifiers. In UiKeySupport.cpp, for
// the programs that link Qt's test library.
bool PressKey(int key, int modifiers);

// The colour of the view's pixel at (x, y) as the view draws itself (ARGB).
uint32_t GrabPixel(QWidget& view, int x, int y);
// A press of the left mouse button at (x, y) of the view, sent to it as the platform sends it.
void PressAt(QWidget& view, int x, int y);

// The item of that tag in the menu or menu bar, at any depth of submenus; null when none.
QAction* FindMenuItem(QWidget* menu, int64_t tag);

// Picks the first entry of a combo box whose text starts with `prefix`, as the user's choice
// (the box reports it activated); false when the widget is no combo box or has no such entry.
bool ChooseComboEntry(QWidget* combo, const char* prefix);

// Types the text into a line field as the user's whole entry, ending the editing there; false
// when the widget is no line field.
bool EnterText(QWidget* field, const char* text);

// The texts a menu draws for its items, in order (a key follows its item's text after a tab),
// from a picture of the menu taken now at its preferred size.
std::vector<std::string> DrawnMenuItemTexts(QWidget* menu);

// Runs `action` once, as soon as the innermost modal window holds a control of the tag (four
// letters): for windows that the code under test opens by itself. Polls the event loop every few
// milliseconds while it lives, and holds other windows to the wait's bound (WaitBoundMs).
class WhenShown
{
public:
  WhenShown(const std::string& tag, std::function<void()> action);
  ~WhenShown();
  WhenShown(const WhenShown&) = delete;
  WhenShown& operator=(const WhenShown&) = delete;

private:
  struct Poll;
  std::unique_ptr<Poll> m_poll;
};

// While it lives, clicks the button of the tag (four letters) whenever the innermost modal window
// is of the class and shows the button enabled: for a window that waits for the user to end it.
class ClicksWhenEnabled
{
public:
  ClicksWhenEnabled(const std::string& windowClass, const std::string& tag);
  ~ClicksWhenEnabled();
  ClicksWhenEnabled(const ClicksWhenEnabled&) = delete;
  ClicksWhenEnabled& operator=(const ClicksWhenEnabled&) = delete;

private:
  std::unique_ptr<QObject> m_timer;
};

// A callable that runs `step` and, as long as `step` answers false, runs it again a few
// milliseconds later from the event loop. A pending retry keeps the step alive; nothing keeps it
// once it answered true.
std::function<void()> Retrying(std::function<bool()> step);

// Hands the next pop-up menu to `use` as soon as it is up, then closes it: for a menu that the
// click under test pops up in its own loop. Call it before the click; it looks for the menu for at
// most half a minute.
void WhenMenuPops(std::function<void(QMenu*)> use);

// Where pictures of windows go: $VRIM_SCREENSHOT_DIR when set (made when missing), else the
// fallback folder.
std::string PictureFolder(vrimtest::TempDir& fallback);

// The pixels that stand out from the background (text, drawn lines) in a picture of `window`
// (its grab()) inside `area` of `part` (the whole part when empty): those whose grey differs by
// more than 80 from the area's most common grey, three pixels in from the area's edges so that
// the frames of fields and lists do not count.
int64_t InkIn(const QImage& picture, const QWidget* window, const QWidget* part, QRect area = QRect());

}  // namespace uitest
