// The Singer brand's catalogue: the Singer family's golden row (identity, model list, records in
// the order they are listed, device class, origin corner, mat logo, ranges, texts, USB ids and the
// record answered outside the list), its origin flips, the Momento record (what its constructor
// and its SetDefaults write, its two tools switching the preset managers, its defaults by group
// and its built-in blades and materials), and the catalogue's registration with the supported
// list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/singer/internal/CDV_VrimCutterSettings_Singer.h"
#include "brands/singer/internal/CDV_VrimCutter_Singer.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlDropList.h"

namespace singer_catalogue_test {

namespace {

using cuttertest::RecordingMarks;
using cuttertest::RecordingRegistries;
using familyrows::FamilyGolden;
using familyrows::Make;

// The rows are built at the first call, which comes from inside a test body when the fixture's
// registries already exist, and are then kept. The row test and the registration test read the
// same rows, so a changed value has to suit both.
const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Singer>(),
       116,
       "Singer",
       "Singer",
       "singer",
       0,
       33,
       100,
       500,
       100,
       1400,
       "7",
       "7",
       {{0x0483, 0x5750}},
       {"Momento"},
       {"Momento"},
       {"CDV_VrimDeviceSinger"},
       "Momento",
       0.0},
  };
  return rows;
}

// Each test gets new recording registries, while the settings that outlive a test are put back in
// TearDown. A test that changes another program-wide setting needs its reset added there.
class SingerCatalogue : public ::testing::Test
{
protected:
  // Rotation, calibration transform and preferences folder are held outside the fixture. Without
  // these resets the 90 degree case of the origin test, for one, could carry over into a later
  // test.
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  // Constructed and registered as the family does.
  template <typename T>
  std::unique_ptr<T> Registered(const char* model)
  {
    // The record is made without a cutter. The mask 0xfffff has bits 0 to 19 set, so it asks for
    // twenty groups of defaults at once, and the tool data is rebuilt afterwards, when those
    // values are in place.
    auto record = std::make_unique<T>(nullptr, model);
    record->SetDefaults(0xfffff);
    record->RebuildToolData();
    return record;
  }

  // Gives null when the marks are not the recording kind, so a null result means the record got
  // its marks from somewhere other than the fixture's registries.
  static RecordingMarks* Marks(CDV_VrimRegMarksBase* marks) { return dynamic_cast<RecordingMarks*>(marks); }

  // Has to exist before a test constructs a record, because the record asks for its mark set by
  // class and the tests then read the recording object it was given. Two mark classes are on
  // offer, so asking for the wrong one is noticed.
  RecordingRegistries m_registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksSkyCut"}, {"CDV_VrimDeviceSinger"}};
};

TEST_F(SingerCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
}

TEST_F(SingerCatalogue, TheFamilyFlipsItsOrigin)
{
  // Unturned, 24334 is 24 × 1016 − 50: y is counted back from the 24 inch side while x stays 100.
  // At 90 degrees the same two distances, 50 and 100, come back with the axes exchanged and
  // nothing subtracted.
  familyrows::ExpectOriginFlips({
      {Make<CDV_VrimCutter_Singer>(), 0, 12.0, 24.0, {100.0, 24334.0}},
      {Make<CDV_VrimCutter_Singer>(), 90, 12.0, 24.0, {50.0, 100.0}},
  });
}

TEST_F(SingerCatalogue, TheMomentoRecordHasItsValues)
{
  // Built by hand and not through Registered, because values must be changed between the
  // constructor and SetDefaults to tell what each of them writes.
  std::unique_ptr<CDV_VrimCutterSettings> record = std::make_unique<CDV_VrimCutterSettings_Singer>(nullptr, "Momento");
  // Values the SetDefaults must leave alone, and ports it must not reset.
  record->m_nRegMarkType = 7;
  record->m_nCurveResolution = 2;
  // Unlike the two values above, this one must be overwritten: 1234 is expected to become 8080
  // below.
  record->m_SerialLine.m_nTcpPort = 1234;
  // 99 is none of the types expected below, so a slot that was left alone can't be mistaken for
  // one reset to type 0.
  for (CDV_VrimDevicePort& port : record->m_Ports)
    port.Reset(99);
  record->SetDefaults(0xfffff);

  // The masks are compared whole, so a single bit added or dropped in the record fails here and
  // the expected number has to change with it.
  EXPECT_EQ(record->m_nDialogFeatures, 0x4808007u);
  EXPECT_EQ(record->m_nCapabilities, 0x160fad7fu);
  EXPECT_EQ(record->m_nCapabilitiesEx, 0x1200u);
  EXPECT_EQ(record->m_nModelFlags, 8u);
  EXPECT_EQ(record->m_nCommandLanguage, 0);
  EXPECT_EQ(record->m_nDefaultLaserOffsetX, 0);
  EXPECT_EQ(record->m_nDefaultLaserOffsetY, 0);
  EXPECT_EQ(record->m_nLaserOffsetX, 0);
  EXPECT_EQ(record->m_nLaserOffsetY, 0);
  // 1016 units to the inch is 40 to the millimetre. The origin test's 24334 is worked out from the
  // same figure.
  EXPECT_EQ(record->m_nUnitsPerInchDefault, 1016);
  EXPECT_EQ(record->m_nUnitsPerInchX, 1016);
  EXPECT_EQ(record->m_nUnitsPerInchY, 1016);
  EXPECT_FALSE(record->m_bUseSoftwareSpeed);
  EXPECT_EQ(record->m_nCutMode, 0);
  EXPECT_EQ(record->m_nRegMarkType, 7);      // not written
  EXPECT_EQ(record->m_nCurveResolution, 2);  // not written
  EXPECT_EQ(record->m_nConnectionKinds, 0x63u);
  EXPECT_EQ(record->m_nLastConnection, 0);
  EXPECT_EQ(record->m_nBladeCompWidth, 28);
  EXPECT_EQ(record->m_nBladeCompMinAngle, 33);
  EXPECT_EQ(record->m_nOriginOffsetX, 0);
  EXPECT_EQ(record->m_SerialLine.m_nBaudRate, 115200);
  EXPECT_EQ(record->m_SerialLine.m_nParity, 0);
  EXPECT_EQ(record->m_SerialLine.m_nFormat, 0x13110008u);
  EXPECT_EQ(record->m_SerialLine.m_nFlowControl, 4);
  EXPECT_EQ(record->m_SerialLine.m_nTcpPort, 8080);
  EXPECT_EQ(record->GetRegMarkMode(), 2);
  EXPECT_EQ(record->GetCopiesAxisKind(), 4);
  EXPECT_TRUE(record->m_bCustomScorePressure);
  EXPECT_EQ(record->m_nDefaultBladeOffset, 12);
  EXPECT_EQ(record->m_nDefaultOvercut, 40);
  EXPECT_EQ(record->m_nToolSurfaceHeight, 300);

  // USB, serial, parallel, Bluetooth, the local network and TCP reset to their types; the other
  // slots keep theirs.
  const std::vector<std::pair<int, uint32_t>> ports = {{kVrimPortSlotUsb, 0},      {kVrimPortSlotSerial, 1},
                                                       {kVrimPortSlotParallel, 3}, {kVrimPortSlotBluetooth, 2},
                                                       {kVrimPortSlotLocalNet, 5}, {kVrimPortSlotTcp, 7}};
  for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
  {
    // A slot missing from the list must still hold the 99 written before SetDefaults, so resetting
    // one slot too many fails just as resetting one too few does.
    uint32_t expected = 99;
    for (const auto& [s, type] : ports)
      if (s == slot)
        expected = type;
    EXPECT_EQ(record->m_Ports[slot].m_nType, expected) << "slot " << slot;
  }

  RecordingMarks* marks = Marks(record->GetRegMarks());
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->m_strClass, "CDV_VrimRegMarksSkyCut");
  // A lower bound, since what matters is that the defaults reach the embedded marks and not how
  // many passes it takes.
  EXPECT_GE(marks->m_nDefaultsCalls, 1);
}

TEST_F(SingerCatalogue, SingerToolsSwitchThePresetManagers)
{
  auto singer = Registered<CDV_VrimCutterSettings_Singer>("Momento");
  // The whole list is compared: making and registering one record asks for exactly one mark set. A
  // second record built before this line would add its own request.
  EXPECT_EQ(RecordingRegistries::MarkClassesAsked(), (std::vector<std::string>{"CDV_VrimRegMarksSkyCut"}));
  EXPECT_EQ(Marks(singer->GetRegMarks())->m_strClass, "CDV_VrimRegMarksSkyCut");
  EXPECT_EQ(singer->m_nToolCount, 2);
  EXPECT_TRUE(singer->m_bOneJobPerTool);
  EXPECT_TRUE(singer->m_bAllowNegativeCoords);
  EXPECT_EQ(singer->m_nDefaultCutSpeed, 400);
  EXPECT_EQ(singer->m_nDefaultCutForce, 500);
  EXPECT_EQ(singer->m_nDefaultScorePressure, 300);
  EXPECT_EQ(singer->m_nDefaultPenSpeed, 300);
  EXPECT_EQ(singer->m_nDefaultPenForce, 400);
  EXPECT_NE(singer->GetCutTool(1), nullptr);

  // The managers are kept as pointers and compared by identity, which shows whether a switch
  // selects another object or merely changes the contents of the same one.
  CDV_VrimCutMaterialPresetManager* first = singer->GetMaterialPresetManager();
  CDV_VrimBladePresetManager* firstBlades = singer->GetBladePresetManager();
  // Tools count from 0, so with two tools 2 is the first index out of range. The call answers
  // false and leaves both current managers as they were.
  EXPECT_FALSE(singer->SetCurrentTool(2));
  EXPECT_EQ(singer->GetMaterialPresetManager(), first);
  EXPECT_EQ(singer->GetBladePresetManager(), firstBlades);
  EXPECT_TRUE(singer->SetCurrentTool(1));
  EXPECT_EQ(singer->GetMaterialPresetManager(), singer->GetMaterialPresetManagerForTool(1));
  EXPECT_EQ(singer->GetBladePresetManager(), singer->GetBladePresetManagerForTool(1));
  // Without this line the two checks above would also pass if both tools shared a single manager.
  EXPECT_NE(singer->GetMaterialPresetManager(), first);
  EXPECT_TRUE(singer->SetCurrentTool(0));
  // Going back finds the same objects again, so a pointer taken for tool 0 still matches after a
  // switch to tool 1 and back.
  EXPECT_EQ(singer->GetMaterialPresetManager(), first);
  EXPECT_EQ(singer->GetBladePresetManager(), firstBlades);

  CDV_ControlDropListDummy list;
  singer->FillToolHeadDropList(&list);
  // The labels count from 1 while SetCurrentTool counts from 0.
  EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"1 (R)", "2 (L)"}));
}

TEST_F(SingerCatalogue, SingerDefaultsByGroup)
{
  auto singer = Registered<CDV_VrimCutterSettings_Singer>("Momento");
  // Every value is moved off its default first, as otherwise a group that wrote nothing would pass
  // unnoticed.
  singer->m_nAfterCut = 3;
  singer->m_dAfterCutAdvance = 4.0;
  singer->m_bMirrorH = true;
  singer->m_nPositionShiftX = 5;
  singer->m_nOriginOffsetX = 7;
  singer->m_nRegMarkType = 4;
  // Bit 0x8 covers the position shift and the origin offset alone. The after-cut value staying at
  // 3 shows that the groups are independent, which has to be checked before the next call resets
  // it.
  singer->SetDefaults(0x8);
  EXPECT_EQ(singer->m_nPositionShiftX, 0);
  EXPECT_EQ(singer->m_nOriginOffsetX, 0);
  EXPECT_EQ(singer->m_nAfterCut, 3);
  // Bit 0x1000 takes the after-cut action from 3 to 1, its advance from 4.0 to 1.0 and clears the
  // mirror.
  singer->SetDefaults(0x1000);
  EXPECT_EQ(singer->m_nAfterCut, 1);
  EXPECT_DOUBLE_EQ(singer->m_dAfterCutAdvance, 1.0);
  EXPECT_FALSE(singer->m_bMirrorH);
  EXPECT_EQ(singer->m_nRegMarkType, 4);  // never written
}

TEST_F(SingerCatalogue, SingerBuiltInPresets)
{
  auto singer = Registered<CDV_VrimCutterSettings_Singer>("Momento");
  // Registration gives the record its default values; the built-in presets come from these two
  // calls, each made once on the record and filling the managers of both tools.
  singer->CreateDefaultBladePresets();
  singer->CreateDefaultMaterialPresets();

  // The prssc column is checked against m_nSecondPressure. It is half the pressure, as in 340 and
  // 170 for Cardstock, except for Fabrics (Heavy) with 1150 and 500 and Parchment Paper with 140
  // and 80, so it has to be listed and can't be computed.
  struct Material
  {
    const char* name;
    int64_t speed, pressure, prssc;
    int32_t number;
  };
  // Rows are matched by position, so the order is tested too. It isn't strictly alphabetical:
  // Quilting Cotton stands before Parchment Paper. A new material must go in at the same index
  // here and in the record, and the counts 34 and 35 below move with it.
  const Material expected[] = {
      {"Acetate Sheets", 400, 280, 140, 11},
      {"Acrylic 2 mm", 250, 600, 300, 11},
      {"Aluminum < 2 mm", 250, 200, 100, 11},
      {"Brass < 2 mm", 250, 600, 300, 11},
      {"Bronze < 2 mm", 250, 200, 100, 11},
      {"Cardstock", 400, 340, 170, 11},
      {"Cardstock Light 65lb (175 gsm)", 400, 280, 140, 11},
      {"Cardstock Medium 80lb (220 gsm)", 400, 320, 160, 11},
      {"Cardstock Heavy 110lb (300 gsm)", 400, 460, 230, 11},
      {"Copper < 2 mm", 250, 200, 100, 11},
      {"Copy Paper", 400, 160, 80, 11},
      {"Fabrics (Extra Light)", 400, 1020, 510, 3},
      {"Fabrics (Light)", 400, 1040, 520, 3},
      {"Fabrics (Medium)", 400, 1080, 540, 3},
      {"Fabrics (Heavy)", 400, 1150, 500, 3},
      {"Fabrics (Extra Heavy)", 400, 1200, 600, 3},
      {"Foam", 300, 300, 150, 4},
      {"Freezer Paper", 400, 160, 80, 11},
      {"Leather < 2 mm", 300, 500, 250, 11},
      {"Magnetic Sheet", 300, 560, 280, 5},
      {"Mylar 4 mil", 400, 360, 180, 9},
      {"Mylar 7 mil", 400, 580, 290, 11},
      {"Quilting Cotton", 400, 1080, 540, 2},
      {"Parchment Paper", 400, 140, 80, 11},
      {"Stainless Steel < 2 mm", 250, 600, 300, 11},
      {"Stencil Material", 400, 540, 270, 11},
      {"Sterling Silver < 2 mm", 250, 200, 100, 11},
      {"Sticker Paper", 400, 160, 80, 11},
      {"Transparency Sheets", 400, 260, 130, 11},
      {"Vellum", 400, 280, 140, 11},
      {"Vinyl", 400, 160, 80, 11},
      {"Vinyl (Heat Transfer Glitter)", 400, 160, 80, 11},
      {"Vinyl (Heat Transfer)", 400, 140, 70, 11},
      {"Vinyl (Glitter)", 400, 180, 90, 11},
  };
  for (CDV_VrimCutMaterialPresetManager* manager :
       {singer->GetMaterialPresetManagerForTool(0), singer->GetMaterialPresetManagerForTool(1)})
  {
    // 34 cut materials and the pen at index 34 make 35. This is an ASSERT because the lines below
    // index up to that last entry.
    ASSERT_EQ(manager->GetBuiltInCount(), 35);
    // List kind 0 leaves nothing out: the view holds all 35, cut and draw presets alike.
    manager->SetListKind(0);
    ASSERT_EQ(manager->GetBuiltInViewCount(), 35);
    for (int i = 0; i < 34; ++i)
    {
      const CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
      ASSERT_NE(preset, nullptr) << i;
      EXPECT_STREQ(preset->GetName(), expected[i].name) << i;
      EXPECT_EQ(preset->m_nType, kVrimToolCut) << i;
      EXPECT_EQ(preset->m_nSpeed, expected[i].speed) << i;
      EXPECT_EQ(preset->m_nPressure, expected[i].pressure) << i;
      EXPECT_EQ(preset->m_nSecondPressure, expected[i].prssc) << i;
      EXPECT_EQ(preset->m_nNumber, expected[i].number) << i;
    }
    const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(34);
    ASSERT_NE(pen, nullptr);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nType, kVrimToolDraw);
    EXPECT_EQ(pen->m_nSpeed, 400);
    EXPECT_EQ(pen->m_nPressure, 300);
    EXPECT_EQ(pen->m_nNumber, 0);
    // Compared as a pointer, so the default for drawing is the listed pen itself and not an equal
    // copy.
    EXPECT_EQ(manager->GetDefaultDrawPreset(), pen);
    ASSERT_NE(manager->GetDefaultCutPreset(), nullptr);
    // The default cut is not the first entry of the list but the one at index 22.
    EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Quilting Cotton");
  }
  // The custom cut preset starts from the record's defaults with the score pressure default.
  CDV_VrimCutMaterialPreset* custom = singer->GetMaterialPresetManager()->GetCutCustomPreset();
  // 400, 500 and 300 are the record's default cut speed, cut force and score pressure, whereas the
  // default cut preset, Quilting Cotton, has 400, 1080 and 540.
  EXPECT_EQ(custom->m_nSpeed, 400);
  EXPECT_EQ(custom->m_nPressure, 500);
  EXPECT_EQ(custom->m_nSecondPressure, 300);

  struct Blade
  {
    const char* name;
    int64_t offset, overcut;
    uint64_t flags;
    int32_t type;
  };
  // The first blade's 12 and 40 equal the record's default offset and overcut. The other cutting
  // tips keep the 40 with no offset, and each adds one bit to the shared 0x3: 0x80, 0x100 and
  // 0x200. The pen has the same flags as "Blade" and differs in type, offset and overcut.
  const Blade blades[] = {{"Blade", 12, 40, 0x3, kVrimToolCut},
                          {"Rotary Blade", 0, 40, 0x83, kVrimToolCut},
                          {"Debossing", 0, 40, 0x103, kVrimToolCut},
                          {"Engraving", 0, 40, 0x203, kVrimToolCut},
                          {"Pen", 0, 0, 0x3, kVrimToolDraw}};
  CDV_VrimBladePresetManager* bladeManager = singer->GetBladePresetManagerForTool(0);
  ASSERT_EQ(bladeManager->GetBuiltInCount(), 5);
  for (int i = 0; i < 5; ++i)
  {
    const CDV_VrimBladePreset* preset = bladeManager->GetBuiltInPreset(i);
    ASSERT_NE(preset, nullptr) << i;
    EXPECT_STREQ(preset->GetName(), blades[i].name) << i;
    EXPECT_EQ(preset->m_nBladeOffset, blades[i].offset) << i;
    EXPECT_EQ(preset->m_nOvercut, blades[i].overcut) << i;
    EXPECT_EQ(preset->m_nFlags, blades[i].flags) << i;
    EXPECT_EQ(preset->m_nType, blades[i].type) << i;
  }
  // The second tool's mirror lists the same five and starts on "Blade".
  CDV_VrimBladePresetManager* mirror = singer->GetBladePresetManagerForTool(1);
  EXPECT_EQ(mirror->GetBuiltInCount(), 5);
  // Both tools point at the same preset object, the one in the first tool's manager, so a change
  // made to it shows for either tool.
  EXPECT_EQ(mirror->GetCurrentPreset(), bladeManager->GetBuiltInPreset(0));
  EXPECT_EQ(bladeManager->GetCurrentPreset(), bladeManager->GetBuiltInPreset(0));
}

TEST_F(SingerCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  // The family registry outlives a test, so the code is taken out first; otherwise a registration
  // left by another test would satisfy the checks below.
  UnregisterCutterFamily(116);
  EXPECT_EQ(FindCutterFamilyTraits(116), nullptr);
  // The registration function is handed over uncalled and runs inside the helper, so the traits
  // can be looked up only after this line.
  familyrows::ExpectCatalogueAddsItsFamilies({116}, Rows(), RegisterSingerCatalogue);
  // The traits record, as the runner and the windows read it.
  ASSERT_NE(FindCutterFamilyTraits(116), nullptr);
  // This call returns a reference and has no null to report a missing family with, which is why
  // the pointer lookup is asserted first.
  const TDV_VrimFamilyTraits& traits = GetCutterFamilyTraits(116);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::None);
  // Set although both the wizard and the calibration are None: automatic print and cut does not
  // depend on the family having either window.
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::Westvale);
  EXPECT_FALSE(traits.m_bOriginInCorner0);
}

}  // namespace

}  // namespace singer_catalogue_test
