// The Pazzles sub-models' settings records: the Inspiration's, the Vue's and the Mighty Cutter's
// rows after their registration, the Vue's own units and line values, and the built-in materials
// of each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "RecordCasesTestSupport.h"
#include "RecordRowTable.h"
#include "brands/pazzles/internal/CDV_VrimCutterSettings_Pazzles.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace pazzles_records_test {

namespace {

using cuttertest::RecordingRegistries;
using recordcases::ExpectPresets;
using recordrows::Five;
using recordrows::Make;
using recordrows::None;
using recordrows::Prssc;
using recordrows::Row;
using recordrows::RowName;

// The mark sets the Pazzles records ask for.
const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanPazzles"};

// The rows keep their layout of a few values a line.
// clang-format off
const Row kRows[] = {
    // label, make, features, word1, word2, kind, cmd_lang, laser x, y, uid, uix, uiy, softsp,
    // cutmode, p2c, kinds, last, ports, bd, fl, tcp, mark mode, marks, options, bo, ov,
    // cut speed, pressure, pen speed, pressure, tools, force-scan word
    {"Pazzles", Make<CDV_VrimCutterSettings_Pazzles>("Pazzles"), 0x8001, 0x160e0d7b, 0, 0, 0, 0, 0, 1595, 1595,
     1595, true, 0, -1, 0x1, 0, Five, 57600, 4, -1, 0, nullptr, Prssc, 38, 46, 3, 13, 3, 13, 1, 0},
    {"PazzlesVue", Make<CDV_VrimCutterSettings_PazzlesVue>("PazzlesVue"), 0x8009, 0x160e2d7b, 0x40, 0x1f0, 0, 0, 0,
     1595, 1596, 1613, true, 0, 5, 0x1, 0, Five, 57600, 4, -1, 2, "CDV_VrimRegMarks_AutoScanPazzles", Prssc, 38, 46,
     3, 15, 3, 15, 1, 0},
    {"PazzlesMighty", Make<CDV_VrimCutterSettings_PazzlesMighty>("PazzlesMighty"), 0x8003, 0xc0d7f, 0, 0, 0, 445, 445,
     1016, 1016, 1016, false, 1, -1, 0x1, 0, Five, 19200, 1, -1, 0, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8,
     1, 0},
};
// clang-format on

class PazzlesRecordRows : public ::testing::TestWithParam<Row>
{
protected:
  RecordingRegistries m_registries{kMarkClasses, {}};
};

TEST_P(PazzlesRecordRows, RegisteredRecordHasTheRowsValues)
{
  recordrows::ExpectRecordRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, PazzlesRecordRows, ::testing::ValuesIn(kRows), RowName);

class PazzlesRecordCases : public recordcases::RecordCases
{
protected:
  RecordingRegistries m_registries{kMarkClasses, {}};
};

TEST_F(PazzlesRecordCases, PazzlesVueUnitsAndLineValues)
{
  auto vue = Registered<CDV_VrimCutterSettings_PazzlesVue>("PazzlesVue");
  EXPECT_EQ(vue->m_nUnitsPerInchDefault, 1595);
  EXPECT_EQ(vue->m_nUnitsPerInchX, 1596);
  EXPECT_EQ(vue->m_nUnitsPerInchY, 1613);
  EXPECT_EQ(vue->m_SerialLine.m_nReadTimeout, 100);
  EXPECT_EQ(vue->m_SerialLine.m_nWriteTimeout, 200);
  auto pazzles = Registered<CDV_VrimCutterSettings_Pazzles>("Pazzles");
  EXPECT_EQ(pazzles->m_nUnitsPerInchY, 1595);
  EXPECT_EQ(pazzles->m_SerialLine.m_nReadTimeout, 500);  // the line record's own
}

TEST_F(PazzlesRecordCases, PazzlesMaterials)
{
  auto pazzles = WithPresets<CDV_VrimCutterSettings_Pazzles>("Pazzles");
  ExpectPresets(pazzles->m_MaterialPresetsOwn, {{"Copy Paper", 0, 3, 10},
                                                {"Construction Paper", 0, 3, 13},
                                                {"Cardstock", 0, 3, 15},
                                                {"Chipboard", 0, 2, 25},
                                                {"Vellum", 0, 3, 14},
                                                {"Vinyl", 0, 3, 13},
                                                {"Pen", 0, 4, 3}});
  // The pen is a cut preset that holds the pen.
  EXPECT_STREQ(pazzles->m_MaterialPresetsOwn.GetBuiltInPreset(6)->m_strHolder.GetBuffer(),
               pazzles->m_BladePresetsOwn.GetDrawCustomPreset()->GetName());
  EXPECT_STREQ(pazzles->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
  // The blade preset from the record's values.
  CDV_VrimBladePreset* blade = pazzles->m_BladePresetsOwn.GetBuiltInPreset(0);
  ASSERT_NE(blade, nullptr);
  EXPECT_EQ(blade->m_nBladeOffset, 38);
  EXPECT_EQ(blade->m_nOvercut, 46);

  auto vue = WithPresets<CDV_VrimCutterSettings_PazzlesVue>("PazzlesVue");
  ExpectPresets(vue->m_MaterialPresetsOwn, {{"Acrylic (0.2 mm)", 0, 2, 35},
                                            {"Balsa Wood (1.75 mm)", 0, 3, 30},
                                            {"Cardstock (Thick)", 0, 3, 15},
                                            {"Cardstock (Smooth)", 0, 4, 18},
                                            {"Cardstock (Textured)", 0, 3, 18},
                                            {"Chipboard", 0, 2, 35},
                                            {"Copy Paper", 0, 3, 10},
                                            {"Fabric", 0, 3, 20},
                                            {"Fabric Paper", 0, 2, 15},
                                            {"Felt Paper (1.75 mm)", 0, 3, 40},
                                            {"Flocked Paper", 0, 3, 15},
                                            {"Pen", 1, 2, 8}});
  EXPECT_EQ(vue->m_MaterialPresetsOwn.GetBuiltInPreset(11)->m_nMoveSpeed, 2);
  EXPECT_STREQ(vue->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
}

TEST_F(PazzlesRecordCases, TheMightyCutterKeepsTheBasePresets)
{
  auto mighty = WithPresets<CDV_VrimCutterSettings_PazzlesMighty>("PazzlesMighty");
  ExpectPresets(mighty->m_MaterialPresetsOwn, {{"Cut", 0, 20, 10}, {"Pen", 1, 10, 8}});
}

}  // namespace

}  // namespace pazzles_records_test
