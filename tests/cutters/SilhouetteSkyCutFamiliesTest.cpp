// The SSK and STM Robotics families: every row of their table, then the
// operations each family answers in its own way, and the SSK record's values and choices.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "FamilyTableRow.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/internal/families/CDV_VrimCutter_Ssk.h"
#include "cutters/families/CDV_VrimCutter_StmRobotics.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ssk.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"

namespace silhouette_sky_cut_families_test {

namespace {

using cuttertest::RecordingRegistries;
using cuttertest::SelectingDropList;
using familytable::CurrentRecordName;
using familytable::FamilyRow;
using familytable::Make;
using familytable::ModelName;

// Runs the SSK and STM Robotics families through the shared table check and then through the
// operations they answer in their own way. The families look up mark sets and device classes by
// name, and the fixture's registries answer with recording objects that a test can inspect. The
// later SSK tests take the current settings record of a new family and exercise its values, its
// two choice lists and its stored step size. The page transform is global, so it is reset after
// each test.
const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarksSkyCut", "CDV_VrimRegMarksSkyCutCircle",
                                               "CDV_VrimRegMarksSkyCutA3", "CDV_VrimRegMarksSkyCutA3Circle",
                                               "CDV_VrimRegMarks_Graphtec"};

const std::vector<std::string> kDeviceClasses = {"CDV_VrimDeviceSkyCut", "CDV_VrimDeviceGraphtec",
                                                 "CDV_VrimDeviceSaga"};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Entries are matched to the fields of FamilyRow by position; two neighbouring
// numbers swapped by mistake would still compile.
const std::vector<FamilyRow>& Rows()
{
  static const std::vector<FamilyRow> rows = {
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

class SilhouetteSkyCutFamilies : public ::testing::Test
{
protected:
  // SskOriginFlip leaves the page turned by 90 degrees, which would otherwise carry over into
  // later tests.
  void TearDown() override { ResetPageRotation(); }

  // As a member it is created before the test body and destroyed after it, so it outlives the
  // families that the tests hold as locals.
  RecordingRegistries m_registries{kMarkClasses, kDeviceClasses};
};

TEST_F(SilhouetteSkyCutFamilies, EveryRowOfTheTable)
{
  for (const FamilyRow& row : Rows())
  {
    // Adds the family's file name to failures reported from inside the shared check, which would
    // not show which row was running.
    SCOPED_TRACE(row.fileName);
    familytable::ExpectFamilyRow(row);
  }
}

TEST_F(SilhouetteSkyCutFamilies, StmRoboticsMapsItsIndexes)
{
  CDV_VrimCutter_StmRobotics stm;
  const char* stmNames[] = {"Custom", "Force 2", "Prime"};
  for (int64_t i = 0; i < 3; ++i)
  {
    stm.SetSubModelIndex(i);
    EXPECT_EQ(CurrentRecordName(stm), stmNames[i]);
    // The three sub-models differ in their records but share device model index 0.
    EXPECT_EQ(stm.GetDeviceModelIndex(), 0);
  }
  // A negative index falls back to the first record.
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
  // Choosing index 1 lowers the top speed from 110 to 10 and leaves the lower bound at 1.
  ssk.SetSubModelIndex(1);
  ssk.GetSpeedRange(min, max);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 10);
  EXPECT_EQ(ssk.GetDeviceModelIndex(), 3);
}

TEST_F(SilhouetteSkyCutFamilies, SskOriginFlip)
{
  CDV_VrimCutter_Ssk ssk;
  ssk.GetCurrentSettings()->m_nUnitsPerInchY = 1016;  // x and y units told apart
  SetCutMatTransform(0, 12.0, 24.0);
  double x = 100.0, y = 30.0;
  // Unturned, the axes are exchanged and the old x is mirrored over the 12 inch side: y becomes
  // 508 * 12 - 100 = 5996, and x takes the old 30 unchanged.
  ssk.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 30.0);
  EXPECT_DOUBLE_EQ(y, 508.0 * 12.0 - 100.0);
  SetCutMatTransform(90, 12.0, 24.0);
  x = 100.0, y = 30.0;
  // Turned by 90 degrees, the axes stay and both are mirrored, each with its own units: x is 508 *
  // 24 - 100 = 12092 and y is 1016 * 12 - 30 = 12162.
  ssk.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 508.0 * 24.0 - 100.0);
  EXPECT_DOUBLE_EQ(y, 1016.0 * 12.0 - 30.0);
}

TEST_F(SilhouetteSkyCutFamilies, SskValues)
{
  CDV_VrimCutter_Ssk family;
  // The record is read just as the family built it; the test does not call SetDefaults until the
  // end.
  CDV_VrimCutterSettings* s = family.GetCurrentSettings();
  EXPECT_EQ(s->m_nDialogFeatures, 0x200015u);
  EXPECT_EQ(s->m_nCapabilities, 0x60f317bu);
  EXPECT_EQ(s->m_nCapabilitiesEx, 0x240u);
  EXPECT_EQ(s->m_nModelFlags, 512u);
  EXPECT_TRUE(s->m_bCustomScorePressure);
  EXPECT_FALSE(s->m_bShowBladeValues);
  EXPECT_FALSE(s->m_bListUserBladePresets);
  EXPECT_EQ(s->m_nDefaultCutSpeed, 10);
  EXPECT_EQ(s->m_nDefaultCutForce, 10);
  EXPECT_EQ(s->m_nDefaultPenSpeed, 10);
  EXPECT_EQ(s->m_nDefaultPenForce, 10);
  EXPECT_EQ(s->m_nDefaultBladeOffset, 0);
  EXPECT_EQ(s->m_nDefaultOvercut, 0);
  EXPECT_EQ(s->m_nConnectionKinds, 0x3u);
  EXPECT_EQ(s->m_nUnitsPerInchDefault, 508);
  EXPECT_EQ(s->m_nUnitsPerInchX, 508);
  EXPECT_EQ(s->m_nUnitsPerInchY, 508);
  EXPECT_EQ(s->m_nBladeCompWidth, 0);
  EXPECT_EQ(s->m_nBladeCompMinAngle, 0);
  EXPECT_TRUE(s->m_bUseSoftwareSpeed);
  EXPECT_EQ(s->m_nCommandLanguage, 3);
  EXPECT_EQ(s->GetRegMarkMode(), 2);
  auto* marks = cuttertest::AsRecording(s->GetRegMarks());
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->m_strClass, "CDV_VrimRegMarks_Graphtec");
  // Read before the SetDefaults call below, so it counts only the defaults given while the family
  // was built.
  EXPECT_EQ(marks->m_nDefaultsCalls, 1);
  // No line values: the base constructor's stay through every reset.
  s->m_SerialLine.m_nBaudRate = 777;
  s->SetDefaults(0xfffff);
  EXPECT_EQ(s->m_SerialLine.m_nBaudRate, 777);
}

TEST_F(SilhouetteSkyCutFamilies, SskCommandLanguageChoice)
{
  CDV_VrimCutter_Ssk family;
  CDV_VrimCutterSettings* s = family.GetCurrentSettings();
  SelectingDropList list;
  s->FillCommandLanguageList(&list);
  // The position in the list is not the stored value: entry 0 stands for language 3 and entry 1
  // for language 1.
  EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"GPGL", "HPGL"}));
  s->ShowCommandLanguage(&list);
  EXPECT_EQ(list.m_nSelected, 0);
  list.SetCurSel(1);
  s->ReadCommandLanguage(&list);
  EXPECT_EQ(s->m_nCommandLanguage, 1);
  // Moves the selection away from the stored language, so ShowCommandLanguage has to bring it back
  // to entry 1 itself.
  list.SetCurSel(0);
  s->ShowCommandLanguage(&list);
  EXPECT_EQ(list.m_nSelected, 1);
  list.SetCurSel(0);
  s->ReadCommandLanguage(&list);
  EXPECT_EQ(s->m_nCommandLanguage, 3);
  // With nothing selected, reading must leave the stored language alone.
  list.m_nSelected = -1;
  s->ReadCommandLanguage(&list);
  EXPECT_EQ(s->m_nCommandLanguage, 3);
}

TEST_F(SilhouetteSkyCutFamilies, SskStepSizeChoice)
{
  CDV_VrimCutter_Ssk family;
  CDV_VrimCutterSettings* s = family.GetCurrentSettings();
  SelectingDropList list;
  s->FillStepSizeList(&list);
  EXPECT_EQ(list.GetItems(),
            (std::vector<std::string>{"254 (0.10 mm)", "508 (0.05 mm)", "1016 (0.025 mm)", "2032 (0.010 mm)"}));
  // Pairs of units per inch and the entry they select. The last pair, 600, matches no entry and
  // falls back to the first.
  const std::pair<int64_t, int64_t> shown[] = {{254, 0}, {508, 1}, {1016, 2}, {2032, 3}, {600, 0}};
  for (const auto& [units, entry] : shown)
  {
    s->m_nUnitsPerInchDefault = units;
    // Reset on every pass, so an entry left from the previous value cannot pass for a result.
    list.m_nSelected = -1;
    s->ShowStepSize(&list);
    EXPECT_EQ(list.m_nSelected, entry) << units;
  }
  list.SetCurSel(3);
  // One choice writes the default and both axes, which keeps the three equal.
  s->ReadStepSize(&list);
  EXPECT_EQ(s->m_nUnitsPerInchDefault, 2032);
  EXPECT_EQ(s->m_nUnitsPerInchX, 2032);
  EXPECT_EQ(s->m_nUnitsPerInchY, 2032);
  // One past the last entry, 3, so the read must change nothing.
  list.m_nSelected = 4;
  s->ReadStepSize(&list);
  EXPECT_EQ(s->m_nUnitsPerInchX, 2032);
}

TEST_F(SilhouetteSkyCutFamilies, SskStepSizeUnderTheOlderKeys)
{
  cuttertest::ScopedPrefs prefs("test.cutters.ssk.stepsize");
  CDV_VrimCutter_Ssk family;
  CDV_VrimCutterSettings* s = family.GetCurrentSettings();
  // A value other than the initial 508, so that a successful round trip can be told from an
  // untouched record.
  s->SetUnitsPerInch(2032);
  ASSERT_TRUE(s->WriteOldPrefs(*prefs, "ssk"));
  // The key is the given prefix followed by "_stepsize".
  EXPECT_EQ(prefs->GetLongOr("ssk_stepsize", 0), 2032);
  CDV_VrimCutter_Ssk again;
  CDV_VrimCutterSettings* read = again.GetCurrentSettings();
  // The second family starts from 508, so the 2032 seen after reading can only come from the
  // preferences.
  ASSERT_EQ(read->m_nUnitsPerInchX, 508);
  ASSERT_TRUE(read->ReadOldPrefs(*prefs, "ssk"));
  EXPECT_EQ(read->m_nUnitsPerInchDefault, 2032);
  EXPECT_EQ(read->m_nUnitsPerInchX, 2032);
  EXPECT_EQ(read->m_nUnitsPerInchY, 2032);
  // No key: the units stay.
  CDV_VrimCutter_Ssk third;
  // A missing key is not a failure: the call still returns true.
  ASSERT_TRUE(third.GetCurrentSettings()->ReadOldPrefs(*prefs, "other"));
  EXPECT_EQ(third.GetCurrentSettings()->m_nUnitsPerInchX, 508);
}

}  // namespace

}  // namespace silhouette_sky_cut_families_test
