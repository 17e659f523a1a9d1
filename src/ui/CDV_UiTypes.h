// Small types shared by the toolkit's dialogs, controls and their native peers: integer and
// floating rectangles, four-character ids, the dialog end codes, modifier flags and the opaque
// handles through which plain code passes native objects around.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Rectangles
// ---------------------------------------------------------------------------------------------

// An integer rectangle at the toolkit's interface: left, top, right, bottom (y grows downward).
struct DV_RECT
{
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;

  int64_t Width() const { return right - left; }
  int64_t Height() const { return bottom - top; }
  bool operator==(const DV_RECT&) const = default;
};

// A native frame: origin and size in doubles.
struct DV_FRAME
{
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;

  bool operator==(const DV_FRAME&) const = default;
};

// A native frame as an integer rectangle: left = x, top = y, right = x + width,
// bottom = y + height, each truncated toward zero.
DV_RECT FrameToRect(const DV_FRAME& frame);
// An integer rectangle as a native frame: x = left, y = top, width = right - left,
// height = bottom - top.
DV_FRAME RectToFrame(const DV_RECT& rect);
// The frame of a window of the given size centred on a screen (or over another window's frame):
// origin = the screen's origin plus half of (screen size - window size) in each axis; the size is
// kept.
DV_FRAME CenterFrameOnScreen(const DV_FRAME& window, const DV_FRAME& screen);
// The frame moved (never resized) so that it lies inside the area; a frame wider or taller than
// the area gets the area's left or top edge.
DV_FRAME KeepFrameInside(const DV_FRAME& window, const DV_FRAME& area);

// ---------------------------------------------------------------------------------------------
// Four-character ids and end codes
// ---------------------------------------------------------------------------------------------

// The four-character code of four letters, packed big-endian ("ok  " gives 0x6F6B2020).
constexpr int64_t DV_FourCC(const char (&letters)[5])
{
  return (static_cast<int64_t>(static_cast<unsigned char>(letters[0])) << 24) |
         (static_cast<int64_t>(static_cast<unsigned char>(letters[1])) << 16) |
         (static_cast<int64_t>(static_cast<unsigned char>(letters[2])) << 8) |
         static_cast<int64_t>(static_cast<unsigned char>(letters[3]));
}

// The letters of a four-character code (the low 32 bits), NUL-terminated into `out`.
void DV_FourCCToText(int64_t code, char (&out)[5]);

// Dialog results.
constexpr int64_t kDV_EndOK = DV_FourCC("ok  ");      // confirms
constexpr int64_t kDV_EndCancel = DV_FourCC("not!");  // cancels
constexpr int64_t kDV_EndNo = DV_FourCC("No!!");      // the third, negative answer of message boxes
constexpr int64_t kDV_EndClosed = 0;                  // closed with the window's close button
constexpr int64_t kDV_EndNoClass = -1;                // no window class of that name; nothing shown

// The program's name as its windows show it (the title of message boxes, and of any window that
// has no title of its own).
inline constexpr const char* kDV_ProgramName = "Vrim";

// Creation styles of CDV_Dialog::CreateWindow.
constexpr uint64_t kDV_WindowStyleShow = 0x02;       // show the window at once
constexpr uint64_t kDV_WindowStyleClosable = 0x04;   // the window has a close button
constexpr uint64_t kDV_WindowStyleResizable = 0x10;  // the window can be resized

// Modifier flags of mouse and key events (the low 16 bits are always clear).
constexpr uint64_t kDV_ModifierShift = 0x20000;
constexpr uint64_t kDV_ModifierControl = 0x40000;   // the Meta/Super key
constexpr uint64_t kDV_ModifierOption = 0x80000;    // Alt
constexpr uint64_t kDV_ModifierCommand = 0x100000;  // Ctrl plays the command role

// ---------------------------------------------------------------------------------------------
// Native objects as plain code sees them
// ---------------------------------------------------------------------------------------------

// A native view (a widget of the window system). Plain code only stores and passes it.
struct CDV_NativeViewObject;
using CDV_NativeView = CDV_NativeViewObject*;

// A native graphics context handed to OnDraw operations (a painter of the window system).
struct CDV_NativeGraphicsObject;
using CDV_NativeGraphicsContext = CDV_NativeGraphicsObject*;

// The native controller of a window or pane (defined by the window layer).
class CDVNS_ControllerBase;
