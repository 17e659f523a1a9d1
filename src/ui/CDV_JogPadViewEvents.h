// What the native view of a jog pad hands its control.
//
// The view passes presses (a second click of a double click separately), releases with their
// modifier flags, key presses and releases as key-table characters (arrows 0xF700 to 0xF703,
// Return 13, keypad Enter 3) with the modifier flags masked to their high bits, and tells the
// control when a press in progress can no longer end with a release: the view lost the focus,
// was hidden, or its window was deactivated. Positions are view coordinates (top-left origin),
// truncated.
#pragma once

#include <cstdint>

class CDV_JogPadViewEvents
{
public:
  virtual ~CDV_JogPadViewEvents() = default;
  virtual void OnMouseDown(int64_t x, int64_t y) = 0;
  virtual void OnDoubleClick(int64_t x, int64_t y) = 0;
  virtual void OnMouseUp(int64_t x, int64_t y, uint64_t flags) = 0;
  // True when the pad handled the key.
  virtual bool OnKeyDown(uint32_t character, uint64_t flags) = 0;
  virtual bool OnKeyUp(uint32_t character, uint64_t flags) = 0;
  virtual void OnPressInterrupted() = 0;
};

// The peer class of the jog pad's view.
inline constexpr const char* kDV_PeerClassBladeMoverView = "CDVNS_VrimControlBladeMoverNSViewControl_Impl";
