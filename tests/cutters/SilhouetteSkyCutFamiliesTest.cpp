// The Silhouette, SkyCut, SSK and Zephmark families: every row of their table, then the
// operations each family answers in its own way.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/internal/families/CDV_VrimCutter_Silhouette.h"
#include "cutters/internal/families/CDV_VrimCutter_SkyCut.h"
#include "cutters/internal/families/CDV_VrimCutter_Ssk.h"
#include "cutters/families/CDV_VrimCutter_StmRobotics.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Silhouette.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_SkyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ssk.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"

namespace silhouette_sky_cut_families_test {

namespace {

using cuttertest::RecordingRegistries;
using cuttertest::SelectingDropList;

const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarksSilhouette",     "CDV_VrimRegMarksSkyCut",
                                               "CDV_VrimRegMarksSkyCutCircle",   "CDV_VrimRegMarksSkyCutA3",
                                               "CDV_VrimRegMarksSkyCutA3Circle", "CDV_VrimRegMarks_Graphtec"};

const std::vector<std::string> kDeviceClasses = {"CDV_VrimDeviceSilhouette",
                                                 "CDV_VrimDeviceSilhouetteCameo",
                                                 "CDV_VrimDeviceSilhouettePortrait",
                                                 "CDV_VrimDeviceSilhouetteCameo3",
                                                 "CDV_VrimDeviceSilhouetteCameo4",
                                                 "CDV_VrimDeviceSilhouetteCameo5",
                                                 "CDV_VrimDeviceSilhouetteCurio",
                                                 "CDV_VrimDeviceSilhouettePortrait2",
                                                 "CDV_VrimDeviceSilhouettePortrait3",
                                                 "CDV_VrimDeviceSilhouettePortrait4",
                                                 "CDV_VrimDeviceSkyCut",
                                                 "CDV_VrimDeviceGraphtec",
                                                 "CDV_VrimDeviceSaga"};

// One row of the family table as the families must answer it.
struct FamilyRow
{
  std::function<CDV_VrimCutter*()> make;
  int32_t code;
  const char* fileName;   // the display name member
  const char* shownName;  // GetDisplayName
  const char* key;
  const char* device;
  int matLogo;
  int corner;
  int64_t speedMin, speedMax, forceMin, forceMax;
  std::vector<std::string> list;  // the model drop list
  int64_t startIndex;
  const char* startModelName;         // GetModelName after construction
  std::vector<std::string> records;   // the registered records' model names, in order
  const std::type_info& recordClass;  // the class of every registered record
  const char* fallback;               // the record answered for index 99
  int64_t deviceModelIndex;           // at the start index
};

template <class T>
std::function<CDV_VrimCutter*()> Make()
{
  return [] { return new T(); };
}

const std::vector<FamilyRow>& Rows()
{
  static const std::vector<FamilyRow> rows = {
      {Make<CDV_VrimCutter_Silhouette>(),
       107,
       "Silhouette SD",
       "Silhouette SD",
       "silhouette",
       "CDV_VrimDeviceSilhouette",
       88,
       0,
       1,
       10,
       1,
       33,
       {"SD"},
       0,
       "SD",
       {"Silhouette"},
       typeid(CDV_VrimCutterSettings_Silhouette),
       "Silhouette",
       0},
      {Make<CDV_VrimCutter_SilhouetteCameo>(),
       107,
       "Silhouette CAMEO (1/2)",
       "Silhouette CAMEO (1/2)",
       "silhouette_cameo",
       "CDV_VrimDeviceSilhouetteCameo",
       88,
       0,
       1,
       10,
       1,
       33,
       {"CAMEO"},
       1,
       "CAMEO",
       {"Silhouette"},
       typeid(CDV_VrimCutterSettings_Silhouette),
       "Silhouette",
       1},
      {Make<CDV_VrimCutter_SilhouettePortrait>(),
       107,
       "Silhouette Portrait",
       "Silhouette Portrait",
       "silhouette_portrait",
       "CDV_VrimDeviceSilhouettePortrait",
       88,
       0,
       1,
       10,
       1,
       33,
       {"Portrait"},
       2,
       "Portrait",
       {"Silhouette"},
       typeid(CDV_VrimCutterSettings_Silhouette),
       "Silhouette",
       2},
      {Make<CDV_VrimCutter_SilhouetteCameo3>(),
       108,
       "Silhouette CAMEO 3",
       "Silhouette CAMEO 3",
       "silhouette_cameo3",
       "CDV_VrimDeviceSilhouetteCameo3",
       90,
       0,
       1,
       10,
       1,
       33,
       {"CAMEO 3"},
       0,
       "CAMEO 3",
       {"Silhouette CAMEO 3"},
       typeid(CDV_VrimCutterSettings_SilhouetteCameo3),
       "Silhouette CAMEO 3",
       0},
      {Make<CDV_VrimCutter_SilhouetteCameo4>(),
       109,
       "Silhouette CAMEO 4",
       "Silhouette CAMEO 4",
       "silhouette_cameo4",
       "CDV_VrimDeviceSilhouetteCameo4",
       91,
       0,
       1,
       30,
       1,
       33,
       {"CAMEO 4", "CAMEO 4 Plus", "CAMEO 4 Pro"},
       0,
       "CAMEO 4",
       {"CAMEO 4", "CAMEO 4 Plus", "CAMEO 4 Pro"},
       typeid(CDV_VrimCutterSettings_SilhouetteCameo4),
       "CAMEO 4",
       0},
      {Make<CDV_VrimCutter_SilhouetteCameo5>(),
       110,
       "Silhouette CAMEO 5",
       "Silhouette CAMEO 5",
       "silhouette_cameo5",
       "CDV_VrimDeviceSilhouetteCameo5",
       92,
       0,
       1,
       30,
       1,
       33,
       {"CAMEO 5", "CAMEO 5 Alpha", "CAMEO 5 Plus", "CAMEO 5 Pro"},
       0,
       "CAMEO 5",
       {"CAMEO 5", "CAMEO 5 Alpha", "CAMEO 5 Plus", "CAMEO 5 Pro"},
       typeid(CDV_VrimCutterSettings_SilhouetteCameo5),
       "CAMEO 5",
       0},
      {Make<CDV_VrimCutter_SilhouetteCurio>(),
       111,
       "Silhouette Curio",
       "Silhouette Curio",
       "silhouette_curio",
       "CDV_VrimDeviceSilhouetteCurio",
       89,
       0,
       1,
       10,
       1,
       33,
       {"Curio"},
       0,
       "Curio",
       {"Silhouette Curio"},
       typeid(CDV_VrimCutterSettings_SilhouetteCurio),
       "Silhouette Curio",
       0},
      {Make<CDV_VrimCutter_SilhouettePortrait2>(),
       113,
       "Silhouette Portrait 2",
       "Silhouette Portrait 2",
       "silhouette_portrait2",
       "CDV_VrimDeviceSilhouettePortrait2",
       88,
       0,
       1,
       10,
       1,
       33,
       {"Portrait 2"},
       0,
       "Portrait 2",
       {"Silhouette Portrait 2"},
       typeid(CDV_VrimCutterSettings_SilhouettePortrait2),
       "Silhouette Portrait 2",
       0},
      {Make<CDV_VrimCutter_SilhouettePortrait3>(),
       114,
       "Silhouette Portrait 3",
       "Silhouette Portrait 3",
       "silhouette_portrait3",
       "CDV_VrimDeviceSilhouettePortrait3",
       88,
       0,
       1,
       10,
       1,
       33,
       {"Portrait 3"},
       0,
       "Portrait 3",
       {"Silhouette Portrait 3"},
       typeid(CDV_VrimCutterSettings_SilhouettePortrait3),
       "Silhouette Portrait 3",
       0},
      {Make<CDV_VrimCutter_SilhouettePortrait4>(),
       115,
       "Silhouette Portrait 4",
       "Silhouette Portrait 4",
       "silhouette_portrait4",
       "CDV_VrimDeviceSilhouettePortrait4",
       88,
       0,
       1,
       10,
       1,
       33,
       {"Portrait 4"},
       0,
       "Portrait 4",
       {"Silhouette Portrait 4"},
       typeid(CDV_VrimCutterSettings_SilhouettePortrait4),
       "Silhouette Portrait 4",
       0},
      {Make<CDV_VrimCutter_SkyCut>(),
       123,
       "SkyCut",
       "SkyCut",
       "skycut",
       "CDV_VrimDeviceSkyCut",
       33,
       3,
       1,
       12,
       1,
       160,
       {"A3", "A3 Max 5", "C", "CX", "D", "EV", "F", "JD", "V", "VH"},
       0,
       "A3",
       {"A3", "A3 Max 5", "C", "CX", "D", "EV", "F", "JD", "V", "VH"},
       typeid(void),
       "SkyCut",
       0},
      {Make<CDV_VrimCutter_Ssk>(),
       124,
       "SSK",
       "SSK",
       "ssk",
       "CDV_VrimDeviceGraphtec",
       97,
       3,
       1,
       110,
       1,
       33,
       {"Designtech 60"},
       0,
       "Designtech 60",
       {"Designtech 60"},
       typeid(CDV_VrimCutterSettings_Ssk),
       "Designtech 60",
       3},
      {Make<CDV_VrimCutter_Zephmark>(),
       125,
       "Zephmark",
       "Zephmark SOLO",
       "zephmark",
       "CDV_VrimDeviceSkyCut",
       0,
       3,
       1,
       12,
       1,
       160,
       {"SOLO"},
       0,
       "SOLO",
       {"SOLO"},
       typeid(CDV_VrimCutterSettings_SkyCutSolo),
       "SOLO",
       0},
      {Make<CDV_VrimCutter_StmRobotics>(),
       122,
       "STM Robotics",
       "STM Robotics",
       "stmrobotics",
       "CDV_VrimDeviceSaga",
       33,
       3,
       1,
       10,
       1,
       10,
       {"Custom", "Force 2", "Prime"},
       0,
       "Custom",
       {"Custom", "Force 2", "Prime"},
       typeid(CDV_VrimCutterSettings_Saga),
       "Custom",
       0},
  };
  return rows;
}

std::string ModelName(CDV_VrimCutter& family)
{
  CDV_String name;
  family.GetModelName(name);
  return name.GetBuffer();
}

std::string CurrentRecordName(CDV_VrimCutter& family)
{
  CDV_VrimCutterSettings* settings = family.GetCurrentSettings();
  return settings ? settings->GetModelName().GetBuffer() : "<none>";
}

class SilhouetteSkyCutFamilies : public ::testing::Test
{
protected:
  void TearDown() override { ResetPageRotation(); }

  RecordingRegistries m_registries{kMarkClasses, kDeviceClasses};
};

TEST_F(SilhouetteSkyCutFamilies, EveryRowOfTheTable)
{
  for (const FamilyRow& row : Rows())
  {
    SCOPED_TRACE(row.fileName);
    std::unique_ptr<CDV_VrimCutter> family(row.make());
    EXPECT_EQ(family->GetCompanyId(), row.code);
    EXPECT_STREQ(family->GetDisplayNameMember().GetBuffer(), row.fileName);
    CDV_String shown;
    family->GetDisplayName(shown);
    EXPECT_STREQ(shown.GetBuffer(), row.shownName);
    EXPECT_STREQ(family->GetKey().GetBuffer(), row.key);
    EXPECT_EQ(family->GetMatLogoKind(), row.matLogo);
    EXPECT_EQ(family->GetOriginCorner(), row.corner);
    int64_t min = 0, max = 0;
    family->GetSpeedRange(min, max);
    EXPECT_EQ(min, row.speedMin);
    EXPECT_EQ(max, row.speedMax);
    family->GetForceRange(min, max);
    EXPECT_EQ(min, row.forceMin);
    EXPECT_EQ(max, row.forceMax);

    SelectingDropList list;
    list.AddString("old");
    family->FillModelDropList(&list);
    EXPECT_EQ(list.GetItems(), row.list);
    EXPECT_EQ(family->GetSelectedModelIndex(), row.startIndex);
    EXPECT_EQ(ModelName(*family), row.startModelName);
    EXPECT_EQ(family->GetDeviceModelIndex(), row.deviceModelIndex);

    ASSERT_EQ(family->GetSettingsCount(), row.records.size());
    for (size_t i = 0; i < row.records.size(); ++i)
    {
      CDV_VrimCutterSettings* record = family->GetSettingsAt(i);
      EXPECT_EQ(record->GetModelName().GetBuffer(), row.records[i]);
      if (row.recordClass != typeid(void))
        EXPECT_TRUE(typeid(*record) == row.recordClass) << i;
    }
    family->SetSubModelIndex(99);
    EXPECT_EQ(CurrentRecordName(*family), row.fallback);

    RecordingRegistries::DevicesAsked().clear();
    EXPECT_EQ(family->CreateDevice(), nullptr);
    ASSERT_EQ(RecordingRegistries::DevicesAsked().size(), 1u);
    EXPECT_EQ(RecordingRegistries::DevicesAsked()[0].first, row.device);
    EXPECT_EQ(RecordingRegistries::DevicesAsked()[0].second, family.get());
  }
}

TEST_F(SilhouetteSkyCutFamilies, SkyCutRecordsAreTheirModelsClasses)
{
  CDV_VrimCutter_SkyCut family;
  const std::vector<std::pair<std::string, const std::type_info*>> expected = {
      {"A3", &typeid(CDV_VrimCutterSettings_SkyCutA3)}, {"A3 Max 5", &typeid(CDV_VrimCutterSettings_SkyCutA3Max5)},
      {"C", &typeid(CDV_VrimCutterSettings_SkyCutC)},   {"CX", &typeid(CDV_VrimCutterSettings_SkyCutC)},
      {"D", &typeid(CDV_VrimCutterSettings_SkyCutD)},   {"EV", &typeid(CDV_VrimCutterSettings_SkyCutEV)},
      {"F", &typeid(CDV_VrimCutterSettings_SkyCutF)},   {"JD", &typeid(CDV_VrimCutterSettings_SkyCutJD)},
      {"V", &typeid(CDV_VrimCutterSettings_SkyCutV)},   {"VH", &typeid(CDV_VrimCutterSettings_SkyCutVH)},
  };
  for (size_t i = 0; i < expected.size(); ++i)
  {
    family.SetSubModelIndex(static_cast<int64_t>(i));
    EXPECT_EQ(CurrentRecordName(family), expected[i].first);
    EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == *expected[i].second) << i;
  }
  // Any index outside the models, negative ones too, answers the brand record no list shows.
  for (int64_t index : {10, -1})
  {
    family.SetSubModelIndex(index);
    EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == typeid(CDV_VrimCutterSettings_SkyCut));
    EXPECT_EQ(family.FindSettingsByModelName("SkyCut"), nullptr);
  }
}

TEST_F(SilhouetteSkyCutFamilies, UnlistedSkyCutRecordHasItsDefaults)
{
  CDV_VrimCutter_SkyCut family;
  family.SetSubModelIndex(10);
  auto* skycut = dynamic_cast<CDV_VrimCutterSettings_SkyCut*>(family.GetCurrentSettings());
  ASSERT_NE(skycut, nullptr);
  EXPECT_STREQ(skycut->GetModelName().GetBuffer(), "SkyCut");
  EXPECT_EQ(skycut->m_nConnectionKinds, 0x63u);
  EXPECT_EQ(skycut->m_SerialLine.m_nBaudRate, 115200);
  EXPECT_EQ(skycut->m_SerialLine.m_nTcpPort, 8080);
  EXPECT_EQ(skycut->m_Ports[kVrimPortSlotTcp].m_nType, kVrimPortTcp);
  EXPECT_EQ(skycut->m_ZeroOffset.m_nCalX, -1638);
  EXPECT_EQ(skycut->m_ZeroOffset.m_nCalY, 225);
  EXPECT_EQ(skycut->m_ZeroOffset.m_nCalXA, -1638);
  EXPECT_EQ(skycut->m_ZeroOffset.m_nCalYA, 225);
  EXPECT_FALSE(skycut->m_bCylinderMode);
  EXPECT_FALSE(skycut->m_ZeroOffset.m_bEnableMotor);
  EXPECT_EQ(skycut->m_nDefaultCutSpeed, 10);
  EXPECT_EQ(skycut->m_nDefaultPenForce, 40);
}

TEST_F(SilhouetteSkyCutFamilies, SilhouetteSdAnswersItsThreeMachines)
{
  CDV_VrimCutter_Silhouette family;
  CDV_VrimCutterSettings* record = family.GetCurrentSettings();
  EXPECT_FALSE(family.SelectSubModelByName("cameo"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);
  EXPECT_TRUE(family.SelectSubModelByName("CAMEO"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 1);
  EXPECT_EQ(ModelName(family), "CAMEO");
  EXPECT_EQ(family.GetCurrentSettings(), record);
  EXPECT_TRUE(family.SelectSubModelByName("Portrait"));
  EXPECT_EQ(ModelName(family), "Portrait");
  EXPECT_EQ(family.GetCurrentSettings(), record);
  // The registered record name is not one of the machines' names.
  EXPECT_FALSE(family.SelectSubModelByName("Silhouette"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 2);
  family.SetSubModelIndex(5);
  CDV_String name("kept");
  family.GetModelName(name);
  EXPECT_STREQ(name.GetBuffer(), "kept");
  family.SetSubModelIndex(0);
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);
}

TEST_F(SilhouetteSkyCutFamilies, CameoAndPortraitTurnIndexZeroIntoTheirOwn)
{
  CDV_VrimCutter_SilhouetteCameo cameo;
  cameo.SetSubModelIndex(0);
  EXPECT_EQ(cameo.GetSelectedModelIndex(), 1);
  cameo.SetSubModelIndex(2);
  EXPECT_EQ(cameo.GetSelectedModelIndex(), 2);
  EXPECT_TRUE(cameo.SelectSubModelByName("SD"));
  EXPECT_EQ(cameo.GetSelectedModelIndex(), 0);

  CDV_VrimCutter_SilhouettePortrait portrait;
  portrait.SetSubModelIndex(0);
  EXPECT_EQ(portrait.GetSelectedModelIndex(), 2);
  portrait.SetSubModelIndex(1);
  EXPECT_EQ(portrait.GetSelectedModelIndex(), 1);
}

TEST_F(SilhouetteSkyCutFamilies, SingleMachineFamiliesKeepTheirIndex)
{
  CDV_VrimCutter_SilhouetteCameo3 cameo3;
  cameo3.SetSubModelIndex(2);
  EXPECT_EQ(cameo3.GetSelectedModelIndex(), 0);
  EXPECT_FALSE(cameo3.SelectSubModelByName("CAMEO 3"));
  EXPECT_FALSE(cameo3.SelectSubModelByName("Silhouette CAMEO 3"));
  EXPECT_EQ(ModelName(cameo3), "CAMEO 3");
}

TEST_F(SilhouetteSkyCutFamilies, MultiModelFamiliesMapTheirIndexes)
{
  CDV_VrimCutter_SilhouetteCameo5 cameo5;
  const char* names[] = {"CAMEO 5", "CAMEO 5 Alpha", "CAMEO 5 Plus", "CAMEO 5 Pro"};
  for (int64_t i = 0; i < 4; ++i)
  {
    cameo5.SetSubModelIndex(i);
    EXPECT_EQ(CurrentRecordName(cameo5), names[i]);
    EXPECT_EQ(ModelName(cameo5), names[i]);
  }
  cameo5.SetSubModelIndex(-3);
  EXPECT_EQ(CurrentRecordName(cameo5), "CAMEO 5");
  EXPECT_TRUE(cameo5.SelectSubModelByName("CAMEO 5 Pro"));
  EXPECT_EQ(cameo5.GetSelectedModelIndex(), 3);

  CDV_VrimCutter_SilhouetteCameo4 cameo4;
  cameo4.SetSubModelIndex(1);
  EXPECT_EQ(CurrentRecordName(cameo4), "CAMEO 4 Plus");
  cameo4.SetSubModelIndex(2);
  EXPECT_EQ(CurrentRecordName(cameo4), "CAMEO 4 Pro");
  cameo4.SetSubModelIndex(3);
  EXPECT_EQ(CurrentRecordName(cameo4), "CAMEO 4");

  CDV_VrimCutter_StmRobotics stm;
  const char* stmNames[] = {"Custom", "Force 2", "Prime"};
  for (int64_t i = 0; i < 3; ++i)
  {
    stm.SetSubModelIndex(i);
    EXPECT_EQ(CurrentRecordName(stm), stmNames[i]);
    EXPECT_EQ(stm.GetDeviceModelIndex(), 0);
  }
  stm.SetSubModelIndex(-1);
  EXPECT_EQ(CurrentRecordName(stm), "Custom");
}

TEST_F(SilhouetteSkyCutFamilies, SskSpeedRangeAndModelNumber)
{
  CDV_VrimCutter_Ssk ssk;
  int64_t min = 0, max = 0;
  ssk.GetSpeedRange(min, max);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 110);
  ssk.SetSubModelIndex(1);
  ssk.GetSpeedRange(min, max);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 10);
  EXPECT_EQ(ssk.GetDeviceModelIndex(), 3);
}

TEST_F(SilhouetteSkyCutFamilies, UsbIds)
{
  CDV_VrimCutter_SkyCut skycut;
  std::unique_ptr<CDV_VrimUsbIdList> own(skycut.CreateUsbIdList());
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->GetCount(), 2u);
  EXPECT_EQ(own->GetItem(0)->m_nVendorId, 0x0483);
  EXPECT_EQ(own->GetItem(0)->m_nProductId, 0x5750);
  EXPECT_EQ(own->GetItem(1)->m_nVendorId, 0x0403);
  EXPECT_EQ(own->GetItem(1)->m_nProductId, 0x6001);
  CDV_VrimUsbIdList list;
  list.Append(0x1234, 0x0001);
  EXPECT_TRUE(skycut.AddUsbIds(&list));
  ASSERT_EQ(list.GetCount(), 3u);
  EXPECT_EQ(list.GetItem(1)->m_nProductId, 0x5750);
  EXPECT_EQ(list.GetItem(2)->m_nProductId, 0x6001);

  CDV_VrimCutter_Silhouette silhouette;
  EXPECT_EQ(silhouette.CreateUsbIdList(), nullptr);
  CDV_VrimUsbIdList base;
  EXPECT_TRUE(silhouette.AddUsbIds(&base));
  ASSERT_EQ(base.GetCount(), 1u);
  EXPECT_EQ(base.GetItem(0)->m_nVendorId, 0x0403);
}

TEST_F(SilhouetteSkyCutFamilies, SilhouetteOriginFlip)
{
  SetCutMatTransform(0, 12.0, 24.0);
  for (const std::function<CDV_VrimCutter*()>& make :
       {Make<CDV_VrimCutter_Silhouette>(), Make<CDV_VrimCutter_SilhouetteCameo4>(),
        Make<CDV_VrimCutter_SilhouettePortrait3>()})
  {
    std::unique_ptr<CDV_VrimCutter> family(make());
    double x = 100.0, y = 30.0;
    family->FlipOrigin(x, y);
    EXPECT_DOUBLE_EQ(x, 508.0 * 24.0 - 30.0);
    EXPECT_DOUBLE_EQ(y, 100.0);
  }
  SetCutMatTransform(90, 12.0, 24.0);
  CDV_VrimCutter_SilhouetteCurio curio;
  double x = 100.0, y = 30.0;
  curio.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 100.0);
  EXPECT_DOUBLE_EQ(y, 30.0);
}

TEST_F(SilhouetteSkyCutFamilies, SskOriginFlip)
{
  CDV_VrimCutter_Ssk ssk;
  ssk.GetCurrentSettings()->m_nUnitsPerInchY = 1016;  // x and y units told apart
  SetCutMatTransform(0, 12.0, 24.0);
  double x = 100.0, y = 30.0;
  ssk.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 30.0);
  EXPECT_DOUBLE_EQ(y, 508.0 * 12.0 - 100.0);
  SetCutMatTransform(90, 12.0, 24.0);
  x = 100.0, y = 30.0;
  ssk.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 508.0 * 24.0 - 100.0);
  EXPECT_DOUBLE_EQ(y, 1016.0 * 12.0 - 30.0);
}

TEST_F(SilhouetteSkyCutFamilies, SkyCutAndZephmarkOriginFlipIsTheBase)
{
  SetCutMatTransform(0, 12.0, 24.0);
  CDV_VrimCutter_Zephmark zephmark;
  double x = 100.0, y = 30.0;
  zephmark.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 1016.0 * 12.0 - 100.0);
  EXPECT_DOUBLE_EQ(y, 30.0);
}

TEST_F(SilhouetteSkyCutFamilies, SkyCutPreferencesFileHasTenModels)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_SkyCut family;
  ASSERT_TRUE(family.SavePrefs());
  const std::string text = vrimtest::ReadBytes(folder.File("SkyCut.dat"));
  std::vector<std::string> models;
  for (size_t at = text.find("<model n=\""); at != std::string::npos; at = text.find("<model n=\"", at + 1))
  {
    const size_t start = at + 10;
    models.push_back(text.substr(start, text.find('"', start) - start));
  }
  EXPECT_EQ(models, (std::vector<std::string>{"A3", "A3 Max 5", "C", "CX", "D", "EV", "F", "JD", "V", "VH"}));
  // The machines' own attributes are written in every settings element.
  EXPECT_NE(text.find(" cylinder_mode=\"false\" enable_motor=\"false\" zo_cal=\"false\" zo_calx=\"-1638\" "
                      "zo_caly=\"225\" zo_calxa=\"-1638\" zo_calya=\"225\">"),
            std::string::npos);

  CDV_VrimCutter_Zephmark zephmark;
  ASSERT_TRUE(zephmark.SavePrefs());
  EXPECT_TRUE(std::filesystem::exists(folder.File("Zephmark.dat")));
  CDV_VrimCutter_SilhouetteCameo cameo;
  ASSERT_TRUE(cameo.SavePrefs());
  const std::string cameoText = vrimtest::ReadBytes(folder.File("Silhouette CAMEO (1_2).dat"));
  EXPECT_NE(cameoText.find("c=\"silhouette_cameo\" m=\"CAMEO\""), std::string::npos);
  SetCutterPrefsFolder(CDV_Path());
}

TEST_F(SilhouetteSkyCutFamilies, PreferencesFilesReadBack)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  {
    CDV_VrimCutter_SkyCut family;
    family.SetSubModelIndex(4);  // "D"
    auto* d = dynamic_cast<CDV_VrimCutterSettings_SkyCut*>(family.GetCurrentSettings());
    d->m_ZeroOffset.m_nCalX = -1500;
    d->m_bCylinderMode = true;
    d->m_nOriginOffsetX = 40;
    ASSERT_TRUE(family.SavePrefs());
    CDV_VrimCutter_SilhouettePortrait portrait;
    portrait.SetSubModelIndex(1);  // the CAMEO, chosen on the Portrait family
    ASSERT_TRUE(portrait.SavePrefs());
  }
  CDV_VrimCutter_SkyCut family;
  ASSERT_TRUE(family.LoadPrefs(true));
  EXPECT_EQ(family.GetSelectedModelIndex(), 4);
  auto* d = dynamic_cast<CDV_VrimCutterSettings_SkyCut*>(family.GetCurrentSettings());
  EXPECT_STREQ(d->GetModelName().GetBuffer(), "D");
  EXPECT_EQ(d->m_ZeroOffset.m_nCalX, -1500);
  EXPECT_TRUE(d->m_bCylinderMode);
  EXPECT_EQ(d->m_nOriginOffsetX, 40);
  CDV_VrimCutter_SilhouettePortrait portrait;
  EXPECT_EQ(portrait.GetSelectedModelIndex(), 2);
  ASSERT_TRUE(portrait.LoadPrefs(true));
  EXPECT_EQ(portrait.GetSelectedModelIndex(), 1);
  EXPECT_EQ(ModelName(portrait), "CAMEO");
  SetCutterPrefsFolder(CDV_Path());
}

}  // namespace

}  // namespace silhouette_sky_cut_families_test
