// The road between the mat view's native views and the portable mat view control.
//
// The native mat view (a client-sized viewport inside a scroll area) reaches its control only
// through CDV_VrimMatViewEvents; the control reaches the native view only through
// CDV_VrimMatViewPeer. Neither side names a toolkit type: keys arrive as CDV_KeyEvent records
// with the key table's characters, pointer positions as integer client pixels, modifier words as
// the kDV_Modifier... bits of CDV_UiTypes.h, paints as the rectangle to copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;

// Key characters of the key table.
constexpr uint32_t kDV_KeyEnter = 3;        // keypad Enter
constexpr uint32_t kDV_KeyTab = 9;
constexpr uint32_t kDV_KeyReturn = 13;
constexpr uint32_t kDV_KeyBackTab = 25;
constexpr uint32_t kDV_KeyEscape = 27;
constexpr uint32_t kDV_KeySpace = 32;
constexpr uint32_t kDV_KeyDelete = 127;     // Backspace
constexpr uint32_t kDV_KeyUp = 0xF700;
constexpr uint32_t kDV_KeyDown = 0xF701;
constexpr uint32_t kDV_KeyLeft = 0xF702;
constexpr uint32_t kDV_KeyRight = 0xF703;
constexpr uint32_t kDV_KeyForwardDelete = 0xF728;
constexpr uint32_t kDV_KeyHome = 0xF729;
constexpr uint32_t kDV_KeyEnd = 0xF72B;

// One key press or release: the text it produced (UTF-16 units), the table character when the
// key has one (0 otherwise), the modifier word and whether it repeats.
struct CDV_KeyEvent
{
  std::u16string text;
  uint32_t character = 0;
  uint64_t modifiers = 0;
  bool repeat = false;
};

// The keys held down at the moment of the question. The mat view reads it for Shift, Option
// and space; the application installs the toolkit's answer, tests a fake.
class CDV_KeyboardState
{
public:
  virtual ~CDV_KeyboardState() = default;
  virtual bool IsShiftDown() const = 0;
  virtual bool IsOptionDown() const = 0;
  virtual bool IsSpaceDown() const = 0;
};
// The installed state (a state that answers false everywhere until one is set; null restores
// it).
CDV_KeyboardState& GetKeyboardState();
void SetKeyboardState(CDV_KeyboardState* state);

// The part of the screen buffer that a paint copies: the source block of the buffer and where
// it lands in content pixels. Empty (width or height 0 or less) when nothing is copied.
struct DV_MATPAINTCOPY
{
  int64_t srcX = 0, srcY = 0;
  int64_t dstX = 0, dstY = 0;
  int64_t width = 0, height = 0;
};
// The copy arithmetic of a dirty rectangle (content pixels) with the scroll position and the
// buffer size: source = max(0, L - scroll), destination = max(L, scroll), width = R - destination
// cut at the buffer's edge; the same vertically.
DV_MATPAINTCOPY ComputeMatPaintCopy(const DV_RECT& dirty, int64_t scrollX, int64_t scrollY,
                                    int64_t bufferWidth, int64_t bufferHeight);

// A content point of the native view as the control receives it: the scroll position is
// subtracted in doubles and the result truncated toward zero.
void ContentPointToClient(double x, double y, int64_t scrollX, int64_t scrollY, int64_t& outX,
                          int64_t& outY);

// What the native mat view asks of its control.
class CDV_VrimMatViewEvents
{
public:
  virtual ~CDV_VrimMatViewEvents() = default;

  // The screen buffer the view shows and the copy of a dirty rectangle (content pixels). Null
  // without a buffer.
  virtual CDV_DrawContext* GetScreenBuffer() = 0;
  virtual DV_MATPAINTCOPY OnPaint(const DV_RECT& dirty) = 0;
  // After a paint: the caret line to stroke in client pixels (false when none is shown).
  virtual bool GetCaretLine(double& x1, double& y1, double& x2, double& y2)
  {
    (void)x1, (void)y1, (void)x2, (void)y2;
    return false;
  }
  virtual void GetMatScroll(int64_t& x, int64_t& y) = 0;

  // Pointer events in client pixels.
  virtual void OnMouseDown(int64_t x, int64_t y, uint64_t modifiers) = 0;
  virtual void OnMouseUp(int64_t x, int64_t y, uint64_t modifiers) = 0;
  virtual void OnMouseMove(int64_t x, int64_t y, uint64_t modifiers) = 0;
  virtual void OnRightMouseDown(int64_t x, int64_t y, uint64_t modifiers) = 0;
  virtual void OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers) = 0;
  // Wheel zoom: +1 in, -1 out.
  virtual void OnWheelZoom(int direction) = 0;
  // Touchpad gestures at a client point: a sequence begins and ends; a pinch step (the change
  // of magnification, 0.1 for ten per cent more); a rotation step (degrees, counter-clockwise).
  virtual void OnGestureBegin(int64_t x, int64_t y, uint64_t modifiers) { (void)x, (void)y, (void)modifiers; }
  virtual void OnGestureEnd(int64_t x, int64_t y, uint64_t modifiers) { (void)x, (void)y, (void)modifiers; }
  virtual void OnMagnifyGesture(int64_t x, int64_t y, uint64_t modifiers, double magnification)
  {
    (void)x, (void)y, (void)modifiers, (void)magnification;
  }
  virtual void OnRotateGesture(int64_t x, int64_t y, uint64_t modifiers, double degrees)
  {
    (void)x, (void)y, (void)modifiers, (void)degrees;
  }

  // Keys: the single table character first; a key that it leaves, or that gives no or several
  // units, goes to OnKeyChar.
  virtual bool OnKeyPressed(uint32_t character, uint64_t modifiers) = 0;
  virtual void OnKeyChar(const CDV_KeyEvent& event) = 0;
  virtual void OnKeyReleased(const CDV_KeyEvent& event) = 0;
  virtual void OnModifiersChanged(uint64_t modifiers) = 0;
  virtual void OnTextCursorTimer() = 0;

  // The view's size (client pixels) changed; the scroll position changed.
  virtual void OnViewResized(int64_t width, int64_t height) = 0;
  virtual void OnMatScrolled(int64_t x, int64_t y) = 0;
  // The size of the scrollable content.
  virtual void GetContentSize(int64_t& width, int64_t& height) = 0;

  // Drops: files in order; a library drag by its token at a client point.
  virtual void OnDropFiles(const std::vector<std::string>& paths) = 0;
  virtual void OnDropLibraryItems(uint64_t token, int64_t x, int64_t y) = 0;
};

// What the control asks of its native view.
class CDV_VrimMatViewPeer
{
public:
  virtual ~CDV_VrimMatViewPeer() = default;
  virtual void Redraw() = 0;
  // A rectangle in content pixels.
  virtual void RedrawRect(const DV_RECT& rect) = 0;
  virtual void SetCursorKind(int32_t kind, int64_t hotX, int64_t hotY) = 0;
  virtual void ShowTextCursor(bool show) = 0;
  // The visible area in client pixels.
  virtual void GetClientSize(int64_t& width, int64_t& height) = 0;
  // Device pixels per client pixel.
  virtual double GetDevicePixelRatio() { return 1.0; }
  // The scroll range changed (content size); the view reloads its scroll bars.
  virtual void ReloadScroll() {}
  virtual void ScrollTo(int64_t x, int64_t y) { (void)x, (void)y; }
  // The native view that context menus pop up over (null when there is none).
  virtual CDV_NativeView GetNativeView() { return nullptr; }
};

// What the mat's scroll-view control asks of the native scroll view.
class CDV_VrimMatScrollPeer
{
public:
  virtual ~CDV_VrimMatScrollPeer() = default;
  // The frame of the visible (clip) area in content pixels.
  virtual void GetClipFrame(double& x, double& y, double& width, double& height) = 0;
  // The largest scroll offsets: content size less the visible size, each at least 0.
  virtual void GetScrollRange(int64_t& x, int64_t& y) = 0;
  virtual void ScrollToPoint(int64_t x, int64_t y) = 0;
};
