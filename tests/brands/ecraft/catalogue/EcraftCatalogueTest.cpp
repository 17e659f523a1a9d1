// The Ecraft brand's catalogue: the Craftwell eCraft family's golden row (identity, shown name,
// device, corner, logo, ranges, texts, USB ids, the one name its model list shows and its one
// record), its x axis running the other way and its origin flip on a turned mat, the settings
// record's row, groups, line and older preference keys, and the catalogue's registration with
// the supported list and the traits. The device is asked for through the cutter tests' recording
// registries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "FamilyIndexRows.h"
#include "FamilyListRows.h"
#include "brands/ecraft/internal/CDV_VrimCutterSettings_Craftwell.h"
#include "brands/ecraft/internal/CDV_VrimCutter_Craftwell.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace ecraft_catalogue_test {

namespace {

using namespace brandtest;
using indexrows::FamilyGolden;
using indexrows::ModelName;

// The rows are built on the first call and kept for the process, so the reference handed out stays
// valid. One row holds the family's expected answers, with a factory for the cutter in front.
const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {indexrows::Make<CDV_VrimCutter_Craftwell>,
       33,
       "Craftwell.dat",
       "Craftwell eCraft",
       "craftwell",
       "CDV_VrimDeviceEcraft",
       1,
       26,
       1,
       10,
       1,
       10,
       "7",
       "7",
       {{0x0403, 0x6001}},
       {"eCraft"},
       "CraftwellEcraft",
       {{0, "CraftwellEcraft", 0}}},
  };
  return rows;
}

class EcraftCatalogue : public ::testing::Test
{
protected:
  // The turned-mat test sets a page rotation that lives outside the fixture. Without this reset a
  // later test would start on a mat turned by 90 degrees.
  void TearDown() override
  {
    ResetCutCalibrationTransform();
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  // The device name given here has to match the one in the golden row, since the family asks for
  // its device by that class.
  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks"}, {"CDV_VrimDeviceEcraft"}};
};

TEST_F(EcraftCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    indexrows::ExpectFamilyRow(g);
}

TEST_F(EcraftCatalogue, TheFamilyKeepsItsOneRecordOfItsOwnClass)
{
  CDV_VrimCutter_Craftwell family;
  ASSERT_EQ(family.GetSettingsCount(), 1u);
  EXPECT_TRUE(typeid(*family.GetSettingsAt(0)) == typeid(CDV_VrimCutterSettings_Craftwell));
  EXPECT_STREQ(family.GetSettingsAt(0)->GetModelName().GetBuffer(), "CraftwellEcraft");
  // Outside the list its one record answers.
  for (int64_t outside : {int64_t{40}, int64_t{-1}})
  {
    // The list holds one record, so 0 is its sole index: 40 lies past the end and -1 before the
    // start. Both must still give a usable record.
    family.SetSubModelIndex(outside);
    EXPECT_STREQ(family.GetCurrentSettings()->GetModelName().GetBuffer(), "CraftwellEcraft") << outside;
  }
}

TEST_F(EcraftCatalogue, CraftwellFlipsItsOriginOnlyOnATurnedMat)
{
  CDV_VrimCutter_Craftwell craftwell;
  // The expected x further down is computed with 96 units an inch, so a record with another
  // resolution has to stop the test here.
  ASSERT_EQ(craftwell.GetCurrentSettings()->m_nUnitsPerInchY, 96);

  SetPageRotation(0, 12.0, 24.0);
  double x = 100, y = 50;
  craftwell.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 100.0);
  EXPECT_DOUBLE_EQ(y, 50.0);

  SetPageRotation(90, 12.0, 24.0);
  x = 100, y = 50;
  craftwell.FlipOrigin(x, y);
  // The turn swaps the axes. The new x is the old y less the sheet's 24 inches in device units, 50
  // - 96 * 24 = -2254, and the new y is the old x negated, -100.
  EXPECT_DOUBLE_EQ(x, 50.0 - 96.0 * 24.0);
  EXPECT_DOUBLE_EQ(y, -100.0);
}

TEST_F(EcraftCatalogue, CraftwellRunsItsXAxisTheOtherWay)
{
  CDV_VrimCutter_Craftwell family;
  // Only x changes sign, and the way back negates it again, so 192 goes to -192 and returns as
  // 192. TransformToDevice must agree with the single-axis calls, taking (48, 96) to (-48, 96).
  EXPECT_DOUBLE_EQ(family.DesignToDeviceX(192.0), -192.0);
  EXPECT_DOUBLE_EQ(family.DeviceToDesignX(-192.0), 192.0);
  EXPECT_DOUBLE_EQ(family.DesignToDeviceY(192.0), 192.0);
  EXPECT_DOUBLE_EQ(family.DeviceToDesignY(192.0), 192.0);
  double dx = 0, dy = 0;
  family.TransformToDevice(48.0, 96.0, dx, dy);
  EXPECT_DOUBLE_EQ(dx, -48.0);
  EXPECT_DOUBLE_EQ(dy, 96.0);
  EXPECT_EQ(ModelName(family), "CraftwellEcraft");
  EXPECT_TRUE(family.SelectSubModelByName("CraftwellEcraft"));
}

class EcraftRecord : public ::testing::Test
{
protected:
  // The record tests need the recording marks class in place before a record is made, and TearDown
  // empties that registry again for the next test.
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_F(EcraftRecord, AnswersItsRow)
{
  // clang-format off
  const ModelRow row =
    {M(Craftwell), "CraftwellEcraft", {}, {}, -1, 0, 0, 0x80923, 0, 0, 0, 0, 0, 96, 0, 0, 0, false, 1, 0x1, 0, 9600, 0, 0, kFive, 0};
  // clang-format on
  ExpectModelRow(row);
}

#undef M

TEST_F(EcraftRecord, CraftwellGroupsAndLine)
{
  auto s = Registered<CDV_VrimCutterSettings_Craftwell>("CraftwellEcraft");
  // The registry hands the record out as its base type; the paper mode and firmware fields belong
  // to the Craftwell class.
  auto* c = static_cast<CDV_VrimCutterSettings_Craftwell*>(s.get());
  EXPECT_EQ(c->m_nPaperMode, 0);
  EXPECT_EQ(c->m_nFirmwareGeneration, 1);
  EXPECT_EQ(c->m_SerialLine.m_nReadTimeout, 200);
  EXPECT_EQ(c->m_SerialLine.m_nWriteTimeout, 200);
  EXPECT_EQ(c->m_SerialLine.m_nFurther[2], 200);
  // All three fields are moved off their defaults first, so each SetDefaults call shows which
  // group it restores: 0x400 brings back the cut/draw mode and leaves the paper mode at 1, and the
  // job group then restores paper mode and firmware.
  c->m_nPaperMode = 1, c->m_nFirmwareGeneration = 0, c->m_nCutDrawMode = 2;
  c->SetDefaults(0x400);
  EXPECT_EQ(c->m_nCutDrawMode, 0);
  EXPECT_EQ(c->m_nPaperMode, 1);
  c->SetDefaults(kVrimDefaultsJob);
  EXPECT_EQ(c->m_nPaperMode, 0);
  EXPECT_EQ(c->m_nFirmwareGeneration, 1);
}

TEST_F(EcraftRecord, CraftwellOldKeys)
{
  cuttertest::ScopedPrefs prefs("com.vrim.test.brandsettings");
  CDV_VrimCutterSettings_Craftwell c(nullptr, "CraftwellEcraft");
  // The mask has its low twenty bits set, 0x400 among them, which puts the fields at known
  // defaults before the old keys are read over them.
  c.SetDefaults(0xfffff);
  ASSERT_TRUE(prefs->SetString("ec_ecraft_papermode", "roll"));
  ASSERT_TRUE(prefs->SetString("ec_ecraft_cutdraw", "drawall"));
  ASSERT_TRUE(prefs->SetString("ec_ecraft_firmware", "1"));
  c.ReadOldPrefs(*prefs, "ec");
  EXPECT_EQ(c.m_nPaperMode, 1);
  EXPECT_EQ(c.m_nCutDrawMode, 2);
  // The stored firmware text counts from one and the field from zero, so "1" reads as 0 and,
  // further down, a field of 1 is written as "2".
  EXPECT_EQ(c.m_nFirmwareGeneration, 0);

  // Other letter case, or an unknown text, leaves the field.
  ASSERT_TRUE(prefs->SetString("ec_ecraft_papermode", "Tray"));
  ASSERT_TRUE(prefs->SetString("ec_ecraft_cutdraw", "CUTALL"));
  ASSERT_TRUE(prefs->SetString("ec_ecraft_firmware", "3"));
  c.ReadOldPrefs(*prefs, "ec");
  // The values of the first read must survive the second, which proves that a text that isn't
  // recognised neither clears a field nor resets it to its default.
  EXPECT_EQ(c.m_nPaperMode, 1);
  EXPECT_EQ(c.m_nCutDrawMode, 2);
  EXPECT_EQ(c.m_nFirmwareGeneration, 0);

  c.m_nCutDrawMode = 1;
  c.m_nFirmwareGeneration = 1;
  // A fresh prefix keeps the written keys apart from those set by hand above, so the texts read
  // back can only come from this call.
  c.WriteOldPrefs(*prefs, "w");
  std::string text;
  EXPECT_TRUE(prefs->GetString("w_ecraft_papermode", text));
  EXPECT_EQ(text, "roll");
  EXPECT_TRUE(prefs->GetString("w_ecraft_cutdraw", text));
  EXPECT_EQ(text, "cutall");
  EXPECT_TRUE(prefs->GetString("w_ecraft_firmware", text));
  EXPECT_EQ(text, "2");

  // A field holding another value writes no key.
  c.m_nPaperMode = 5;
  c.WriteOldPrefs(*prefs, "x");
  EXPECT_FALSE(prefs->HasKey("x_ecraft_papermode"));
  // The cut/draw field still holds 1, a value with a text, so its key appears: one unwritable
  // field does not stop the others.
  EXPECT_TRUE(prefs->HasKey("x_ecraft_cutdraw"));
}

TEST_F(EcraftCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  // This is the familyrows type, not the indexrows one of the same name imported above. The braces
  // zero the members that are not assigned here.
  familyrows::FamilyGolden listed{};
  listed.code = kVrimFamilyEcraft;
  listed.fileName = "Craftwell";
  listed.key = "craftwell";
  familyrows::ExpectCatalogueAddsItsFamilies({kVrimFamilyEcraft}, {listed}, RegisterEcraftCatalogue);
  // The traits record, as the runner, the preview and the windows read it.
  ASSERT_NE(FindCutterFamilyTraits(kVrimFamilyEcraft), nullptr);
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(kVrimFamilyEcraft);
  EXPECT_EQ(traits.m_CutWindow, EDV_VrimCutWindow::Ecraft);
  EXPECT_EQ(traits.m_RunSteps, kVrimCutOnlyRunSteps);
  EXPECT_TRUE(traits.m_bTurnsMat);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::Ecraft);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::None);
  EXPECT_EQ(traits.m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner2ShowsNoFeed);
  EXPECT_TRUE(traits.m_bTurnedPreviewSwapsSides);
}

}  // namespace

}  // namespace ecraft_catalogue_test
