// The mat view's pass-through pointer events, the touchpad gestures and the temporary zoom they
// start, on the plain control with recording tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MatViewTestSupport.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace mat_gesture_test {

using namespace mattest;

// A tool that writes every event it receives into a shared log.
class LoggingTool : public CDV_VrimToolUI
{
public:
  // The log belongs to the test and is shared by several tools, so its order shows which tool was
  // asked first. An entry reads kind, event, point, as in "6 end 101,51".
  LoggingTool(CDV_VrimControlMatUI* view, int32_t kind, std::vector<std::string>* log)
      : CDV_VrimToolUI(view, kind), m_pLog(log)
  {
  }
  bool OnMouseDown(int64_t x, int64_t y, uint64_t, double, double) override { return Log("down", x, y, true); }
  bool OnMouseUp(int64_t x, int64_t y, uint64_t, double, double) override { return Log("up", x, y, m_bAnswer); }
  bool OnMouseMove(int64_t x, int64_t y, uint64_t, double, double) override { return Log("move", x, y, true); }
  bool OnPointerEvent(int64_t x, int64_t y, uint64_t, double, double) override { return Log("pointer", x, y, true); }
  // Answers false so that a test can see the view pass on the tool's own answer instead of
  // reporting success by itself.
  bool OnContextClick(int64_t x, int64_t y, uint64_t, double, double) override { return Log("context", x, y, false); }
  bool OnGestureBegin(int64_t x, int64_t y, uint64_t) override { return Log("begin", x, y, m_bTakeGestures); }
  bool OnGestureEnd(int64_t x, int64_t y, uint64_t) override { return Log("end", x, y, m_bTakeGestures); }
  bool OnMagnify(int64_t x, int64_t y, uint64_t, double m) override
  {
    // The magnification is logged in whole hundredths, so 0.5 appears as "magnify50"; the cast
    // drops any smaller part.
    return Log("magnify" + std::to_string(static_cast<int>(m * 100)), x, y, m_bTakeGestures);
  }
  bool OnRotate(int64_t x, int64_t y, uint64_t, double degrees) override
  {
    return Log("rotate" + std::to_string(static_cast<int>(degrees)), x, y, true);
  }
  bool Log(const std::string& what, int64_t x, int64_t y, bool answer)
  {
    m_pLog->push_back(std::to_string(m_nKind) + " " + what + " " + std::to_string(x) + "," + std::to_string(y));
    return answer;
  }
  std::vector<std::string>* m_pLog;
  // False makes the tool decline begin, end and magnify, which leaves the gesture to the view.
  bool m_bTakeGestures = false;
  bool m_bAnswer = true;
};

class MatGestures : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Kind 0 is the user's tool, 6 the one a temporary zoom switches to, 9 another choice. The
    // view owns the tools; the array keeps plain pointers by kind, hence its ten places.
    for (int32_t kind : {0, 6, 9}) {
      auto tool = std::make_unique<LoggingTool>(m.view.get(), kind, &log);
      tools[kind] = tool.get();
      m.view->ReplaceTool(kind, std::move(tool));
    }
    // Tool 0 is selected after the replacement so that the logging tool is the current one.
    // Clearing the log afterwards keeps anything written during the setup out of the expected
    // lists.
    m.view->SetTool(0, true);
    log.clear();
  }
  MatFixture m;
  std::vector<std::string> log;
  LoggingTool* tools[10] = {};
};

TEST_F(MatGestures, PassThroughEventsAddThePointerOffsetAndStoreThePointer)
{
  m.view->SetCursorKind(2, true);  // the node cursor: offset (1, 1)
  // The tool gets the point plus the cursor's offset, (10, 20) as (11, 21), while the stored
  // pointer stays the raw (10, 20).
  EXPECT_TRUE(m.view->ForwardClick(10, 20, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"0 down 11,21", "0 up 11,21"}));
  int64_t x = 0, y = 0;
  m.view->GetLastPointer(x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  tools[0]->m_bAnswer = false;
  EXPECT_FALSE(m.view->ForwardClick(1, 2, 0));  // the click answers what the release answered
  log.clear();
  EXPECT_TRUE(m.view->ForwardRotate(5, 6, 0, 30.0));
  // The alternate click leaves no entry, because the base tool answers it with false and calls no
  // mouse event; the list below therefore holds just the rotation and the context click.
  EXPECT_FALSE(m.view->ForwardAltClick(5, 6, 0));
  EXPECT_FALSE(m.view->ForwardRightMouseDown(7, 8, 0));  // the tool alone answers
  EXPECT_EQ(log, (std::vector<std::string>{"0 rotate30 6,7", "0 context 8,9"}));
}

TEST_F(MatGestures, PointerEventsOffTheMatFrameAreNotHandled)
{
  // The frame includes its right and bottom edges: frame.right is still handled, one pixel more is
  // not. Two of the six cases reach the tool, which gives the two log entries.
  const DV_RECT frame = m.view->GetMatFrameRect();
  struct Case { int64_t x, y; bool handled; };
  const Case cases[] = {{-1, 5, false}, {5, -1, false}, {frame.right + 1, 5, false},
                        {5, frame.bottom + 1, false}, {frame.right, frame.bottom, true}, {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(m.view->ForwardPointerEvent(c.x, c.y, 0), c.handled);
  }
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(MatGestures, SimulatedPressesRunMoveThenDownAndKeepTheWord)
{
  // One simulated press reaches the tool as a move followed by a down at the same point. The third
  // argument is remembered, and a later move replaces it.
  m.view->SimulatePress(30, 40, 7, 0);
  EXPECT_EQ(m.view->GetSimulatedWord(), 7);
  m.view->SimulateMove(31, 41, 9, 0);
  EXPECT_EQ(m.view->GetSimulatedWord(), 9);
  m.view->SimulateRelease(32, 42, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"0 move 30,40", "0 down 30,40", "0 move 31,41", "0 up 32,42"}));
}

TEST_F(MatGestures, TheBaseToolTurnsClicksAndSimulatedEventsIntoMouseEvents)
{
  std::vector<std::string> calls;
  // Down answers false and up answers true, so the results show which answer is passed on: a click
  // returns the release's, although its press was refused.
  class Base : public CDV_VrimToolUI
  {
  public:
    Base(CDV_VrimControlMatUI* v, std::vector<std::string>* c) : CDV_VrimToolUI(v, 0), m_p(c) {}
    bool OnMouseDown(int64_t, int64_t, uint64_t, double, double) override { m_p->push_back("down"); return false; }
    bool OnMouseUp(int64_t, int64_t, uint64_t, double, double) override { m_p->push_back("up"); return true; }
    bool OnMouseMove(int64_t, int64_t, uint64_t, double, double) override { m_p->push_back("move"); return false; }
    std::vector<std::string>* m_p;
  } tool(m.view.get(), &calls);
  EXPECT_TRUE(tool.OnClick(1, 1, 0, 1, 1));
  EXPECT_FALSE(tool.OnSimulatedPress(1, 1, 0, 1, 1));
  EXPECT_FALSE(tool.OnSimulatedMove(1, 1, 0, 1, 1));
  EXPECT_TRUE(tool.OnSimulatedRelease(1, 1, 0, 1, 1));
  EXPECT_FALSE(tool.OnAltClick(1, 1, 0, 1, 1));
  EXPECT_FALSE(tool.CDV_VrimToolUI::OnMagnify(1, 1, 0, 0.5));
  // In order: down and up from the click, move and down from the simulated press, then one move
  // and one up. The alternate click and the magnify add nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "move", "down", "move", "up"}));
}

TEST_F(MatGestures, AGestureTheToolLeavesBecomesATemporaryZoomUntilItEnds)
{
  // Tool 0 is asked first and declines, so tool 6 takes over and gets a begin of its own at the
  // same point. The end goes to tool 6 alone, and then tool 0 is current again.
  m.view->OnGestureBegin(100, 50, 0);
  EXPECT_TRUE(m.view->IsTemporaryZoomActive());
  EXPECT_EQ(m.view->GetCurrentTool(), tools[6]);
  EXPECT_EQ(m.view->GetCurrentToolKind(), 0);  // the user's tool kind stays
  m.view->OnGestureEnd(101, 51, 0);
  EXPECT_FALSE(m.view->IsTemporaryZoomActive());
  EXPECT_EQ(m.view->GetCurrentTool(), tools[0]);
  EXPECT_EQ(log, (std::vector<std::string>{"0 begin 100,50", "6 begin 100,50", "6 end 101,51"}));
}

TEST_F(MatGestures, AToolThatTakesTheGestureKeepsIt)
{
  tools[0]->m_bTakeGestures = true;
  m.view->OnGestureBegin(10, 10, 0);
  EXPECT_FALSE(m.view->IsTemporaryZoomActive());
  // The pinch goes to the tool that took the gesture, and the owner is not asked to zoom.
  m.view->OnMagnifyGesture(10, 10, 0, 0.5);
  EXPECT_EQ(m.owner.m_nZoomIn, 0);
  EXPECT_EQ(m.view->GetCurrentTool(), tools[0]);
  EXPECT_EQ(log.back(), "0 magnify50 10,10");
}

TEST_F(MatGestures, PinchStepsTheZoomToolLeavesZoomInTenths)
{
  m.view->OnGestureBegin(10, 10, 0);
  // The counts are running totals. Small pinches add up: 0.05 does nothing, the second 0.05
  // completes a tenth and zooms in once, and 0.25 adds two steps. Then -0.08 is too little, and
  // -0.3 zooms out three times.
  struct Step { double magnification; int in, out; };
  const Step steps[] = {{0.05, 0, 0}, {0.05, 1, 0}, {0.25, 3, 0}, {-0.08, 3, 0}, {-0.3, 3, 3}};
  for (const Step& s : steps) {
    m.view->OnMagnifyGesture(10, 10, 0, s.magnification);
    EXPECT_EQ(m.owner.m_nZoomIn, s.in) << s.magnification;
    EXPECT_EQ(m.owner.m_nZoomOut, s.out) << s.magnification;
  }
  m.view->OnGestureEnd(10, 10, 0);
  // Without a temporary zoom a pinch the tool leaves changes nothing.
  m.view->OnMagnifyGesture(10, 10, 0, 0.5);
  EXPECT_EQ(m.owner.m_nZoomIn, 3);
}

TEST_F(MatGestures, AToolChosenDuringATemporaryZoomStaysAfterIt)
{
  m.view->BeginTemporaryZoom(5, 5, 0);
  m.view->BeginTemporaryZoom(5, 5, 0);  // one at a time
  EXPECT_EQ(std::count(log.begin(), log.end(), "6 begin 5,5"), 1);
  // A tool chosen meanwhile takes the place of the one to go back to: ending the gesture must
  // leave tool 9 current and not bring back tool 0.
  m.view->SetTool(9, true);
  m.view->ForwardGestureEnd(5, 5, 0);
  EXPECT_EQ(m.view->GetCurrentTool(), tools[9]);
}

TEST_F(MatGestures, NothingIsForwardedDuringTheOutputPreview)
{
  // Empty lists are enough to enter the preview. While it lasts neither clicks nor gestures reach
  // a tool, and no temporary zoom starts.
  m.view->ShowOutputPreview(SDV_OutputPreviewList{}, SDV_OutputPreviewList{}, 0);
  EXPECT_FALSE(m.view->ForwardClick(1, 1, 0));
  m.view->OnGestureBegin(1, 1, 0);
  EXPECT_FALSE(m.view->IsTemporaryZoomActive());
  EXPECT_TRUE(log.empty());
}

}  // namespace mat_gesture_test
