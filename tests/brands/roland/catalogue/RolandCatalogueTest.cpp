// The Roland catalogue: the family's golden row (identity, its ten models with their records'
// classes, device, ranges, texts and its own USB id), the origin corner and ranges of each model,
// the origin flips over the mat in use, and the catalogue's registration with the supported list
// and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "CutterFamilyTestSupport.h"
#include "FamilyGoldenRow.h"
#include "FamilyListRows.h"
#include "brands/roland/internal/CDV_VrimCutter_Roland.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/models/CDV_VrimCutterSettings_Roland.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "transport/CDV_VrimDevicePort.h"

namespace roland_catalogue_test {

namespace {

using cuttertest::FamilyGolden;
using cuttertest::RecordingRegistries;
using cuttertest::Types;

const FamilyGolden& Row()
{
  // clang-format off
  static const FamilyGolden row =
        {cuttertest::Make<CDV_VrimCutter_Roland>(), 100, "Roland", "Roland", 82, 0, 12, 40, 1, 255,
         {"CAMMJET CJ-500", "CM", "CX", "GR", "GR2", "GS", "GX", "GX-24", "PNC", "STIKA"},
         Types<CDV_VrimCutterSettings_RolandSV, CDV_VrimCutterSettings_Roland, CDV_VrimCutterSettings_Roland,
               CDV_VrimCutterSettings_RolandGR, CDV_VrimCutterSettings_RolandGR2, CDV_VrimCutterSettings_RolandGS,
               CDV_VrimCutterSettings_RolandGX, CDV_VrimCutterSettings_RolandGX24, CDV_VrimCutterSettings_Roland,
               CDV_VrimCutterSettings_RolandSV>(),
         "GX", {"CDV_VrimDeviceRoland"}, {}, "7", "7", {{0x0B75, 0x0405}}};
  // clang-format on
  return row;
}

class RolandFamily : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
  }

  RecordingRegistries m_Registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksRoland"}, {"CDV_VrimDeviceRoland"}};
};

TEST_F(RolandFamily, AnswersItsRow)
{
  cuttertest::ExpectFamilyAnswersRow(Row());
  // Past the list the device is still the Roland's, told the index as its model number.
  CDV_VrimCutter_Roland roland;
  roland.SetSubModelIndex(12);
  EXPECT_EQ(cuttertest::DeviceAt(roland, 12), "CDV_VrimDeviceRoland");
  EXPECT_EQ(roland.GetDeviceModelIndex(), 12);
}

TEST_F(RolandFamily, CornerAndRangesPerModel)
{
  struct Model
  {
    int corner;
    int64_t speedMin, speedMax, forceMin, forceMax;
    const char* record;
  };
  const Model models[] = {
      {0, 12, 40, 1, 255, "CAMMJET CJ-500"},
      {2, 1, 50, 1, 255, "CM"},
      {2, 1, 50, 1, 255, "CX"},
      {2, 1, 105, 20, 600, "GR"},
      {2, 3, 153, 5, 600, "GR2"},
      {2, 0, 50, 20, 350, "GS"},
      {2, 1, 85, 20, 350, "GX"},
      {2, 0, 50, 1, 255, "GX-24"},
      {2, 1, 50, 1, 255, "PNC"},
      {0, 12, 40, 1, 255, "STIKA"},
      // Past the list: the "GX" record with a plain cutter's corner and ranges.
      {2, 1, 50, 1, 255, "GX"},
      {2, 1, 50, 1, 255, "GX"},
  };
  CDV_VrimCutter_Roland roland;
  for (int64_t i = 0; i < 12; ++i)
  {
    SCOPED_TRACE(i);
    roland.SetSubModelIndex(i);
    const Model& m = models[i];
    EXPECT_EQ(roland.GetOriginCorner(), m.corner);
    int64_t min = -1, max = -1;
    roland.GetSpeedRange(min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(m.speedMin, m.speedMax));
    roland.GetForceRange(min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(m.forceMin, m.forceMax));
    EXPECT_EQ(cuttertest::ModelOf(roland), m.record);
  }
}

TEST_F(RolandFamily, OriginFlipFollowsTheModelsCornerAndTheMat)
{
  struct Case
  {
    int64_t subModel;
    int64_t rotation;
    std::pair<double, double> expected;  // where (100, 30) goes on a 12 x 24 mat
  };
  // 1016 units per inch across and 40 along, so that the two axes are told apart.
  const Case cases[] = {
      {1, 0, {1016.0 * 24.0 - 30.0, 40.0 * 12.0 - 100.0}},  // "CM", corner 2: both mirrored, exchanged
      {1, 90, {100.0, 40.0 * 12.0 - 30.0}},                 // turned mat: y mirrored only
      {9, 0, {40.0 * 24.0 - 30.0, 100.0}},                  // "STIKA", corner 0: turned
      {9, 90, {100.0, 30.0}},                               // turned mat: kept
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.subModel) + " at " + std::to_string(c.rotation));
    CDV_VrimCutter_Roland roland;
    roland.SetSubModelIndex(c.subModel);
    roland.GetCurrentSettings()->m_nUnitsPerInchX = 1016;
    roland.GetCurrentSettings()->m_nUnitsPerInchY = 40;
    SetCutMatTransform(c.rotation, 12.0, 24.0);
    double x = 100.0, y = 30.0;
    roland.FlipOrigin(x, y);
    EXPECT_DOUBLE_EQ(x, c.expected.first);
    EXPECT_DOUBLE_EQ(y, c.expected.second);
  }
}

TEST(RolandCatalogue, RegistersTheFamilyAndItsTraits)
{
  // The list shows the family under its key, its preferences file named for it.
  familyrows::FamilyGolden listed{};
  listed.code = kVrimFamilyRoland;
  listed.fileName = "Roland";
  listed.key = "Roland";
  familyrows::ExpectCatalogueAddsItsFamilies({kVrimFamilyRoland}, {listed}, RegisterRolandCatalogue);
  // The traits record, as the runner, the preview and the windows read it.
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(kVrimFamilyRoland);
  EXPECT_EQ(traits.m_CutWindow, EDV_VrimCutWindow::Roland);
  EXPECT_EQ(traits.m_RunSteps, kVrimWindowedRunSteps);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::Roland);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::None);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
}

}  // namespace

}  // namespace roland_catalogue_test
