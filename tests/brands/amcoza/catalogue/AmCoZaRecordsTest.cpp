// The AM.CO.ZA brand's sub-model records (the HP-GL and DMPL models, the V-series, the V-Smart,
// V-Auto and V-Smart Plus lines and the FlatCUT), one golden row per class, checked on a record
// built and registered by a small family, with a mark set registry that records what it is asked
// for, then the cases single records are known by.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModelSettingsGoldenRow.h"
#include "brands/amcoza/internal/CDV_VrimCutterSettings_AmCoZa.h"
#include "cutters/CDV_VrimCutterSettings.h"

namespace am_co_za_records_test {

namespace {

using namespace settingsgolden;

// Holds the AM.CO.ZA records to a table of expected values and then tries two of them on their
// own. Rows() builds the table anew at each call, pairing a name with the Make instantiation that
// creates the record class inside a one-record family. The first two tests pass the whole table to
// shared checks, which read the values by position, so a value added or moved in one row shifts
// the meaning of those after it. The last two tests keep the family in a unique_ptr while they
// work, because they reach the record through its m_pRecord.
std::vector<Golden> Rows()
{
  // The HP-GL models (command language 1) add to their capability word the cut window's "Use
  // software speed & pressure" box and its speed and pressure sliders (0x1000, 0x2000000,
  // 0x4000000): they send the speed and the pressure those set.
  return {
      {"AmCoZaHpgl",
       Make<CDV_VrimCutterSettings_AmCoZaHpgl>,
       0x8007,
       0x162fbd7f,
       0x40,
       2,
       1,
       "CDV_VrimRegMarksTerrak",
       13,
       1,
       0,
       1,
       false,
       12,
       40,
       0,
       0,
       1000,
       true,
       0,
       1,
       0x63,
       kSeven,
       9600,
       12,
       9100},
      {"AmCoZaDmpl",
       Make<CDV_VrimCutterSettings_AmCoZaDmpl>,
       0x8007,
       0x102fad7f,
       0x40,
       2,
       2,
       "CDV_VrimRegMarksTerrak",
       13,
       1,
       0,
       1,
       false,
       12,
       40,
       0,
       0,
       1000,
       true,
       0,
       1,
       0x63,
       kSeven,
       9600,
       12,
       9100},
      {"AmCoZaVSeriesCom",
       Make<CDV_VrimCutterSettings_AmCoZaVSeriesCom>,
       0x8007,
       0x162fbd7f,
       0x40,
       2,
       1,
       "CDV_VrimRegMarksTerrak",
       13,
       1,
       0,
       1,
       false,
       12,
       40,
       0,
       0,
       1000,
       true,
       0,
       1,
       0x63,
       kSeven,
       9600,
       12,
       9100},
      {"AmCoZaVSeriesPrinter",
       Make<CDV_VrimCutterSettings_AmCoZaVSeriesPrinter>,
       0x8007,
       0x162fbd7f,
       0x40,
       2,
       1,
       "CDV_VrimRegMarksTerrak",
       13,
       1,
       0,
       1,
       false,
       12,
       40,
       0,
       0,
       1000,
       true,
       0,
       1,
       0x63,
       kSeven,
       38400,
       12,
       9100},
      {"AmCoZaVSmartV3",
       Make<CDV_VrimCutterSettings_AmCoZaVSmartV3>,
       0x8007,
       0x162fbd7f,
       0x40,
       2,
       1,
       "CDV_VrimRegMarksTerrak",
       13,
       1,
       0,
       1,
       false,
       12,
       40,
       0,
       0,
       1016,
       true,
       0,
       1,
       0x63,
       kSeven,
       38400,
       8,
       9100},
      {"AmCoZaVAutoV6",
       Make<CDV_VrimCutterSettings_AmCoZaVAutoV6>,
       0x4008007,
       0x102fad7f,
       0x40,
       2,
       2,
       "CDV_VrimRegMarks_AutoScanGaldor",
       0,
       2,
       1,
       1,
       false,
       12,
       40,
       0,
       0,
       1016,
       true,
       0,
       1,
       0x63,
       kSeven,
       38400,
       8,
       9100},
      {"AmCoZaVSmartPlusV31360",
       Make<CDV_VrimCutterSettings_AmCoZaVSmartPlusV31360>,
       0x4008007,
       0x102fad7f,
       0x40,
       8,
       2,
       "CDV_VrimRegMarks_AutoScanGaldor",
       0,
       2,
       1,
       1,
       false,
       12,
       40,
       0,
       0,
       1016,
       true,
       0,
       3,
       0x63,
       kSeven,
       38400,
       8,
       9100},
      {"AmCoZaFlatCut",
       Make<CDV_VrimCutterSettings_AmCoZaFlatCut>,
       0x4008007,
       0x562fbd7f,
       0x40,
       8,
       1,
       "CDV_VrimRegMarks_AutoScanCircleGaldor",
       0,
       2,
       1,
       2,
       false,
       12,
       40,
       0,
       0,
       1016,
       true,
       0,
       3,
       0x63,
       kSeven,
       38400,
       8,
       9100},
  };
}

using AmCoZaRecords = GoldenRecordTest;

// A record class without an entry in Rows() goes unchecked here, so a new class needs its own row.
TEST_F(AmCoZaRecords, EveryClassHasItsRowAfterRegistration)
{
  ExpectEveryRow(Rows());
}

// The same rows serve again, this time with the defaults written one group at a time, so a group
// that spills into another's fields shows up.
TEST_F(AmCoZaRecords, SetDefaultsWritesEachGroupUnderItsBitOnly)
{
  ExpectEveryRowsGroupsUnderTheirBits(Rows());
}

// Both fields start at values that would betray a write: the flag at false and the after-cut
// action at 2. After the call the flag has to be true and the 2 untouched.
TEST_F(AmCoZaRecords, SoftwareSpeedGroupLeavesTheAfterCutAction)
{
  std::unique_ptr<OneRecordFamily> family = Make<CDV_VrimCutterSettings_AmCoZaHpgl>("AM-Generic HPGL");
  CDV_VrimCutterSettings& s = *family->m_pRecord;
  s.m_bUseSoftwareSpeed = false;
  s.m_nAfterCut = 2;
  // The mask is a single bit. The HP-GL row's capability word 0x162fbd7f has the same bit set,
  // while the DMPL row's 0x102fad7f lacks it; the two words differ by exactly 0x6001000.
  s.SetDefaults(0x1000);
  EXPECT_TRUE(s.m_bUseSoftwareSpeed);
  EXPECT_EQ(s.m_nAfterCut, 2);
}

// Tool 0 works with the record's own preset managers and tool 1 with a second pair. The test
// switches to 1, back to 0, then asks for a tool that doesn't exist.
TEST_F(AmCoZaRecords, FlatCutToolOneUsesTheMirrors)
{
  std::unique_ptr<OneRecordFamily> family = Make<CDV_VrimCutterSettings_AmCoZaFlatCut>("FlatCUT");
  CDV_VrimCutterSettings& s = *family->m_pRecord;
  // Both pointers are taken before any switch, as the reference for the comparisons below.
  CDV_VrimCutMaterialPresetManager* ownMaterials = s.GetMaterialPresetManager();
  CDV_VrimBladePresetManager* ownBlades = s.GetBladePresetManager();
  // An assertion, because the comparisons that follow mean nothing if the switch was refused.
  ASSERT_TRUE(s.SetCurrentTool(1));
  EXPECT_NE(s.GetMaterialPresetManager(), ownMaterials);
  EXPECT_NE(s.GetBladePresetManager(), ownBlades);
  EXPECT_EQ(s.GetMaterialPresetManager(), s.GetMaterialPresetManagerForTool(1));
  EXPECT_EQ(s.GetBladePresetManager(), s.GetBladePresetManagerForTool(1));
  // Asked while tool 1 is current: the lookup by tool number doesn't depend on the selected tool.
  EXPECT_EQ(s.GetMaterialPresetManagerForTool(0), ownMaterials);
  ASSERT_TRUE(s.SetCurrentTool(0));
  EXPECT_EQ(s.GetMaterialPresetManager(), ownMaterials);
  EXPECT_EQ(s.GetBladePresetManager(), ownBlades);
  // Index 2 is refused and the selection stays at tool 0, so the record still answers with its own
  // materials.
  EXPECT_FALSE(s.SetCurrentTool(2));
  EXPECT_EQ(s.GetMaterialPresetManager(), ownMaterials);
}

}  // namespace

}  // namespace am_co_za_records_test
