// The Gazelle brand's catalogue: the Boss Kut family's golden row (identity, the name it is shown
// by, corner, logo, ranges, texts, USB ids, model list, its one record of its own class for every
// index and the device asked for), the Gazelle record's values as registration leaves them, its
// built-in presets and its line, and the catalogue's registration with the supported list and the
// traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/gazelle/internal/CDV_VrimCutterSettings_Gazelle.h"
#include "brands/gazelle/internal/CDV_VrimCutter_Gazelle.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace gazelle_catalogue_test {

namespace {

using familyrows::FamilyGolden;

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {familyrows::Make<CDV_VrimCutter_BossKut>(),
       38,
       "Boss Kut",
       "Boss Kut Gazelle",
       "bosskut",
       3,
       32,
       1,
       9,
       1,
       6,
       "7",
       "7",
       {{0x0403, 0x6001}},
       {"Gazelle"},
       {"Gazelle"},
       {"CDV_VrimDeviceGazelle"},
       "Gazelle",
       0.0},
  };
  return rows;
}

class GazelleCatalogue : public ::testing::Test
{
protected:
  void TearDown() override { SetCutterPrefsFolder(CDV_Path()); }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksGazelle"},
                                               {"CDV_VrimDeviceGazelle"}};
};

TEST_F(GazelleCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
  // The one record is the Gazelle record for every index.
  CDV_VrimCutter_BossKut family;
  for (int64_t index : {0, 1, -1})
  {
    family.SetSubModelIndex(index);
    EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == typeid(CDV_VrimCutterSettings_Gazelle)) << index;
  }
  family.SetSubModelIndex(0);
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
}

class GazelleRecord : public ::testing::Test
{
protected:
  void SetUp() override { brandtest::RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_F(GazelleRecord, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  using namespace brandtest;
  // clang-format off
  const ModelRow row = {M(Gazelle), "Gazelle", {GZ}, {1}, 0, 1, 0x8005, 0xe2d7b, 0x40, 0, 0, 750, 500, 1000, 28, 33, 0, false, 1, 0x41, 0, 9600, 0, 0, kFive, 4};
  // clang-format on
  ExpectModelRow(row);
}

#undef M

TEST_F(GazelleRecord, ItsPresetsAreThePaperPresetsWithACutPen)
{
  auto gazelle = brandtest::Registered<CDV_VrimCutterSettings_Gazelle>("Gazelle");
  gazelle->FillAllDefaultMaterialPresets();
  gazelle->m_MaterialPresetsOwn.SetListKind(0);
  struct Preset
  {
    std::string name;
    int64_t speed, pressure;
    int32_t type;
  };
  const std::vector<Preset> want = {{"Copy Paper", 2, 2, 0}, {"Construction Paper", 2, 4, 0},
                                    {"Cardstock", 1, 5, 0},  {"Vellum", 2, 3, 0},
                                    {"Vinyl", 2, 2, 0},      {"Pen", 2, 2, 0}};
  ASSERT_EQ(gazelle->m_MaterialPresetsOwn.GetBuiltInViewCount(), static_cast<int>(want.size()));
  for (size_t i = 0; i < want.size(); ++i)
  {
    CDV_VrimCutMaterialPreset* p = gazelle->m_MaterialPresetsOwn.GetBuiltInPreset(static_cast<int>(i));
    EXPECT_EQ(p->GetName(), want[i].name) << i;
    EXPECT_EQ(p->m_nSpeed, want[i].speed) << i;
    EXPECT_EQ(p->m_nPressure, want[i].pressure) << i;
    EXPECT_EQ(p->m_nType, want[i].type) << i;
  }
  EXPECT_STREQ(gazelle->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
}

TEST_F(GazelleRecord, ItsLineKeepsXonAndXoff)
{
  auto gazelle = brandtest::Registered<CDV_VrimCutterSettings_Gazelle>("Gazelle");
  brandtest::ExpectPaperPresetLineAfterReset(*gazelle);
}

TEST_F(GazelleCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({kVrimFamilyGazelle}, Rows(), RegisterGazelleCatalogue);
  // The brand's preview frame with no feed shown, its print-and-cut calibration and wizard, and
  // its hint pages.
  ASSERT_NE(FindCutterFamilyTraits(kVrimFamilyGazelle), nullptr);
  const TDV_VrimFamilyTraits& traits = GetCutterFamilyTraits(kVrimFamilyGazelle);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::Gazelle);
  EXPECT_TRUE(traits.m_bShowsNoFeed);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::Gazelle);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::Gazelle);
  EXPECT_EQ(traits.m_HintPages, "gazelle");
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::None);
  EXPECT_FALSE(traits.m_bHpglAutoPrintCut);
  // A code another record already holds is refused.
  familyrows::ExpectCatalogueRefusesATakenCode(kVrimFamilyGazelle, RegisterGazelleCatalogue);
}

}  // namespace

}  // namespace gazelle_catalogue_test
