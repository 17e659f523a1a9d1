// Single cases of the Zumbra, MoMo, Liyu and Mutoh records (the KNK, Mimaki and Pazzles records
// are tested beside their brands): the Zumbra force conversion, device names and line values, the
// extra attributes of the MoMo, and the built-in material lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "KnkToPazzlesTestSupport.h"
#include "RecordCasesTestSupport.h"
#include "CutterTestSupport.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_MoMo.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_MutohValueCut.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Zumbra.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace model_settings_knk_to_pazzles_cases_test {

namespace {

using cuttertest::AsRecording;
using cuttertest::ParsedXml;
using cuttertest::RecordingRegistries;

using recordcases::ExpectPresets;
using recordcases::ModelElement;
using recordcases::Numbers;
using recordcases::PresetRow;
using recordcases::ReadModel;
using recordcases::SettingsAttributeNames;

class KnkToPazzlesCases : public recordcases::RecordCases
{
protected:
  RecordingRegistries m_registries{cuttertest::KnkToPazzlesMarkClasses(), {}};
};

TEST_F(KnkToPazzlesCases, TwoToolRecordsSwitchToTheMirrors)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  auto momo = Registered<CDV_VrimCutterSettings_MoMo>("MM-VAD");
  for (CDV_VrimCutterSettings* record :
       {static_cast<CDV_VrimCutterSettings*>(cm1.get()), static_cast<CDV_VrimCutterSettings*>(momo.get())})
    recordcases::ExpectSecondToolMirrors(record);
  auto idrell = Registered<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
  EXPECT_FALSE(idrell->SetCurrentTool(1));
}

// ---------------------------------------------------------------- Zumbra

TEST_F(KnkToPazzlesCases, ZumbraForceConversion)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  const std::pair<int64_t, int64_t> cases[] = {{1, 10}, {10, 10}, {11, 8}, {12, 8}, {13, 9}, {14, 10}, {110, 80}};
  for (const auto& [force, sent] : cases)
    EXPECT_EQ(cm1->ForceToDeviceValue(force), sent) << force;
  auto idrell = Registered<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
  EXPECT_EQ(idrell->ForceToDeviceValue(110), 1100);
  EXPECT_EQ(idrell->ForceToDeviceValue(1), 10);
}

TEST_F(KnkToPazzlesCases, ZumbraRecognisesItsMachineByName)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  auto idrell = Registered<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
  EXPECT_TRUE(cm1->MatchesDeviceName("RT_GA01"));
  EXPECT_TRUE(cm1->MatchesDeviceName("Zumbra RT_GA01 #2"));
  EXPECT_FALSE(cm1->MatchesDeviceName("RT_GA02"));
  EXPECT_FALSE(cm1->MatchesDeviceName("ZB_iDrell"));
  EXPECT_FALSE(cm1->MatchesDeviceName(nullptr));
  EXPECT_TRUE(idrell->MatchesDeviceName("my ZB_iDrell"));
  EXPECT_FALSE(idrell->MatchesDeviceName("RT_GA01"));
  EXPECT_FALSE(idrell->MatchesDeviceName(""));
}

TEST_F(KnkToPazzlesCases, ZumbraMarkSetByLayout)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  EXPECT_EQ(AsRecording(cm1->GetTwoMarkSet())->m_strClass, "CDV_VrimRegMarks_AutoScanZumbra");
  EXPECT_EQ(AsRecording(cm1->GetFourMarkSet())->m_strClass, "CDV_VrimRegMarks_AutoScanZumbra4");
  cm1->m_nRegMarkType = 0;
  EXPECT_EQ(cm1->GetRegMarks(), cm1->GetTwoMarkSet());
  cm1->m_nRegMarkType = 3;
  EXPECT_EQ(cm1->GetRegMarks(), cm1->GetFourMarkSet());
  EXPECT_EQ(cm1->GetRegMarkMode(), 2);
}

TEST_F(KnkToPazzlesCases, ZumbraLineValuesAndPresetDefaults)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  const CDV_VrimLineConfiguration& line = cm1->m_SerialLine;
  EXPECT_EQ(line.m_nReadTimeout, 50);
  EXPECT_STREQ(line.m_strLineIds[0].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE0");
  EXPECT_STREQ(line.m_strLineIds[1].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE2");
  EXPECT_STREQ(line.m_strLineIds[2].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE0");
  EXPECT_STREQ(line.m_strLineIds[3].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE1");
  EXPECT_EQ(cm1->m_nRotaryToolOffsetX, 1092);
  EXPECT_EQ(cm1->m_nRotaryToolOffsetY, 0);
  EXPECT_EQ(cm1->m_nDefaultScorePressure, 35);

  // The line values only under the line group.
  cm1->m_SerialLine.m_nReadTimeout = 7;
  cm1->SetDefaults(0xfffff & ~static_cast<uint64_t>(kVrimDefaultsLine));
  EXPECT_EQ(cm1->m_SerialLine.m_nReadTimeout, 7);

  CDV_ControlDropListDummy heads;
  cm1->FillToolHeadDropList(&heads);
  EXPECT_EQ(heads.GetItems(), (std::vector<std::string>{"1 (right)", "2 (left)"}));
}

TEST_F(KnkToPazzlesCases, ZumbraMaterialsOnBothRecords)
{
  const std::vector<std::pair<const char*, std::pair<int64_t, int64_t>>> rows = {
      {"Basic Heat Transfer Vinyl", {60, 40}},
      {"Chameleon Heat Transfer Vinyl", {60, 40}},
      {"Chameleon Permanent Adhesive Vinyl", {60, 40}},
      {"Cold Color-changing Permanent Adhesive Vinyl", {60, 40}},
      {"Copy Paper", {40, 30}},
      {"Cardstock", {50, 35}},
      {"Flocked Heat Transfer Vinyl", {60, 40}},
      {"Glitter Cardstock", {60, 40}},
      {"Glitter Heat Transfer Vinyl", {60, 40}},
      {"Glossy Permanent Adhesive Vinyl", {35, 20}},
      {"Glossy Self-adhesive Vinyl", {77, 40}},
      {"Holographic Heat Transfer Vinyl", {60, 40}},
      {"Holographic Permanent Adhesive Vinyl", {60, 40}},
      {"Hot Color-changing Permanent Adhesive Vinyl", {35, 20}},
      {"Matte Metallic Permanent Adhesive Vinyl", {60, 40}},
      {"Matte Permanent Adhesive Vinyl", {110, 40}},
      {"Matte Self-adhesive Vinyl", {90, 40}},
      {"Mesh Hole Heat Transfer Vinyl", {60, 40}},
      {"Metallic Heat Trasnfer Vinyl", {60, 40}},
      {"Metallic Permanent Adhesive Vinyl", {77, 40}},
      {"Pattern Heat Transfer Vinyl", {60, 40}},
      {"Reflective Heat Transfer Vinyl", {43, 20}},
      {"Shimmer Permanent Adhesive Vinyl", {60, 40}},
      {"Soft Metallic Permanent Adhesive Vinyl", {60, 40}},
      {"Sublimation Paper (105g)", {60, 40}},
      {"Sublimation Paper (120g)", {39, 20}},
  };
  auto cm1 = WithPresets<CDV_VrimCutterSettings_Zumbra>("CM1");
  auto idrell = WithPresets<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
  for (CDV_VrimCutMaterialPresetManager* manager :
       {cm1->GetMaterialPresetManagerForTool(0), cm1->GetMaterialPresetManagerForTool(1),
        idrell->GetMaterialPresetManagerForTool(0)})
  {
    ASSERT_EQ(manager->GetBuiltInCount(), 27);
    for (int i = 0; i < 26; ++i)
    {
      CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
      EXPECT_STREQ(preset->GetName(), rows[i].first);
      EXPECT_EQ(preset->m_nType, 0) << rows[i].first;
      EXPECT_EQ(preset->m_nSpeed, 5) << rows[i].first;
      EXPECT_EQ(preset->m_nMoveSpeed, 5) << rows[i].first;
      EXPECT_EQ(preset->m_nPressure, rows[i].second.first) << rows[i].first;
      EXPECT_EQ(preset->m_nSecondPressure, rows[i].second.second) << rows[i].first;
    }
    CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(26);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nType, 1);
    EXPECT_EQ(pen->m_nPressure, 45);
    EXPECT_FALSE(pen->Has(kVrimPresetSecondPressure));
    EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
    EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
  }
  // The CM1's custom cut preset takes the preset defaults; the iDrell's keeps "Copy Paper".
  EXPECT_EQ(cm1->GetMaterialPresetManager()->GetCutCustomPreset()->m_nSpeed, 5);
  EXPECT_EQ(cm1->GetMaterialPresetManager()->GetCutCustomPreset()->m_nPressure, 50);
  EXPECT_EQ(cm1->GetMaterialPresetManager()->GetCutCustomPreset()->m_nSecondPressure, 35);
  EXPECT_EQ(idrell->GetMaterialPresetManager()->GetCutCustomPreset()->m_nPressure, 40);
  EXPECT_EQ(idrell->GetMaterialPresetManager()->GetDrawCustomPreset()->m_nPressure, 45);
}

// ---------------------------------------------------------------- Tessun and MoMo

TEST_F(KnkToPazzlesCases, TessunMaterials)
{
  auto tessun = WithPresets<CDV_VrimCutterSettings_TessunAutoMark>("Tessun");
  auto manual = WithPresets<CDV_VrimCutterSettings_TessunManual>("TessunManual");
  for (CDV_VrimCutterSettings* record :
       {static_cast<CDV_VrimCutterSettings*>(tessun.get()), static_cast<CDV_VrimCutterSettings*>(manual.get())})
  {
    ExpectPresets(record->m_MaterialPresetsOwn, {{"Copy Paper", 0, 4, 50}, {"Pen", 1, 4, 30}});
    EXPECT_EQ(record->m_MaterialPresetsOwn.GetBuiltInPreset(1)->m_nMoveSpeed, 4);
    EXPECT_STREQ(record->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
  }
}

TEST_F(KnkToPazzlesCases, MoMoSelectsAnOfferedConnection)
{
  auto momo = Registered<CDV_VrimCutterSettings_MoMo>("MM-VAH");
  EXPECT_EQ(momo->m_nConnectionKinds, 0x61u);
  EXPECT_EQ(momo->m_nLastConnection, kVrimLastUsb);
  EXPECT_TRUE(momo->m_nConnectionKinds & kVrimConnUsb);
  momo->m_nLastConnection = kVrimLastTcp;
  momo->SetDefaults(0);
  EXPECT_EQ(momo->m_nLastConnection, kVrimLastUsb);
}

TEST_F(KnkToPazzlesCases, MoMoExtraAttributesAndPresets)
{
  auto momo = WithPresets<CDV_VrimCutterSettings_MoMo>("MM-CAH");
  momo->m_bCylinderMode = true;
  const std::string element = ModelElement(*momo);
  const std::vector<std::string> names = SettingsAttributeNames(element);
  const std::vector<std::string> extra = {"cylinder_mode", "enable_motor", "zo_cal",  "zo_calx",
                                          "zo_caly",       "zo_calxa",     "zo_calya"};
  ASSERT_GE(names.size(), extra.size());
  EXPECT_EQ(std::vector<std::string>(names.end() - extra.size(), names.end()), extra);
  EXPECT_NE(element.find(" cylinder_mode=\"true\""), std::string::npos);

  momo->SetDefaults(0);
  EXPECT_FALSE(momo->m_bCylinderMode);
  ReadModel(*momo, "<model n=\"MM-CAH\"><settings lx=\"30\" cylinder_mode=\"true\" zo_calya=\"12\" /></model>");
  EXPECT_TRUE(momo->m_bCylinderMode);
  EXPECT_EQ(momo->m_ZeroOffset.m_nCalYA, 12);
  EXPECT_EQ(momo->m_nLaserOffsetX, 0);

  for (int tool : {0, 1})
  {
    CDV_VrimCutMaterialPresetManager* manager = momo->GetMaterialPresetManagerForTool(tool);
    ExpectPresets(*manager, {{"Copy Paper", 0, 10, 50}, {"Pen", 1, 10, 50}});
    EXPECT_EQ(manager->GetBuiltInPreset(0)->m_nMoveSpeed, 10);
    EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
  }
  CDV_ControlDropListDummy heads;
  momo->FillToolHeadDropList(&heads);
  EXPECT_EQ(heads.GetItems(), (std::vector<std::string>{"1 (L)", "2 (R)"}));
}

// ---------------------------------------------------------------- 10.141 records

TEST_F(KnkToPazzlesCases, LiyuDfCountsItsOwnUnitsAndTheBrandRecordKeepsItsOwn)
{
  auto df = Registered<CDV_VrimCutterSettings_LiyuDF>("DF");
  EXPECT_EQ(df->m_nUnitsPerInchDefault, 998);
  EXPECT_EQ(df->m_nUnitsPerInchX, 998);
  EXPECT_EQ(df->m_nUnitsPerInchY, 998);
  EXPECT_EQ(df->m_nDefaultLaserOffsetX, 0);
  EXPECT_EQ(df->m_nLaserOffsetY, 0);
  auto liyu = Registered<CDV_VrimCutterSettings_Liyu>("Liyu");
  EXPECT_EQ(liyu->m_nUnitsPerInchX, 1016);
  EXPECT_EQ(liyu->m_nDefaultLaserOffsetX, 445);
  EXPECT_EQ(liyu->m_nLaserOffsetY, 445);
}

TEST_F(KnkToPazzlesCases, LiyuTcAaKeepsTheBrandSetAndAnswersTheScanSet)
{
  auto tcaa = Registered<CDV_VrimCutterSettings_LiyuTCAA>("TC-AA");
  ASSERT_NE(AsRecording(tcaa->GetFirstRegMarks()), nullptr);
  EXPECT_EQ(AsRecording(tcaa->GetFirstRegMarks())->m_strClass, "CDV_VrimRegMarks");
  EXPECT_EQ(AsRecording(tcaa->GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanLumaTip3");
  EXPECT_EQ(AsRecording(tcaa->GetRegMarks())->m_nDefaultsCalls, 1);
}

TEST_F(KnkToPazzlesCases, RecordsWithoutAListKeepTheBasePresets)
{
  auto mutoh = WithPresets<CDV_VrimCutterSettings_MutohSC>("SC");
  ExpectPresets(mutoh->m_MaterialPresetsOwn, {{"Cut", 0, 20, 10}, {"Pen", 1, 10, 8}});
}

TEST_F(KnkToPazzlesCases, MutohValueCutIsAVzkRecordWithTheSecondMarkSet)
{
  auto vc = Registered<CDV_VrimCutterSettings_MutohValueCut>("VC");
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_VzkKarvexIV*>(vc.get()), nullptr);
  ASSERT_NE(AsRecording(vc->GetFirstRegMarks()), nullptr);
  EXPECT_EQ(AsRecording(vc->GetFirstRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzk");
  ASSERT_NE(AsRecording(vc->GetRegMarks()), nullptr);
  EXPECT_EQ(AsRecording(vc->GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzk2");
  EXPECT_EQ(AsRecording(vc->GetRegMarks())->m_nDefaultsCalls, 1);
  EXPECT_EQ(vc->m_nDialogFeatures & 0x8000004, 0x8000004u);
  EXPECT_EQ(vc->m_nDialogFeaturesEx & 0x6, 0x6u);
  EXPECT_EQ(vc->m_nCapabilities, 0x17ef717bu);
  EXPECT_EQ(vc->m_nCapabilitiesEx, 0x240u);
  EXPECT_EQ(vc->m_nModelFlags, 8u);
  EXPECT_EQ(vc->m_nRegMarkScanFlags, 1u);
  EXPECT_TRUE(vc->m_bOneJobPerTool && vc->m_bHolderFlag && vc->m_bNoToolSelect && vc->m_bAllowNegativeCoords &&
              vc->m_bCustomScorePressure);
  EXPECT_EQ(vc->m_BladePresetsOwn.GetFieldMask(), 12u);
  const uint64_t mask = vc->m_MaterialPresetsOwn.GetFieldMask();
  EXPECT_EQ(mask & 0x178, 0x150u);  // boi, ovi and qi; neither bo nor ov
}

}  // namespace

}  // namespace model_settings_knk_to_pazzles_cases_test
