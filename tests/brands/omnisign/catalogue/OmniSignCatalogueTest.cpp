// The OmniSign Plus brand's catalogue: the family's golden row (identity, model list, record,
// device class, origin corner, mat logo, ranges, texts, USB ids and the record answered outside
// the list), its speeds in millimetres per second, the "PRO" record's row after its registration,
// and the catalogue's registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "RecordRowTable.h"
#include "brands/omnisign/internal/CDV_VrimCutterSettings_OmniSignPlus.h"
#include "brands/omnisign/internal/CDV_VrimCutter_OmniSignPlus.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace omnisign_catalogue_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::FamilyGolden;
using familyrows::ForceText;
using familyrows::Make;
using familyrows::SpeedText;
using recordrows::Device;
using recordrows::FiveTcp;
using recordrows::Job;
using recordrows::Merge;
using recordrows::Prssc;
using recordrows::Row;
using recordrows::RowName;

const FamilyGolden& FamilyRow()
{
  static const FamilyGolden row = {Make<CDV_VrimCutter_OmniSignPlus>(),
                                   83,
                                   "OmniSign Plus",
                                   "OmniSign Plus",
                                   "omnisignplus",
                                   3,
                                   30,
                                   1,
                                   19,
                                   1,
                                   255,
                                   "350mm/s",
                                   "7",
                                   {{0x0403, 0x6001}},
                                   {"PRO"},
                                   {"PRO"},
                                   {"CDV_VrimDeviceOmniSignPlus"},
                                   "PRO",
                                   0.0};
  return row;
}

const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarks", "CDV_VrimRegMarks_Tessun"};

class OmniSignCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
  }

  RecordingRegistries m_Registries{kMarkClasses, {"CDV_VrimDeviceOmniSignPlus"}};
};

TEST_F(OmniSignCatalogue, TheFamilyAnswersItsRow)
{
  familyrows::ExpectFamilyRow(FamilyRow());
}

TEST_F(OmniSignCatalogue, TheFamilyCountsSpeedInMillimetresPerSecond)
{
  CDV_VrimCutter_OmniSignPlus family;
  EXPECT_EQ(family.SpeedToDevice(19), 950);
  EXPECT_EQ(family.SpeedFromDevice(950), 19);
  EXPECT_EQ(family.SpeedFromDevice(99), 1);
  EXPECT_EQ(family.SpeedFromDevice(-99), -1);
  EXPECT_EQ(SpeedText(family, 19), "950mm/s");
  EXPECT_EQ(ForceText(family, 19), "19");
}

// The row keeps its layout of a few values a line.
// clang-format off
const Row kRecordRows[] = {
    // label, make, features, word1, word2, kind, cmd_lang, laser x, y, uid, uix, uiy, softsp,
    // cutmode, p2c, kinds, last, ports, bd, fl, tcp, mark mode, marks, options, bo, ov,
    // cut speed, pressure, pen speed, pressure, tools, force-scan word
    {"OmniSignPlusPro", recordrows::Make<CDV_VrimCutterSettings_OmniSignPlusPro>("PRO"), 0x800b, 0x60f3d7f, 0x240, 0, 0, 0, 0,
     1016, 1016, 1016, true, 0, 3, 0x9, 0, FiveTcp, 38400, 4, 8080, 2, "CDV_VrimRegMarks_Tessun",
     Merge | Device | Job | Prssc, 12, 40, 20, 10, 10, 8, 1, 0},
};
// clang-format on

class OmniSignRecordRows : public ::testing::TestWithParam<Row>
{
protected:
  RecordingRegistries m_registries{kMarkClasses, {}};
};

TEST_P(OmniSignRecordRows, RegisteredRecordHasTheRowsValues)
{
  recordrows::ExpectRecordRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, OmniSignRecordRows, ::testing::ValuesIn(kRecordRows), RowName);

TEST_F(OmniSignCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({83}, {FamilyRow()}, RegisterOmniSignCatalogue);
  // The traits record, as the print-and-cut windows read it: the Terrak dialect's wizard, laser
  // calibration and sensor offset editor, and the automatic HP-GL print-and-cut.
  ASSERT_NE(FindCutterFamilyTraits(83), nullptr);
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(83);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::Terrak);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::Terrak);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
}

}  // namespace

}  // namespace omnisign_catalogue_test
