// The mat's native views with a recording control: coordinates, clicks, keys, wheel, drops,
// scroll ranges and the caret timer, all through synthetic events offscreen.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QNativeGestureEvent>
#include <QtGui/QPointingDevice>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

#include <string>
#include <vector>

#include "ui/CDV_DrawContext.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMatNSView.h"

namespace mat_ns_view_test {

namespace {

// Writes each callback it records as a short line such as "down 50,20", so a test can compare
// names, arguments and order as plain strings. The scroll and content fields are what the views
// get when they ask the control, and tests change them directly to set up a situation.
class RecordingEvents : public CDV_VrimMatViewEvents
{
public:
  std::vector<std::string> calls;
  int64_t scrollX = 0, scrollY = 0;
  int64_t contentW = 5000, contentH = 4000;
  bool handleKeys = true;
  std::vector<std::string> files;
  std::vector<uint64_t> tokens;
  CDV_DrawContext screen;

  // The buffer has the same 400 by 300 size that OnPaint passes on when it works out the copy.
  RecordingEvents() { screen.Create(400, 300, 2); }
  CDV_DrawContext* GetScreenBuffer() override { return &screen; }
  DV_MATPAINTCOPY OnPaint(const DV_RECT& dirty) override
  {
    calls.push_back("paint");
    return ComputeMatPaintCopy(dirty, scrollX, scrollY, 400, 300);
  }
  void GetMatScroll(int64_t& x, int64_t& y) override { x = scrollX, y = scrollY; }
  void Point(const char* name, int64_t x, int64_t y)
  {
    calls.push_back(std::string(name) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void OnMouseDown(int64_t x, int64_t y, uint64_t) override { Point("down", x, y); }
  void OnMouseUp(int64_t x, int64_t y, uint64_t) override { Point("up", x, y); }
  void OnMouseMove(int64_t x, int64_t y, uint64_t) override { Point("move", x, y); }
  void OnRightMouseDown(int64_t x, int64_t y, uint64_t) override { Point("right", x, y); }
  void OnDoubleClick(int64_t x, int64_t y, uint64_t) override { Point("double", x, y); }
  void OnWheelZoom(int direction) override { calls.push_back("zoom " + std::to_string(direction)); }
  void OnGestureBegin(int64_t x, int64_t y, uint64_t) override { Point("gesture", x, y); }
  void OnGestureEnd(int64_t x, int64_t y, uint64_t) override { Point("gesture-end", x, y); }
  void OnMagnifyGesture(int64_t x, int64_t y, uint64_t, double m) override
  {
    // The factor is turned into whole hundredths so that it prints without decimals: 0.25 gives
    // "magnify 25". The cast cuts towards zero.
    Point(("magnify " + std::to_string(static_cast<int>(m * 100))).c_str(), x, y);
  }
  void OnRotateGesture(int64_t x, int64_t y, uint64_t, double degrees) override
  {
    Point(("rotate " + std::to_string(static_cast<int>(degrees))).c_str(), x, y);
  }
  bool OnKeyPressed(uint32_t character, uint64_t) override
  {
    calls.push_back("key " + std::to_string(character));
    // The answer tells the view whether the key was used up. With false the view goes on to
    // OnKeyChar, so one press then leaves a "key" line followed by a "char" line.
    return handleKeys;
  }
  void OnKeyChar(const CDV_KeyEvent& event) override
  {
    calls.push_back("char " + std::to_string(event.text.size()));
  }
  void OnKeyReleased(const CDV_KeyEvent&) override { calls.push_back("release"); }
  // Modifier changes and resizes are left out of the record, so they cannot disturb tests that
  // compare the last call or the whole list.
  void OnModifiersChanged(uint64_t) override {}
  void OnTextCursorTimer() override { calls.push_back("caret"); }
  void OnViewResized(int64_t, int64_t) override {}
  void OnMatScrolled(int64_t x, int64_t y) override
  {
    // The position is kept so that GetMatScroll reports the place the view last scrolled to.
    scrollX = x, scrollY = y;
    Point("scrolled", x, y);
  }
  void GetContentSize(int64_t& w, int64_t& h) override { w = contentW, h = contentH; }
  void OnDropFiles(const std::vector<std::string>& paths) override
  {
    files.insert(files.end(), paths.begin(), paths.end());
    calls.push_back("files " + std::to_string(paths.size()));
  }
  void OnDropLibraryItems(uint64_t token, int64_t x, int64_t y) override
  {
    tokens.push_back(token);
    Point("library", x, y);
  }
  std::string Last(const char* prefix) const
  {
    // Searches from the newest call back. Calling rfind with position 0 matches only at the start
    // of the string, so this is a prefix test. Without a match the result is an empty string.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->rfind(prefix, 0) == 0)
        return *it;
    return {};
  }
  bool Has(const std::string& call) const
  {
    for (const std::string& c : calls)
      if (c == call)
        return true;
    return false;
  }
};

// Holds one shown scroll view with its recording control. The events member is declared before the
// scroll view, so it is destroyed after it and the pointer given to AttachControl stays valid for
// the view's whole life.
struct MatViews
{
  RecordingEvents events;
  CDVNS_VrimMatNSScrollView scroll;
  CDV_VrimMatViewPeer* attached = nullptr;
  MatViews()
  {
    scroll.resize(420, 320);
    scroll.AttachControl(&events, [this](CDV_VrimMatViewPeer* peer) { attached = peer; });
    scroll.show();
    // Handles the pending show, resize and paint events now. The record may therefore hold lines
    // before a test begins, which is why tests that compare the whole list clear it first.
    QApplication::processEvents();
  }
  CDVNS_VrimMatNSView* View() { return scroll.GetMatView(); }
  // A drag that enters the view, then drops there.
  void Drop(QPointF local, QMimeData* data)
  {
    // sendEvent delivers at once, so events on the stack are enough. The mime data is not owned by
    // either event and stays with the caller.
    QDragEnterEvent enter(local.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(View(), &enter);
    QDropEvent drop(local, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(View(), &drop);
  }
  void Press(QPointF local, Qt::MouseButton button = Qt::LeftButton, QEvent::Type type = QEvent::MouseButtonPress)
  {
    // The button is given both as the one that changed and as the one held down. The position is
    // relative to the mat view, and its global form is derived from it.
    QMouseEvent event(type, local, View()->mapToGlobal(local), button, button, Qt::NoModifier);
    QApplication::sendEvent(View(), &event);
  }
};

}  // namespace

TEST(MatNSView, ClicksReachTheControlInClientPixels)
{
  MatViews m;
  EXPECT_EQ(m.attached, m.View());
  m.events.scrollX = 100, m.events.scrollY = 40;
  // The viewport point of content (150.7, 60.2) with the scroll at (100, 40).
  m.Press(QPointF(50.7, 20.2));
  // The fractions are cut off, 50.7 to 50 and 20.2 to 20, and the scroll is not added. If the view
  // gave content coordinates the result would be "down 150,60".
  EXPECT_EQ(m.events.calls.back(), "down 50,20");
  m.Press(QPointF(50.7, 20.2), Qt::RightButton);
  EXPECT_EQ(m.events.calls.back(), "right 50,20");
}

TEST(MatNSView, ADoubleClickGivesDownThenDoubleClick)
{
  MatViews m;
  m.Press(QPointF(10, 10));
  m.Press(QPointF(10, 10), Qt::LeftButton, QEvent::MouseButtonRelease);
  // Qt sends a double click event in place of the second press, so the expected list has a single
  // "down".
  m.Press(QPointF(10, 10), Qt::LeftButton, QEvent::MouseButtonDblClick);
  const std::vector<std::string> expected{"down 10,10", "up 10,10", "double 10,10"};
  std::vector<std::string> pointer;
  // Other lines, such as paints, may stand between the pointer calls, so only the three kinds of
  // interest are kept.
  for (const std::string& c : m.events.calls)
    if (c.rfind("down", 0) == 0 || c.rfind("up", 0) == 0 || c.rfind("double", 0) == 0)
      pointer.push_back(c);
  EXPECT_EQ(pointer, expected);
}

TEST(MatNSView, KeysOfTwoUnitsGoOnlyToKeyChar)
{
  MatViews m;
  // The four UTF-8 bytes are one character that takes two UTF-16 units. Such text has no single
  // unit to pass to OnKeyPressed, so that call must be skipped altogether.
  QKeyEvent twoUnits(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xF0\x9F\x98\x80"));
  QApplication::sendEvent(m.View(), &twoUnits);
  EXPECT_EQ(m.events.calls.back(), "char 2");
  EXPECT_FALSE(m.events.Has("key 0"));
  for (const std::string& c : m.events.calls)
    EXPECT_NE(c.rfind("key", 0), 0u) << c;

  struct Case
  {
    int key;
    QString text;
    uint32_t character;
  } cases[] = {
      {Qt::Key_Left, "", 0xF702},     {Qt::Key_Up, "", 0xF700},        {Qt::Key_Delete, "", 0xF728},
      {Qt::Key_Backspace, "\b", 127}, {Qt::Key_Enter, "\r", 3},        {Qt::Key_Return, "\r", 13},
      {Qt::Key_Escape, "\x1b", 27},   {Qt::Key_Tab, "\t", 9},          {Qt::Key_Backtab, "", 25},
  };
  // The code passed on does not simply follow the event's text. Arrows have no text and still get
  // a code, Backspace carries "\b" but gives 127, and Enter and Return both carry "\r" but give 3
  // and 13.
  for (const Case& c : cases) {
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    QApplication::sendEvent(m.View(), &press);
    EXPECT_EQ(m.events.calls.back(), "key " + std::to_string(c.character)) << c.key;
  }
  // A key the table leaves goes on to OnKeyChar.
  m.events.handleKeys = false;
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, "v");
  QApplication::sendEvent(m.View(), &letter);
  EXPECT_EQ(m.events.calls.back(), "char 1");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::NoModifier, "v");
  QApplication::sendEvent(m.View(), &release);
  EXPECT_EQ(m.events.calls.back(), "release");
  // The last argument marks the release as auto-repeat. The key is still held down then, so the
  // control must not hear of a release.
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_V, Qt::NoModifier, "v", true);
  m.events.calls.clear();
  QApplication::sendEvent(m.View(), &repeat);
  EXPECT_TRUE(m.events.calls.empty());
}

TEST(MatNSView, AClickGivesTheMatTheKeyFocusSoLettersReachIt)
{
  MatViews m;
  // Keys go to the window's focus widget: after a click on the mat that must be the mat itself,
  // not the scroll area around it, which would swallow the tool letters.
  m.Press(QPointF(10, 10));
  EXPECT_EQ(m.scroll.focusWidget(), m.View());
  // Without a focus proxy the mat view holds the focus itself and does not hand it on to another
  // widget.
  EXPECT_EQ(m.View()->focusProxy(), nullptr);
  m.events.handleKeys = false;
  m.events.calls.clear();
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p");
  QApplication::sendEvent(m.scroll.focusWidget(), &letter);
  // The letter p has code 112. It is offered to OnKeyPressed first, and because that answers false
  // it also reaches OnKeyChar.
  EXPECT_EQ(m.events.calls, (std::vector<std::string>{"key 112", "char 1"}));
  // Focus given to the scroll area (keyboard focus chain) also lands on the mat.
  m.scroll.clearFocus();
  m.scroll.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(m.scroll.focusWidget(), m.View());
}

TEST(MatNSView, TakingTheKeyFocusMovesItFromAnotherControlToTheMat)
{
  RecordingEvents events;
  QWidget window;
  // The window is the parent of both widgets and deletes them. The events object is declared
  // before the window, so it is still alive when the scroll view goes.
  auto* field = new QLineEdit(&window);
  auto* scroll = new CDVNS_VrimMatNSScrollView(&window);
  scroll->AttachControl(&events, [](CDV_VrimMatViewPeer*) {});
  window.show();
  QApplication::processEvents();
  field->setFocus(Qt::OtherFocusReason);
  // Confirms that the field really has the focus first; otherwise the check after TakeKeyFocus
  // would prove nothing.
  ASSERT_EQ(window.focusWidget(), field);
  scroll->TakeKeyFocus();
  EXPECT_EQ(window.focusWidget(), scroll->GetMatView());
  events.handleKeys = false;
  events.calls.clear();
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p");
  QApplication::sendEvent(window.focusWidget(), &letter);
  EXPECT_EQ(events.calls, (std::vector<std::string>{"key 112", "char 1"}));
}

TEST(MatNSView, CtrlAndAltWheelZoom)
{
  MatViews m;
  for (Qt::KeyboardModifier mod : {Qt::ControlModifier, Qt::AltModifier}) {
    // An angle of 120 is one notch of a common wheel and gives direction 1; -120 gives -1. The
    // pixel delta is left empty, as with an ordinary mouse.
    QWheelEvent in(QPointF(5, 5), m.View()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton, mod,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(m.View(), &in);
    // In the second round the last zoom on record is "zoom -1" from the round before, so "zoom 1"
    // here must come from the new event.
    EXPECT_EQ(m.events.Last("zoom"), "zoom 1");
    QWheelEvent out(QPointF(5, 5), m.View()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton, mod,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(m.View(), &out);
    EXPECT_EQ(m.events.Last("zoom"), "zoom -1");
  }
}

TEST(MatNSView, TouchpadGesturesReachTheControlInClientPixels)
{
  MatViews m;
  m.events.scrollX = 100, m.events.scrollY = 40;
  const QPointF local(50.7, 20.2);
  auto send = [&](Qt::NativeGestureType type, double value) {
    // Local and scene positions are the same because the view is addressed directly. The value
    // carries the zoom change or the angle in degrees, depending on the gesture type.
    QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, local, local,
                              m.View()->mapToGlobal(local), value, QPointF(), 7);
    QApplication::sendEvent(m.View(), &event);
  };
  m.events.calls.clear();
  send(Qt::BeginNativeGesture, 0);
  send(Qt::ZoomNativeGesture, 0.25);
  send(Qt::RotateNativeGesture, -15);
  send(Qt::SwipeNativeGesture, 1);  // not one of the mat's gestures
  send(Qt::EndNativeGesture, 0);
  // Five gestures are sent and four lines are expected. Comparing the whole list proves that the
  // swipe left nothing behind.
  EXPECT_EQ(m.events.calls, (std::vector<std::string>{"gesture 50,20", "magnify 25 50,20", "rotate -15 50,20",
                                                      "gesture-end 50,20"}));
  // Context menus pop up over the view itself.
  ASSERT_NE(m.attached, nullptr);
  EXPECT_EQ(AsWidget(m.attached->GetNativeView()), m.View());
}

TEST(MatNSView, FilesDropInOrderAndBeatImages)
{
  MatViews m;
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile("/tmp/one.svg"), QUrl::fromLocalFile("/tmp/two.vrim"),
                 QUrl::fromLocalFile("/tmp/three.png")});
  // The data offers both an image and file addresses. The files must win and keep their order.
  data->setImageData(QImage(4, 4, QImage::Format_ARGB32));
  m.Drop(QPointF(10, 10), data);
  EXPECT_EQ(m.events.files, (std::vector<std::string>{"/tmp/one.svg", "/tmp/two.vrim", "/tmp/three.png"}));
  EXPECT_EQ(m.events.Last("files"), "files 3");
  // The drop does not take the data over, so the test frees it once the events have been handled.
  delete data;
}

TEST(MatNSView, LibraryDropsNeedASourceInThisProgram)
{
  MatViews m;
  m.events.scrollX = 100, m.events.scrollY = 40;
  QMimeData data;
  const uint64_t token = 77;
  // The token travels as its raw eight bytes, the size of a uint64_t.
  data.setData(kDV_LibraryDragMimeType, QByteArray(reinterpret_cast<const char*>(&token), 8));
  // From outside the program (no source): ignored.
  m.Drop(QPointF(50.7, 20.2), &data);
  // A drop event built by hand has no drag running in this process, so its source is null. The
  // token is well formed, and yet nothing may reach the control.
  EXPECT_TRUE(m.events.tokens.empty());
}

TEST(MatNSView, ScrollRangesFollowTheContent)
{
  MatViews m;
  int64_t rx = 0, ry = 0;
  m.scroll.GetScrollRange(rx, ry);
  // The range is the content size less the visible size. The live viewport is asked because frame
  // and scroll bars can take room from the 420 by 320 of the widget.
  EXPECT_EQ(rx, 5000 - m.scroll.viewport()->width());
  EXPECT_EQ(ry, 4000 - m.scroll.viewport()->height());
  // A canvas narrower than the visible area gives range 0.
  m.events.contentW = 100;
  // A changed content size takes effect when UpdateRanges asks for it again. The difference would
  // now be negative, and the range stops at 0.
  m.scroll.UpdateRanges();
  m.scroll.GetScrollRange(rx, ry);
  EXPECT_EQ(rx, 0);
  m.scroll.horizontalScrollBar()->setValue(0);
  m.scroll.verticalScrollBar()->setValue(25);
  // One bar moved, but the report carries both axes.
  EXPECT_TRUE(m.events.Has("scrolled 0,25"));
  double x, y, w, h;
  m.scroll.GetClipFrame(x, y, w, h);
  // The clip frame starts at the scroll position and has the size of the viewport.
  EXPECT_EQ(y, 25);
  EXPECT_EQ(w, m.scroll.viewport()->width());
}

TEST(MatNSView, TheCaretTimerRunsBetweenShowAndHide)
{
  MatViews m;
  m.View()->ShowTextCursor(true);
  // The timer is asked for its state directly, so the test need not wait for a blink.
  EXPECT_TRUE(m.View()->IsCaretTimerRunning());
  m.View()->ShowTextCursor(false);
  EXPECT_FALSE(m.View()->IsCaretTimerRunning());
}

TEST(MatNSView, StatusBarGreyFollowsThePalette)
{
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  QPalette light;
  light.setColor(QPalette::Window, QColor(240, 240, 240));
  // The check is static and looks at the palette it is given, so no status bar has to be built. A
  // window grey of 30 counts as dark and 240 as light.
  EXPECT_TRUE(CDVNS_VrimStatusBarView::IsDarkPalette(dark));
  EXPECT_FALSE(CDVNS_VrimStatusBarView::IsDarkPalette(light));
}

}  // namespace mat_ns_view_test
