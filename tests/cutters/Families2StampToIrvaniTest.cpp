// The cutter families 2Stamp to Irvani, one golden row per family: identity, model list in
// order, device class, origin corner, mat logo, ranges, speed text, USB ids and the record
// answered for indexes outside the list. The device and mark set registries record what they
// are asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterTestSupport.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/internal/families/CDV_VrimCutter_2Stamp.h"
#include "cutters/internal/families/CDV_VrimCutter_AnaGraph.h"
#include "cutters/internal/families/CDV_VrimCutter_Apd.h"
#include "cutters/internal/families/CDV_VrimCutter_ArcSign.h"
#include "cutters/families/CDV_VrimCutter_ArtCreation.h"
#include "cutters/families/CDV_VrimCutter_Arthur.h"
#include "cutters/internal/families/CDV_VrimCutter_ArtSign.h"
#include "cutters/internal/families/CDV_VrimCutter_Asc365.h"
#include "cutters/internal/families/CDV_VrimCutter_Irvani.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "support/DeviceClassNames.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlDropList.h"
#include "support/RegMarksClassNames.h"

namespace families2_stamp_to_irvani_test {

namespace {

using Ids = std::vector<std::pair<int64_t, int64_t>>;
using Names = std::vector<std::string>;

struct FamilyGolden
{
  CDV_VrimCutter* (*make)();
  int32_t code;
  const char* fileName;  // the per-cutter preferences file
  const char* shown;     // GetDisplayName
  const char* key;
  const char* device;
  int corner;
  int logo;
  int64_t speedMin, speedMax, forceMin, forceMax;
  const char* speedText;  // FormatSpeed (7)
  Ids ownIds;             // CreateUsbIdList; empty: none
  Names models;
  const char* fallback;  // the record outside the list
};

template <class T>
CDV_VrimCutter* Make()
{
  return new T();
}

std::vector<FamilyGolden> Rows()
{
  return {
      {Make<CDV_VrimCutter_2Stamp>,
       1,
       "2Stamp.dat",
       "2Stamp",
       "2stamp",
       "CDV_VrimDeviceRefine",
       3,
       33,
       1,
       10,
       1,
       10,
       "7",
       {},
       {"721/1351"},
       "721/1351"},
      {Make<CDV_VrimCutter_AnaGraph>,
       4,
       "ANAgraph Express.dat",
       "AnaGraph Express",
       "anagraphexpress",
       "CDV_VrimDeviceAnaGraph",
       3,
       2,
       0,
       200,
       1,
       255,
       "7",
       {},
       {"AE", "AE-E"},
       "AE"},
      {Make<CDV_VrimCutter_Apd>,
       5,
       "APD.dat",
       "APD",
       "apd",
       "CDV_VrimDeviceApd",
       3,
       3,
       0,
       200,
       1,
       255,
       "7",
       {},
       {"PD"},
       "PD"},
      {Make<CDV_VrimCutter_ArcSign>,
       6,
       "ArcSign.dat",
       "ArcSign",
       "arcsign",
       "CDV_VrimDeviceSkyCut",
       3,
       33,
       1,
       12,
       1,
       160,
       "7",
       {},
       {"CX", "D", "V"},
       "CX"},
      {Make<CDV_VrimCutter_ArtCreation>,
       7,
       "ArtCreation.dat",
       "ArtCreation",
       "artcreation",
       "CDV_VrimDeviceSaga",
       3,
       33,
       1,
       10,
       1,
       10,
       "7",
       {},
       {"ART-H", "ART-Hs", "ART-Ps"},
       "ART-H"},
      {Make<CDV_VrimCutter_Arthur>,
       8,
       "Arthur.dat",
       "Arthur",
       "arthur",
       "CDV_VrimDeviceSaga",
       3,
       5,
       1,
       19,
       1,
       255,
       "7mm/s",
       {},
       {"SA"},
       "SA"},
      {Make<CDV_VrimCutter_ArtSign>,
       9,
       "ArtSign.dat",
       "ArtSign",
       "artsign",
       "CDV_VrimDeviceArtSign",
       3,
       4,
       1,
       10,
       1,
       10,
       "7",
       {},
       {"AS"},
       "AS"},
      {Make<CDV_VrimCutter_Asc365>,
       10,
       "ASC365.dat",
       "ASC365",
       "ASC365",
       "CDV_VrimDeviceAsc365",
       3,
       6,
       1,
       10,
       1,
       10,
       "7",
       {},
       {"ASC-1"},
       "ASC-1"},
      {Make<CDV_VrimCutter_Irvani>,
       11,
       "Irvani.dat",
       "Irvani",
       "irvani",
       "CDV_VrimDeviceGaldor",
       3,
       7,
       0,
       200,
       1,
       255,
       "7",
       {},
       {"A", "A2", "C-AX", "C-L", "CS-LX", "E-AX", "E-XL", "ES-LX"},
       "C-L"},
  };
}

std::vector<std::string>& Asked()
{
  static std::vector<std::string> asked;
  return asked;
}

const char* const kDevices[] = {"CDV_VrimDeviceRefine",  "CDV_VrimDeviceAmCoZa", "CDV_VrimDeviceAnaGraph",
                                "CDV_VrimDeviceApd",     "CDV_VrimDeviceSkyCut", "CDV_VrimDeviceSaga",
                                "CDV_VrimDeviceArtSign", "CDV_VrimDeviceAsc365", "CDV_VrimDeviceGaldor"};
const char* const kMarks[] = {"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScanGaldor",
                              "CDV_VrimRegMarks_AutoScanCircleGaldor"};

class Families2StampToIrvani : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Asked().clear();
    ClearDeviceClasses();
    ClearRegMarksClasses();
    for (const char* name : kDevices)
      EXPECT_TRUE(
          vrimtest::RegisterDeviceClassNamed(name,
                                             [name = std::string(name)](CDV_VrimCutter* cutter) -> CDV_VrimDevice* {
                                               Asked().push_back(name);
                                               m_pDeviceCutter = cutter;
                                               return nullptr;
                                             }))
          << name;
    for (const char* name : kMarks)
      EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(name, [](CDV_VrimCutter* cutter) {
        return new CDV_VrimRegMarksBase(cutter);
      })) << name;
  }
  void TearDown() override
  {
    ClearDeviceClasses();
    ClearRegMarksClasses();
    SetCutterPrefsFolder(CDV_Path());
  }
  static inline CDV_VrimCutter* m_pDeviceCutter = nullptr;
};

std::string Text(const CDV_String& s)
{
  return s.GetBuffer() ? s.GetBuffer() : "";
}

TEST_F(Families2StampToIrvani, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
  {
    std::unique_ptr<CDV_VrimCutter> family(g.make());
    SCOPED_TRACE(g.key);
    EXPECT_EQ(family->GetCompanyId(), g.code);
    EXPECT_EQ(Text(family->GetKey()), g.key);
    CDV_String shown;
    family->GetDisplayName(shown);
    EXPECT_EQ(Text(shown), g.shown);
    EXPECT_EQ(family->GetPrefsFilePath().GetFileName(), g.fileName);
    EXPECT_EQ(family->GetOriginCorner(), g.corner);
    EXPECT_EQ(family->GetMatLogoKind(), g.logo);

    int64_t min = -1, max = -1;
    family->GetSpeedRange(min, max);
    EXPECT_EQ(min, g.speedMin);
    EXPECT_EQ(max, g.speedMax);
    family->GetForceRange(min, max);
    EXPECT_EQ(min, g.forceMin);
    EXPECT_EQ(max, g.forceMax);
    CDV_String speed;
    family->FormatSpeed(7, speed);
    EXPECT_EQ(Text(speed), g.speedText);
    EXPECT_EQ(family->SpeedToDevice(7), 7);
    EXPECT_EQ(family->ForceToDevice(9), 9);

    // USB ids: the family's own list, or none and the base's one pair.
    std::unique_ptr<CDV_VrimUsbIdList> own(family->CreateUsbIdList());
    Ids ids;
    for (size_t i = 0; own && i < own->GetCount(); ++i)
      ids.emplace_back(own->GetItem(i)->m_nVendorId, own->GetItem(i)->m_nProductId);
    EXPECT_EQ(ids, g.ownIds);
    EXPECT_EQ(own != nullptr, !g.ownIds.empty());
    CDV_VrimUsbIdList added;
    family->AddUsbIds(&added);
    ASSERT_EQ(added.GetCount(), 1u);
    EXPECT_EQ(added.GetItem(0)->m_nVendorId, 0x0403);
    EXPECT_EQ(added.GetItem(0)->m_nProductId, 0x6001);

    // The model list, and each index answering the record of its name.
    CDV_ControlDropListDummy list;
    family->FillModelDropList(&list);
    EXPECT_EQ(list.GetItems(), g.models);
    ASSERT_EQ(family->GetSettingsCount(), g.models.size());
    for (size_t i = 0; i < g.models.size(); ++i)
    {
      family->SetSubModelIndex(static_cast<int64_t>(i));
      EXPECT_EQ(Text(family->GetCurrentSettings()->GetModelName()), g.models[i]) << "index " << i;
    }
    for (int64_t outside : {static_cast<int64_t>(g.models.size()) + 1, int64_t{40}, int64_t{-1}})
    {
      family->SetSubModelIndex(outside);
      EXPECT_EQ(Text(family->GetCurrentSettings()->GetModelName()), g.fallback) << "index " << outside;
    }

    // The device of a cut run, asked by its class name with the family as its cutter, the
    // same class at every index.
    for (size_t i = 0; i < g.models.size(); ++i)
    {
      family->SetSubModelIndex(static_cast<int64_t>(i));
      Asked().clear();
      m_pDeviceCutter = nullptr;
      EXPECT_EQ(family->CreateDevice(), nullptr);
      EXPECT_EQ(Asked(), std::vector<std::string>{g.device}) << "index " << i;
      EXPECT_EQ(m_pDeviceCutter, family.get());
    }
  }
}

TEST_F(Families2StampToIrvani, IrvaniAnswersCLAtItsIndexAndOutside)
{
  CDV_VrimCutter_Irvani family;
  family.SetSubModelIndex(3);
  CDV_VrimCutterSettings* cl = family.GetCurrentSettings();
  EXPECT_EQ(Text(cl->GetModelName()), "C-L");
  family.SetSubModelIndex(8);
  EXPECT_EQ(family.GetCurrentSettings(), cl);
  family.SetSubModelIndex(0);
  EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "A");
  EXPECT_NE(family.GetCurrentSettings(), cl);
}

TEST_F(Families2StampToIrvani, Asc365KeepsAnUnlistedRecordForIndexOne)
{
  CDV_VrimCutter_Asc365 family;
  ASSERT_EQ(family.GetSettingsCount(), 1u);
  // Index 1 reaches the unlisted record, which has its own defaults (flow control 8), not
  // the bare record's.
  family.SetSubModelIndex(1);
  EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "JK");
  EXPECT_EQ(family.GetCurrentSettings()->m_SerialLine.m_nFlowControl, 8);
  family.SetSubModelIndex(2);
  EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "ASC-1");
  // Not found by name and not selectable by name.
  EXPECT_EQ(family.FindSettingsByModelName("JK"), nullptr);
  family.SetSubModelIndex(0);
  family.SelectSubModelByName("JK");
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
}

TEST_F(Families2StampToIrvani, Asc365KeyKeepsItsCapitals)
{
  cuttertest::ScopedPrefs prefs("test.cutters.asc365");
  DeleteAllCutterListsForTesting();
  CDV_VrimCutterList* supported = NewCutterList(kVrimSupportedCutterList);
  CDV_VrimCutterList* user = NewCutterList(kVrimUserCutterList);
  AddCutter(supported, new CDV_VrimCutter_Asc365());
  EXPECT_EQ(FindCutterByKey(supported, "asc365"), nullptr);
  ASSERT_NE(FindCutterByKey(supported, "ASC365"), nullptr);

  prefs->SetLong("total_cutters", 1);
  prefs->SetString("cutter0_company", "asc365");
  LoadUserCutters(user, *prefs);
  EXPECT_TRUE(user->m_vecCutters.empty());
  prefs->SetString("cutter0_company", "ASC365");
  LoadUserCutters(user, *prefs);
  EXPECT_EQ(user->m_vecCutters.size(), 1u);
  DeleteAllCutterListsForTesting();
}

TEST_F(Families2StampToIrvani, AnaGraphFileNameAndListName)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_AnaGraph family;
  family.SetSubModelIndex(1);
  ASSERT_TRUE(family.SavePrefs());
  const std::string text = vrimtest::ReadBytes(folder.File("ANAgraph Express.dat"));
  EXPECT_NE(text.find("<cutter_prefs c=\"anagraphexpress\" m=\"AE-E\">"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.File("AnaGraph Express.dat")));

  // The lists show it by its other spelling.
  DeleteAllCutterListsForTesting();
  CDV_VrimCutterList* list = NewCutterList(kVrimSupportedCutterList);
  AddCutter(list, new CDV_VrimCutter_Apd());
  AddCutter(list, new CDV_VrimCutter_AnaGraph());
  AddCutter(list, new CDV_VrimCutter_2Stamp());
  std::vector<std::string> shown;
  for (CDV_VrimCutter* cutter : list->m_vecCutters)
  {
    CDV_String name;
    cutter->GetDisplayName(name);
    shown.push_back(Text(name));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2Stamp", "AnaGraph Express", "APD"}));
  DeleteAllCutterListsForTesting();
}

TEST_F(Families2StampToIrvani, RecordsCarryTheFamilyAsTheirCutter)
{
  for (const FamilyGolden& g : Rows())
  {
    std::unique_ptr<CDV_VrimCutter> family(g.make());
    SCOPED_TRACE(g.key);
    for (size_t i = 0; i < family->GetSettingsCount(); ++i)
      EXPECT_EQ(family->GetSettingsAt(i)->GetCutter(), family.get());
  }
}

TEST_F(Families2StampToIrvani, ArtCreationBuildsInOneOrderAndListsInAnother)
{
  CDV_VrimCutter_ArtCreation family;
  ASSERT_EQ(family.GetRecordCount(), 3u);
  EXPECT_EQ(Text(family.GetRecord(0)->GetModelName()), "ART-H");
  EXPECT_EQ(Text(family.GetRecord(1)->GetModelName()), "ART-Ps");
  EXPECT_EQ(Text(family.GetRecord(2)->GetModelName()), "ART-Hs");
  family.SetSubModelIndex(1);
  EXPECT_EQ(family.GetCurrentSettings(), family.GetRecord(2));
  family.SetSubModelIndex(3);
  EXPECT_EQ(family.GetCurrentSettings(), family.GetRecord(0));
}

TEST_F(Families2StampToIrvani, TwoStampModelNameKeepsItsSlashOutsideFileNames)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_2Stamp family;
  CDV_VrimCutterSettings* record = family.GetCurrentSettings();
  EXPECT_EQ(Text(record->m_strBladePresetFile), "Blade_721_1351.xml");
  EXPECT_EQ(Text(record->m_strMaterialPresetFile), "Cut_721_1351.xml");
  ASSERT_TRUE(family.SavePrefs());
  const std::string text = vrimtest::ReadBytes(folder.File("2Stamp.dat"));
  EXPECT_NE(text.find("<cutter_prefs c=\"2stamp\" m=\"721/1351\">"), std::string::npos);
  EXPECT_NE(text.find("<model n=\"721/1351\" >"), std::string::npos);
}

TEST_F(Families2StampToIrvani, ArthurShowsSpeedsInMillimetresPerSecond)
{
  CDV_VrimCutter_Arthur family;
  CDV_String text;
  family.FormatSpeed(19, text);
  EXPECT_EQ(Text(text), "19mm/s");
  family.SetSubModelIndex(5);
  EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "SA");
}

}  // namespace

}  // namespace families2_stamp_to_irvani_test
