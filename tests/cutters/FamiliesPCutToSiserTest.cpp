// The cutter families Creation PCut to UKCutter (the Siser family is tested beside its brand): one
// golden row per family (identity, model list, registered records with their classes, device,
// corner, logo, ranges, speed text, USB ids and the record answered outside the list), then the
// operations each family answers in its own way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/internal/families/CDV_VrimCutter_PCutToMorvik.h"
#include "cutters/internal/families/CDV_VrimCutter_RefineToUKCutter.h"
#include "cutters/families/CDV_VrimCutter_SecaboSeiki.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_UKCutter.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"
#include "foundation/CDV_Resources.h"
#include "support/TestSupport.h"

namespace families_p_cut_to_siser_test {

namespace {

using cuttertest::RecordingRegistries;
using cuttertest::SelectingDropList;

using Ids = std::vector<std::pair<int64_t, int64_t>>;
using Names = std::vector<std::string>;
using Classes = std::vector<const std::type_info*>;

const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarks",
                                               "CDV_VrimRegMarksGazelle",
                                               "CDV_VrimRegMarksRoland",
                                               "CDV_VrimRegMarksSkyCut",
                                               "CDV_VrimRegMarksSkyCutCircle",
                                               "CDV_VrimRegMarksTerrak",
                                               "CDV_VrimRegMarks_AutoScan",
                                               "CDV_VrimRegMarks_AutoScanCircleGaldor",
                                               "CDV_VrimRegMarks_AutoScanGaldor",
                                               "CDV_VrimRegMarks_AutoScanLumaTip3",
                                               "CDV_VrimRegMarks_AutoScanSumma"};

const std::vector<std::string> kDeviceClasses = {
    "CDV_VrimDevicePCut",       "CDV_VrimDevicePlotterGeneric", "CDV_VrimDeviceGaldor",  "CDV_VrimDeviceStrandel",
    "CDV_VrimDeviceRabbit",     "CDV_VrimDeviceRamtin",         "CDV_VrimDeviceMorvik",  "CDV_VrimDeviceRefine",
    "CDV_VrimDeviceRheinstern", "CDV_VrimDeviceJinka",          "CDV_VrimDeviceRoland",  "CDV_VrimDeviceSaga",
    "CDV_VrimDeviceSecabo",     "CDV_VrimDeviceSignKey",        "CDV_VrimDeviceSignMax", "CDV_VrimDeviceSiser",
    "CDV_VrimDeviceSkyCut",     "CDV_VrimDeviceUKCutter"};

struct FamilyGolden
{
  std::function<CDV_VrimCutter*()> make;
  int32_t code;
  const char* member;  // the display name member (names the preferences file)
  const char* shown;   // GetDisplayName
  const char* key;
  const char* device;  // at index 0
  int corner;          // at index 0
  int logo;
  int64_t speedMin, speedMax, forceMin, forceMax;  // at index 0
  const char* speedText;                           // FormatSpeed (7)
  Ids ownIds;                                      // CreateUsbIdList; empty: none
  Names list;                                      // the model drop list
  Names records;                                   // the registered records' model names
  Classes classes;                                 // their classes
  const char* fallback;                            // the record answered for index 99
};

template <class T>
std::function<CDV_VrimCutter*()> Make()
{
  return cuttertest::MakeFamily<T>();
}

template <class... T>
Classes Of()
{
  return cuttertest::ClassesOf<T...>();
}

const std::vector<FamilyGolden>& Rows()
{
  // clang-format off
  static const std::vector<FamilyGolden> rows = {
        {Make<CDV_VrimCutter_PCut>(), 87, "Creation PCut", "Creation PCut", "creationpcut", "CDV_VrimDevicePCut", 3,
         69, 1, 10, 1, 10, "7", {}, {"CB", "CR", "CS", "CT", "CTN", "CTO"}, {"CB", "CR", "CS", "CT", "CTN", "CTO"},
         Of<CDV_VrimCutterSettings_PCutCB, CDV_VrimCutterSettings_PCutCR, CDV_VrimCutterSettings_PCutCS,
            CDV_VrimCutterSettings_PCutCT, CDV_VrimCutterSettings_PCutCTN, CDV_VrimCutterSettings_PCutCTO>(),
         "PCut"},
        {Make<CDV_VrimCutter_PlotterGeneric>(), 89, "Plotter Generic", "Plotter Generic", "plottergeneric",
         "CDV_VrimDevicePlotterGeneric", 3, 33, 0, 200, 1, 255, "7", {}, {"HPGL", "DMPL"},
         {"PlotterGenericHpgl", "PlotterGenericDmpl"},
         Of<CDV_VrimCutterSettings_PlotterGenericHpgl, CDV_VrimCutterSettings_PlotterGenericDmpl>(),
         "PlotterGenericHpgl"},
        {Make<CDV_VrimCutter_Polaris>(), 90, "Polaris", "Polaris", "polaris", "CDV_VrimDeviceGaldor", 3, 71, 0, 200, 1,
         255, "7", {}, {"PL"}, {"PL"}, Of<CDV_VrimCutterSettings_Polaris>(), "PL"},
        {Make<CDV_VrimCutter_Strandel>(), 91, "Strandel", "Strandel", "strandel", "CDV_VrimDeviceStrandel", 3, 72, 1,
         10, 1, 10, "7", {}, {"530BT", "830BT", "DF", "VKQ"}, {"530BT", "830BT", "DF", "VKQ"},
         Of<CDV_VrimCutterSettings_Strandel530Bt, CDV_VrimCutterSettings_Strandel830Bt,
            CDV_VrimCutterSettings_StrandelDf, CDV_VrimCutterSettings_StrandelVkq>(),
         "530BT"},
        {Make<CDV_VrimCutter_Rabbit>(), 94, "Rabbit", "Rabbit", "Rabbit", "CDV_VrimDeviceRabbit", 3, 76, 1, 10, 1, 10,
         "7", {}, {"HX-G", "HX-N"}, {"HX-G", "HX-N"},
         Of<CDV_VrimCutterSettings_Rabbit_HX_G, CDV_VrimCutterSettings_Rabbit_HX_N>(), "HX-G"},
        {Make<CDV_VrimCutter_Ramtin>(), 95, "Ramtin", "Ramtin", "ramtin", "CDV_VrimDeviceRamtin", 3, 77, 1, 10, 1, 10,
         "7", {}, {"UK360", "UK720", "UK1350"}, {"Ramtin"}, Of<CDV_VrimCutterSettings_Ramtin>(), "Ramtin"},
        {Make<CDV_VrimCutter_Morvik>(), 96, "Morvik", "Morvik", "morvik", "CDV_VrimDeviceMorvik", 3, 78, 1, 60, 1, 50,
         "7", {}, {"RS"}, {"RS"}, Of<CDV_VrimCutterSettings_Morvik>(), "RS"},
        {Make<CDV_VrimCutter_Refine>(), 97, "Refine", "Refine", "refine", "CDV_VrimDeviceRefine", 3, 79, 1, 10, 1, 10,
         "7", {}, {"ECO", "EH", "EU", "KW", "Pro"}, {"ECO", "EH", "EU", "KW", "Pro"},
         Of<CDV_VrimCutterSettings_RefineECO, CDV_VrimCutterSettings_RefineEH, CDV_VrimCutterSettings_RefineEU,
            CDV_VrimCutterSettings_RefineKW, CDV_VrimCutterSettings_RefinePro>(),
         "Refine"},
        {Make<CDV_VrimCutter_Rheinstern>(), 98, "Rheinstern", "Rheinstern", "rheinstern", "CDV_VrimDeviceRheinstern",
         3, 80, 1, 10, 1, 10, "7", {}, {"LB"}, {"RheinsternLB"}, Of<CDV_VrimCutterSettings_RheinsternLB>(),
         "Rheinstern"},
        {Make<CDV_VrimCutter_Rohs>(), 99, "ROHS", "ROHS", "rohs", "CDV_VrimDeviceJinka", 3, 81, 1, 10, 1, 10, "7", {},
         {"KW", "MT", "PE", "XE"}, {"KW", "MT", "PE", "XE"},
         Of<CDV_VrimCutterSettings_Jinka, CDV_VrimCutterSettings_Jinka, CDV_VrimCutterSettings_Jinka,
            CDV_VrimCutterSettings_Jinka>(),
         "KW"},
        {Make<CDV_VrimCutter_Secabo>(), 102, "Secabo", "Secabo", "secabo", "CDV_VrimDeviceSecabo", 3, 84, 1, 10, 1,
         10, "7", {}, {"CIII", "CIV", "CV", "S", "SII", "TII", "TIII"}, {"CIII", "CIV", "CV", "S", "SII", "TII", "TIII"},
         Of<CDV_VrimCutterSettings_SecaboCIII, CDV_VrimCutterSettings_SecaboCIV, CDV_VrimCutterSettings_SecaboCV,
            CDV_VrimCutterSettings_SecaboS, CDV_VrimCutterSettings_SecaboSII, CDV_VrimCutterSettings_SecaboTI,
            CDV_VrimCutterSettings_SecaboTI>(),
         "Secabo"},
        {Make<CDV_VrimCutter_Seiki>(), 103, "Seiki", "Seiki", "Seiki", "CDV_VrimDeviceSaga", 3, 33, 1, 10, 1, 10, "7",
         {}, {"T Series"}, {"Seiki"}, Of<CDV_VrimCutterSettings_Saga>(), "Seiki"},
        {Make<CDV_VrimCutter_SignKey>(), 104, "SignKey", "SignKey", "signkey", "CDV_VrimDeviceSignKey", 3, 85, 0, 200,
         1, 255, "7", {}, {"SK", "SKA"}, {"SK", "SKA"},
         Of<CDV_VrimCutterSettings_SignKeySK, CDV_VrimCutterSettings_SignKeySKA>(), "SK"},
        {Make<CDV_VrimCutter_SignMax>(), 105, "SignMax", "SignMax", "signmax", "CDV_VrimDeviceSignMax", 3, 86, 1, 10,
         1, 10, "7", {}, {"SM"}, {"SM"}, Of<CDV_VrimCutterSettings_SignMaxSm>(), "SM"},
        {Make<CDV_VrimCutter_UKCutter>(), 130, "UKCutter", "UKCutter", "ukcutter", "CDV_VrimDeviceSkyCut", 3, 101, 1,
         10, 1, 10, "7", {}, {"C-series", "D-series", "EH", "SMURF", "V-series"},
         {"C-series", "D-series", "EH", "SMURF", "V-series"},
         Of<CDV_VrimCutterSettings_SkyCut, CDV_VrimCutterSettings_SkyCutD, CDV_VrimCutterSettings_UKCutterEH,
            CDV_VrimCutterSettings_UKCutterSmurf, CDV_VrimCutterSettings_SkyCut>(),
         "UKCutter"},
  };
  // clang-format on
  return rows;
}

std::string Text(const CDV_String& s)
{
  return s.GetBuffer() ? s.GetBuffer() : "";
}

std::string ModelName(CDV_VrimCutter& family)
{
  CDV_String name;
  family.GetModelName(name);
  return Text(name);
}

std::string CurrentRecordName(CDV_VrimCutter& family)
{
  CDV_VrimCutterSettings* settings = family.GetCurrentSettings();
  return settings ? Text(settings->GetModelName()) : "<none>";
}

// The device class a family asks for at an index, with the model number it hands the device.
std::pair<std::string, int64_t> DeviceAt(CDV_VrimCutter& family, int64_t index)
{
  family.SetSubModelIndex(index);
  RecordingRegistries::DevicesAsked().clear();
  EXPECT_EQ(family.CreateDevice(), nullptr);
  if (RecordingRegistries::DevicesAsked().size() != 1)
    return {"<" + std::to_string(RecordingRegistries::DevicesAsked().size()) + " devices>", -1};
  EXPECT_EQ(RecordingRegistries::DevicesAsked()[0].second, &family);
  return {RecordingRegistries::DevicesAsked()[0].first, family.GetDeviceModelIndex()};
}

class FamiliesPCutToSiser : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  RecordingRegistries m_registries{kMarkClasses, kDeviceClasses};
};

TEST_F(FamiliesPCutToSiser, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
  {
    SCOPED_TRACE(g.key);
    std::unique_ptr<CDV_VrimCutter> family(g.make());
    EXPECT_EQ(family->GetCompanyId(), g.code);
    EXPECT_EQ(Text(family->GetDisplayNameMember()), g.member);
    CDV_String shown;
    family->GetDisplayName(shown);
    EXPECT_EQ(Text(shown), g.shown);
    EXPECT_EQ(Text(family->GetKey()), g.key);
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
    EXPECT_EQ(family->SpeedFromDevice(7), 7);

    std::unique_ptr<CDV_VrimUsbIdList> own(family->CreateUsbIdList());
    Ids ids;
    for (size_t i = 0; own && i < own->GetCount(); ++i)
      ids.emplace_back(own->GetItem(i)->m_nVendorId, own->GetItem(i)->m_nProductId);
    EXPECT_EQ(ids, g.ownIds);
    EXPECT_EQ(own != nullptr, !g.ownIds.empty());

    SelectingDropList list;
    list.AddString("old");
    family->FillModelDropList(&list);
    EXPECT_EQ(list.GetItems(), g.list);

    ASSERT_EQ(family->GetSettingsCount(), g.records.size());
    ASSERT_EQ(g.classes.size(), g.records.size());
    for (size_t i = 0; i < g.records.size(); ++i)
    {
      CDV_VrimCutterSettings* record = family->GetSettingsAt(i);
      EXPECT_EQ(Text(record->GetModelName()), g.records[i]);
      EXPECT_TRUE(typeid(*record) == *g.classes[i]) << "record " << i;
      family->SetSubModelIndex(static_cast<int64_t>(i));
      EXPECT_EQ(family->GetCurrentSettings(), record) << "index " << i;
    }
    for (int64_t outside : {int64_t{99}, int64_t{-1}})
    {
      family->SetSubModelIndex(outside);
      EXPECT_EQ(CurrentRecordName(*family), g.fallback) << "index " << outside;
    }
    // A fallback record that no list shows is found by no name.
    if (std::find(g.records.begin(), g.records.end(), g.fallback) == g.records.end())
    {
      EXPECT_EQ(family->FindSettingsByModelName(g.fallback), nullptr);
      EXPECT_EQ(family->FindSettingsIndex(g.fallback), -1);
    }

    EXPECT_EQ(DeviceAt(*family, 0).first, g.device);
  }
}

TEST_F(FamiliesPCutToSiser, DeviceClassAndModelNumberPerIndex)
{
  struct Case
  {
    std::function<CDV_VrimCutter*()> make;
    int64_t index;
    const char* device;
    int64_t model;
  };
  const Case cases[] = {
      {Make<CDV_VrimCutter_Secabo>(), 0, "CDV_VrimDeviceSecabo", 0},
      {Make<CDV_VrimCutter_Secabo>(), 4, "CDV_VrimDeviceSecabo", 4},
      {Make<CDV_VrimCutter_Secabo>(), 5, "CDV_VrimDeviceSaga", 1},
      {Make<CDV_VrimCutter_Secabo>(), 6, "CDV_VrimDeviceSaga", 1},
      {Make<CDV_VrimCutter_Secabo>(), 7, "CDV_VrimDeviceSecabo", 7},
      {Make<CDV_VrimCutter_UKCutter>(), 0, "CDV_VrimDeviceSkyCut", 0},
      {Make<CDV_VrimCutter_UKCutter>(), 1, "CDV_VrimDeviceSkyCut", 1},
      {Make<CDV_VrimCutter_UKCutter>(), 2, "CDV_VrimDeviceUKCutter", 2},
      {Make<CDV_VrimCutter_UKCutter>(), 3, "CDV_VrimDeviceUKCutter", 3},
      {Make<CDV_VrimCutter_UKCutter>(), 4, "CDV_VrimDeviceSkyCut", 4},
      {Make<CDV_VrimCutter_UKCutter>(), 5, "CDV_VrimDeviceUKCutter", 5},
      {Make<CDV_VrimCutter_Seiki>(), 0, "CDV_VrimDeviceSaga", 0},
      {Make<CDV_VrimCutter_Seiki>(), 3, "CDV_VrimDeviceSaga", 0},
      {Make<CDV_VrimCutter_Ramtin>(), 2, "CDV_VrimDeviceRamtin", 2},
      {Make<CDV_VrimCutter_PlotterGeneric>(), 1, "CDV_VrimDevicePlotterGeneric", 1},
  };
  for (const Case& c : cases)
  {
    std::unique_ptr<CDV_VrimCutter> family(c.make());
    SCOPED_TRACE(Text(family->GetKey()) + " index " + std::to_string(c.index));
    EXPECT_EQ(DeviceAt(*family, c.index), std::make_pair(std::string(c.device), c.model));
  }
}

TEST_F(FamiliesPCutToSiser, PlotterGenericChoosesByTheListedNamesOnly)
{
  CDV_VrimCutter_PlotterGeneric family;
  EXPECT_TRUE(family.SelectSubModelByName("DMPL"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 1);
  EXPECT_EQ(CurrentRecordName(family), "PlotterGenericDmpl");
  EXPECT_EQ(ModelName(family), "DMPL");
  EXPECT_FALSE(family.SelectSubModelByName("dmpl"));
  EXPECT_FALSE(family.SelectSubModelByName("PlotterGenericHpgl"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 1);
  EXPECT_TRUE(family.SelectSubModelByName("HPGL"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);
  EXPECT_FALSE(family.SelectSubModelByName("PlotterGenericDmpl"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);
  EXPECT_EQ(ModelName(family), "HPGL");
  family.SetSubModelIndex(7);
  EXPECT_EQ(CurrentRecordName(family), "PlotterGenericHpgl");
}

// The model a user chose is saved under the name the family chooses it by, so the per-cutter
// file brings it back.
TEST_F(FamiliesPCutToSiser, ChosenModelComesBackFromThePreferencesFile)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str().c_str()));
  struct Case
  {
    std::function<CDV_VrimCutter*()> make;
    int64_t index;
    const char* name;
  };
  const Case cases[] = {{Make<CDV_VrimCutter_PlotterGeneric>(), 1, "DMPL"},
                        {Make<CDV_VrimCutter_Ramtin>(), 2, "UK1350"},
                        {Make<CDV_VrimCutter_Rheinstern>(), 0, "LB"},
                        {Make<CDV_VrimCutter_Secabo>(), 6, "TIII"}};
  for (const Case& c : cases)
  {
    std::unique_ptr<CDV_VrimCutter> written(c.make());
    SCOPED_TRACE(c.name);
    written->SetSubModelIndex(c.index);
    EXPECT_EQ(ModelName(*written), c.name);
    ASSERT_TRUE(written->SavePrefs());
    std::unique_ptr<CDV_VrimCutter> read(c.make());
    read->SetSubModelIndex(c.index == 0 ? 5 : 0);
    ASSERT_TRUE(read->LoadPrefs(true));
    EXPECT_EQ(read->GetSelectedModelIndex(), c.index);
  }
}

TEST_F(FamiliesPCutToSiser, PlotterGenericFileKeepsTheBaseLanguageName)
{
  vrimtest::TempDir resources;
  ASSERT_TRUE(
      vrimtest::WriteBytes(resources.File("Base.lproj/Localizable.strings"), "\"1361\" = \"Plotter Generic\";\n"));
  ASSERT_TRUE(
      vrimtest::WriteBytes(resources.File("de.lproj/Localizable.strings"), "\"1361\" = \"Plotter allgemein\";\n"));
  SetResourceFolderPath(resources.Str());
  ASSERT_TRUE(SetInterfaceLanguage("de"));
  {
    CDV_VrimCutter_PlotterGeneric family;
    EXPECT_EQ(Text(family.GetDisplayNameMember()), "Plotter allgemein");
    CDV_String shown;
    family.GetDisplayName(shown);
    EXPECT_EQ(Text(shown), "Plotter Generic");
    EXPECT_EQ(family.GetPrefsFilePath().GetFileName(), "Plotter Generic.dat");
  }
  SetInterfaceLanguage(nullptr);
  SetResourceFolderPath("");
  ReloadLocalizedStrings();
  CDV_VrimCutter_PlotterGeneric english;
  EXPECT_EQ(english.GetPrefsFilePath().GetFileName(), "Plotter Generic.dat");
}

TEST_F(FamiliesPCutToSiser, RamtinSizesShareOneRecordAndTheFamilysMarks)
{
  CDV_VrimCutter_Ramtin family;
  CDV_VrimCutterSettings* record = family.GetCurrentSettings();
  EXPECT_TRUE(family.SelectSubModelByName("UK720"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 1);
  EXPECT_EQ(family.GetDeviceModelIndex(), 1);
  EXPECT_EQ(family.GetCurrentSettings(), record);
  record->m_nDefaultCutSpeed = 7;
  EXPECT_TRUE(family.SelectSubModelByName("UK360"));
  EXPECT_EQ(family.GetCurrentSettings()->m_nDefaultCutSpeed, 7);
  EXPECT_FALSE(family.SelectSubModelByName("Ramtin"));
  EXPECT_FALSE(family.SelectSubModelByName("uk720"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);

  EXPECT_EQ(record->GetRegMarks(), nullptr);
  auto* marks = cuttertest::AsRecording(family.GetRegMarks());
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->m_strClass, "CDV_VrimRegMarks");
  EXPECT_EQ(marks->m_nDefaultsCalls, 1);
  family.SetSubModelIndex(2);
  EXPECT_EQ(family.GetRegMarks(), marks);
}

TEST_F(FamiliesPCutToSiser, RheinsternShowsLbAndFallsBackToItsBrandRecord)
{
  CDV_VrimCutter_Rheinstern family;
  EXPECT_EQ(ModelName(family), "LB");
  EXPECT_EQ(CurrentRecordName(family), "RheinsternLB");
  family.SetSubModelIndex(1);
  EXPECT_EQ(ModelName(family), "");
  EXPECT_EQ(CurrentRecordName(family), "Rheinstern");
  EXPECT_FALSE(family.SelectSubModelByName("RheinsternLB"));
  EXPECT_FALSE(family.SelectSubModelByName("lb"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 1);
  EXPECT_TRUE(family.SelectSubModelByName("LB"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);
}

TEST_F(FamiliesPCutToSiser, UnlistedRecordsHaveTheirDefaults)
{
  // A record no list shows gets the same defaults as a listed record of its class.
  CDV_VrimCutter_UKCutter uk;
  uk.SetSubModelIndex(9);
  CDV_VrimCutterSettings* brand = uk.GetCurrentSettings();
  CDV_VrimCutterSettings_UKCutter fresh(&uk, "UKCutter");
  fresh.SetDefaults(kVrimAllDefaults);
  EXPECT_EQ(brand->m_nDefaultCutSpeed, fresh.m_nDefaultCutSpeed);
  EXPECT_EQ(brand->m_nDefaultPenForce, fresh.m_nDefaultPenForce);
  EXPECT_EQ(brand->m_nUnitsPerInchX, fresh.m_nUnitsPerInchX);
  EXPECT_EQ(brand->m_nConnectionKinds, fresh.m_nConnectionKinds);
}

}  // namespace

}  // namespace families_p_cut_to_siser_test
