// The Galdor catalogue's families: the golden rows of the Galdro and the Galdro-DIY (identity,
// models with their records' classes, device, ranges and texts), the Galdro's two generic records
// that are built but never answered, and the catalogue's registration with the supported list and
// the traits.
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyGoldenRow.h"
#include "FamilyListRows.h"
#include "brands/galdor/internal/CDV_VrimCutterSettings_GaldorCraft.h"
#include "brands/galdor/internal/CDV_VrimCutter_Galdor.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorA.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorA2.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorHpgl.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace galdor_families_test {

namespace {

using cuttertest::FamilyGolden;
using cuttertest::Make;
using cuttertest::ModelOf;
using cuttertest::Names;
using cuttertest::RecordingRegistries;
using cuttertest::Text;
using cuttertest::Types;

const Names kMarkClasses = {"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScan",
                            "CDV_VrimRegMarks_AutoScanGaldor", "CDV_VrimRegMarks_AutoScanCircleGaldor"};

const Names kDeviceClasses = {"CDV_VrimDeviceGaldor", "CDV_VrimDeviceGaldorCraft"};

const std::vector<FamilyGolden>& Rows()
{
  // clang-format off
  static const std::vector<FamilyGolden> rows = {
    {Make<CDV_VrimCutter_Galdor>(), 127, "Galdro", "galdor", 100, 3, 0, 200, 1, 255,
     {"GALDRO-L", "GALDRO-A", "GALDRO-A2", "Sheet Cutter", "GALDRO-JCut"},
     Types<CDV_VrimCutterSettings_GaldorL, CDV_VrimCutterSettings_GaldorA, CDV_VrimCutterSettings_GaldorA2,
           CDV_VrimCutterSettings_GaldorAN2, CDV_VrimCutterSettings_GaldorJCut>(),
     "GALDRO-L", {"CDV_VrimDeviceGaldor"}, {}, "7", "7"},
    {Make<CDV_VrimCutter_GaldorCraft>(), 128, "Galdro-DIY", "galdordiy", 100, 3, 10, 1000, 10, 500, {"DIY"},
     Types<CDV_VrimCutterSettings_GaldorCraft>(), "DIY", {"CDV_VrimDeviceGaldorCraft"}, {}, "7", "7"},
  };
  // clang-format on
  return rows;
}

class GaldorFamilies : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  RecordingRegistries m_Registries{kMarkClasses, kDeviceClasses};
};

TEST_F(GaldorFamilies, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    cuttertest::ExpectFamilyAnswersRow(g);
}

TEST_F(GaldorFamilies, GaldorBuildsTwoGenericRecordsItNeverAnswers)
{
  CDV_VrimCutter_Galdor family;
  ASSERT_EQ(family.GetRecordCount(), 7u);
  EXPECT_EQ(Text(family.GetRecord(5)->GetModelName()), "Generic HPGL");
  EXPECT_EQ(typeid(*family.GetRecord(5)), typeid(CDV_VrimCutterSettings_GaldorHpgl));
  EXPECT_EQ(Text(family.GetRecord(6)->GetModelName()), "Generic DMPL");
  EXPECT_EQ(typeid(*family.GetRecord(6)), typeid(CDV_VrimCutterSettings_GaldorDmpl));
  for (int64_t index : {-5, 0, 5, 6, 7, 100})
  {
    family.SetSubModelIndex(index);
    EXPECT_EQ(ModelOf(family), "GALDRO-L") << index;
  }
}

TEST(GaldorCatalogue, RegistersTheTwoFamiliesAndTheirTraits)
{
  // The list shows each family under its key, its preferences file named for it.
  std::vector<familyrows::FamilyGolden> listed(2);
  listed[0].code = kVrimFamilyGaldro, listed[0].fileName = "Galdro", listed[0].key = "galdor";
  listed[1].code = kVrimFamilyGaldroDiy, listed[1].fileName = "Galdro-DIY", listed[1].key = "galdordiy";
  familyrows::ExpectCatalogueAddsItsFamilies({kVrimFamilyGaldro, kVrimFamilyGaldroDiy}, listed,
                                             RegisterGaldorCatalogue);
  // The traits records, as the runner and the print-and-cut windows read them.
  const TDV_VrimFamilyTraits galdro = GetCutterFamilyTraits(kVrimFamilyGaldro);
  EXPECT_TRUE(galdro.m_bFeedsFromFar);
  EXPECT_EQ(galdro.m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(galdro.m_bHpglAutoPrintCut);
  const TDV_VrimFamilyTraits diy = GetCutterFamilyTraits(kVrimFamilyGaldroDiy);
  EXPECT_FALSE(diy.m_bFeedsFromFar);
  EXPECT_EQ(diy.m_AutoMark, EDV_VrimAutoMarkCalibration::Galdro);
  EXPECT_TRUE(diy.m_bHpglAutoPrintCut);
  // Either code holding another record is answered false.
  for (int32_t code : {kVrimFamilyGaldro, kVrimFamilyGaldroDiy})
    familyrows::ExpectCatalogueRefusesATakenCode(code, RegisterGaldorCatalogue);
  UnregisterCutterFamily(kVrimFamilyGaldro);
}

}  // namespace

}  // namespace galdor_families_test
