// The Vevor families of the brand's catalogue: the golden row of each (identity, model list,
// records in the order they are listed with their classes, device classes and device model
// numbers, origin corner, mat logo, ranges and texts), the Saga-built machines of the Vevor line,
// the Vevor Smart's origin on an unrotated mat, and the catalogue's registration with the
// supported list and the traits.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "FamilyGoldenRow.h"
#include "brands/vevor/internal/CDV_VrimCutter_Vevor.h"
#include "brands/vevor/internal/CDV_VrimCutterSettings_Vevor.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"

namespace vevor_families_test {

namespace {

using cuttertest::DeviceAt;
using cuttertest::FamilyGolden;
using cuttertest::Join;
using cuttertest::Make;
using cuttertest::ModelOf;
using cuttertest::Names;
using cuttertest::RecordingRegistries;
using cuttertest::Same;
using cuttertest::Types;

const Names kMarkClasses = {"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarksVevorCircle",
                            "CDV_VrimRegMarks_AutoScan", "CDV_VrimRegMarks_AutoScanVevorSmart"};

const Names kDeviceClasses = {"CDV_VrimDeviceVevor", "CDV_VrimDeviceVevorSmart", "CDV_VrimDeviceSaga"};

const std::vector<FamilyGolden>& Rows()
{
  // clang-format off
  static const std::vector<FamilyGolden> rows = {
    {Make<CDV_VrimCutter_Vevor>(), 134, "Vevor", "vevor", 33, 3, 1, 10, 1, 10,
     {"375", "720", "870", "1350", "KH-A", "KI", "KI-CS", "SK", "TT"},
     Join(Same<CDV_VrimCutterSettings_Vevor>(4),
          Types<CDV_VrimCutterSettings_Saga, CDV_VrimCutterSettings_Saga, CDV_VrimCutterSettings_VevorKICS,
                CDV_VrimCutterSettings_VevorSk, CDV_VrimCutterSettings_VevorTT>()),
     "375",
     {"CDV_VrimDeviceVevor", "CDV_VrimDeviceVevor", "CDV_VrimDeviceVevor", "CDV_VrimDeviceVevor",
      "CDV_VrimDeviceSaga", "CDV_VrimDeviceSaga", "CDV_VrimDeviceVevor", "CDV_VrimDeviceVevor",
      "CDV_VrimDeviceVevor"},
     {0, 0, 0, 0, 1, 1, 6, 0, 6}, "7", "7"},
    {Make<CDV_VrimCutter_VevorSmart>(), 135, "Vevor Smart", "vevorsmart", 104, 0, 1, 30, 1, 50,
     {"Smart1", "Smart2", "Smart3", "Smart4"}, Same<CDV_VrimCutterSettings_VevorSmart>(4), "Smart1",
     {"CDV_VrimDeviceVevorSmart"}, {}, "70", "70"},
  };
  // clang-format on
  return rows;
}

class VevorFamilies : public ::testing::Test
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

TEST_F(VevorFamilies, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
  {
    SCOPED_TRACE(g.key);
    cuttertest::ExpectFamilyAnswersRow(g);
  }
}

TEST_F(VevorFamilies, VevorSagaMachinesCutWithTheSagaDevice)
{
  CDV_VrimCutter_Vevor family;
  EXPECT_EQ(DeviceAt(family, 4), "CDV_VrimDeviceSaga");
  EXPECT_EQ(ModelOf(family), "KH-A");
  EXPECT_EQ(family.GetDeviceModelIndex(), 1);
  EXPECT_EQ(DeviceAt(family, 7), "CDV_VrimDeviceVevor");
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
  EXPECT_EQ(DeviceAt(family, 9), "CDV_VrimDeviceVevor");
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
  EXPECT_EQ(ModelOf(family), "375");
}

TEST_F(VevorFamilies, VevorSmartTurnsPointsOnAnUnrotatedMat)
{
  CDV_VrimCutter_VevorSmart family;
  ASSERT_EQ(family.GetCurrentSettings()->m_nUnitsPerInchY, 1016);
  // On a rotated mat the points stay.
  SetCutMatTransform(90, 12.0, 24.0);
  double x = 100.0, y = 250.0;
  family.FlipOrigin(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(100.0, 250.0));
  // On the 24-inch mat unrotated, x comes from the far edge and the axes are exchanged.
  SetCutMatTransform(0, 12.0, 24.0);
  family.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 24134.0);
  EXPECT_DOUBLE_EQ(y, 100.0);
  EXPECT_EQ(family.GetOriginCorner(), 0);
}

TEST(VevorCatalogue, RegistersTheTwoFamiliesAndTheirTraits)
{
  ClearCutterFamilies();
  for (int32_t code : {134, 135})
    UnregisterCutterFamily(code);
  // The supported families without the brand's catalogue hold neither.
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  CDV_VrimCutterList* without = NewCutterList(4731);
  BuildCutterList(without);
  for (const char* key : {"vevor", "vevorsmart"})
    EXPECT_EQ(FindCutterByKey(without, key), nullptr) << key;
  ClearCutterList(without, true);

  ASSERT_TRUE(RegisterVevorCatalogue());
  CDV_VrimCutterList* list = NewCutterList(4732);
  BuildCutterList(list);
  const std::pair<const char*, int32_t> families[] = {{"vevor", 134}, {"vevorsmart", 135}};
  for (const auto& [key, code] : families)
  {
    CDV_VrimCutter* family = FindCutterByKey(list, key);
    ASSERT_NE(family, nullptr) << key;
    EXPECT_EQ(family->GetCompanyId(), code) << key;
  }
  // The traits records, as the runner and the windows read them.
  EXPECT_EQ(GetCutterFamilyTraits(134).m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak);
  EXPECT_TRUE(GetCutterFamilyTraits(134).m_bHpglAutoPrintCut);
  EXPECT_EQ(GetCutterFamilyTraits(134).m_Frame, EDV_VrimPreviewFrame::Westvale);
  EXPECT_EQ(GetCutterFamilyTraits(135).m_Frame, EDV_VrimPreviewFrame::VevorSmart1);
  EXPECT_TRUE(GetCutterFamilyTraits(135).m_bOriginInCorner0);
  EXPECT_EQ(GetCutterFamilyTraits(135).m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak);
  // Registering again keeps the same records.
  EXPECT_TRUE(RegisterVevorCatalogue());
  ClearCutterList(list, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();

  // A code that already holds another record is answered false.
  for (int32_t code : {134, 135})
    UnregisterCutterFamily(code);
  ASSERT_TRUE(RegisterCutterFamily(134, {.m_bFeedsFromFar = true}));
  EXPECT_FALSE(RegisterVevorCatalogue());
  ClearCutterFamilies();
  for (int32_t code : {134, 135})
    UnregisterCutterFamily(code);
}

}  // namespace

}  // namespace vevor_families_test
