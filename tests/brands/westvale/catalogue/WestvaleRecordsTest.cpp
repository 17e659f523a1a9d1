// The Westvale records of the brand's catalogue (the Westvale line, the KW Cutter line and the
// VexelCut): one row per record with the mark sets it asks the registry for, its constructor
// values and what registration (SetDefaults with every bit) gives it, then the cases single
// records are known by.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrandSettingsSupport.h"
#include "ModelSettingsRow.h"
#include "brands/westvale/internal/CDV_VrimCutterSettings_Westvale.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "support/RegMarksClassNames.h"

namespace westvale_records_test {

namespace {

using namespace brandtest;
using namespace modelrow;

using S = CDV_VrimCutterSettings;

// These names serve twice: the function below registers a recording factory under five of them,
// and the rows list them as the sets a record asks for, so one spelling has to fit both.
const std::string P = "CDV_VrimRegMarks";
const std::string L3 = "CDV_VrimRegMarks_AutoScanLumaTip3";
const std::string O3 = "CDV_VrimRegMarks_AutoScanOrvex3";
const std::string KWC = "CDV_VrimRegMarks_AutoScanWestvaleKWCutter";
const std::string SK = "CDV_VrimRegMarksSkyCut";
const std::string SKC = "CDV_VrimRegMarksSkyCutCircle";

// A recording factory for every set these records name (and the ones the shared support knows).
void RegisterAllRecordingMarks()
{
  // P is absent from the loop below, so the rows that name it depend on this shared registration.
  RegisterRecordingMarks();
  for (const std::string& name : {L3, O3, KWC, SK, SKC})
  {
    // The lambda copies the name because a factory runs later, when a record is constructed, and
    // by then the list the loop walks over is gone. A registration that returns false is reported
    // with the name it was refused for.
    EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(name, [name](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
      auto* marks = new RecordingMarks(cutter, name);
      // Sets are appended in the order the records create them, and the cases below find a
      // record's set by its index. The same pointer goes to this list and to the caller.
      Made().push_back(marks);
      return marks;
    })) << name;
  }
}

// A row is keyed by class and model name together, because one class can serve two models: ORVEX3
// and ORVEX3 SE share a class, and so do KW300 and KW400. The answered column is an index into the
// marks column: ORVEX3 lists {P, O3} and answers 1, so its GetRegMarks gives the O3 set, while
// VexelCut lists two sets and answers the first. The values are positional, so a new one has to go
// into the same place in each row.
const Row kRows[] = {
    // clang-format off
    // cls, model, marks, defaults, answered, mode, features, word 1, word 2, kind, cmd, laser x, y, units, cbw, cma,
    // cutmode, softsp, p2c, crv, kinds, last, bd, fl, tcp, ports, tools, prssc, force scan, device option, presets
    {M(Westvale), "Westvale", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleCopam), "Copam", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBladeZero},
    {M(WestvaleLumaTip), "Luma Tip I", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleLumaTip2), "Luma Tip II", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 998, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleLumaTip3), "Luma Tip III", {P, L3}, {1, 1}, 1, 2, 0x8207, 0x102f2d7f, 0x840, 8, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleKW), "KW", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x43, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvalePcut), "PCUT", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleSC), "SC", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 3, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleSC2), "SC2", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 57600, 3, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleSecabo), "Secabo", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 1080, -730, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleTC), "TC", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleSaga), "ORVEX", {P}, {1}, 0, 1, 0x2008207, 0x102f2d7f, 0x840, 2, 0, 1080, -730, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, true, kBase},
    {M(WestvaleOrvex2), "ORVEX2", {P}, {1}, 0, 1, 0x2008207, 0x102f2d7f, 0x840, 2, 0, 1080, -730, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleOrvex3), "ORVEX3", {P, O3}, {1, 1}, 1, 2, 0x2008207, 0x102f2d7f, 0x840, 8, 0, -952, 190, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleOrvex3), "ORVEX3 SE", {P, O3}, {1, 1}, 1, 2, 0x2008207, 0x102f2d7f, 0x840, 8, 0, -952, 190, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleFelCut), "FelCut", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleKWCutterKW100), "KW100", {P}, {1}, 0, 1, 0x8201, 0x100f0d7b, 0, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleKWCutterKW200), "KW200", {KWC}, {1}, 0, 2, 0x44088207, 0x162f3d7f, 0x40, 8, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, true, true, kBase},
    {M(WestvaleKWCutterKW300), "KW300", {KWC}, {1}, 0, 2, 0x64088207, 0x162f3d7f, 0x40, 8, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, true, true, kBase},
    {M(WestvaleKWCutterKW300), "KW400", {KWC}, {1}, 0, 2, 0x64088207, 0x162f3d7f, 0x40, 8, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, true, true, kBase},
    {M(WestvaleVexelCut), "VexelCut", {SK, SKC}, {1, 1}, 0, 2, 0x24808007, 0x162fbd7f, 0x220, 0x10008, 0, 0, 0, 1016, 28, 33, 0, false, -1, -1, 0x63, 7, 115200, 4, 8080, kFiveTcp, 1, true, false, true, {10, 50, 10, 40, 12, 40}},
    // clang-format on
};

#undef M

// The factories live in a registry outside the fixture, so they are registered before each row and
// cleared after it; otherwise one test's factories would still be there for the next.
class WestvaleRecords : public ::testing::TestWithParam<Row>
{
protected:
  void SetUp() override { RegisterAllRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(WestvaleRecords, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  // The shared helper makes the comparison, so covering another record takes a new row and no new
  // code here.
  ExpectSettingsRow(GetParam());
}

// A row added to the table becomes a test by itself. GoogleTest needs the names from RowName to be
// unique and without spaces, although models such as "Luma Tip II" and "ORVEX3 SE" contain them.
INSTANTIATE_TEST_SUITE_P(EveryRecord, WestvaleRecords, ::testing::ValuesIn(kRows), RowName);

// ---------------------------------------------------------------- single records

class WestvaleRecordCases : public ::testing::Test
{
protected:
  // These cases take no parameter and so need a fixture of their own, with the same registration
  // and clearing as the table test.
  void SetUp() override { RegisterAllRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_F(WestvaleRecordCases, Orvex3AndOrvex3SeAreTwoRecordsWithTheirOwnSetsAndPresetFiles)
{
  // The order of these two lines fixes the indices used below: the first record creates sets 0 (P)
  // and 1 (O3), the second creates sets 2 and 3.
  auto orvex3 = Registered<CDV_VrimCutterSettings_WestvaleOrvex3>("ORVEX3");
  auto orvex3se = Registered<CDV_VrimCutterSettings_WestvaleOrvex3>("ORVEX3 SE");
  // This has to stop the test on failure, because the lines below index up to Made()[3].
  ASSERT_EQ(Made().size(), 4u);
  EXPECT_EQ(orvex3->GetRegMarks(), Made()[1]);
  EXPECT_EQ(orvex3se->GetRegMarks(), Made()[3]);
  EXPECT_EQ(Made()[3]->m_strClass, O3);
  // The file names carry the model name with its space, so two records of one class still keep
  // separate preset files.
  EXPECT_STREQ(orvex3->m_strMaterialPresetFile.GetBuffer(), "Cut_ORVEX3.xml");
  EXPECT_STREQ(orvex3se->m_strMaterialPresetFile.GetBuffer(), "Cut_ORVEX3 SE.xml");
  EXPECT_STREQ(orvex3->m_strBladePresetFile.GetBuffer(), "Blade_ORVEX3.xml");
  EXPECT_STREQ(orvex3se->m_strBladePresetFile.GetBuffer(), "Blade_ORVEX3 SE.xml");
  for (S* record : {orvex3.get(), orvex3se.get()})
  {
    EXPECT_EQ(record->m_nDefaultLaserOffsetX, -952);
    EXPECT_EQ(record->m_nDefaultLaserOffsetY, 190);
  }
  // Each reset of the record resets its scanning set again, and only its own.
  orvex3->SetDefaults(kVrimDefaultsUnits);
  // Registration had already reset each set once. The extra call on the first record takes its
  // scanning set from 1 to 2, while its base set and the other record's scanning set stay at 1.
  EXPECT_EQ(Made()[1]->m_nDefaultsCalls, 2);
  EXPECT_EQ(Made()[3]->m_nDefaultsCalls, 1);
  EXPECT_EQ(Made()[0]->m_nDefaultsCalls, 1);
  auto* orvex = dynamic_cast<CDV_VrimCutterSettings_WestvaleOrvex3*>(orvex3.get());
  ASSERT_NE(orvex, nullptr);
  // The plain set stays reachable beside the scanning one: GetRegMarks answers set 1 and
  // GetBaseRegMarks answers set 0.
  EXPECT_EQ(orvex->GetBaseRegMarks(), Made()[0]);
}

TEST_F(WestvaleRecordCases, WestvaleSc2LineGroup)
{
  auto sc2 = Registered<CDV_VrimCutterSettings_WestvaleSC2>("SC2");
  // Registration has already put the right values in, so they are spoiled first; without that the
  // checks would pass even if the second SetDefaults did nothing.
  sc2->m_SerialLine.m_nBaudRate = 1200;
  sc2->m_SerialLine.m_nFlowControl = 0;
  sc2->m_SerialLine.m_nFormat = 0;
  // The laser offset belongs to another group, so this 5 has to survive a reset that names the
  // line group alone.
  sc2->m_nLaserOffsetX = 5;
  sc2->SetDefaults(kVrimDefaultsLine);
  EXPECT_EQ(sc2->m_SerialLine.m_nBaudRate, 57600);
  EXPECT_EQ(sc2->m_SerialLine.m_nFlowControl, 3);
  EXPECT_EQ(sc2->m_SerialLine.GetDataBits(), 8);
  // 0x11 and 0x13 are the usual XON and XOFF control characters.
  EXPECT_EQ(sc2->m_SerialLine.GetXon(), 0x11);
  EXPECT_EQ(sc2->m_SerialLine.GetXoff(), 0x13);
  EXPECT_EQ(sc2->m_nLaserOffsetX, 5);
}

TEST_F(WestvaleRecordCases, LumaTip2UnitsOnlyWithTheUnitsGroup)
{
  auto luma = Registered<CDV_VrimCutterSettings_WestvaleLumaTip2>("Luma Tip II");
  // The three unit values are set to 1016, the figure most other rows have, so that a change to
  // this model's 998 can be seen. The laser group must leave them at 1016 and the units group must
  // then replace all three.
  luma->m_nUnitsPerInchDefault = luma->m_nUnitsPerInchX = luma->m_nUnitsPerInchY = 1016;
  luma->SetDefaults(kVrimDefaultsLaserOffset);
  EXPECT_EQ(luma->m_nUnitsPerInchX, 1016);
  luma->SetDefaults(kVrimDefaultsUnits);
  EXPECT_EQ(luma->m_nUnitsPerInchDefault, 998);
  EXPECT_EQ(luma->m_nUnitsPerInchX, 998);
  EXPECT_EQ(luma->m_nUnitsPerInchY, 998);
}

TEST_F(WestvaleRecordCases, OrvexLaserDefaultOnEveryCallOffsetOnlyWithItsGroup)
{
  auto orvex = Registered<CDV_VrimCutterSettings_WestvaleSaga>("ORVEX");
  // Two pairs are told apart here. The default pair is zeroed and must come back even from a call
  // that asks for units alone, while the working pair keeps its 5 and 6 through that call.
  orvex->m_nDefaultLaserOffsetX = orvex->m_nDefaultLaserOffsetY = 0;
  orvex->m_nLaserOffsetX = 5;
  orvex->m_nLaserOffsetY = 6;
  orvex->SetDefaults(kVrimDefaultsUnits);
  EXPECT_EQ(orvex->m_nDefaultLaserOffsetX, 1080);
  EXPECT_EQ(orvex->m_nDefaultLaserOffsetY, -730);
  EXPECT_EQ(orvex->m_nLaserOffsetX, 5);
  EXPECT_EQ(orvex->m_nLaserOffsetY, 6);
  // With its own group named, the working pair takes over the default pair: 5 becomes 1080 and 6
  // becomes -730.
  orvex->SetDefaults(kVrimDefaultsLaserOffset);
  EXPECT_EQ(orvex->m_nLaserOffsetX, 1080);
  EXPECT_EQ(orvex->m_nLaserOffsetY, -730);
}

TEST_F(WestvaleRecordCases, VexelCutReachesTheMachineOverTheNetwork)
{
  auto vexel = Registered<CDV_VrimCutterSettings_WestvaleVexelCut>("VexelCut");
  EXPECT_EQ(vexel->m_nLastConnection, kVrimLastTcp);
  EXPECT_EQ(vexel->m_nAfterCut, 0);
  EXPECT_STREQ(vexel->m_Ports[kVrimPortSlotTcp].m_Path.GetBuffer(), "192.168.4.1");
  // The network address is held in two places, the TCP port slot and the serial line record, and
  // registration has to fill both.
  EXPECT_STREQ(vexel->m_SerialLine.m_strAddress.GetBuffer(), "192.168.4.1");
  // Comparing addresses shows that the current port is the slot itself and not a copy, so an edit
  // to the slot is seen through GetCurrentPort.
  EXPECT_EQ(&vexel->GetCurrentPort(), &vexel->m_Ports[kVrimPortSlotTcp]);

  // Without the port and line groups the addresses stay.
  vexel->m_Ports[kVrimPortSlotTcp].m_Path.Assign("10.0.0.9");
  vexel->m_SerialLine.m_strAddress.Assign("10.0.0.9");
  // Registration gave 0, so a 2 that is still there after the units reset shows that this value is
  // not touched by that group.
  vexel->m_nAfterCut = 2;
  vexel->SetDefaults(kVrimDefaultsUnits);
  EXPECT_STREQ(vexel->m_Ports[kVrimPortSlotTcp].m_Path.GetBuffer(), "10.0.0.9");
  EXPECT_STREQ(vexel->m_SerialLine.m_strAddress.GetBuffer(), "10.0.0.9");
  EXPECT_EQ(vexel->m_nAfterCut, 2);
  EXPECT_EQ(vexel->m_nLastConnection, kVrimLastTcp);

  vexel->CreateDefaultBladePresets();
  vexel->CreateDefaultMaterialPresets();
  CDV_VrimCutMaterialPresetManager* manager = vexel->GetMaterialPresetManager();
  // The order matters as well as the names, since the presets are fetched by index 0 and 1 below;
  // a shorter list has to end the test here.
  ASSERT_EQ(BuiltInNames(manager), (std::vector<std::string>{"Copy Paper", "Pen"}));
  const CDV_VrimCutMaterialPreset* paper = manager->GetBuiltInPreset(0);
  EXPECT_EQ(paper->m_nType, kVrimToolCut);
  EXPECT_EQ(paper->m_nSpeed, 400);
  EXPECT_EQ(paper->m_nPressure, 70);
  EXPECT_EQ(paper->m_nMoveSpeed, 400);
  const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(1);
  EXPECT_EQ(pen->m_nType, kVrimToolDraw);
  EXPECT_EQ(pen->m_nSpeed, 400);
  EXPECT_EQ(pen->m_nPressure, 60);
  EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
  EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
  const CDV_VrimCutMaterialPreset* custom = manager->GetCutCustomPreset();
  EXPECT_EQ(custom->m_nSpeed, 400);
  EXPECT_EQ(custom->m_nPressure, 70);
  EXPECT_EQ(custom->m_nMoveSpeed, 400);
  EXPECT_EQ(custom->m_nSecondPressure, 0);
  // The second pressure is 0 but counts as given: the preset has to report the field as present,
  // so a zero is not taken for a missing value.
  EXPECT_TRUE(custom->Has(kVrimPresetSecondPressure));
  const CDV_VrimCutMaterialPreset* draw = manager->GetDrawCustomPreset();
  EXPECT_EQ(draw->m_nSpeed, 400);
  // The custom drawing preset starts from 70, the pressure of Copy Paper, and not from the 60 of
  // the built-in Pen.
  EXPECT_EQ(draw->m_nPressure, 70);
}

}  // namespace

}  // namespace westvale_records_test
