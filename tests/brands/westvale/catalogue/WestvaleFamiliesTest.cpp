// The Westvale families of the brand's catalogue: the golden row of each (identity, model list,
// records in the order they are listed with their classes, device class, origin corner, mat logo,
// ranges and texts), the Westvale list with its preferences file and its unlisted record, the
// ORVEX3's four-point correction, the KW Cutter's origin while its axes are exchanged, and the
// catalogue's registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "FamilyGoldenRow.h"
#include "HomographyTestSupport.h"
#include "brands/westvale/internal/CDV_VrimCutter_Westvale.h"
#include "brands/westvale/internal/CDV_VrimCutterSettings_Westvale.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"

namespace westvale_families_test {

namespace {

using cuttertest::FamilyGolden;
using cuttertest::Make;
using cuttertest::ModelOf;
using cuttertest::Names;
using cuttertest::RecordingRegistries;
using cuttertest::Types;

const Names kMarkClasses = {"CDV_VrimRegMarks",
                            "CDV_VrimRegMarksSkyCut",
                            "CDV_VrimRegMarksSkyCutCircle",
                            "CDV_VrimRegMarks_AutoScan",
                            "CDV_VrimRegMarks_AutoScanLumaTip3",
                            "CDV_VrimRegMarks_AutoScanOrvex3",
                            "CDV_VrimRegMarks_AutoScanWestvaleKWCutter"};

const Names kDeviceClasses = {"CDV_VrimDeviceWestvale", "CDV_VrimDeviceWestvaleKWCutter", "CDV_VrimDeviceSkyCut"};

const std::vector<FamilyGolden>& Rows()
{
  // clang-format off
  static const std::vector<FamilyGolden> rows = {
    {Make<CDV_VrimCutter_Westvale>(), 131, "Westvale", "westvale", 102, 3, 1, 10, 1, 10,
     {"Copam", "Luma Tip I", "Luma Tip II", "Luma Tip III", "KW", "PCUT", "SC", "SC2", "Secabo", "TC", "ORVEX",
      "ORVEX2", "ORVEX3", "ORVEX3 SE", "FelCut"},
     Types<CDV_VrimCutterSettings_WestvaleCopam, CDV_VrimCutterSettings_WestvaleLumaTip,
           CDV_VrimCutterSettings_WestvaleLumaTip2, CDV_VrimCutterSettings_WestvaleLumaTip3,
           CDV_VrimCutterSettings_WestvaleKW, CDV_VrimCutterSettings_WestvalePcut, CDV_VrimCutterSettings_WestvaleSC,
           CDV_VrimCutterSettings_WestvaleSC2, CDV_VrimCutterSettings_WestvaleSecabo,
           CDV_VrimCutterSettings_WestvaleTC, CDV_VrimCutterSettings_WestvaleSaga,
           CDV_VrimCutterSettings_WestvaleOrvex2, CDV_VrimCutterSettings_WestvaleOrvex3,
           CDV_VrimCutterSettings_WestvaleOrvex3, CDV_VrimCutterSettings_WestvaleFelCut>(),
     "Westvale", {"CDV_VrimDeviceWestvale"}, {}, "7", "7"},
    {Make<CDV_VrimCutter_WestvaleKWCutter>(), 132, "KWCutter", "kwcutter", 33, 3, 5, 999, 5, 600,
     {"KW100", "KW200", "KW300", "KW400"},
     Types<CDV_VrimCutterSettings_WestvaleKWCutterKW100, CDV_VrimCutterSettings_WestvaleKWCutterKW200,
           CDV_VrimCutterSettings_WestvaleKWCutterKW300, CDV_VrimCutterSettings_WestvaleKWCutterKW300>(),
     "KW100", {"CDV_VrimDeviceWestvaleKWCutter"}, {}, "7", "7"},
    {Make<CDV_VrimCutter_WestvaleVexelCut>(), 133, "VexelCut", "vexelcut", 73, 3, 1, 800, 1, 800, {"VexelCut"},
     Types<CDV_VrimCutterSettings_WestvaleVexelCut>(), "VexelCut", {"CDV_VrimDeviceSkyCut"}, {}, "7", "7"},
  };
  // clang-format on
  return rows;
}

class WestvaleFamilies : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetCutCalibrationTransform();
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  RecordingRegistries m_Registries{kMarkClasses, kDeviceClasses};
};

TEST_F(WestvaleFamilies, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
  {
    SCOPED_TRACE(g.key);
    cuttertest::ExpectFamilyAnswersRow(g);
  }
}

TEST_F(WestvaleFamilies, WestvaleListsFifteenModelsAndWritesFifteenElements)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_Westvale family;
  cuttertest::SelectingDropList list;
  family.FillModelDropList(&list);
  ASSERT_EQ(list.GetItems().size(), 15u);
  EXPECT_EQ(list.GetItems().front(), "Copam");
  EXPECT_EQ(list.GetItems().back(), "FelCut");
  ASSERT_TRUE(family.SavePrefs());
  const std::string text = vrimtest::ReadBytes(folder.File("Westvale.dat"));
  size_t count = 0;
  for (size_t at = text.find("<model "); at != std::string::npos; at = text.find("<model ", at + 1))
    ++count;
  EXPECT_EQ(count, 15u);
  EXPECT_EQ(text.find("n=\"Westvale\""), std::string::npos);
  EXPECT_NE(text.find("n=\"ORVEX3\""), std::string::npos);
  EXPECT_NE(text.find("n=\"ORVEX3 SE\""), std::string::npos);
  // "ORVEX3" and "ORVEX3 SE": one class, two records.
  EXPECT_NE(family.GetSettingsAt(12), family.GetSettingsAt(13));
}

TEST_F(WestvaleFamilies, UnlistedWestvaleRecordHoldsTheWestvaleDefaults)
{
  // Index 15 and -1 answer the unlisted record with the Westvale defaults.
  CDV_VrimCutter_Westvale westvale;
  westvale.SetSubModelIndex(15);
  CDV_VrimCutterSettings* unlisted = westvale.GetCurrentSettings();
  EXPECT_EQ(ModelOf(westvale), "Westvale");
  EXPECT_EQ(typeid(*unlisted), typeid(CDV_VrimCutterSettings_Westvale));
  westvale.SetSubModelIndex(-1);
  EXPECT_EQ(westvale.GetCurrentSettings(), unlisted);
  EXPECT_EQ(unlisted->m_nLaserOffsetX, 445);
  EXPECT_EQ(unlisted->m_nDefaultLaserOffsetY, 445);
  EXPECT_EQ(unlisted->m_nCurveResolution, 1);
}

TEST_F(WestvaleFamilies, Orvex3MapsPointsThroughTheFourPointCorrection)
{
  CDV_VrimCutter_Westvale family;
  // A placement correction that the base transform would apply.
  SetCutCalibrationTransform(0.5, -0.25, 1.02, 0.98, 3.0, 4.0, 5.0);
  for (int64_t index : {12, 13})
  {
    family.SetSubModelIndex(index);
    SCOPED_TRACE(index);
    // Empty store: the plain conversion only.
    double x = 0.0, y = 0.0;
    family.TransformToDevice(96.0 * 3, 96.0 * 2.5, x, y);
    EXPECT_DOUBLE_EQ(x, 3048.0);
    EXPECT_DOUBLE_EQ(y, 2540.0);
  }

  // Equal reference and measured points: the plain conversion up to single precision.
  const cuttertest::Quad same = {{{1.0, 1.0}, {11.0, 1.0}, {11.0, 8.0}, {1.0, 8.0}},
                                 {{1.0, 1.0}, {11.0, 1.0}, {11.0, 8.0}, {1.0, 8.0}}};
  SetCutPerspectiveCorrection(same.reference, same.measured);
  double x = 0.0, y = 0.0;
  family.SetSubModelIndex(12);
  family.TransformToDevice(96.0 * 7.25, 96.0 * 3.5, x, y);
  EXPECT_NEAR(x, 7366.0, 7366.0 * 1e-6);
  EXPECT_NEAR(y, 3556.0, 3556.0 * 1e-6);

  // A filled store: the homography of the pairs.
  const cuttertest::Quad skewed = {{{1.0, 1.0}, {11.0, 1.0}, {11.0, 8.0}, {1.0, 8.0}},
                                   {{1.03, 0.97}, {11.04, 1.02}, {10.96, 8.05}, {0.98, 7.97}}};
  SetCutPerspectiveCorrection(skewed.reference, skewed.measured);
  double ex = 0.0, ey = 0.0;
  cuttertest::ApplyHomography(cuttertest::SolveHomography(skewed, 1016, 1016), 7366.0, 3556.0, ex, ey);
  for (int64_t index : {12, 13})
  {
    family.SetSubModelIndex(index);
    family.TransformToDevice(96.0 * 7.25, 96.0 * 3.5, x, y);
    EXPECT_NEAR(x, ex, 0.01) << index;
    EXPECT_NEAR(y, ey, 0.01) << index;
  }
  EXPECT_GT(std::abs(ex - 7366.0), 1.0);

  // Every other model keeps the base transform with the placement correction.
  family.SetSubModelIndex(11);
  double bx = 0.0, by = 0.0;
  family.TransformToDevice(96.0 * 7.25, 96.0 * 3.5, x, y);
  family.CDV_VrimCutter::TransformToDevice(96.0 * 7.25, 96.0 * 3.5, bx, by);
  EXPECT_DOUBLE_EQ(x, bx);
  EXPECT_DOUBLE_EQ(y, by);
  EXPECT_GT(std::abs(x - 7366.0), 100.0);
}

TEST_F(WestvaleFamilies, KWCutterFollowsTheAxisSwapFlag)
{
  CDV_VrimCutter_WestvaleKWCutter family;
  family.SetSubModelIndex(2);
  CDV_VrimCutterSettings* record = family.GetCurrentSettings();
  const double ux = static_cast<double>(record->m_nUnitsPerInchX);
  const double uy = static_cast<double>(record->m_nUnitsPerInchY);
  EXPECT_EQ(family.GetOriginCorner(), 3);
  // Flag clear: the base flip.
  SetCutMatTransform(90, 12.0, 24.0);
  double x = 100.0, y = 250.0;
  family.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, ux * 12.0 - 250.0);
  EXPECT_DOUBLE_EQ(y, uy * 24.0 - 100.0);
  // Flag set by the device.
  record->m_bJobPending = true;
  EXPECT_EQ(family.GetOriginCorner(), 0);
  x = 100.0, y = 250.0;
  family.FlipOrigin(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(250.0, 100.0));
  SetCutMatTransform(0, 12.0, 24.0);
  x = 100.0, y = 250.0;
  family.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, uy * 24.0 - 250.0);
  EXPECT_DOUBLE_EQ(y, 100.0);
  // Another record's flag counts for its own index only.
  family.SetSubModelIndex(0);
  EXPECT_EQ(family.GetOriginCorner(), 3);
}

TEST(WestvaleCatalogue, RegistersTheThreeFamiliesAndTheirTraits)
{
  ClearCutterFamilies();
  for (int32_t code : {131, 132, 133})
    UnregisterCutterFamily(code);
  // The supported families without the brand's catalogue hold none of the three.
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  CDV_VrimCutterList* without = NewCutterList(4721);
  BuildCutterList(without);
  for (const char* key : {"westvale", "kwcutter", "vexelcut"})
    EXPECT_EQ(FindCutterByKey(without, key), nullptr) << key;
  ClearCutterList(without, true);

  ASSERT_TRUE(RegisterWestvaleCatalogue());
  CDV_VrimCutterList* list = NewCutterList(4722);
  BuildCutterList(list);
  const std::pair<const char*, int32_t> families[] = {{"westvale", 131}, {"kwcutter", 132}, {"vexelcut", 133}};
  for (const auto& [key, code] : families)
  {
    CDV_VrimCutter* family = FindCutterByKey(list, key);
    ASSERT_NE(family, nullptr) << key;
    EXPECT_EQ(family->GetCompanyId(), code) << key;
  }
  // The traits records, as the runner and the windows read them.
  const TDV_VrimFamilyTraits& westvale = GetCutterFamilyTraits(131);
  EXPECT_EQ(westvale.m_Wizard, EDV_VrimPrintCutWizard::Westvale);
  EXPECT_EQ(westvale.m_Calibration, EDV_VrimPrintCutCalibration::Westvale);
  EXPECT_EQ(westvale.m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(westvale.m_bFeedsFromFar);
  EXPECT_TRUE(westvale.m_bHpglAutoPrintCut);
  EXPECT_TRUE(GetCutterFamilyTraits(132).m_bSaveCutNamesBarcodeFile);
  EXPECT_FALSE(GetCutterFamilyTraits(132).m_bFeedsFromFar);
  EXPECT_TRUE(GetCutterFamilyTraits(133).m_bFifteenInchMat);
  EXPECT_EQ(GetCutterFamilyTraits(133).m_Wizard, EDV_VrimPrintCutWizard::None);
  // Registering again keeps the same records.
  EXPECT_TRUE(RegisterWestvaleCatalogue());
  ClearCutterList(list, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();

  // A code that already holds another record is answered false.
  for (int32_t code : {131, 132, 133})
    UnregisterCutterFamily(code);
  ASSERT_TRUE(RegisterCutterFamily(133, {.m_bFeedsFromFar = true}));
  EXPECT_FALSE(RegisterWestvaleCatalogue());
  ClearCutterFamilies();
  for (int32_t code : {131, 132, 133})
    UnregisterCutterFamily(code);
}

}  // namespace

}  // namespace westvale_families_test
