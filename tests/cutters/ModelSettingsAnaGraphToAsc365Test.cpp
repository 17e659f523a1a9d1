// The model settings classes of the ANAgraph Express, APD, ArtSign and ASC365 machines, one golden
// row per class, checked on a record built and registered by a small family, with a mark set
// registry that records what it is asked for.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModelSettingsGoldenRow.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_AnaGraph.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Apd.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_ArtSign.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Asc365.h"

namespace model_settings_ana_graph_to_asc365_test {

namespace {

using namespace settingsgolden;

// Pins the settings that six AnaGraph, APD, ArtSign and ASC365 record classes hold once built and
// registered. Rows() returns the expected values as a fresh table, and the two table tests hand it
// to the shared checks, which build a new family for a row through its maker and compare the
// record field by field. The two remaining tests build one family themselves and look at a value
// that a table row can't show. In these tests the family owns the record, so it has to stay alive
// as long as the reference to its record is used.
std::vector<Golden> Rows()
{
  // Values are positional and follow the member order of Golden, so a new member there shifts
  // every row here. A final -1 means the TCP port is not written: the line check then expects the
  // scrambled 1234 to survive. The -1 before the connection bits in the ASC365 rows does the same
  // for the mark type, expected as 1 after registration and as 7 after scrambling.
  return {
      {"AnaGraphAE",
       Make<CDV_VrimCutterSettings_AnaGraphAE>,
       0x8007,
       0x160fbd7f,
       0x240,
       2,
       1,
       "CDV_VrimRegMarksTerrak",
       0,
       1,
       0,
       1,
       true,
       12,
       40,
       682,
       972,
       1016,
       true,
       0,
       1,
       0x41,
       kFive,
       9600,
       12,
       -1},
      {"AnaGraphAEE",
       Make<CDV_VrimCutterSettings_AnaGraphAEE>,
       0x8007,
       0x160fbd7f,
       0x240,
       2,
       1,
       "CDV_VrimRegMarksTerrak",
       0,
       1,
       0,
       1,
       true,
       12,
       40,
       682,
       972,
       1016,
       true,
       0,
       1,
       0x41,
       kFive,
       9600,
       12,
       -1},
      {"Apd",  Make<CDV_VrimCutterSettings_Apd>,
       0x8007, 0x160fbd7f,
       0x240,  2,
       1,      "CDV_VrimRegMarksTerrak",
       0,      1,
       0,      1,
       true,   12,
       40,     682,
       972,    1016,
       true,   0,
       1,      0x41,
       kFive,  9600,
       12,     -1},
      {"ArtSign", Make<CDV_VrimCutterSettings_ArtSign>,
       0x8007,    0x100f2d7f,
       0x40,      2,
       0,         "CDV_VrimRegMarks",
       0,         1,
       0,         1,
       false,     0,
       0,         0,
       0,         1016,
       false,     1,
       1,         0x1,
       kSix,      9600,
       1,         -1},
      {"Asc365", Make<CDV_VrimCutterSettings_Asc365>,
       0x8001,   0x100f2d7b,
       0x40,     0,
       0,        "CDV_VrimRegMarksTerrak",
       0,        1,
       0,        1,
       false,    12,
       40,       0,
       0,        1016,
       false,    0,
       -1,       0x1,
       kFive,    9600,
       4,        -1},
      {"Asc365_JK", Make<CDV_VrimCutterSettings_Asc365_JK>,
       0x8001,      0x100f2d7b,
       0x40,        0,
       0,           "CDV_VrimRegMarksTerrak",
       0,           1,
       0,           1,
       false,       12,
       40,          0,
       0,           1016,
       false,       0,
       -1,          0x1,
       kFive,       9600,
       8,           -1},
  };
}

using ModelSettingsAnaGraphToAsc365 = GoldenRecordTest;

TEST_F(ModelSettingsAnaGraphToAsc365, EveryClassHasItsRowAfterRegistration)
{
  ExpectEveryRow(Rows());
}

// The shared check first fills the fields with values no row uses, so a field that SetDefaults
// skips can be told from one it rewrote with the same value.
TEST_F(ModelSettingsAnaGraphToAsc365, SetDefaultsWritesEachGroupUnderItsBitOnly)
{
  ExpectEveryRowsGroupsUnderTheirBits(Rows());
}

TEST_F(ModelSettingsAnaGraphToAsc365, Asc365NeverResetsTheMarkLayout)
{
  std::unique_ptr<OneRecordFamily> family = Make<CDV_VrimCutterSettings_Asc365>("ASC-1");
  CDV_VrimCutterSettings& s = *family->m_pRecord;
  EXPECT_EQ(s.m_nRegMarkType, 1);
  // 5 differs from the 1 found after registration, so a reset to that value would show.
  s.m_nRegMarkType = 5;
  s.SetDefaults(0x4);
  EXPECT_EQ(s.m_nRegMarkType, 5);
}

TEST_F(ModelSettingsAnaGraphToAsc365, ConstructorValuesTheDefaultsDoNotWriteSurvive)
{
  // ArtSign's built-in blade without offset and overcut comes from its constructor alone.
  std::unique_ptr<OneRecordFamily> family = Make<CDV_VrimCutterSettings_ArtSign>("AS");
  CDV_VrimCutterSettings& s = *family->m_pRecord;
  // 0xfffff sets the low twenty bits, so the zeros checked next have outlasted a full reset.
  s.SetDefaults(0xfffff);
  EXPECT_EQ(s.m_nDefaultBladeOffset, 0);
  EXPECT_EQ(s.m_nDefaultOvercut, 0);
  EXPECT_EQ(s.m_nToolSurfaceHeight, 300);
  CDV_VrimBladePresetManager blades;
  s.AddDefaultBladePresets(&blades);
  CDV_VrimBladePreset* blade = blades.FindBuiltInByName("Blade", nullptr);
  // Stops the test here when no preset is found, since the lines below dereference the pointer.
  ASSERT_NE(blade, nullptr);
  EXPECT_EQ(blade->m_nBladeOffset, 0);
  EXPECT_EQ(blade->m_nOvercut, 0);
}

}  // namespace

}  // namespace model_settings_ana_graph_to_asc365_test
