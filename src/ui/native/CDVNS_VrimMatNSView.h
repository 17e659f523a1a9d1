// The mat's native views. `CDVNS_VrimMatNSScrollView` is the scroll area of the main window in
// which the mat sits; its viewport, `CDVNS_VrimMatNSView`, is exactly the visible area: no widget
// spans the scrollable content, whose extent is the scroll bars' range. The viewport paints the
// dirty part of its control's screen buffer, turns mouse, wheel, key and drop events into the
// control's terms (client pixels, modifier word, key characters) and runs the caret timer. Both
// reach their control only through the event interface of ui/CDV_VrimMatViewEvents.h.
//
// Also here: the status bar's background view and the keyboard state of the toolkit.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/CDV_VrimMatViewEvents.h"

// The private drag type of the design library: eight bytes of a token into the library's table
// of live drags, accepted only from a view of this program.
inline constexpr const char* kDV_LibraryDragMimeType = "application/x-vrim-library-drag";

class CDVNS_VrimMatNSView : public QWidget, public CDV_VrimMatViewPeer
{
  Q_OBJECT

public:
  explicit CDVNS_VrimMatNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimMatNSView() override;

  void SetEvents(CDV_VrimMatViewEvents* events) { m_pEvents = events; }
  CDV_VrimMatViewEvents* GetEvents() const { return m_pEvents; }
  bool IsCaretTimerRunning() const { return m_CaretTimer.isActive(); }

  // The peer side.
  void Redraw() override;
  void RedrawRect(const DV_RECT& rect) override;
  void SetCursorKind(int32_t kind, int64_t hotX, int64_t hotY) override;
  void ShowTextCursor(bool show) override;
  void GetClientSize(int64_t& width, int64_t& height) override;
  double GetDevicePixelRatio() override { return devicePixelRatioF(); }
  void ReloadScroll() override;
  void ScrollTo(int64_t x, int64_t y) override;
  CDV_NativeView GetNativeView() override;

  // The table character of a key (0 when the key has none).
  static uint32_t KeyCharacter(int key, const QString& text);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  // Touchpad gestures (pinch, rotation and their sequence) go to the control; the rest as usual.
  bool event(QEvent* event) override;

private:
  void Scroll(int64_t& x, int64_t& y) const;
  void ClientPoint(const QPointF& local, int64_t& x, int64_t& y) const;

  CDV_VrimMatViewEvents* m_pEvents = nullptr;  // not owned
  QTimer m_CaretTimer;
  // Whether the view is inside its paint event.
  bool m_bInPaint = false;
};

class CDVNS_VrimMatNSScrollView : public QAbstractScrollArea, public CDV_VrimMatScrollPeer
{
  Q_OBJECT

public:
  explicit CDVNS_VrimMatNSScrollView(QWidget* parent = nullptr);
  ~CDVNS_VrimMatNSScrollView() override;

  CDVNS_VrimMatNSView* GetMatView() const { return m_pView; }
  // Binds the control's events to the viewport and the viewport to the control as its peer;
  // `attachPeer` is the control's SetPeer.
  void AttachControl(CDV_VrimMatViewEvents* events, const std::function<void(CDV_VrimMatViewPeer*)>& attachPeer);
  // Keeps an object alive as long as the view (the control and its owner).
  void KeepAlive(std::shared_ptr<void> holder) { m_pHolder = std::move(holder); }
  // Sets the scroll bars' ranges from the content size.
  void UpdateRanges();
  // Makes the mat its window's key focus, so tool letters, arrows and Delete reach it without a
  // click first (the main window calls it whenever the mat starts showing a document).
  void TakeKeyFocus();

  void GetClipFrame(double& x, double& y, double& width, double& height) override;
  void GetScrollRange(int64_t& x, int64_t& y) override;
  void ScrollToPoint(int64_t x, int64_t y) override;

protected:
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;

private:
  CDVNS_VrimMatNSView* m_pView;  // the viewport, owned by the scroll area
  std::function<void(CDV_VrimMatViewPeer*)> m_fnDetach;
  std::shared_ptr<void> m_pHolder;
  bool m_bUpdating = false;
};

// The status bar's background: grey 0.2 in a dark scheme, 0.8 in a light one (the palette's
// window colour decides).
class CDVNS_VrimStatusBarView : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_VrimStatusBarView(QWidget* parent = nullptr);
  static bool IsDarkPalette(const QPalette& palette);

protected:
  void paintEvent(QPaintEvent* event) override;
};

// The keyboard state of the toolkit: Shift and Alt from the live modifiers, space as the mat
// views saw it.
class CDVNS_QtKeyboardState : public CDV_KeyboardState
{
public:
  bool IsShiftDown() const override;
  bool IsOptionDown() const override;
  bool IsSpaceDown() const override { return s_bSpace; }
  static bool s_bSpace;
};

// Installs the keyboard state and registers "CDVNS_VrimMatNSScrollView", "CDVNS_VrimMatNSView"
// and "CDVNS_VrimStatusBarView" with the layout loader.
void RegisterMatViewClasses();

// The mat's scroll view under the root: the view tagged "uPgs" when it is one already, else a
// new one that takes the place (parent, frame, name, tag) of that placeholder, which goes. Null
// when the root holds no such view.
CDVNS_VrimMatNSScrollView* InstallMatScrollView(QWidget* root);
