// The Katana brand's catalogue: the family's golden row (identity, device, corner, logo, ranges,
// texts, USB ids, the one name its model list shows and the record of each index), its own mark
// set, the record's built-in preset, and the catalogue's registration with the supported list and
// the traits. Devices and mark sets are asked for through the cutter tests' recording registries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyIndexRows.h"
#include "brands/katana/internal/CDV_VrimCutterSettings_Katana.h"
#include "brands/katana/internal/CDV_VrimCutter_Katana.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace katana_catalogue_test {

namespace {

using indexrows::FamilyGolden;
using indexrows::Make;
using indexrows::ModelName;
using indexrows::Names;
using indexrows::SpeedRange;

constexpr int32_t kKatana = 62;

struct PresetValues
{
  std::string name;
  int64_t speed, pressure;
  int32_t type;
};

std::vector<PresetValues> BuiltInPresets(CDV_VrimCutterSettings& s)
{
  s.FillAllDefaultMaterialPresets();
  s.m_MaterialPresetsOwn.SetListKind(0);
  std::vector<PresetValues> out;
  for (int i = 0; i < s.m_MaterialPresetsOwn.GetBuiltInViewCount(); ++i)
  {
    CDV_VrimCutMaterialPreset* p = s.m_MaterialPresetsOwn.GetBuiltInPreset(i);
    out.push_back({p->GetName(), p->m_nSpeed, p->m_nPressure, p->m_nType});
  }
  return out;
}

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Katana>,
       62,
       "Katana.dat",
       "Katana",
       "katana",
       "CDV_VrimDeviceKatana",
       3,
       52,
       0,
       127,
       1,
       255,
       "7",
       "7",
       {{0x0403, 0x6001}},
       {"BYF"},
       "",
       {{0, "Katana", 0}, {3, "Katana", 3}}},
  };
  return rows;
}

class KatanaCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks"}, {"CDV_VrimDeviceKatana"}};
};

TEST_F(KatanaCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    indexrows::ExpectFamilyRow(g);
}

TEST_F(KatanaCatalogue, TheFamilyHasNoModelNameAndItsOwnMarkSet)
{
  using cuttertest::RecordingRegistries;
  RecordingRegistries::MarkClassesAsked().clear();
  CDV_VrimCutter_Katana family;
  EXPECT_EQ(RecordingRegistries::MarkClassesAsked(), std::vector<std::string>{"CDV_VrimRegMarks"});
  EXPECT_EQ(ModelName(family), "");
  EXPECT_EQ(SpeedRange(family).first, 0);
  ASSERT_EQ(family.GetSettingsCount(), 1u);
  EXPECT_EQ(family.GetSettingsAt(0), family.GetCurrentSettings());
  // The record has no set; the family answers its own.
  EXPECT_EQ(family.GetCurrentSettings()->GetRegMarks(), nullptr);
  cuttertest::RecordingMarks* marks = cuttertest::AsRecording(family.GetRegMarks());
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->m_strClass, "CDV_VrimRegMarks");
  EXPECT_EQ(marks->m_nDefaultsCalls, 1);
  family.SetSubModelIndex(2);
  EXPECT_FALSE(family.SelectSubModelByName("byf"));
  EXPECT_FALSE(family.SelectSubModelByName("Katana"));
  EXPECT_EQ(family.GetDeviceModelIndex(), 2);
  EXPECT_TRUE(family.SelectSubModelByName("BYF"));
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
}

TEST_F(KatanaCatalogue, TheRecordHasNoSetAndOneBuiltInPreset)
{
  auto s = brandtest::Registered<CDV_VrimCutterSettings_Katana>("Katana");
  EXPECT_EQ(s->GetRegMarks(), nullptr);
  EXPECT_EQ(s->GetRegMarkMode(), 0);
  const std::vector<PresetValues> presets = BuiltInPresets(*s);
  ASSERT_EQ(presets.size(), 1u);
  EXPECT_EQ(presets[0].name, "Copy Paper");
  EXPECT_EQ(presets[0].speed, 2);
  EXPECT_EQ(presets[0].pressure, 40);
  EXPECT_EQ(presets[0].type, 0);
  ASSERT_NE(s->m_MaterialPresetsOwn.GetDefaultCutPreset(), nullptr);
  EXPECT_STREQ(s->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
}

TEST_F(KatanaCatalogue, TheRecordSpeaksHpglOverUsbOnly)
{
  auto s = brandtest::Registered<CDV_VrimCutterSettings_Katana>("Katana");
  EXPECT_STREQ(s->GetModelName().GetBuffer(), "Katana");
  EXPECT_EQ(s->m_nDialogFeatures, 0x8003u);
  EXPECT_EQ(s->m_nCapabilities, 0x060c117bu);
  EXPECT_EQ(s->m_nCapabilitiesEx, 0x200u);
  EXPECT_EQ(s->m_nModelFlags, 0u);
  EXPECT_EQ(s->m_nCommandLanguage, 0);
  EXPECT_EQ(s->m_nDefaultLaserOffsetX, 572);
  EXPECT_EQ(s->m_nDefaultLaserOffsetY, 952);
  EXPECT_EQ(s->m_nUnitsPerInchX, 1016);
  EXPECT_EQ(s->m_nUnitsPerInchY, 1016);
  EXPECT_EQ(s->m_nBladeCompWidth, 28);
  EXPECT_EQ(s->m_nBladeCompMinAngle, 33);
  EXPECT_EQ(s->m_nCutMode, 0);
  EXPECT_FALSE(s->m_bUseSoftwareSpeed);
  EXPECT_EQ(s->m_nRegMarkType, 1);
  EXPECT_EQ(s->m_nConnectionKinds, 0x1u);  // USB only
  EXPECT_EQ(s->m_nLastConnection, 0);
  EXPECT_EQ(s->m_SerialLine.m_nBaudRate, 9600);
  EXPECT_EQ(s->m_SerialLine.m_nFlowControl, 4);
  EXPECT_EQ(s->m_SerialLine.m_nTcpPort, 0);
  EXPECT_EQ(s->GetCopyStepMode(), 4);
}

TEST_F(KatanaCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  ClearCutterFamilies();
  UnregisterCutterFamily(kKatana);
  // The supported families without the brand's catalogue hold no Katana.
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  CDV_VrimCutterList* without = NewCutterList(4711);
  BuildCutterList(without);
  EXPECT_EQ(FindCutterByKey(without, "katana"), nullptr);
  ClearCutterList(without, true);
  EXPECT_EQ(FindCutterFamilyTraits(kKatana), nullptr);

  ASSERT_TRUE(RegisterKatanaCatalogue());
  CDV_VrimCutterList* list = NewCutterList(4712);
  BuildCutterList(list);
  CDV_VrimCutter* family = FindCutterByKey(list, "katana");
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->GetCompanyId(), kKatana);
  EXPECT_EQ(indexrows::Text(family->GetDisplayNameMember()), "Katana");
  // The traits record: no print-and-cut calibration and no wizard of its own.
  ASSERT_NE(FindCutterFamilyTraits(kKatana), nullptr);
  EXPECT_EQ(GetCutterFamilyTraits(kKatana).m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(GetCutterFamilyTraits(kKatana).m_Wizard, EDV_VrimPrintCutWizard::None);
  // Registering again keeps the same records.
  EXPECT_TRUE(RegisterKatanaCatalogue());
  ClearCutterList(list, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
}

}  // namespace

}  // namespace katana_catalogue_test
