// Fixtures of the jog pad tests: a keyboard state the test sets, and a recorder of the pad's
// position and direction reports.
#pragma once

#include <cstdint>
#include <vector>

#include "cutjob/jogpad/CDV_VrimControlBladeMover.h"
#include "ui/CDV_UiTypes.h"
#include "ui/CDV_VrimMatViewEvents.h"

namespace padtest {

// Points of the 160-point pad inside each part's picture, and one outside every part.
constexpr int64_t kUpX = 80, kUpY = 30;
constexpr int64_t kDownX = 80, kDownY = 130;
constexpr int64_t kLeftX = 30, kLeftY = 80;
constexpr int64_t kRightX = 130, kRightY = 80;
constexpr int64_t kCentreX = 80, kCentreY = 60;
constexpr int64_t kCornerX = 2, kCornerY = 2;

class FakeKeyboard : public CDV_KeyboardState
{
public:
  FakeKeyboard() { SetKeyboardState(this); }
  ~FakeKeyboard() override { SetKeyboardState(nullptr); }
  bool IsShiftDown() const override { return m_bShift; }
  bool IsOptionDown() const override { return false; }
  bool IsSpaceDown() const override { return false; }
  bool m_bShift = false;
};

struct Report
{
  int64_t x, y;
  uint64_t code;
  bool operator==(const Report& o) const { return x == o.x && y == o.y && code == o.code; }
};

class Recorder
{
public:
  void Attach(CDV_VrimControlBladeMover& pad)
  {
    pad.SetPositionCallback(&Recorder::OnPosition, this);
    pad.SetDirectionCallback(&Recorder::OnDirection, this);
  }
  static void OnPosition(int64_t* x, int64_t* y, uint64_t code, void* user)
  {
    static_cast<Recorder*>(user)->m_vReports.push_back({*x, *y, code});
  }
  static void OnDirection(int64_t direction, int64_t count, void* user)
  {
    static_cast<Recorder*>(user)->m_vDirections.push_back(direction * 10 + count);
  }
  std::vector<Report> m_vReports;
  std::vector<int64_t> m_vDirections;  // direction * 10 + count
};

}  // namespace padtest
