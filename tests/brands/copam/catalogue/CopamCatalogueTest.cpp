// The Copam brand's catalogue: the family's golden row (identity, corner, logo, ranges, texts, USB
// ids, model list, its two records of their own classes and the device asked for), its cut points
// through the four-mark correction only, the Copam and CP records' values as registration leaves
// them and the CP's Blade preset, and the catalogue's registration with the supported list and the
// traits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/copam/internal/CDV_VrimCutterSettings_Copam.h"
#include "brands/copam/internal/CDV_VrimCutter_Copam.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutter_BdfToFlyCut.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace copam_catalogue_test {

namespace {

using familyrows::FamilyGolden;

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {familyrows::Make<CDV_VrimCutter_Copam>(),
       21,
       "Copam",
       "Copam",
       "copam",
       3,
       102,
       1,
       10,
       1,
       10,
       "7",
       "7",
       {{0x0403, 0x6001}},
       {"Copam", "CP"},
       {"Copam", "CP"},
       {"CDV_VrimDeviceCopam", "CDV_VrimDeviceCopam"},
       "Copam",
       0.0},
  };
  return rows;
}

class CopamCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks"},
                                               {"CDV_VrimDeviceCopam", "CDV_VrimDeviceCalortrans"}};
};

TEST_F(CopamCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
  // Each index its own record's class; each the device model number of its index.
  CDV_VrimCutter_Copam family;
  family.SetSubModelIndex(0);
  EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == typeid(CDV_VrimCutterSettings_Copam));
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
  family.SetSubModelIndex(1);
  EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == typeid(CDV_VrimCutterSettings_CopamCP));
  EXPECT_EQ(family.GetDeviceModelIndex(), 1);
}

TEST_F(CopamCatalogue, WithoutFourMarksACutPointIgnoresThePlacementCorrection)
{
  CDV_VrimCutter_Copam copam;
  CDV_VrimCutter_Calortrans calortrans;
  SetCutCalibrationTransform(0.5, -0.25, 1.02, 0.98, 3.0, 1.0, 2.0);
  for (int64_t index : {0, 1})
  {
    copam.SetSubModelIndex(index);
    double dx = 0, dy = 0;
    copam.TransformToDevice(96.0, 192.0, dx, dy);
    EXPECT_DOUBLE_EQ(dx, copam.DesignToDeviceX(96.0)) << index;
    EXPECT_DOUBLE_EQ(dy, copam.DesignToDeviceY(192.0)) << index;
    EXPECT_DOUBLE_EQ(dx, static_cast<double>(copam.GetCurrentSettings()->m_nUnitsPerInchX));
  }
  // A family with the base transform does move the point.
  double dx = 0, dy = 0;
  calortrans.TransformToDevice(96.0, 192.0, dx, dy);
  EXPECT_GT(std::abs(dx - calortrans.DesignToDeviceX(96.0)), 100.0);
}

TEST_F(CopamCatalogue, ACutPointMapsThroughTheFourPointCorrection)
{
  CDV_VrimCutter_Copam copam;
  ASSERT_EQ(copam.GetCurrentSettings()->m_nUnitsPerInchX, 1016);
  ASSERT_EQ(copam.GetCurrentSettings()->m_nUnitsPerInchY, 1016);
  // The measured marks lie 0.1 inch right of and 0.2 inch below the expected ones, and the
  // square is stretched by 1 % along x: the transform is x' = 1.01 (x - 1016) + 1016 + 101.6,
  // y' = y + 203.2 in device units. A placement correction stored as well is not applied.
  SetCutCalibrationTransform(0.5, 0.25, 1.0, 1.0, 0.0, 0.0, 0.0);
  const CDV_VrimCutPoint expected[4] = {{1, 1}, {5, 1}, {1, 5}, {5, 5}};
  const CDV_VrimCutPoint measured[4] = {{1.1, 1.2}, {5.14, 1.2}, {1.1, 5.2}, {5.14, 5.2}};
  SetCutCalibrationQuad(expected, measured);
  double dx = 0, dy = 0;
  copam.TransformToDevice(288.0, 192.0, dx, dy);  // (3, 2) inches: (3048, 2032)
  EXPECT_NEAR(dx, 1.01 * (3048.0 - 1016.0) + 1016.0 + 101.6, 0.01);
  EXPECT_NEAR(dy, 2032.0 + 203.2, 0.01);

  // Four marks that give no transform: the base transform with the placement correction.
  const CDV_VrimCutPoint collapsed[4] = {{2, 2}, {2, 2}, {2, 2}, {2, 2}};
  SetCutCalibrationQuad(expected, collapsed);
  copam.TransformToDevice(288.0, 192.0, dx, dy);
  EXPECT_NEAR(dx, 3048.0 + 508.0, 1e-9);
  EXPECT_NEAR(dy, 2032.0 + 254.0, 1e-9);
}

class CopamRecords : public ::testing::Test
{
protected:
  void SetUp() override { brandtest::RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

using namespace brandtest;

class CopamRecordRows : public CopamRecords, public ::testing::WithParamInterface<ModelRow>
{
};

const ModelRow kRows[] = {
    // clang-format off
    {M(Copam), "Copam", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(CopamCP), "CP", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    // clang-format on
};

#undef M

TEST_P(CopamRecordRows, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  brandtest::ExpectModelRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Models, CopamRecordRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.cls); });

TEST_F(CopamRecords, TheCPHasNoBladeDefaults)
{
  auto copam = brandtest::Registered<CDV_VrimCutterSettings_Copam>("Copam");
  auto cp = brandtest::Registered<CDV_VrimCutterSettings_CopamCP>("CP");
  EXPECT_EQ(copam->m_nDefaultBladeOffset, 12);
  EXPECT_EQ(copam->m_nDefaultOvercut, 40);
  EXPECT_EQ(cp->m_nDefaultBladeOffset, 0);
  EXPECT_EQ(cp->m_nDefaultOvercut, 0);
  cp->FillAllDefaultBladePresets();
  ASSERT_GE(cp->m_BladePresetsOwn.GetBuiltInCount(), 1);
  EXPECT_STREQ(cp->m_BladePresetsOwn.GetBuiltInPreset(0)->GetName(), "Blade");
  EXPECT_EQ(cp->m_BladePresetsOwn.GetBuiltInPreset(0)->m_nBladeOffset, 0);
}

TEST_F(CopamRecords, BothRecordsSetTheCurveResolutionBackToOne)
{
  auto copam = brandtest::Registered<CDV_VrimCutterSettings_Copam>("Copam");
  auto cp = brandtest::Registered<CDV_VrimCutterSettings_CopamCP>("CP");
  for (CDV_VrimCutterSettings* s : {copam.get(), cp.get()})
  {
    s->m_nCurveResolution = 3;
    s->SetDefaults(kVrimDefaultsCurveResolution);
    EXPECT_EQ(s->m_nCurveResolution, 1) << s->GetModelName().GetBuffer();
  }
}

TEST_F(CopamCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({21}, Rows(), RegisterCopamCatalogue);
  // The plain traits record: the Westvale frame, the generic print-and-cut calibration and
  // wizard, no mark-reading calibration.
  ASSERT_NE(FindCutterFamilyTraits(21), nullptr);
  EXPECT_EQ(GetCutterFamilyTraits(21).m_Frame, EDV_VrimPreviewFrame::Westvale);
  EXPECT_EQ(GetCutterFamilyTraits(21).m_Calibration, EDV_VrimPrintCutCalibration::Generic);
  EXPECT_EQ(GetCutterFamilyTraits(21).m_Wizard, EDV_VrimPrintCutWizard::Generic);
  EXPECT_EQ(GetCutterFamilyTraits(21).m_AutoMark, EDV_VrimAutoMarkCalibration::None);
  EXPECT_FALSE(GetCutterFamilyTraits(21).m_bHpglAutoPrintCut);
  // A code another record already holds is refused.
  familyrows::ExpectCatalogueRefusesATakenCode(21, RegisterCopamCatalogue);
}

}  // namespace

}  // namespace copam_catalogue_test
