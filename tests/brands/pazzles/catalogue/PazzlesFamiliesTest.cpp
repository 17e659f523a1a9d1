// The Pazzles families of the brand's catalogue: the golden row of each (identity, model list,
// records in the order they are listed, device class, origin corner, mat logo, ranges, texts, USB
// ids and the record answered outside the list), the choice of a sub-model by name, the origin
// flips over the mat in use, the Inspiration's preferences file, and the catalogue's registration
// with the supported list and the traits.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/pazzles/internal/CDV_VrimCutter_Pazzles.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"

namespace pazzles_families_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::FamilyGolden;
using familyrows::Ids;
using familyrows::Make;
using familyrows::Text;

const Ids kBaseIds = {{0x0403, 0x6001}};

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Pazzles>(),
       84,
       "Pazzles",
       "Pazzles Inspiration",
       "pazzles",
       1,
       67,
       1,
       5,
       1,
       50,
       "7",
       "7",
       kBaseIds,
       {"Inspiration"},
       {"Pazzles"},
       {"CDV_VrimDevicePazzles"},
       "Pazzles",
       0.1},
      {Make<CDV_VrimCutter_PazzlesVue>(),
       85,
       "Pazzles Vue",
       "Pazzles Vue",
       "pazzlesvue",
       1,
       68,
       1,
       5,
       1,
       50,
       "7",
       "7",
       kBaseIds,
       {"Vue"},
       {"PazzlesVue"},
       {"CDV_VrimDevicePazzlesVue"},
       "PazzlesVue",
       0.1},
      {Make<CDV_VrimCutter_PazzlesMighty>(),
       86,
       "Pazzles Mighty Cutter",
       "Pazzles Mighty Cutter",
       "pazzlesmighty",
       3,
       67,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"Mighty Cutter"},
       {"PazzlesMighty"},
       {"CDV_VrimDevicePazzlesMighty"},
       "PazzlesMighty",
       0.0},
  };
  return rows;
}

class PazzlesFamilies : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  RecordingRegistries m_registries{
      {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanPazzles"},
      {"CDV_VrimDevicePazzles", "CDV_VrimDevicePazzlesVue", "CDV_VrimDevicePazzlesMighty"}};
};

TEST_F(PazzlesFamilies, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
}

TEST_F(PazzlesFamilies, FixedNameSelections)
{
  CDV_VrimCutter_PazzlesMighty mighty;
  mighty.SetSubModelIndex(3);
  EXPECT_FALSE(mighty.SelectSubModelByName("PazzlesMighty"));
  EXPECT_EQ(mighty.GetSelectedModelIndex(), 3);
  EXPECT_TRUE(mighty.SelectSubModelByName("Mighty Cutter"));
  EXPECT_EQ(mighty.GetSelectedModelIndex(), 0);

  // The Inspiration keeps the base's choice by record name, which never refuses.
  CDV_VrimCutter_Pazzles pazzles;
  EXPECT_TRUE(pazzles.SelectSubModelByName("Inspiration"));
  EXPECT_EQ(pazzles.GetSelectedModelIndex(), 0);
}

TEST_F(PazzlesFamilies, OriginFlips)
{
  familyrows::ExpectOriginFlips({
      // The Inspiration mirrors over the width of the mat in use.
      {Make<CDV_VrimCutter_Pazzles>(), 0, 12.0, 12.0, {12092.0, 50.0}},
      {Make<CDV_VrimCutter_Pazzles>(), 0, 24.0, 12.0, {24284.0, 50.0}},
      {Make<CDV_VrimCutter_Pazzles>(), 90, 12.0, 12.0, {50.0, 100.0}},
      {Make<CDV_VrimCutter_Pazzles>(), -90, 12.0, 12.0, {100.0, 50.0}},
      {Make<CDV_VrimCutter_PazzlesVue>(), 0, 12.0, 24.0, {24284.0, 50.0}},
      {Make<CDV_VrimCutter_PazzlesVue>(), 90, 12.0, 24.0, {50.0, 100.0}},
      // Not overridden: the base mirror over the mat width.
      {Make<CDV_VrimCutter_PazzlesMighty>(), 0, 12.0, 24.0, {12092.0, 50.0}},
  });
}

TEST_F(PazzlesFamilies, TheInspirationsFileKeepsTheNamePazzles)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_Pazzles pazzles;
  ASSERT_TRUE(pazzles.SavePrefs());
  EXPECT_TRUE(std::filesystem::exists(folder.File("Pazzles.dat")));
}

TEST_F(PazzlesFamilies, TheCatalogueRegistersTheFamiliesAndTheirTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({kVrimFamilyPazzlesInspiration, kVrimFamilyPazzlesVue, 86}, Rows(),
                                             RegisterPazzlesCatalogue);
  // Each code's traits record, as the runner, the preview and the windows read it.
  EXPECT_TRUE(GetCutterFamilyTraits(kVrimFamilyPazzlesInspiration).m_bTurnsMat);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyPazzlesInspiration).m_Frame, EDV_VrimPreviewFrame::Pazzles);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyPazzlesInspiration).m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner1);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyPazzlesInspiration).m_AutoPrintCutWindow,
            EDV_VrimAutoPrintCutWindow::None);
  EXPECT_TRUE(GetCutterFamilyTraits(kVrimFamilyPazzlesVue).m_bTurnsMat);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyPazzlesVue).m_Frame, EDV_VrimPreviewFrame::Pazzles);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyPazzlesVue).m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Pazzles);
  EXPECT_EQ(GetCutterFamilyTraits(86).m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(GetCutterFamilyTraits(86).m_Wizard, EDV_VrimPrintCutWizard::None);
  EXPECT_FALSE(GetCutterFamilyTraits(86).m_bTurnsMat);
}

}  // namespace

}  // namespace pazzles_families_test
