// The progress bar control over a real progress indicator, and without one.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QWidget>

#include <memory>

#include "ui/CDV_ControlProgressBar.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_PleaseWait.h"

namespace progress_test {

namespace {

// A bar that counts the redraws it asks for.
class CountingBar : public CDV_ControlProgressBar
{
public:
  // Passes the call on to the base class, so counting does not change how the bar behaves.
  void Redraw() override
  {
    ++m_nRedraws;
    CDV_ControlProgressBar::Redraw();
  }
  int m_nRedraws = 0;
};

class ProgressBarTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Done before any bar is wrapped, since the peer that links control and indicator is made in
    // WrapNative.
    RegisterProgressPeers();
    m_pWindow = std::make_unique<QWidget>();
    // The window owns the indicator and deletes it, so the fixture keeps only a plain pointer.
    m_pIndicator = new QProgressBar(m_pWindow.get());
    m_pIndicator->setRange(0, 100);
    m_pIndicator->setValue(0);
  }

  std::unique_ptr<QWidget> m_pWindow;
  QProgressBar* m_pIndicator = nullptr;
};

TEST_F(ProgressBarTest, StepItAtNinetyNineShowsOneHundredAndStepBackNinetyNine)
{
  CountingBar bar;
  bar.WrapNative(AsNativeView(m_pIndicator));
  ASSERT_NE(bar.GetNativePeer(), nullptr);
  bar.SetRange(0, 100, false);
  bar.SetPos(99, false);
  bar.StepIt();
  EXPECT_EQ(bar.GetPos(), 100);
  EXPECT_EQ(m_pIndicator->value(), 100);
  bar.StepBack();
  EXPECT_EQ(bar.GetPos(), 99);
  EXPECT_EQ(m_pIndicator->value(), 99);
  // The two setters were called with false, so the count comes from StepIt and StepBack, one
  // redraw each.
  EXPECT_EQ(bar.m_nRedraws, 2);
}

TEST_F(ProgressBarTest, RangeWithoutRedrawThenValueWithRedrawRedrawsOnceAndShowsHalf)
{
  CountingBar bar;
  bar.WrapNative(AsNativeView(m_pIndicator));
  EXPECT_TRUE(bar.SetRange(0, 50, false));
  EXPECT_TRUE(bar.SetPos(25, true));
  // Only the call with true asks for a redraw.
  EXPECT_EQ(bar.m_nRedraws, 1);
  EXPECT_EQ(m_pIndicator->minimum(), 0);
  EXPECT_EQ(m_pIndicator->maximum(), 50);
  EXPECT_EQ(m_pIndicator->value(), 25);
  EXPECT_EQ(bar.GetMinimum(), 0);
  EXPECT_EQ(bar.GetMaximum(), 50);
  bar.SetToMaximum();
  EXPECT_EQ(bar.GetPos(), 50);
  EXPECT_EQ(m_pIndicator->value(), 50);
}

TEST_F(ProgressBarTest, IndeterminateAndBackKeepsRangeAndValue)
{
  CDV_ControlProgressBar bar;
  bar.WrapNative(AsNativeView(m_pIndicator));
  bar.SetRange(10, 60, false);
  bar.SetPos(30, false);
  EXPECT_TRUE(bar.SetIndeterminate(true));
  EXPECT_EQ(m_pIndicator->minimum(), 0);
  EXPECT_EQ(m_pIndicator->maximum(), 0);  // the moving look
  // The control answers with its own range while the indicator is at 0 to 0; that is what lets it
  // put 10 to 60 back.
  EXPECT_EQ(bar.GetMinimum(), 10);
  EXPECT_EQ(bar.GetMaximum(), 60);
  bar.SetIndeterminate(false);
  EXPECT_EQ(m_pIndicator->minimum(), 10);
  EXPECT_EQ(m_pIndicator->maximum(), 60);
  // A QProgressBar drops a value that falls outside a new range, so 30 has to be set again after
  // the range returns.
  EXPECT_EQ(m_pIndicator->value(), 30);
}

TEST_F(ProgressBarTest, ValueBeyondTheRangeIsKeptAndShownAtTheEnd)
{
  CDV_ControlProgressBar bar;
  bar.WrapNative(AsNativeView(m_pIndicator));
  bar.SetRange(0, 100, false);
  bar.SetPos(100, false);
  bar.StepIt();
  // The control does not clamp: 100 + 1 is kept as 101, while the indicator stays at its maximum.
  EXPECT_EQ(bar.GetPos(), 101);
  EXPECT_EQ(m_pIndicator->value(), 100);
  bar.SetRange(0, 200, false);  // the kept value shows once the range holds it
  EXPECT_EQ(m_pIndicator->value(), 101);
}

TEST_F(ProgressBarTest, WithoutIndicatorSettersOnlyAskForRedrawAndGettersAnswerZero)
{
  auto* label = new QLabel(m_pWindow.get());
  CountingBar notABar;
  notABar.WrapNative(AsNativeView(label));  // a label is no indicator
  EXPECT_EQ(notABar.GetNativePeer(), nullptr);

  CountingBar bar;
  bar.WrapNative(nullptr);
  EXPECT_EQ(bar.GetNativePeer(), nullptr);
  // Setters answer true even with no indicator to change.
  EXPECT_TRUE(bar.SetPos(5, true));
  EXPECT_TRUE(bar.SetRange(0, 9, false));
  EXPECT_TRUE(bar.SetIndeterminate(false));
  // Of the three setters only SetPos was given true; StepIt below asks for its redraw by itself.
  EXPECT_EQ(bar.m_nRedraws, 1);
  bar.StepIt();
  EXPECT_EQ(bar.m_nRedraws, 2);
  // The 5 set above is not kept: without an indicator there is no position to answer with.
  EXPECT_EQ(bar.GetPos(), 0);
  EXPECT_EQ(bar.GetMaximum(), 0);
  EXPECT_EQ(bar.GetMinimum(), 0);
  EXPECT_FALSE(bar.Create(nullptr, 1, DV_RECT{0, 0, 10, 10}, "x"));
}

TEST_F(ProgressBarTest, LayoutIndicatorStartsFromItsOwnState)
{
  // Set before the wrap, so the control has to take the range and value over from the indicator
  // instead of resetting them.
  m_pIndicator->setRange(5, 40);
  m_pIndicator->setValue(12);
  CDV_ControlProgressBar bar;
  bar.WrapNative(AsNativeView(m_pIndicator));
  EXPECT_EQ(bar.GetPos(), 12);
  EXPECT_EQ(bar.GetMinimum(), 5);
  EXPECT_EQ(bar.GetMaximum(), 40);
}

}  // namespace

}  // namespace progress_test
