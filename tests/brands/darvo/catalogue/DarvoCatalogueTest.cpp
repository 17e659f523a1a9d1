// The Darvo brand's catalogue: the family's golden row (identity, corner, logo, the wide ranges,
// texts, USB ids, model list, its one record of its own class for every index and the device
// asked for), the Darvo SL record's values as registration leaves them and its serial line, and
// the catalogue's registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/darvo/internal/CDV_VrimCutterSettings_Darvo.h"
#include "brands/darvo/internal/CDV_VrimCutter_Darvo.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace darvo_catalogue_test {

namespace {

using familyrows::FamilyGolden;

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {familyrows::Make<CDV_VrimCutter_Darvo>(),
       48,
       "Darvo",
       "Darvo",
       "darvo",
       3,
       27,
       0,
       200,
       1,
       255,
       "7",
       "7",
       {{0x0403, 0x6001}},
       {"DARVO-SL"},
       {"DARVO-SL"},
       {"CDV_VrimDeviceDarvo"},
       "DARVO-SL",
       0.0},
  };
  return rows;
}

class DarvoCatalogue : public ::testing::Test
{
protected:
  void TearDown() override { SetCutterPrefsFolder(CDV_Path()); }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak"}, {"CDV_VrimDeviceDarvo"}};
};

TEST_F(DarvoCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
  // The one record is the Darvo SL record for every index.
  CDV_VrimCutter_Darvo family;
  for (int64_t index : {0, 1, -1})
  {
    family.SetSubModelIndex(index);
    EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == typeid(CDV_VrimCutterSettings_DarvoSL)) << index;
  }
  family.SetSubModelIndex(0);
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
}

class DarvoRecord : public ::testing::Test
{
protected:
  void SetUp() override { brandtest::RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_F(DarvoRecord, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  using namespace brandtest;
  // clang-format off
  const ModelRow row = {M(DarvoSL), "DARVO-SL", {T}, {1}, 0, 1, 0x8007, 0x102fad7f, 0x40, 2, 2, 0, 0, 1016, 28, 33, 0, false, 1, 0x3, 1, 38400, 1, 0, kFive, 4};
  // clang-format on
  ExpectModelRow(row);
}

#undef M

TEST_F(DarvoRecord, ComesBackToSerialOnEveryCall)
{
  auto s = brandtest::Registered<CDV_VrimCutterSettings_DarvoSL>("DARVO-SL");
  EXPECT_EQ(s->m_nLastConnection, kVrimLastSerial);
  EXPECT_EQ(s->m_nConnectionKinds, kVrimConnUsb | kVrimConnSerial);
  s->m_nLastConnection = kVrimLastUsb;
  s->SetDefaults(0);
  EXPECT_EQ(s->m_nLastConnection, kVrimLastSerial);
}

TEST_F(DarvoCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({48}, Rows(), RegisterDarvoCatalogue);
  // The sensor offset is edited by the Pelliton kind of the auto-mark calibration and print and
  // cut goes through the HP-GL wizard; the frame, calibration and wizard are the generic ones.
  ASSERT_NE(FindCutterFamilyTraits(48), nullptr);
  EXPECT_EQ(GetCutterFamilyTraits(48).m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(GetCutterFamilyTraits(48).m_bHpglAutoPrintCut);
  EXPECT_EQ(GetCutterFamilyTraits(48).m_Frame, EDV_VrimPreviewFrame::Westvale);
  EXPECT_EQ(GetCutterFamilyTraits(48).m_Calibration, EDV_VrimPrintCutCalibration::Generic);
  EXPECT_EQ(GetCutterFamilyTraits(48).m_Wizard, EDV_VrimPrintCutWizard::Generic);
  // A code another record already holds is refused.
  familyrows::ExpectCatalogueRefusesATakenCode(48, RegisterDarvoCatalogue);
}

}  // namespace

}  // namespace darvo_catalogue_test
