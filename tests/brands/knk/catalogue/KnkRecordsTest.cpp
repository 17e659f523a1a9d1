// The KNK sub-models' settings records: the Force's and the Zing Orbit's rows after their
// registration, the Force's depth and speed lists, connections, mark-set choice, rotary offset,
// job groups and materials, its switch to the second tool's presets, the Zing Orbit's laser offset,
// zero-offset values, attributes and materials, and the MaxxAir's built-in presets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "RecordCasesTestSupport.h"
#include "RecordRowTable.h"
#include "TestCutter.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_Knk.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkForce.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace knk_records_test {

namespace {

using cuttertest::AsRecording;
using cuttertest::RecordingRegistries;
using recordcases::ExpectPresets;
using recordcases::ModelElement;
using recordcases::Numbers;
using recordcases::ReadModel;
using recordcases::SettingsAttributeNames;
using recordrows::Device;
using recordrows::FiveTcp;
using recordrows::Job;
using recordrows::Make;
using recordrows::Merge;
using recordrows::Msp;
using recordrows::Prssc;
using recordrows::Row;
using recordrows::RowName;

// The mark sets the KNK records ask for.
const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarks", "CDV_VrimRegMarksKnkForce",
                                               "CDV_VrimRegMarks_AutoScanKnkForce", "CDV_VrimRegMarks_KnkOrbit"};

// The rows keep their layout of a few values a line.
// clang-format off
const Row kRows[] = {
    // label, make, features, word1, word2, kind, cmd_lang, laser x, y, uid, uix, uiy, softsp,
    // cutmode, p2c, kinds, last, ports, bd, fl, tcp, mark mode, marks, options, bo, ov,
    // cut speed, pressure, pen speed, pressure, tools, force-scan word
    {"KnkForce", Make<CDV_VrimCutterSettings_KnkForce>("KNKForce"), 0x10408005, 0x700fad7f, 0x24f, 0x1002, 0, 850,
     228, 1016, 1016, 1016, true, 0, -1, 0x20, 7, FiveTcp, 57600, 5, 54322, 1, "CDV_VrimRegMarksKnkForce",
     Merge | Device | Prssc, 12, 40, 20, 10, 10, 8, 2, 9},
    {"KnkOrbit", Make<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit"), 0x1808007, 0x360fbd7f, 0x260, 8, 0, 0, 0, 1016,
     1016, 1016, true, 0, -1, 0x29, 0, FiveTcp, 57600, 5, 8080, 2, "CDV_VrimRegMarks_KnkOrbit",
     Merge | Device | Job | Msp | Prssc, 12, 40, 10, 50, 10, 50, 1, 0},
};
// clang-format on

class KnkRecordRows : public ::testing::TestWithParam<Row>
{
protected:
  // Mark-set classes are registered before the row makes its record, because the records ask for
  // them by name. The device list stays empty, as no device is made here.
  RecordingRegistries m_registries{kMarkClasses, {}};
};

TEST_P(KnkRecordRows, RegisteredRecordHasTheRowsValues)
{
  recordrows::ExpectRecordRow(GetParam());
}

// This creates one test per entry of kRows, named by RowName, so a new record needs just a new
// row. Without it the parameterised test above would have no cases to run.
INSTANTIATE_TEST_SUITE_P(EveryRecord, KnkRecordRows, ::testing::ValuesIn(kRows), RowName);

// The base class supplies Registered and WithPresets, through which most of the cases below obtain
// a record that has already been given its defaults. The cases then change single fields and watch
// what a call puts back.
class KnkRecordCases : public recordcases::RecordCases
{
protected:
  RecordingRegistries m_registries{kMarkClasses, {}};
};

// The number of depths is 670 less the tool surface height, but at least 1. With the registered
// height of 300 the list runs from 1 to 370.
TEST_F(KnkRecordCases, KnkForceDepthListFollowsTheToolSurfaceHeight)
{
  auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
  CDV_ControlDropListDummy list;
  force->FillFirstDepthList(&list);
  EXPECT_EQ(list.GetItems(), Numbers(370));  // the tool surface height 300

  // 669 is the height at which 670 - 669 gives exactly one entry. 700 and 5000 would give a
  // negative count and must still leave the entry "1", so the drop list is not left empty.
  for (int64_t height : {669, 700, 5000})
  {
    force->m_nToolSurfaceHeight = height;
    CDV_ControlDropListDummy first, second;
    force->FillFirstDepthList(&first);
    force->FillSecondDepthList(&second);
    EXPECT_EQ(first.GetItems(), std::vector<std::string>{"1"}) << height;
    EXPECT_EQ(second.GetItems(), std::vector<std::string>{"1"}) << height;
  }
  // One unit below that edge the list grows again: 670 - 668 = 2. The list object still holds the
  // 370 entries of the first fill, so this also proves that a fill replaces the old entries and
  // does not append.
  force->m_nToolSurfaceHeight = 668;
  force->FillSecondDepthList(&list);
  EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(KnkRecordCases, KnkForceZSpeedListsAndToolHeads)
{
  auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
  using Fill = void (CDV_VrimCutterSettings::*)(CDV_ControlDropList*);
  // Pointers to members of the base class let one loop drive the four fills. A call through such a
  // pointer to a virtual method still reaches the Force's own override.
  for (Fill fill : {&CDV_VrimCutterSettings::FillLiftSpeedList, &CDV_VrimCutterSettings::FillPlungeSpeedList,
                    &CDV_VrimCutterSettings::FillDownSpeedList, &CDV_VrimCutterSettings::FillUpSpeedList})
  {
    CDV_ControlDropListDummy list;
    (force.get()->*fill)(&list);
    EXPECT_EQ(list.GetItems(), Numbers(40));
  }
  CDV_ControlDropListDummy heads;
  force->FillToolHeadDropList(&heads);
  EXPECT_EQ(heads.GetItems(), (std::vector<std::string>{"1 (left)", "2 (right)"}));
}

TEST_F(KnkRecordCases, KnkForceOffersOnlyTcpWhateverWasChosen)
{
  auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
  // USB is written into both fields first, so the TCP values expected below can come from nowhere
  // but SetDefaults.
  force->m_nConnectionKinds = kVrimConnUsb;
  force->m_nLastConnection = kVrimLastUsb;
  force->SetDefaults(0);  // no group: the connection is still written
  EXPECT_EQ(force->m_nConnectionKinds, 0x20u);
  EXPECT_EQ(force->m_nLastConnection, 7);
  EXPECT_STREQ(GetLastConnectionText(force->m_nLastConnection), "tcpip");
  EXPECT_EQ(force->m_nDefaultLaserOffsetX, 850);
  EXPECT_EQ(force->m_nDefaultLaserOffsetY, 228);
}

TEST_F(KnkRecordCases, KnkForceAutoScanLayoutChoosesTheSecondSet)
{
  // The Force holds two mark sets at once, and the mark layout decides which of them GetRegMarks
  // hands out. Both must exist before the layout is switched, hence the two fatal checks.
  auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
  ASSERT_NE(AsRecording(force->GetFirstRegMarks()), nullptr);
  ASSERT_NE(AsRecording(force->GetScanRegMarks()), nullptr);
  EXPECT_EQ(AsRecording(force->GetScanRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanKnkForce");
  // The second set must get its defaults exactly once while the record is registered, although it
  // is not the set in use at that time.
  EXPECT_EQ(AsRecording(force->GetScanRegMarks())->m_nDefaultsCalls, 1);

  // Layout 11 switches the mode to 2 and the answer to the auto-scan set.
  force->m_nRegMarkType = 11;
  EXPECT_EQ(force->GetRegMarkMode(), 2);
  EXPECT_EQ(force->GetRegMarks(), force->GetScanRegMarks());
  // The neighbours 10 and 12 show that the switch tests for exactly 11 and is not a threshold; the
  // loop also proves that leaving 11 brings the first set back.
  for (int32_t layout : {0, 1, 3, 10, 12})
  {
    force->m_nRegMarkType = layout;
    EXPECT_EQ(force->GetRegMarkMode(), 1) << layout;
    EXPECT_EQ(force->GetRegMarks(), force->GetFirstRegMarks()) << layout;
  }
}

TEST_F(KnkRecordCases, KnkForceRotaryOffsetAndJobGroups)
{
  auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
  EXPECT_EQ(force->m_nRotaryToolOffsetX, 0);
  EXPECT_EQ(force->m_nRotaryToolOffsetY, 1778);
  // Each field is moved off its default, so that a reset, or the lack of one, can be seen after
  // the calls below.
  force->m_nRotaryToolOffsetY = 5;
  force->m_nAfterCut = 3;
  force->m_bMirrorH = true;
  force->m_dSetOriginX = 2.5;
  // The group 0x1000 covers the after-cut choice and the mirror flag. The rotary offset and the
  // set origin belong to other groups and must keep the values just written.
  force->SetDefaults(0x1000);
  EXPECT_EQ(force->m_nRotaryToolOffsetY, 5);  // only under 0x40000
  EXPECT_EQ(force->m_nAfterCut, 1);
  EXPECT_FALSE(force->m_bMirrorH);
  EXPECT_DOUBLE_EQ(force->m_dSetOriginX, 2.5);
  // Groups are bits and can be joined: this one call resets both the rotary offset and the set
  // origin.
  force->SetDefaults(0x40000 | kVrimDefaultsOriginOffset);
  EXPECT_EQ(force->m_nRotaryToolOffsetY, 1778);
  EXPECT_DOUBLE_EQ(force->m_dSetOriginX, 0.0);
}

TEST_F(KnkRecordCases, KnkForceIgnoresTheOriginOffsetOfTheFile)
{
  auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
  // All three attributes stand in the same element, so the accepted lx shows that the element was
  // read and that box and boy were passed over on purpose.
  ReadModel(*force, "<model n=\"KNKForce\"><settings box=\"40\" boy=\"50\" lx=\"12\" /></model>");
  EXPECT_EQ(force->m_nOriginOffsetX, 0);
  EXPECT_EQ(force->m_nOriginOffsetY, 0);
  EXPECT_EQ(force->m_nLaserOffsetX, 12);

  ASSERT_TRUE(force->SaveState());
  // The snapshot must be of the Force's own type. A snapshot of the base type would carry no room
  // for the fields that the Force adds, and a restore would lose them without any error.
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_KnkForce::SAVE_STATE_KNKFORCE*>(force->m_pSaveState), nullptr);
  // Changed after the snapshot, so that the 12 below can come only from RestoreState.
  force->m_nLaserOffsetX = 99;
  force->RestoreState();
  EXPECT_EQ(force->m_nLaserOffsetX, 12);
}

TEST_F(KnkRecordCases, KnkForceMaterialsCarryDepthsAndZSpeeds)
{
  // Checks the built-in materials of both tools against one table, then the custom presets, which
  // follow different values.
  auto force = WithPresets<CDV_VrimCutterSettings_KnkForce>("KNKForce");
  struct ForceRow
  {
    const char* name;
    // One speed stands for both the cutting and the move speed, and zSpeed for both plunge and
    // lift. szd and ezd are the start and end depth.
    int64_t speed, passes, zSpeed, szd, ezd;
  };
  // The order counts, because each row is compared with the built-in preset at the same index, and
  // the pen must stay at index 20, which the loop treats apart. Rows with one pass start and end
  // at the same depth; rows with more passes may end deeper, as Craft Plastic does, from 85 to 125
  // over five passes.
  const std::vector<ForceRow> rows = {
      {"Acetate - 5 mil", 25, 1, 40, 40, 40},
      {"Aluminum 36 gauge", 15, 3, 25, 15, 35},
      {"Art Paper", 25, 1, 40, 90, 90},
      {"Candle Wax", 15, 1, 40, 12, 12},
      {"Chipboard", 15, 2, 40, 100, 110},
      {"Contact Paper", 25, 1, 25, 12, 12},
      {"Craft Foam - 0.07\"", 25, 1, 25, 12, 12},
      {"Craft Plastic", 25, 5, 40, 85, 125},
      {"Duck Tape", 25, 1, 40, 70, 70},
      {"Fabric", 25, 2, 40, 10, 10},
      {"Foam Sheets", 25, 2, 40, 50, 70},
      {"Foil", 25, 1, 40, 20, 20},
      {"Grungepaper", 25, 2, 40, 40, 50},
      {"Leather", 25, 2, 40, 15, 15},
      {"Magnet - 0.035\"", 25, 2, 40, 130, 140},
      {"Paper", 25, 1, 40, 70, 70},
      {"Posterboard", 25, 2, 40, 95, 95},
      {"Shrinky Dink", 40, 2, 40, 45, 55},
      {"Vellum", 25, 1, 40, 20, 20},
      {"Vinyl", 25, 1, 40, 20, 20},
      {"Pen", 25, 1, 15, 35, 35},
  };
  for (CDV_VrimCutMaterialPresetManager* manager :
       {force->GetMaterialPresetManagerForTool(0), force->GetMaterialPresetManagerForTool(1)})
  {
    // Fatal, because the loop below indexes the table and the presets up to 20; a different count
    // would make each later comparison meaningless. A material added to the record needs its row,
    // this count, the loop limit and the pen's index changed together.
    ASSERT_EQ(manager->GetBuiltInCount(), 21);
    // The mask picks four bits and all four must be set; other bits in the field mask are left
    // unchecked.
    EXPECT_EQ(manager->GetFieldMask() & 0x6C00, 0x6C00u);
    for (int i = 0; i < 21; ++i)
    {
      const ForceRow& row = rows[i];
      CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
      ASSERT_NE(preset, nullptr);
      EXPECT_STREQ(preset->GetName(), row.name);
      // The pen is the one preset of type 1 and has pressure 10; the 20 materials before it have
      // type 0 and pressure 50.
      EXPECT_EQ(preset->m_nType, i == 20 ? 1 : 0) << row.name;
      EXPECT_EQ(preset->m_nSpeed, row.speed) << row.name;
      EXPECT_EQ(preset->m_nPressure, i == 20 ? 10 : 50) << row.name;
      EXPECT_EQ(preset->m_nMoveSpeed, row.speed) << row.name;
      EXPECT_EQ(preset->m_nPasses, row.passes) << row.name;
      EXPECT_EQ(preset->m_nPlungeSpeed, row.zSpeed) << row.name;
      EXPECT_EQ(preset->m_nLiftSpeed, row.zSpeed) << row.name;
      EXPECT_EQ(preset->m_nStartDepth, row.szd) << row.name;
      EXPECT_EQ(preset->m_nEndDepth, row.ezd) << row.name;
      EXPECT_TRUE(preset->Has(kVrimPresetStartDepth | kVrimPresetEndDepth)) << row.name;
    }
    EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Paper");
    EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
  }
  CDV_VrimCutMaterialPreset* pen = force->GetMaterialPresetManagerForTool(0)->GetBuiltInPreset(20);
  // The pen's holder is stored as a name, which has to equal the name of the default drawing blade
  // of the record's own blade presets. Renaming one without the other would break the link.
  EXPECT_STREQ(pen->m_strHolder.GetBuffer(), force->m_BladePresetsOwn.GetDefaultDrawPreset()->GetName());

  // The custom presets start from the machine's own values, whatever the preset defaults say.
  CDV_VrimCutMaterialPreset* cut = force->GetMaterialPresetManager()->GetCutCustomPreset();
  ASSERT_NE(cut, nullptr);
  // None of the speeds or depths here are those of the default material: Paper has speed 25, Z
  // speed 40 and depth 70, while the custom cut preset has 40, 20 and 80.
  EXPECT_EQ(cut->m_nSpeed, 40);
  EXPECT_EQ(cut->m_nMoveSpeed, 40);
  EXPECT_EQ(cut->m_nPressure, 50);
  EXPECT_EQ(cut->m_nPlungeSpeed, 20);
  EXPECT_EQ(cut->m_nLiftSpeed, 20);
  EXPECT_EQ(cut->m_nStartDepth, 80);
  EXPECT_EQ(cut->m_nEndDepth, 80);
  CDV_VrimCutMaterialPreset* draw = force->GetMaterialPresetManager()->GetDrawCustomPreset();
  ASSERT_NE(draw, nullptr);
  // The custom drawing preset, by contrast, agrees with the built-in Pen row: Z speed 15, depth 35
  // and speed 25.
  EXPECT_EQ(draw->m_nPlungeSpeed, 15);
  EXPECT_EQ(draw->m_nStartDepth, 35);
  EXPECT_EQ(draw->m_nEndDepth, 35);
  EXPECT_EQ(draw->m_nMoveSpeed, 25);
}

TEST_F(KnkRecordCases, TheForceSwitchesToTheSecondToolsMirrors)
{
  auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
  recordcases::ExpectSecondToolMirrors(force.get());
}

TEST_F(KnkRecordCases, ZingOrbitNeverTakesTheLaserOffsetFromTheFile)
{
  auto orbit = Registered<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
  ReadModel(*orbit,
            "<model n=\"Zing Orbit\"><settings lx=\"100\" ly=\"50\" orbit_mode=\"c\" diameter=\"2.5\" "
            "enable_motor=\"true\" zo_cal=\"true\" zo_calx=\"-1500\" zo_caly=\"230\" /></model>");
  // The file gives 100 and 50, yet both offsets stay 0, while the other attributes of the same
  // element are taken.
  EXPECT_EQ(orbit->m_nLaserOffsetX, 0);
  EXPECT_EQ(orbit->m_nLaserOffsetY, 0);
  // The mode is one letter in the file and a number in the record: "c" reads as 2, and "e",
  // further down, as 1.
  EXPECT_EQ(orbit->m_nOrbitMode, 2);
  EXPECT_DOUBLE_EQ(orbit->m_dDiameter, 2.5);
  EXPECT_TRUE(orbit->m_ZeroOffset.m_bEnableMotor);
  EXPECT_TRUE(orbit->m_ZeroOffset.m_bCalibrated);
  EXPECT_EQ(orbit->m_ZeroOffset.m_nCalX, -1500);
  EXPECT_EQ(orbit->m_ZeroOffset.m_nCalY, 230);
  EXPECT_EQ(orbit->m_ZeroOffset.m_nCalXA, -1638);  // missing: kept

  // An unknown orbit mode is ignored; "n" and "e" are taken.
  ReadModel(*orbit, "<model n=\"Zing Orbit\"><settings orbit_mode=\"x\" /></model>");
  EXPECT_EQ(orbit->m_nOrbitMode, 2);
  ReadModel(*orbit, "<model n=\"Zing Orbit\"><settings orbit_mode=\"e\" /></model>");
  EXPECT_EQ(orbit->m_nOrbitMode, 1);
  ReadModel(*orbit, "<model n=\"Zing Orbit\"><settings orbit_mode=\"N\" /></model>");
  // Letters are compared with their case: the capital "N" is not recognised, so the 1 set by "e"
  // remains.
  EXPECT_EQ(orbit->m_nOrbitMode, 1);
}

TEST_F(KnkRecordCases, ZingOrbitZeroOffsetDefaults)
{
  // Built directly and without a registration, so no defaults have been applied and the
  // calibration values are still 0. The registered record below shows what the defaults add.
  CDV_VrimCutterSettings_KnkOrbit fresh(nullptr, "Zing Orbit");
  EXPECT_FALSE(fresh.m_ZeroOffset.m_bCalibrated);
  EXPECT_EQ(fresh.m_ZeroOffset.m_nCalXA, 0);
  EXPECT_EQ(fresh.m_ZeroOffset.m_nCalYA, 0);

  auto orbit = Registered<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
  EXPECT_EQ(orbit->m_ZeroOffset.m_nCalXA, -1638);
  EXPECT_EQ(orbit->m_ZeroOffset.m_nCalYA, 225);
  // Values other than the defaults, so that the next two SetDefaults calls show which fields each
  // of them reaches.
  orbit->m_ZeroOffset.m_nCalX = 1;
  orbit->m_ZeroOffset.m_nWorkX = 2;
  orbit->m_ZeroOffset.m_bCalibrated = true;
  orbit->m_nOrbitMode = 1;
  orbit->m_dDiameter = 3.0;
  // Even with no group asked for, the work offset, the orbit mode and the diameter are written
  // back; the calibration value has to wait for its own group.
  orbit->SetDefaults(0);
  EXPECT_EQ(orbit->m_ZeroOffset.m_nCalX, 1);  // only under 0x10
  EXPECT_EQ(orbit->m_ZeroOffset.m_nWorkX, -1638);
  EXPECT_EQ(orbit->m_nOrbitMode, 0);
  EXPECT_DOUBLE_EQ(orbit->m_dDiameter, 1.0);
  EXPECT_TRUE(orbit->m_ZeroOffset.m_bCalibrated);  // no SetDefaults resets it
  orbit->SetDefaults(kVrimDefaultsLaserOffset);
  EXPECT_EQ(orbit->m_ZeroOffset.m_nCalX, -1638);
}

TEST_F(KnkRecordCases, ZingOrbitWritesItsAttributesInOrder)
{
  auto orbit = Registered<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
  orbit->m_nOrbitMode = 1;
  const std::string element = ModelElement(*orbit);
  const std::vector<std::string> names = SettingsAttributeNames(element);
  const std::vector<std::string> extra = {"orbit_mode", "diameter", "enable_motor", "zo_cal",
                                          "zo_calx",    "zo_caly",  "zo_calxa",     "zo_calya"};
  // Guards the iterator arithmetic on the next line, which would step before the start of the list
  // if fewer than eight names were found.
  ASSERT_GE(names.size(), extra.size());
  // The record's own attributes must come last and in exactly this order, after those it shares
  // with other records; whatever stands before them is not checked here.
  EXPECT_EQ(std::vector<std::string>(names.end() - extra.size(), names.end()), extra);
  EXPECT_NE(element.find(" orbit_mode=\"e\""), std::string::npos);
  // The leading space and the equals sign pin down the whole attribute name, so zo_calxa cannot
  // match in place of zo_calx.
  EXPECT_NE(element.find(" zo_calx=\"-1638\""), std::string::npos);

  // A mode without a letter is written as an empty attribute and is not left out, so the attribute
  // list keeps its length.
  orbit->m_nOrbitMode = 7;
  EXPECT_NE(ModelElement(*orbit).find(" orbit_mode=\"\""), std::string::npos);

  // Read back into a fresh record.
  orbit->m_nOrbitMode = 2;
  // 300 differs from the registered default of 225, so the copy can have it only from the element
  // it reads.
  orbit->m_ZeroOffset.m_nCalYA = 300;
  auto copy = Registered<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
  ReadModel(*copy, ModelElement(*orbit));
  EXPECT_EQ(copy->m_nOrbitMode, 2);
  EXPECT_EQ(copy->m_ZeroOffset.m_nCalYA, 300);
}

TEST_F(KnkRecordCases, ZingOrbitMaterials)
{
  auto orbit = WithPresets<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
  ExpectPresets(orbit->m_MaterialPresetsOwn, {{"Copy Paper", 0, 10, 50}, {"Pen", 1, 10, 30}});
  EXPECT_EQ(orbit->m_MaterialPresetsOwn.GetBuiltInPreset(1)->m_nMoveSpeed, 10);
  // The pen takes its holder name from the custom drawing blade here, whereas the Force's pen
  // takes it from the default one.
  EXPECT_STREQ(orbit->m_MaterialPresetsOwn.GetBuiltInPreset(1)->m_strHolder.GetBuffer(),
               orbit->m_BladePresetsOwn.GetDrawCustomPreset()->GetName());
}

TEST_F(KnkRecordCases, KnkMaxxAirCurrentPreset)
{
  // Declared before the settings that point to it, so it is destroyed after them.
  devtest::TestCutter cutter;
  CDV_VrimCutterSettings_KnkMaxxAir s(&cutter, "MaxxAir");
  // Defaults are applied before the presets are created, the same order a maintainer should keep
  // when building this record by hand.
  s.SetDefaults(kVrimAllDefaults);
  s.CreateDefaultMaterialPresets();
  CDV_VrimCutMaterialPresetManager* manager = s.GetMaterialPresetManager();
  ASSERT_NE(manager, nullptr);
  // The last of the three presets added as selected.
  ASSERT_NE(manager->GetDefaultCutPreset(), nullptr);
  EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Cardstock (Thin)");
  EXPECT_EQ(manager->GetDefaultCutPreset()->m_nSpeed, 68);
  // The count covers all built-in presets, so adding or removing a material for this model must be
  // matched here.
  EXPECT_EQ(manager->GetBuiltInCount(), 20);
  EXPECT_EQ(s.m_SerialLine.m_nBaudRate, 38400);
  EXPECT_EQ(s.m_SerialLine.m_nTcpPort, 8080);
}

}  // namespace

}  // namespace knk_records_test
