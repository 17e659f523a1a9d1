// The KNK Force's camera wizards driven without their window: the page orders, the head and
// camera moves, the cross-hair's offset added in device units, the refusal of a picture page
// without its picture, the ends of the run and the automatic form's scan.
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "WizardTestSupport.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkForce.h"
#include "foundation/CDV_Sleeper.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "brands/knk/internal/CDV_VrimKnkForcePrint2CutDialog.h"
#include "image/CDV_ImageJpg.h"
#include "ui/native/CDVNS_Native.h"

namespace knk_force_wizard_test {

namespace {

using wiztest::Point;

// The machine: moves and camera calls are logged; the camera gives a grey 40 x 30 picture.
class FakeKnkForce : public CDV_VrimDeviceKnkForce
{
public:
  // Replaces the device's calls with log entries, so a test can compare the full order of what a
  // wizard asks of the machine. No port is involved.
  explicit FakeKnkForce(CDV_VrimCutter* cutter) { m_pCutter = cutter; }
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    m_vCalls.push_back("open");
    return true;
  }
  bool BuildHeader() override
  {
    m_vCalls.push_back("begin");
    return true;
  }
  void Finish(uint64_t flags) override { m_vCalls.push_back("finish " + std::to_string(flags)); }
  bool Close() override
  {
    m_vCalls.push_back("close");
    return true;
  }
  void StartCameraCapture() override { m_vCalls.push_back("eye"); }
  // A capture counts as complete at the first question, so the wizard does not have to wait for
  // its picture.
  double GetCameraCaptureProgress() override { return 100.0; }
  // The caller owns the picture. Null stands for a camera that delivered nothing.
  CDV_ImageJpg* GetCameraImage() override
  {
    if (!m_bPicture)
      return nullptr;
    auto* picture = new CDV_ImageJpg;
    picture->Create(40, 30, 24, nullptr, false);
    picture->Fill(0x808080u);
    return picture;
  }
  void MoveCameraTo(int64_t x, int64_t y) override { m_vCalls.push_back("camera " + std::to_string(x) + "," + std::to_string(y)); }
  void MoveHeadTo(int64_t x, int64_t y) override
  {
    m_vCalls.push_back("head " + std::to_string(x) + "," + std::to_string(y));
    // The wizard reads the head's position from these fields when Next is pressed, so a logged
    // move has to update them as a real one would.
    m_nHeadX = x, m_nHeadY = y;
  }
  // Stores no marks itself, so what a test finds in the mark set was put there by the wizard.
  bool SearchMarks(CDV_VrimRegMarksBase*) override
  {
    m_vCalls.push_back("search");
    return m_bFinds;
  }
  int Count(const std::string& call) const
  {
    int n = 0;
    for (const std::string& c : m_vCalls)
      n += c == call ? 1 : 0;
    return n;
  }
  bool m_bPicture = true;
  bool m_bFinds = true;
  std::vector<std::string> m_vCalls;
};

// Holds one wizard run for either wizard class. The device takes the cutter's address from m_Run,
// so m_Run has to be declared before it.
template <class Wizard>
class KnkForceRun : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetSleeper(&m_Clock);
    SetPageRotation(0, 12.0, 12.0);
    m_Run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
    // The indices are 1 for top left, 2 for top right, 3 for bottom left and 4 for bottom right.
    // The distances between these points are what the wizards use to foresee the next mark.
    m_Run.m_Cutter.m_Marks.SetExpectedMark(1, 100, 200);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(2, 100, 5000);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(3, 4000, 200);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(4, 4000, 5000);
  }
  void TearDown() override
  {
    // The wizard goes first, while the device, the document and the clock it may use are still
    // there. The sleeper is then put back, because the clock ends with this fixture.
    m_pWizard.reset();
    ResetPageRotation();
    SetSleeper(nullptr);
  }
  // Runs the dialog's setup by hand instead of opening a window; a second call would replace the
  // first wizard.
  Wizard* Make()
  {
    m_pWizard = std::make_unique<Wizard>(&m_Run.m_Workspace, &m_Run.m_Document, nullptr, &m_Device, &m_Run.m_Record);
    m_pWizard->OnInitDialog();
    return m_pWizard.get();
  }
  // The user brings the head to (x, y) and presses Next.
  void Confirm(int64_t x, int64_t y)
  {
    m_Device.m_nHeadX = x;
    m_Device.m_nHeadY = y;
    m_pWizard->OnCommand(kVrimTagNext, nullptr);
  }
  void Next() { m_pWizard->OnCommand(kVrimTagNext, nullptr); }
  std::vector<std::string> Pages() const { return m_vPages; }
  // Records the current page, so a test can compare the whole order of pages at its end.
  void NotePage() { m_vPages.push_back(m_pWizard->GetHelpPageName()); }

  CDV_VirtualSleeper m_Clock;
  wiztest::WizardRun m_Run;
  FakeKnkForce m_Device{&m_Run.m_Cutter};
  std::unique_ptr<Wizard> m_pWizard;
  std::vector<std::string> m_vPages;
};

using KnkForceWizard = KnkForceRun<CDV_VrimKnkForcePrint2CutDialog>;
using KnkForceAutoWizard = KnkForceRun<CDV_VrimKnkForceAutoPrint2CutDialog>;

// Walks through the default order of top left, top right and bottom right, where each mark is
// first approached with the head and then confirmed on a picture.
TEST_F(KnkForceWizard, ThreeTopMarksWithTheCrossHairOffsetsReachTheMarkSet)
{
  CDV_VrimKnkForcePrint2CutDialog* w = Make();
  EXPECT_EQ(w->GetPage(), 0);
  EXPECT_EQ(w->GetHelpPageName(), "intro");
  EXPECT_TRUE(m_Run.m_Cutter.m_Marks.IsShown());
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 0);
  Next();
  EXPECT_EQ(w->GetHelpPageName(), "regmarkTL");
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 2);
  EXPECT_TRUE(w->GetJogPad().IsActive());
  Confirm(1000, 2000);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkTL2");
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 3);
  ASSERT_TRUE(w->GetCamera().GetPicture().HasPicture());
  // 10.5 picture pixels are 7 camera pixels, 20 device units; 21 are 40.
  w->NudgeCrossHair(3, 10.5);
  // Direction 3 adds to X and direction 4 adds to Y, so the mark is stored at (1000 + 20, 2000 +
  // 40) = (1020, 2040).
  w->NudgeCrossHair(4, 21.0);
  Next();
  EXPECT_EQ(w->GetHelpPageName(), "regmarkTR");
  // The picture of the last mark has to be gone, or it could be confirmed for this one. The
  // cross-hair offset does not carry over either: this mark is stored at the plain (1000, 9000).
  EXPECT_FALSE(w->GetCamera().GetPicture().HasPicture());
  Confirm(1000, 9000);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkTR2");
  Next();
  EXPECT_EQ(w->GetHelpPageName(), "regmarkBR");
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 1);
  Confirm(8000, 9000);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkBR2");
  // Direction 1 takes away from X: 8000 - 20 = 7980.
  w->NudgeCrossHair(1, 10.5);
  EXPECT_FALSE(w->IsEnded());
  Next();
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  // Each next mark is foreseen from the found top-left one plus the expected distance: 1020 + (100
  // - 100) and 2040 + (5000 - 200) give 1020,6840, and 1020 + (4000 - 100) gives 4920. A run that
  // ends well neither finishes nor closes the machine.
  EXPECT_EQ(m_Device.m_vCalls,
            (std::vector<std::string>{"open", "begin", "head 100,200", "camera 1000,2000", "eye",
                                      // the top-right mark where the top-left one was found
                                      "head 1020,6840", "camera 1000,9000", "eye", "head 4920,6840",
                                      "camera 8000,9000", "eye"}));
  // The bottom-left mark completes the parallelogram: BR - TR + TL.
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls,
            (std::vector<std::string>{"TL " + Point(1020, 2040), "TR " + Point(1000, 9000),
                                      "BR " + Point(7980, 9000), "BL " + Point(8000, 2040), "compute"}));
}

// With this mark type the bottom-left mark is measured on a single page, without a picture page of
// its own, and the top-right mark is the one worked out.
TEST_F(KnkForceWizard, MarkType3bMeasuresTopLeftBottomLeftAndBottomRight)
{
  m_Run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3b);
  CDV_VrimKnkForcePrint2CutDialog* w = Make();
  NotePage();
  Next();
  NotePage();
  Confirm(1000, 2000);
  NotePage();
  Next();
  NotePage();
  Confirm(5000, 2000);
  NotePage();
  Confirm(5000, 9000);
  NotePage();
  Next();
  EXPECT_EQ(Pages(), (std::vector<std::string>{"intro", "regmarkTL", "regmarkTL2", "regmarkBL", "regmarkBR",
                                               "regmarkBR2"}));
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  // The bottom-left mark goes to the camera; the top-right one is TL - BL + BR.
  EXPECT_EQ(m_Device.Count("camera 4900,2000"), 1);
  EXPECT_EQ(m_Device.Count("head 4900,6800"), 1);
  // The top-right mark is (1000 - 5000 + 5000, 2000 - 2000 + 9000) = (1000, 9000).
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls,
            (std::vector<std::string>{"TL " + Point(1000, 2000), "TR " + Point(1000, 9000),
                                      "BR " + Point(5000, 9000), "BL " + Point(5000, 2000), "compute"}));
}

// Without a picture the user has seen no mark under the cross-hair, so there is no position to
// confirm. Next then asks for another picture and stays on the page.
TEST_F(KnkForceWizard, APicturePageWithoutItsPictureTakesItAgainAndConfirmsNothing)
{
  m_Device.m_bPicture = false;
  CDV_VrimKnkForcePrint2CutDialog* w = Make();
  Next();
  Confirm(1000, 2000);
  EXPECT_EQ(w->GetPage(), CDV_VrimKnkForcePrint2CutDialog::kPageTL2);
  EXPECT_EQ(m_Device.Count("eye"), 1);
  Next();
  EXPECT_EQ(w->GetPage(), CDV_VrimKnkForcePrint2CutDialog::kPageTL2);
  EXPECT_EQ(m_Device.Count("eye"), 2);
  // Return on the pad reports the position: still refused.
  w->GetJogPad().PressOk();
  EXPECT_EQ(w->GetPage(), CDV_VrimKnkForcePrint2CutDialog::kPageTL2);
  m_Device.m_bPicture = true;
  Next();
  // The count goes from 2 to 3, so the pad's Return asked for no picture. This Next only fetches
  // the picture; confirming it takes one more.
  EXPECT_EQ(m_Device.Count("eye"), 3);
  Next();
  EXPECT_EQ(w->GetPage(), CDV_VrimKnkForcePrint2CutDialog::kPageTR);
}

// Going back passes through every page in reverse, picture pages included, and skips none.
TEST_F(KnkForceWizard, PreviousStepsBackThroughThePictures)
{
  CDV_VrimKnkForcePrint2CutDialog* w = Make();
  Next();
  Confirm(1000, 2000);
  Next();
  Confirm(1000, 9000);
  Next();
  Confirm(8000, 9000);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkBR2");
  w->OnCommand(kVrimTagPrevious, nullptr);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkBR");
  w->OnCommand(kVrimTagPrevious, nullptr);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkTR2");
  w->OnCommand(kVrimTagPrevious, nullptr);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkTR");
  w->OnCommand(kVrimTagPrevious, nullptr);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkTL2");
  w->OnCommand(kVrimTagPrevious, nullptr);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkTL");
}

// A record with measured marks skips the intro and the first marks. The machine is not opened or
// begun again; the camera just goes to the stored bottom-right mark.
TEST_F(KnkForceWizard, AMeasuredRunOpensOnTheBottomRightMark)
{
  m_Run.m_Record.m_bMeasured = 1;
  m_Run.m_Record.m_measured[kVrimMarkBR] = {7000, 8000};
  CDV_VrimKnkForcePrint2CutDialog* w = Make();
  EXPECT_EQ(w->GetPage(), CDV_VrimKnkForcePrint2CutDialog::kPageBR);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkBR");
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 1);
  EXPECT_EQ(m_Device.m_vCalls, (std::vector<std::string>{"camera 7000,8000"}));
}

// A cancel has to undo what the start did: the marks are hidden again, and the machine is finished
// before it is closed.
TEST_F(KnkForceWizard, CancelAfterTheStartFinishesAndClosesTheMachine)
{
  CDV_VrimKnkForcePrint2CutDialog* w = Make();
  Next();
  w->OnCommand(kDV_EndCancel, nullptr);
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndCancel);
  EXPECT_FALSE(m_Run.m_Cutter.m_Marks.IsShown());
  EXPECT_EQ(m_Device.m_vCalls,
            (std::vector<std::string>{"open", "begin", "head 100,200", "finish 1", "close"}));
}

// The user confirms only the bottom-right mark, and the search that follows starts from it. As no
// mark is known yet, the head goes to the expected place (4000, 5000) unchanged.
TEST_F(KnkForceAutoWizard, TheBottomRightMarkByCameraThenTheMachineFindsTheRest)
{
  CDV_VrimKnkForceAutoPrint2CutDialog* w = Make();
  EXPECT_EQ(w->GetHelpPageName(), "intro");
  Next();
  EXPECT_EQ(w->GetHelpPageName(), "regmarkBR");
  Confirm(8000, 9000);
  EXPECT_EQ(w->GetHelpPageName(), "regmarkBR2");
  // Direction 2 takes away from Y: 9000 - 40 = 8960.
  w->NudgeCrossHair(2, 21.0);
  Next();
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls, (std::vector<std::string>{"BR " + Point(8000, 8960)}));
  EXPECT_EQ(m_Device.m_vCalls, (std::vector<std::string>{"open", "begin", "head 4000,5000", "camera 8000,9000",
                                                         "eye", "search"}));
}

// A failed search must not end the wizard; it shows its message and remains open.
TEST_F(KnkForceAutoWizard, MarksNotFoundKeepTheWizardWithTheMessage)
{
  m_Device.m_bFinds = false;
  CDV_VrimKnkForceAutoPrint2CutDialog* w = Make();
  Next();
  Confirm(8000, 9000);
  Next();
  EXPECT_FALSE(w->IsEnded());
  EXPECT_EQ(m_Run.m_Workspace.m_vMessages, (std::vector<std::string>{"10000/3141"}));
}

}  // namespace

}  // namespace knk_force_wizard_test

namespace knk_force_wizard_test {

namespace {

// Opens the real window, unlike the tests above, to check that the camera view belongs to the
// wizard's camera object and that a click on it moves the cross-hair.
TEST_F(KnkForceWizard, TheWindowBindsTheCameraViewAndHidesTheCameraStatus)
{
  CDV_VrimKnkForcePrint2CutDialog wizard(&m_Run.m_Workspace, &m_Run.m_Document, nullptr, &m_Device, &m_Run.m_Record);
  bool bound = false, statusHidden = false, barHidden = false;
  // The values start at -1, so a click that was never sent cannot pass for an offset of zero.
  double dx = -1, dy = -1;
  const int64_t code = uitest::RunDoModal(wizard, kVrimKnkForcePrint2CutWindowClass, [&] {
    QWidget* view = runnertest::Tagged("uCam");
    bound = view != nullptr && ControlOfView(view) == &wizard.GetCamera();
    statusHidden = runnertest::Tagged("sCam") != nullptr && runnertest::Tagged("sCam")->isHidden();
    barHidden = runnertest::Tagged("pbCm") != nullptr && runnertest::Tagged("pbCm")->isHidden();
    wizard.OnCommand(kVrimTagNext, nullptr);
    m_Device.m_nHeadX = 1000, m_Device.m_nHeadY = 2000;
    wizard.OnCommand(kVrimTagNext, nullptr);
    // A click 15 view points right of the picture's centre: 10 camera pixels.
    CDV_VrimControlKnkForcePrint2CutCamera& camera = wizard.GetCamera();
    const CDV_VrimCameraPicture& picture = camera.GetPicture();
    if (view != nullptr && picture.HasPicture())
    {
      // The view shows a camera pixel as 1.5 points, so 15 points from the centre are 15 / 1.5 =
      // 10 pixels. The point is built from the picture's own place in the view, which keeps the
      // check free of the window's layout.
      const QPointF at(picture.GetOriginX() + picture.GetWidth() / 2 + 15, picture.GetOriginY() + picture.GetHeight() / 2);
      QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      // The event is handled before this call returns, so the offset can be read right after it.
      QApplication::sendEvent(view, &press);
      camera.GetCrossOffset(dx, dy);
    }
    // Ends the modal run, so it has to follow all reads of the window's controls.
    wizard.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(bound);
  EXPECT_TRUE(statusHidden);
  EXPECT_TRUE(barHidden);
  EXPECT_DOUBLE_EQ(dx, 10.0);
  EXPECT_DOUBLE_EQ(dy, 0.0);
}

}  // namespace

}  // namespace knk_force_wizard_test
