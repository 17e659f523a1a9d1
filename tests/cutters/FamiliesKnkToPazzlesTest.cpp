// The cutter families Liyu to MyDigiDi (the KNK, Mimaki, Pazzles, Likcut, Singer, ZUMBrA, Mutoh,
// MyCut and OmniSign Plus families are tested beside their brands): one golden
// row per family (identity, model list, records in the order they are listed, device class, origin corner, mat logo, ranges, texts, USB ids and
// the record answered outside the list), then the operations each family answers in its own way.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "KnkToPazzlesTestSupport.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/internal/families/CDV_VrimCutter_Liyu.h"
#include "cutters/families/CDV_VrimCutter_MoMo.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"

namespace families_knk_to_pazzles_test {

namespace {

using cuttertest::RecordingRegistries;
using cuttertest::SelectingDropList;

using familyrows::CurrentRecordName;
using familyrows::DeviceAsked;
using familyrows::FamilyGolden;
using familyrows::Flipped;
using familyrows::ForceText;
using familyrows::Ids;
using familyrows::Make;
using familyrows::Names;
using familyrows::Repeat;
using familyrows::SpeedText;
using familyrows::Text;

const Ids kBaseIds = {{0x0403, 0x6001}};

const std::vector<std::string> kDeviceClasses = {"CDV_VrimDeviceLiyu",
                                                 "CDV_VrimDevicePixMax",
                                                 "CDV_VrimDeviceJinka",
                                                 "CDV_VrimDeviceMarsh",
                                                 "CDV_VrimDeviceMasterPlexCutter",
                                                 "CDV_VrimDeviceMimaki",
                                                 "CDV_VrimDeviceSkyCut",
                                                 "CDV_VrimDeviceMutoh",
                                                 "CDV_VrimDeviceVzk",
                                                 "CDV_VrimDeviceMyCut",
                                                 "CDV_VrimDeviceTessun",
                                                 "CDV_VrimDeviceOmniSignPlus"};

const Names kLiyuModels = {"DF", "HC", "HC-AF", "HF", "HT", "SC-A", "SC-AM", "SC-E", "SC-L", "TC", "TC-A", "TC-AA"};

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Liyu>(), 68, "Liyu", "Liyu", "liyu", 3, 56, 1, 10, 1, 10, "7", "7", kBaseIds, kLiyuModels,
       kLiyuModels, Repeat("CDV_VrimDeviceLiyu", 12), "Liyu", 0.0},
      {Make<CDV_VrimCutter_PixMax>(),
       88,
       "PixMax",
       "PixMax",
       "pixmax",
       3,
       70,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"721"},
       {"721"},
       {"CDV_VrimDevicePixMax"},
       "721",
       0.0},
      {Make<CDV_VrimCutter_MagicTransfer>(),
       71,
       "MagicTransfer",
       "MagicTransfer",
       "magictransfer",
       3,
       33,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"MT"},
       {"MT"},
       {"CDV_VrimDeviceJinka"},
       "MT",
       0.0},
      {Make<CDV_VrimCutter_Marsh>(),
       72,
       "Marsh",
       "Marsh",
       "marsh",
       3,
       48,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"Stencil Express"},
       {"Stencil Express"},
       {"CDV_VrimDeviceMarsh"},
       "Marsh",
       0.0},
      {Make<CDV_VrimCutter_MasterPlexCutter>(),
       73,
       "Master Plex Cutter",
       "Master Plex Cutter",
       "masterplexcutter",
       3,
       59,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"PC2000"},
       {"MasterPC", "XY-P"},
       Repeat("CDV_VrimDeviceMasterPlexCutter", 2),
       "MasterPC",
       0.0},
      {Make<CDV_VrimCutter_MoMo>(),
       75,
       "MoMo",
       "MoMo",
       "momo",
       3,
       60,
       1,
       12,
       1,
       160,
       "7",
       "7",
       kBaseIds,
       {"H", "MM-CAH", "MM-VAD", "MM-VAH"},
       {"H", "MM-CAH", "MM-VAD", "MM-VAH"},
       {"CDV_VrimDeviceJinka", "CDV_VrimDeviceSkyCut", "CDV_VrimDeviceSkyCut", "CDV_VrimDeviceSkyCut"},
       "MM-CAH",
       0.0},
      {Make<CDV_VrimCutter_Moritzu>(),
       78,
       "Moritzu",
       "Moritzu",
       "moritzu",
       3,
       33,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"KS", "KSX"},
       {"KS", "KSX"},
       Repeat("CDV_VrimDeviceJinka", 2),
       "KS",
       0.0},
      {Make<CDV_VrimCutter_Muse>(),
       79,
       "MUSE",
       "MUSE",
       "muse",
       3,
       62,
       1,
       12,
       1,
       160,
       "7",
       "7",
       kBaseIds,
       {"ARTisan", "M"},
       {"ARTisan", "M"},
       Repeat("CDV_VrimDeviceSkyCut", 2),
       "M",
       0.0},
      {Make<CDV_VrimCutter_MyDigiDi>(),
       82,
       "MyDigiDi",
       "MyDigiDi",
       "mydigidi",
       3,
       65,
       1,
       19,
       1,
       160,
       "350mm/s",
       "7",
       kBaseIds,
       {"Curve", "Pro"},
       {"Curve", "Pro"},
       Repeat("CDV_VrimDeviceTessun", 2),
       "Curve",
       0.0},
  };
  return rows;
}

class FamiliesKnkToPazzles : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  RecordingRegistries m_registries{cuttertest::KnkToPazzlesMarkClasses(), kDeviceClasses};
};

TEST_F(FamiliesKnkToPazzles, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
}

TEST_F(FamiliesKnkToPazzles, RecordsAreTheirModelsClasses)
{
  CDV_VrimCutter_MasterPlexCutter masterPlex;
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_MasterPlexCutter_XYP*>(masterPlex.GetSettingsAt(1)), nullptr);
  CDV_VrimCutter_Liyu liyu;
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_LiyuDF*>(liyu.GetSettingsAt(0)), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_LiyuTCAA*>(liyu.GetSettingsAt(11)), nullptr);
  liyu.SetSubModelIndex(12);
  EXPECT_EQ(typeid(*liyu.GetCurrentSettings()), typeid(CDV_VrimCutterSettings_Liyu));
  // The Liyu DF record counts 998 units per inch.
  EXPECT_EQ(liyu.GetSettingsAt(0)->m_nUnitsPerInchX, 998);
}

TEST_F(FamiliesKnkToPazzles, MoMoChoosesItsDeviceByModel)
{
  CDV_VrimCutter_MoMo momo;
  SelectingDropList list;
  momo.FillModelDropList(&list);
  ASSERT_EQ(list.GetItems(), (Names{"H", "MM-CAH", "MM-VAD", "MM-VAH"}));
  momo.SetSubModelIndex(2);
  EXPECT_EQ(CurrentRecordName(momo), "MM-VAD");
  EXPECT_EQ(DeviceAsked(momo), "CDV_VrimDeviceSkyCut");
  ASSERT_TRUE(momo.SelectSubModelByName("H"));
  EXPECT_EQ(momo.GetSelectedModelIndex(), 0);
  EXPECT_EQ(DeviceAsked(momo), "CDV_VrimDeviceJinka");
  EXPECT_EQ(momo.GetDeviceModelIndex(), 0);

  CDV_VrimCutter_Moritzu moritzu;
  moritzu.SetSubModelIndex(1);
  EXPECT_EQ(CurrentRecordName(moritzu), "KSX");
  EXPECT_EQ(moritzu.GetDeviceModelIndex(), 0);
}

TEST_F(FamiliesKnkToPazzles, FixedNameSelections)
{
  CDV_VrimCutter_MasterPlexCutter masterPlex;
  masterPlex.SetSubModelIndex(1);
  EXPECT_EQ(CurrentRecordName(masterPlex), "XY-P");
  EXPECT_FALSE(masterPlex.SelectSubModelByName("pc2000"));
  EXPECT_EQ(masterPlex.GetSelectedModelIndex(), 1);
  EXPECT_FALSE(masterPlex.SelectSubModelByName("XY-P"));
  EXPECT_EQ(masterPlex.GetSelectedModelIndex(), 1);
  EXPECT_TRUE(masterPlex.SelectSubModelByName("PC2000"));
  EXPECT_EQ(masterPlex.GetSelectedModelIndex(), 0);
  EXPECT_EQ(CurrentRecordName(masterPlex), "MasterPC");

  CDV_VrimCutter_MyDigiDi myDigiDi;
  EXPECT_TRUE(myDigiDi.SelectSubModelByName("Pro"));
  EXPECT_EQ(myDigiDi.GetSelectedModelIndex(), 1);
  EXPECT_FALSE(myDigiDi.SelectSubModelByName("curve"));
  EXPECT_FALSE(myDigiDi.SelectSubModelByName("MyDigiDi"));
  EXPECT_EQ(myDigiDi.GetSelectedModelIndex(), 1);
  EXPECT_TRUE(myDigiDi.SelectSubModelByName("Curve"));
  EXPECT_EQ(myDigiDi.GetSelectedModelIndex(), 0);
}

TEST_F(FamiliesKnkToPazzles, MyDigiDiCurvePresetFilesCarryTheFamilyName)
{
  CDV_VrimCutter_MyDigiDi family;
  EXPECT_EQ(Text(family.GetSettingsAt(0)->m_strBladePresetFile), "Blade_MyDigiDi.xml");
  EXPECT_EQ(Text(family.GetSettingsAt(0)->m_strMaterialPresetFile), "Cut_MyDigiDi.xml");
  EXPECT_EQ(Text(family.GetSettingsAt(1)->m_strBladePresetFile), "Blade_Pro.xml");
  EXPECT_EQ(Text(family.GetSettingsAt(1)->m_strMaterialPresetFile), "Cut_Pro.xml");
}

TEST_F(FamiliesKnkToPazzles, LiyuNeverWritesItsBrandRecord)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_Liyu liyu;
  ASSERT_TRUE(liyu.SavePrefs());
  const std::string text = vrimtest::ReadBytes(folder.File("Liyu.dat"));
  Names models;
  for (size_t at = text.find("<model n=\""); at != std::string::npos; at = text.find("<model n=\"", at + 1))
  {
    const size_t start = at + 10;
    models.push_back(text.substr(start, text.find('"', start) - start));
  }
  EXPECT_EQ(models, kLiyuModels);
  EXPECT_EQ(liyu.FindSettingsByModelName("Liyu"), nullptr);
  EXPECT_EQ(liyu.FindSettingsIndex("Liyu"), -1);
}

TEST_F(FamiliesKnkToPazzles, StartUpListHoldsEveryFamilyOnce)
{
  ClearCutterFamilies();
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  CDV_VrimCutterList* list = NewCutterList(4711);
  BuildCutterList(list);
  for (const FamilyGolden& g : Rows())
  {
    CDV_VrimCutter* family = FindCutterByKey(list, g.key);
    ASSERT_NE(family, nullptr) << g.key;
    EXPECT_EQ(Text(family->GetDisplayNameMember()), g.fileName);
  }
  ClearCutterList(list, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
}

TEST_F(FamiliesKnkToPazzles, MillimetreSpeedFamilies)
{
  for (const std::function<CDV_VrimCutter*()>& make : {Make<CDV_VrimCutter_MyDigiDi>()})
  {
    std::unique_ptr<CDV_VrimCutter> family(make());
    EXPECT_EQ(family->SpeedToDevice(19), 950);
    EXPECT_EQ(family->SpeedFromDevice(950), 19);
    EXPECT_EQ(family->SpeedFromDevice(99), 1);
    EXPECT_EQ(family->SpeedFromDevice(-99), -1);
    EXPECT_EQ(SpeedText(*family, 19), "950mm/s");
    EXPECT_EQ(ForceText(*family, 19), "19");
  }
}

}  // namespace

}  // namespace families_knk_to_pazzles_test
