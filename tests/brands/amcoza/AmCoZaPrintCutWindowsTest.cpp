// The AM.CO.ZA's print-and-cut wizard and laser calibration, which the brand registers by its
// traits keys: the windows the cut window's print-and-cut buttons open for the AM.CO.ZA (3), how
// the wizard predicts the marks on the mat and hands them to the mark set, and what the
// calibration stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrandPrintCutTestSupport.h"
#include "brands/amcoza/CDV_VrimAmCoZaBrand.h"
#include "brands/amcoza/internal/CDV_VrimAmCoZaPrintCutWindows.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace amcoza_print_cut_windows_test {

namespace {

using AmCoZaWindows = wiztest::BrandPrintCutWindows<RegisterAmCoZaBrand>;

constexpr int32_t kAmCoZa = 3;

TEST_F(AmCoZaWindows, ThePrintAndCutButtonsOpenTheAmCoZasWizardAndCalibration)
{
  EXPECT_EQ((OpenedWindows<CDV_VrimAmCoZaPrint2CutDialog, CDV_VrimAmCoZaCalibrateDialog>(kAmCoZa)),
            (std::vector<std::string>{"wizard CDVNS_VrimHpglPrint2CutWindowController 2152",
                                      "calibration CDVNS_VrimHpglCalibrateWindowController 2155"}));
}

// The offset keeps its signs, with the device kept alive on the blade page.
TEST_F(AmCoZaWindows, TheCalibrationStoresSignedValuesAndKeepsTheDeviceAlive)
{
  EXPECT_EQ(StoredOffset<CDV_VrimAmCoZaCalibrateDialog>(kAmCoZa), "-100.0,-30.0 settings -100.0,-30.0 keep-alive");
}

class QuickAmCoZa : public CDV_VrimAmCoZaPrint2CutDialog
{
public:
  using CDV_VrimAmCoZaPrint2CutDialog::CDV_VrimAmCoZaPrint2CutDialog;
  void PauseAfterMove(uint64_t milliseconds) override { m_vPauses.push_back(milliseconds); }
  std::vector<uint64_t> m_vPauses;
};

// A 12-inch mat with the four marks expected at its corners.
class AmCoZaMatWizard : public AmCoZaWindows
{
protected:
  void SetUp() override
  {
    AmCoZaWindows::SetUp();
    SetPageRotation(0, 12.0, 12.0);
    run.m_Cutter.m_Marks.SetExpectedMark(1, 100, 200);
    run.m_Cutter.m_Marks.SetExpectedMark(2, 100, 5000);
    run.m_Cutter.m_Marks.SetExpectedMark(3, 4000, 200);
    run.m_Cutter.m_Marks.SetExpectedMark(4, 4000, 5000);
  }
  void TearDown() override
  {
    ResetPageRotation();
    AmCoZaWindows::TearDown();
  }
};

TEST_F(AmCoZaMatWizard, TheWizardMovesTheBladeToTheFirstMarkAndHandsOverAtBottomRight)
{
  for (int32_t type : {kVrimMarkType3t, kVrimMarkType3b})
  {
    run.m_Cutter.m_Marks.SetMarkType(type);
    run.m_Cutter.m_Marks.m_vCalls.clear();
    run.m_Device.m_vCalls.clear();
    QuickAmCoZa w(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
    w.OnInitDialog();
    // Page 1 is shown as the wizard shows it after the intro (the "3b" layout is refused
    // before, so the page is set directly).
    w.SetPage(1);
    EXPECT_EQ(w.GetPage(), 1);
    EXPECT_EQ(w.GetHelpPageName(), "regmarkTL");
    EXPECT_EQ(w.m_vPauses, (std::vector<uint64_t>{2000}));
    ASSERT_FALSE(run.m_Device.m_vCalls.empty());
    // Vertical 12-inch mat: (W − E[BR].x + E[TL].x, H − E[BR].y + E[TL].y), then the mat map.
    const TDV_Print2CutPoint& tl = run.m_Record.m_expected[w.MarkIndex(kVrimMarkTL)];
    const TDV_Print2CutPoint& br = run.m_Record.m_expected[w.MarkIndex(kVrimMarkBR)];
    double a = 0, b = 0;
    w.MatToMachine(w.DesignToDeviceX(1152.0) - br.x + tl.x, w.DesignToDeviceY(1152.0) - br.y + tl.y, false, a, b);
    EXPECT_EQ(run.m_Device.m_vCalls.back(), "blade " + std::to_string(int64_t(a)) + "," + std::to_string(int64_t(b)));
    EXPECT_TRUE(w.GetJogPad().IsActive());
    EXPECT_EQ(w.GetJogPad().GetPadMode(), 2);
    // The top-left mark alone never computes.
    w.SetMarkTopLeft(1000, 2000);
    EXPECT_TRUE(run.m_Cutter.m_Marks.m_vCalls.empty());
    w.SetMarkTopRight(1000, 9000);
    w.SetMarkBottomRight(8000, 9000);
    ASSERT_EQ(run.m_Cutter.m_Marks.m_vCalls.size(), 4u) << type;
    EXPECT_EQ(run.m_Cutter.m_Marks.m_vCalls[0].substr(0, 2), type == kVrimMarkType3t ? "TR" : "BL");
    EXPECT_EQ(run.m_Cutter.m_Marks.m_vCalls[1].substr(0, 2), "TL");
    EXPECT_EQ(run.m_Cutter.m_Marks.m_vCalls[2].substr(0, 2), "BR");
    EXPECT_EQ(run.m_Cutter.m_Marks.m_vCalls[3], "compute");
  }
}
TEST_F(AmCoZaMatWizard, TheLastPageCutsWithTheCutKey)
{
  run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
  QuickAmCoZa w(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
  w.OnInitDialog();
  w.SetPage(3);
  EXPECT_EQ(w.GetJogPad().GetPadMode(), 2);
  EXPECT_EQ(w.GetHelpPageName(), "regmarkBL");
  w.SetPage(4);
  EXPECT_EQ(w.GetJogPad().GetPadMode(), 1);
  EXPECT_EQ(run.m_Device.m_vCalls.back().compare(0, 6, "laser "), 0);
}

}  // namespace

}  // namespace amcoza_print_cut_windows_test
