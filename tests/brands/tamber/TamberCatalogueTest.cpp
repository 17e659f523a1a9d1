// The Tamber catalogue: the traits records of the three Vantor codes, which no family of the list
// carries, as the runner, the preview, the cut settings and the workspace read them.
#include <gtest/gtest.h>

#include "brands/tamber/internal/CDV_VrimTamberCatalogue.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace tamber_catalogue_test {

namespace {

TEST(TamberCatalogue, RegistersTheRecordsOfTheThreeVantorCodes)
{
  for (int32_t code : {kVrimFamilyVantor1, kVrimFamilyVantor2, kVrimFamilyVantor3})
    UnregisterCutterFamily(code);
  ASSERT_TRUE(RegisterTamberCatalogue());

  // The Vantor 1: no step of its run is built here; it says so with its own message, its mat turns
  // and its origin is in corner 0; it cuts in the scrap mode and has its own settings window.
  const TDV_VrimFamilyTraits first = GetCutterFamilyTraits(kVrimFamilyVantor1);
  EXPECT_EQ(first.m_CutWindow, EDV_VrimCutWindow::None);
  EXPECT_EQ(first.m_RunSteps, kVrimUnbuiltRunSteps);
  EXPECT_EQ(first.m_nNotFoundMessageId, 3077);
  EXPECT_TRUE(first.m_bTurnsMat);
  EXPECT_TRUE(first.m_bOriginInCorner0);
  EXPECT_TRUE(first.m_bScrapCutMode);
  EXPECT_EQ(first.m_Frame, EDV_VrimPreviewFrame::None);
  EXPECT_EQ(first.m_SettingsWindow, EDV_VrimCutterSettingsWindow::Vantor1);
  EXPECT_FALSE(first.m_bCalibratesOrigin);

  // The Vantor 2: the common message, an origin calibration and a settings window of its own.
  const TDV_VrimFamilyTraits second = GetCutterFamilyTraits(kVrimFamilyVantor2);
  EXPECT_EQ(second.m_CutWindow, EDV_VrimCutWindow::None);
  EXPECT_EQ(second.m_RunSteps, kVrimUnbuiltRunStepsWithOrigin);
  EXPECT_EQ(second.m_nNotFoundMessageId, 3107);
  EXPECT_FALSE(second.m_bTurnsMat);
  EXPECT_TRUE(second.m_bScrapCutMode);
  EXPECT_EQ(second.m_SettingsWindow, EDV_VrimCutterSettingsWindow::Vantor2);
  EXPECT_TRUE(second.m_bCalibratesOrigin);

  // The third Vantor runs the Vantor 2's steps, without its settings window, cut modes or origin
  // calibration.
  const TDV_VrimFamilyTraits third = GetCutterFamilyTraits(kVrimFamilyVantor3);
  EXPECT_EQ(third.m_RunSteps, kVrimUnbuiltRunStepsWithOrigin);
  EXPECT_FALSE(third.m_bScrapCutMode);
  EXPECT_FALSE(third.m_bCalibratesOrigin);
  EXPECT_NE(third.m_SettingsWindow, EDV_VrimCutterSettingsWindow::Vantor2);
  for (int32_t code : {kVrimFamilyVantor1, kVrimFamilyVantor2, kVrimFamilyVantor3})
  {
    EXPECT_TRUE(VrimFamilyIsVantor(code)) << code;
    EXPECT_TRUE(GetCutterFamilyTraits(code).m_bShowsNoFeed) << code;
  }

  // Registering again keeps the same records.
  EXPECT_TRUE(RegisterTamberCatalogue());
}

}  // namespace

}  // namespace tamber_catalogue_test
