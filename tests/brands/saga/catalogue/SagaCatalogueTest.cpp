// The Saga catalogue: the family's golden row (identity, its two models with their records'
// classes, the device and model number at each index, ranges and texts), the cut placement
// correction of the "Saga" and the four-mark correction of the "Rido RIVA", and the catalogue's
// registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CutterFamilyTestSupport.h"
#include "FamilyGoldenRow.h"
#include "FamilyListRows.h"
#include "brands/saga/internal/CDV_VrimCutter_Saga.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace saga_catalogue_test {

namespace {

using cuttertest::FamilyGolden;
using cuttertest::RecordingRegistries;
using cuttertest::Types;

const FamilyGolden& Row()
{
  // clang-format off
  static const FamilyGolden row =
        {cuttertest::Make<CDV_VrimCutter_Saga>(), 101, "Saga", "saga", 83, 3, 1, 19, 1, 255,
         {"Saga", "Rido RIVA"}, Types<CDV_VrimCutterSettings_Saga, CDV_VrimCutterSettings_SagaArms>(),
         "Saga", {"CDV_VrimDeviceSaga"}, {}, "7mm/s", "7"};
  // clang-format on
  return row;
}

class SagaFamily : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  RecordingRegistries m_Registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScan"},
                                   {"CDV_VrimDeviceSaga"}};
};

TEST_F(SagaFamily, AnswersItsRow)
{
  cuttertest::ExpectFamilyAnswersRow(Row());
}

TEST_F(SagaFamily, SagaTakesThePlacementCorrectionAndRidoRivaWithoutFourPointsDoesNot)
{
  CDV_VrimCutter_Saga saga;
  ResetCutCalibrationTransform();
  SetCutCalibrationTransform(0.5, 0.25, 1.0, 1.0, 0.0, 0.0, 0.0);
  const double ux = static_cast<double>(saga.GetCurrentSettings()->m_nUnitsPerInchX);
  const double uy = static_cast<double>(saga.GetCurrentSettings()->m_nUnitsPerInchY);
  double dx = 0, dy = 0;
  saga.TransformToDevice(96.0, 192.0, dx, dy);
  EXPECT_DOUBLE_EQ(dx, ux + 0.5 * ux);
  EXPECT_DOUBLE_EQ(dy, 2.0 * uy + 0.25 * uy);

  saga.SetSubModelIndex(1);
  const double rx = static_cast<double>(saga.GetCurrentSettings()->m_nUnitsPerInchX);
  const double ry = static_cast<double>(saga.GetCurrentSettings()->m_nUnitsPerInchY);
  saga.TransformToDevice(96.0, 192.0, dx, dy);
  EXPECT_DOUBLE_EQ(dx, rx);
  EXPECT_DOUBLE_EQ(dy, 2.0 * ry);
}

TEST_F(SagaFamily, RidoRivaMapsThroughTheFourMarks)
{
  CDV_VrimCutter_Saga saga;
  saga.SetSubModelIndex(1);
  const double ux = static_cast<double>(saga.GetCurrentSettings()->m_nUnitsPerInchX);
  const double uy = static_cast<double>(saga.GetCurrentSettings()->m_nUnitsPerInchY);
  // The marks were found half an inch right and a quarter inch lower than expected; the
  // placement correction set meanwhile does not apply on top.
  const CDV_VrimCutPoint expected[4] = {{1.0, 1.0}, {9.0, 1.0}, {9.0, 7.0}, {1.0, 7.0}};
  const CDV_VrimCutPoint shifted[4] = {{1.5, 1.25}, {9.5, 1.25}, {9.5, 7.25}, {1.5, 7.25}};
  SetCutPerspectiveCorrection(expected, shifted);
  SetCutCalibrationTransform(2.0, 2.0, 1.0, 1.0, 0.0, 0.0, 0.0);
  double dx = 0, dy = 0;
  saga.TransformToDevice(96.0 * 3, 96.0 * 4, dx, dy);
  EXPECT_NEAR(dx, 3.5 * ux, 1e-3);
  EXPECT_NEAR(dy, 4.25 * uy, 1e-3);

  // Index 0 keeps the placement correction whatever the four-point store holds.
  saga.SetSubModelIndex(0);
  saga.TransformToDevice(96.0 * 3, 96.0 * 4, dx, dy);
  EXPECT_DOUBLE_EQ(dx, 5.0 * ux);
  EXPECT_DOUBLE_EQ(dy, 6.0 * uy);

  // Four marks found on one spot give no transform: the placement correction then.
  const CDV_VrimCutPoint collapsed[4] = {{2.0, 2.0}, {2.0, 2.0}, {2.0, 2.0}, {2.0, 2.0}};
  SetCutPerspectiveCorrection(expected, collapsed);
  saga.SetSubModelIndex(1);
  saga.TransformToDevice(96.0 * 3, 96.0 * 4, dx, dy);
  EXPECT_DOUBLE_EQ(dx, 5.0 * ux);
  EXPECT_DOUBLE_EQ(dy, 6.0 * uy);
}

TEST(SagaCatalogue, RegistersTheFamilyAndItsTraits)
{
  // The list shows the family under its key, its preferences file named for it.
  familyrows::FamilyGolden listed{};
  listed.code = 101;
  listed.fileName = "Saga";
  listed.key = "saga";
  familyrows::ExpectCatalogueAddsItsFamilies({101}, {listed}, RegisterSagaCatalogue);
  // The traits record, as the print-and-cut windows read it: the Terrak auto-mark calibration
  // and the HP-GL automatic print-and-cut, the rest the record's defaults.
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(101);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_EQ(traits.m_Calibration, TDV_VrimFamilyTraits{}.m_Calibration);
  EXPECT_EQ(traits.m_Wizard, TDV_VrimFamilyTraits{}.m_Wizard);
  EXPECT_EQ(traits.m_Frame, TDV_VrimFamilyTraits{}.m_Frame);
  // The code holding another record is answered false.
  familyrows::ExpectCatalogueRefusesATakenCode(101, RegisterSagaCatalogue);
}

}  // namespace

}  // namespace saga_catalogue_test
