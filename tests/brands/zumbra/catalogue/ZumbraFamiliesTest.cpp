// The ZUMBrA family of the Zumbra brand's catalogue: its golden row (identity, model list, records
// in the order they are listed, device class, origin corner, mat logo, ranges, texts, USB ids and
// the record answered outside the list), the force in tenths, its origin flips on each axis's
// units, its own order of placing a point with the cut correction, and the catalogue's
// registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/zumbra/internal/CDV_VrimCutterSettings_Zumbra.h"
#include "brands/zumbra/internal/CDV_VrimCutter_Zumbra.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/families/CDV_VrimOwnUsbIdsFamily.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/ScopedFamilyTraits.h"

namespace zumbra_families_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::FamilyGolden;
using familyrows::Flipped;
using familyrows::ForceText;
using familyrows::Ids;
using familyrows::Make;
using familyrows::Repeat;
using familyrows::SpeedText;

const Ids kBridgeIds = {{0x0483, 0x5750}, {0x1A86, 0x7523}};

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Zumbra>(),
       70,
       "ZUMBrA",
       "ZUMBrA",
       "zumbra",
       0,
       57,
       1,
       9,
       10,
       110,
       "7",
       "0.7",
       kBridgeIds,
       {"CM1", "iDrell"},
       {"CM1", "iDrell"},
       Repeat("CDV_VrimDeviceZumbra", 2),
       "CM1",
       0.0},
  };
  return rows;
}

// A family row of no brand over the iDrell record, for the base's placement.
const TDV_VrimFamilyRow& BaseRow()
{
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(vrimtest::kTestFamilyCode, "Base", "base", VrimDeviceOf<EDV_VrimDeviceClass::Zumbra>, 0, 0,
                    TDV_VrimValueRange{1, 9}, TDV_VrimValueRange{10, 110},
                    {VrimRecord<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell")});
  return row;
}

class ZumbraFamilies : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  RecordingRegistries m_registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanZumbra",
                                    "CDV_VrimRegMarks_AutoScanZumbra4", "CDV_VrimRegMarks_AutoScanZumbraiDrell"},
                                   {"CDV_VrimDeviceZumbra"}};
};

TEST_F(ZumbraFamilies, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
}

TEST_F(ZumbraFamilies, TheForceShowsInTenths)
{
  CDV_VrimCutter_Zumbra zumbra;
  EXPECT_EQ(ForceText(zumbra, 10), "1.0");
  EXPECT_EQ(ForceText(zumbra, 110), "11.0");
  EXPECT_EQ(ForceText(zumbra, 15), "1.5");
  EXPECT_EQ(SpeedText(zumbra, 9), "9");
}

TEST_F(ZumbraFamilies, TheFamilyFlipsItsOrigin)
{
  familyrows::ExpectOriginFlips({
      {Make<CDV_VrimCutter_Zumbra>(), 0, 12.0, 24.0, {24334.0, 100.0}},
      {Make<CDV_VrimCutter_Zumbra>(), 90, 12.0, 24.0, {100.0, 50.0}},
  });
}

TEST_F(ZumbraFamilies, OriginFlipsReadEachAxisUnits)
{
  CDV_VrimCutter_Zumbra zumbra;
  zumbra.GetCurrentSettings()->m_nUnitsPerInchX = 1000;
  zumbra.GetCurrentSettings()->m_nUnitsPerInchY = 2000;
  SetCutMatTransform(0, 12.0, 24.0);
  const auto [zx, zy] = Flipped(zumbra, 100.0, 50.0);
  EXPECT_DOUBLE_EQ(zx, 24.0 * 2000.0 - 50.0);
  EXPECT_DOUBLE_EQ(zy, 100.0);
}

TEST_F(ZumbraFamilies, TheFamilyPlacesPointsInItsOwnOrder)
{
  CDV_VrimCutter_Zumbra zumbra;
  zumbra.GetCurrentSettings()->m_nUnitsPerInchX = 1016;
  zumbra.GetCurrentSettings()->m_nUnitsPerInchY = 1016;
  double dx = -1.0, dy = -1.0;

  // Without a correction: the plain conversion.
  ResetCutCalibrationTransform();
  zumbra.TransformToDevice(96.0, 48.0, dx, dy);
  EXPECT_DOUBLE_EQ(dx, 1016.0);
  EXPECT_DOUBLE_EQ(dy, 508.0);

  // A quarter turn the other way than the base's.
  SetCutCalibrationTransform(0.0, 0.0, 1.0, 1.0, 90.0, 0.0, 0.0);
  zumbra.TransformToDevice(96.0, 0.0, dx, dy);
  EXPECT_NEAR(dx, 0.0, 1e-9);
  EXPECT_NEAR(dy, 1016.0, 1e-9);
  // A bridge family of the base's placement, over the same record.
  CDV_VrimOwnUsbIdsFamily base(BaseRow(), {});
  base.GetCurrentSettings()->m_nUnitsPerInchX = 1016;
  base.GetCurrentSettings()->m_nUnitsPerInchY = 1016;
  base.TransformToDevice(96.0, 0.0, dx, dy);
  EXPECT_NEAR(dx, 0.0, 1e-9);
  EXPECT_NEAR(dy, -1016.0, 1e-9);

  // The offsets are inches: one inch along x adds 1016 units.
  SetCutCalibrationTransform(1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0);
  zumbra.TransformToDevice(96.0, 0.0, dx, dy);
  EXPECT_DOUBLE_EQ(dx, 2032.0);
  EXPECT_DOUBLE_EQ(dy, 0.0);

  // Offset before the turn, scale last, no centre.
  SetCutCalibrationTransform(1.0, 0.5, 2.0, 3.0, 90.0, 5.0, 5.0);
  zumbra.TransformToDevice(96.0, 0.0, dx, dy);
  EXPECT_NEAR(dx, -508.0 * 2.0, 1e-9);
  EXPECT_NEAR(dy, 2032.0 * 3.0, 1e-9);
}

TEST_F(ZumbraFamilies, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  UnregisterCutterFamily(kVrimFamilyZumbra);
  EXPECT_EQ(FindCutterFamilyTraits(kVrimFamilyZumbra), nullptr);
  familyrows::ExpectCatalogueAddsItsFamilies({kVrimFamilyZumbra}, Rows(), RegisterZumbraCatalogue);
  // The traits record, as the preview, the runner, the windows and their hint pages read it.
  ASSERT_NE(FindCutterFamilyTraits(kVrimFamilyZumbra), nullptr);
  const TDV_VrimFamilyTraits& traits = GetCutterFamilyTraits(kVrimFamilyZumbra);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::Zumbra);
  EXPECT_TRUE(traits.m_bOriginInCorner0);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::None);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_EQ(traits.m_HintPages, "zumbra");
}

}  // namespace

}  // namespace zumbra_families_test
