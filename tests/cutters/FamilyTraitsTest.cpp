// The family traits records: every family of the supported list and every code of the codes'
// range has one, a code keeps the record it was first given, and the family questions answer from
// the record a family registers.
#include <gtest/gtest.h>

#include <cstdint>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "support/SupportedCutterList.h"

namespace family_traits_test {

namespace {

// A code no family of the catalogue uses.
constexpr int32_t kTestCode = 9001;

// Removes the test code's record however the test ends.
struct ScopedTestCode
{
  ScopedTestCode() { UnregisterCutterFamily(kTestCode); }
  ~ScopedTestCode() { UnregisterCutterFamily(kTestCode); }
};

}  // namespace

TEST(FamilyTraits, EveryFamilyOfTheSupportedListHasARecord)
{
  vrimtest::SupportedCutterList list;
  int checked = 0;
  for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
    for (CDV_VrimCutter* cutter : list.WithCode(code))
    {
      CDV_String name;
      cutter->GetDisplayName(name);
      EXPECT_NE(FindCutterFamilyTraits(code), nullptr) << name.GetBuffer() << " (" << code << ")";
      ++checked;
    }
  EXPECT_EQ(checked, 131);
}

TEST(FamilyTraits, TheCodesOfTheRangeHaveRecordsAndNoOtherCodeHasOne)
{
  for (int32_t code = -3; code <= kVrimFamilyLastCode + 3; ++code)
  {
    const bool inRange = code >= kVrimFamilyFirstCode && code <= kVrimFamilyLastCode;
    EXPECT_EQ(FindCutterFamilyTraits(code) != nullptr, inRange) << code;
  }
  // A code without a record has no cut window, no steps and no print and cut.
  const TDV_VrimFamilyTraits none = GetCutterFamilyTraits(kVrimFamilyLastCode + 1);
  EXPECT_EQ(none.m_CutWindow, EDV_VrimCutWindow::None);
  EXPECT_EQ(none.m_RunSteps, EDV_VrimRunSteps::None);
  EXPECT_EQ(none.m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(none.m_Wizard, EDV_VrimPrintCutWizard::None);
  EXPECT_EQ(none.m_Frame, EDV_VrimPreviewFrame::Westvale);
}

TEST(FamilyTraits, ACodeKeepsTheRecordItWasFirstGiven)
{
  ScopedTestCode scope;
  const TDV_VrimFamilyTraits first{.m_CutWindow = EDV_VrimCutWindow::Roland, .m_bTurnsMat = true};
  const TDV_VrimFamilyTraits other{.m_CutWindow = EDV_VrimCutWindow::Graphtec};
  EXPECT_TRUE(RegisterCutterFamily(kTestCode, first));
  EXPECT_TRUE(RegisterCutterFamily(kTestCode, first));   // the same record again
  EXPECT_FALSE(RegisterCutterFamily(kTestCode, other));  // another one is refused
  EXPECT_EQ(GetCutterFamilyTraits(kTestCode).m_CutWindow, EDV_VrimCutWindow::Roland);
  // A catalogue code keeps its record too.
  EXPECT_FALSE(RegisterCutterFamily(kVrimFamilyRoland, other));
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyRoland).m_CutWindow, EDV_VrimCutWindow::Roland);
  UnregisterCutterFamily(kTestCode);
  EXPECT_EQ(FindCutterFamilyTraits(kTestCode), nullptr);
}

TEST(FamilyTraits, TheFamilyQuestionsAnswerFromTheRegisteredRecord)
{
  ScopedTestCode scope;
  ASSERT_FALSE(VrimFamilyTurnsMat(kTestCode));
  ASSERT_TRUE(VrimFamilyHasNoSteps(kTestCode));
  ASSERT_FALSE(VrimFamilySetOriginKeepsHome(kTestCode));
  ASSERT_TRUE(RegisterCutterFamily(kTestCode, {.m_RunSteps = EDV_VrimRunSteps::Vantor23,
                                               .m_bSetOriginKeepsHome = true,
                                               .m_bScrapCutMode = true,
                                               .m_bTurnsMat = true,
                                               .m_Frame = EDV_VrimPreviewFrame::Cameo,
                                               .m_bFeedsFromFar = true,
                                               .m_Calibration = EDV_VrimPrintCutCalibration::Janome,
                                               .m_Wizard = EDV_VrimPrintCutWizard::Knk,
                                               .m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton,
                                               .m_bMarkLayoutA = true}));
  EXPECT_FALSE(VrimFamilyHasNoSteps(kTestCode));
  EXPECT_TRUE(VrimFamilyIsVantor(kTestCode));
  EXPECT_TRUE(VrimFamilyIsVantor12(kTestCode));
  EXPECT_FALSE(VrimFamilyIsSilhouette(kTestCode));
  EXPECT_TRUE(VrimFamilySetOriginKeepsHome(kTestCode));
  EXPECT_TRUE(VrimFamilyTurnsMat(kTestCode));
  EXPECT_FALSE(VrimFamilyCountsSheets(kTestCode));
  EXPECT_EQ(VrimFamilyPreviewFrame(kTestCode), EDV_VrimPreviewFrame::Cameo);
  EXPECT_TRUE(VrimFamilyPreviewFeedsFromFar(kTestCode));
  EXPECT_FALSE(VrimFamilyPreviewShowsNoFeed(kTestCode));
  EXPECT_EQ(VrimFamilyPrintCutCalibration(kTestCode), EDV_VrimPrintCutCalibration::Janome);
  EXPECT_EQ(VrimFamilyPrintCutWizard(kTestCode), EDV_VrimPrintCutWizard::Knk);
  EXPECT_EQ(VrimFamilyAutoMarkCalibration(kTestCode), EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(VrimFamilyEditsSensorOffset(kTestCode));
  EXPECT_TRUE(VrimFamilyPrintsSilhouetteMarkLayoutA(kTestCode));
  EXPECT_FALSE(VrimFamilyPrintsSilhouetteMarkLayoutA(int64_t{kTestCode} + (int64_t{1} << 32)));
}

}  // namespace family_traits_test
