// The Galdor settings classes: the mark sets each record asks for and answers, the constructor
// values, what registration gives, and the groups a single SetDefaults bit touches.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BrandSettingsSupport.h"
#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorA.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorA2.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorHpgl.h"
#include "support/RegMarksClassNames.h"

namespace model_settings_galdor_test {

namespace {

using namespace brandtest;

using S = CDV_VrimCutterSettings;
using Maker = std::unique_ptr<S> (*)(const char*);

// Checks the Galdor records in two ways: a parameterized test compares one record per table row
// with its expected values, and single cases cover behaviour that needs several records or steps.
// Both fixtures register recording mark set classes before a record is built, because a record
// asks for its sets by class name, and clear them afterwards. The sets land in Made() in the order
// they were created, and the tests identify a record's set by its index there.
const std::string T = "CDV_VrimRegMarksTerrak";
const std::string AG = "CDV_VrimRegMarks_AutoScanGaldor";
const std::string ACG = "CDV_VrimRegMarks_AutoScanCircleGaldor";
const std::string SHEET = "CDV_VrimRegMarks_AutoScanGaldorSheet";

// Bit n stands for port slot n. 0x2AD has bits 0, 2, 3, 5, 7 and 9 set, so six slots must be reset
// and the others left alone.
constexpr uint32_t kFiveTcp = 0x2AD;  // usb, serial, parallel, bluetooth, local network, tcp

// The rows are brace-initialized by position, so the member order here is the column order of
// kRows. markDefaults runs parallel to marks, and answered is an index into the same order.
struct Row
{
  const char* cls;
  Maker make;
  const char* model;
  std::vector<std::string> marks;  // asked for, in order
  std::vector<int> markDefaults;   // how often each set's defaults ran
  int answered;                    // the set GetRegMarks answers
  // Zero skips the layout check; it doesn't assert that no layout was given.
  int32_t setType;                 // the layout given to the first set (0: none)
  int64_t mode;
  // Compared, in this order, with m_nDialogFeatures, m_nCapabilities, m_nCapabilitiesEx and
  // m_nModelFlags.
  uint64_t features, word1, word2, kind;
  int32_t cmdLang;
  // Compared with m_nRegMarkType, whereas setType is compared with the mark type of the first set
  // itself.
  int32_t p2c;
  int32_t last;
  int64_t baud, flow;
  uint64_t scanFlags;
};

// The null first argument means that no family registers the record, so the test has to call
// SetDefaults itself.
template <typename C>
std::unique_ptr<S> Make(const char* model)
{
  return std::make_unique<C>(nullptr, model);
}

// Expands to the first two columns of a row: M(GaldorL) gives "GaldorL" and
// Make<CDV_VrimCutterSettings_GaldorL>.
#define M(C) #C, Make < CDV_VrimCutterSettings_##C>

// GaldorA and GaldorA2 differ only in the answered column: both ask for the same two sets, but A
// answers index 0 and A2 index 1. The {1, 0} beside them says that defaults ran on the first set
// and not on the second.
const Row kRows[] = {
    // clang-format off
    {M(GaldorHpgl), "Generic HPGL", {T}, {1}, 0, 13, 1, 0x8007, 0x102fad7f, 0x40, 0x4002, 1, 13, 0, 9600, 5, 0},
    {M(GaldorDmpl), "Generic DMPL", {T}, {1}, 0, 13, 1, 0x8007, 0x102fad7f, 0x40, 0x4002, 2, 13, 0, 9600, 5, 0},
    {M(GaldorL), "GALDRO-L", {T}, {1}, 0, 13, 1, 0x8007, 0x102fad7f, 0x40, 0x4002, 2, 13, 1, 38400, 1, 0},
    {M(GaldorA), "GALDRO-A", {AG, ACG}, {1, 0}, 0, 0, 2, 0x4008007, 0x102fad7f, 0x40, 8, 2, 3, 1, 38400, 8, 1},
    {M(GaldorA2), "GALDRO-A2", {AG, ACG}, {1, 0}, 1, 0, 2, 0x4008007, 0x102fad7f, 0x40, 8, 2, 3, 1, 38400, 8, 1},
    {M(GaldorAN2), "Sheet Cutter", {SHEET}, {1}, 0, 0, 2, 0x8007, 0x102fad7f, 0x40, 8, 2, 3, 1, 38400, 8, 1},
    {M(GaldorJCut), "GALDRO-JCut", {AG, ACG}, {1, 0}, 1, 0, 2, 0x4008007, 0x502fad7f, 0x40, 8, 2, 3, 1, 38400, 8, 1},
    // clang-format on
};

#undef M

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os)
{
  *os << row.cls << " \"" << row.model << "\"";
}

// Adds the sheet class to the common recording ones. The factory returns the new set to whoever
// asked and leaves a plain pointer in Made(), which is good only while the set exists.
void RegisterGaldorMarks()
{
  RegisterRecordingMarks();
  EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(SHEET, [](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
    auto* marks = new RecordingMarks(cutter, SHEET);
    Made().push_back(marks);
    return marks;
  }));
}

class GaldorSettings : public ::testing::TestWithParam<Row>
{
protected:
  void SetUp() override { RegisterGaldorMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

// GoogleTest accepts only letters, digits and underscores in a parameter name, and names must be
// unique. "GaldorA" with "GALDRO-A" becomes "GaldorA_GALDRO_A". The cast is needed because isalnum
// is undefined for negative char values.
std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
  std::string name = std::string(info.param.cls) + "_" + info.param.model;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c)))
      c = '_';
  return name;
}

TEST_P(GaldorSettings, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  const Row& row = GetParam();
  std::unique_ptr<S> s = row.make(row.model);
  // Set before the full reset so that the checks further down can show these two fields came
  // through it unchanged.
  s->m_nAfterCut = 4;
  s->m_nCurveResolution = 2;
  s->SetDefaults(0xfffff);

  const std::vector<RecordingMarks*> made = Made();
  ExpectMarkSetsMade(made, row.marks, row.markDefaults);
  // A fatal failure inside a helper ends only the helper. Returning here keeps the indexing of
  // made below from running past its end.
  if (HasFatalFailure())
    return;
  EXPECT_EQ(s->GetRegMarks(), made[static_cast<size_t>(row.answered)]);
  if (row.setType != 0)
  {
    EXPECT_EQ(made[0]->m_nMarkType, row.setType);
  }
  EXPECT_EQ(s->GetRegMarkMode(), row.mode);
  EXPECT_EQ(s->m_nDialogFeatures, row.features);
  EXPECT_EQ(s->m_nCapabilities, row.word1);
  EXPECT_EQ(s->m_nCapabilitiesEx, row.word2);
  EXPECT_EQ(s->m_nModelFlags, row.kind);
  EXPECT_EQ(s->m_nCommandLanguage, row.cmdLang);
  EXPECT_EQ(s->m_nRegMarkScanFlags, row.scanFlags);

  EXPECT_EQ(s->m_nDefaultLaserOffsetX, 0);
  EXPECT_EQ(s->m_nDefaultLaserOffsetY, 0);
  EXPECT_EQ(s->m_nLaserOffsetX, 0);
  EXPECT_EQ(s->m_nUnitsPerInchX, 1016);
  EXPECT_EQ(s->m_nUnitsPerInchY, 1016);
  EXPECT_EQ(s->m_nUnitsPerInchDefault, 1016);
  EXPECT_EQ(s->m_nBladeCompWidth, 28);
  EXPECT_EQ(s->m_nBladeCompMinAngle, 33);
  EXPECT_TRUE(s->m_bUseSoftwareSpeed);
  EXPECT_EQ(s->m_nCutMode, 0);
  EXPECT_EQ(s->m_nRegMarkType, row.p2c);
  EXPECT_EQ(s->m_nConnectionKinds, 0x6bu);
  EXPECT_EQ(s->m_nLastConnection, row.last);
  EXPECT_EQ(s->m_SerialLine.m_nBaudRate, row.baud);
  EXPECT_EQ(s->m_SerialLine.m_nParity, 0);
  EXPECT_EQ(s->m_SerialLine.m_nFormat, 0x13110008u);
  EXPECT_EQ(s->m_SerialLine.m_nFlowControl, row.flow);
  EXPECT_EQ(s->m_SerialLine.m_nTcpPort, 9100);
  // Fields no Galdor group writes.
  EXPECT_EQ(s->m_nAfterCut, 4);
  EXPECT_EQ(s->m_nCurveResolution, 2);

  // 99 marks every slot as untouched. After the port group is reset, a slot that no longer holds
  // 99 adds its bit to the mask, so one comparison shows both missing and surplus resets.
  for (CDV_VrimDevicePort& port : s->m_Ports)
    port.m_nPort = 99;
  s->SetDefaults(kVrimDefaultsPorts);
  uint32_t reset = 0;
  for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
    if (s->m_Ports[slot].m_nPort != 99)
      reset |= 1u << slot;
  EXPECT_EQ(reset, kFiveTcp);
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, GaldorSettings, ::testing::ValuesIn(kRows), RowName);

class GaldorSettingsCases : public ::testing::Test
{
protected:
  void SetUp() override { RegisterGaldorMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

// The groups are reset one after another on the same record, and values outside the current group
// are checked to be still in place: the baud rate stays 1200 through the mark type reset and turns
// 38400 only with the line group.
TEST_F(GaldorSettingsCases, OneGroupBitTouchesOnlyItsGroup)
{
  auto l = Registered<CDV_VrimCutterSettings_GaldorL>("GALDRO-L");
  l->m_nRegMarkType = 1;
  l->m_SerialLine.m_nBaudRate = 1200;
  l->m_SerialLine.m_nFlowControl = 0;
  l->m_SerialLine.m_nTcpPort = 80;
  l->m_nLaserOffsetX = 55;
  l->SetDefaults(kVrimDefaultsRegMarkType);
  EXPECT_EQ(l->m_nRegMarkType, 13);
  EXPECT_EQ(l->m_SerialLine.m_nBaudRate, 1200);
  EXPECT_EQ(l->m_nLaserOffsetX, 55);

  l->SetDefaults(kVrimDefaultsLine);
  EXPECT_EQ(l->m_SerialLine.m_nBaudRate, 38400);
  EXPECT_EQ(l->m_SerialLine.m_nFlowControl, 1);
  EXPECT_EQ(l->m_SerialLine.m_nTcpPort, 9100);
  EXPECT_EQ(l->m_nLaserOffsetX, 55);

  // 500 differs from the default of 1016, so a laser offset reset that also rewrote the units
  // would be noticed.
  l->m_nUnitsPerInchX = 500;
  l->SetDefaults(kVrimDefaultsLaserOffset);
  EXPECT_EQ(l->m_nLaserOffsetX, 0);
  EXPECT_EQ(l->m_nUnitsPerInchX, 500);
}

TEST_F(GaldorSettingsCases, TheAAndA2RecordsAnswerDifferentSetsOfTheSameTwo)
{
  auto a = Registered<CDV_VrimCutterSettings_GaldorA>("GALDRO-A");
  auto a2 = Registered<CDV_VrimCutterSettings_GaldorA2>("GALDRO-A2");
  // Two sets per record: the first record made indexes 0 and 1, the second 2 and 3. The indexes
  // below depend on this construction order.
  ASSERT_EQ(Made().size(), 4u);
  EXPECT_EQ(a->GetRegMarks(), Made()[0]);
  EXPECT_EQ(a2->GetRegMarks(), Made()[3]);
  EXPECT_EQ(Made()[3]->m_strClass, ACG);
  // The downcast is valid because this record was built as a GaldorA just above.
  EXPECT_EQ(static_cast<CDV_VrimCutterSettings_GaldorA*>(a.get())->GetCircleMarks(), Made()[1]);
}

TEST_F(GaldorSettingsCases, TheJCutsSecondToolHasItsOwnPresetLists)
{
  auto jcut = Registered<CDV_VrimCutterSettings_GaldorJCut>("GALDRO-JCut");
  EXPECT_EQ(jcut->m_nToolCount, 2);
  CDV_VrimCutMaterialPresetManager* own = jcut->GetMaterialPresetManagerForTool(0);
  CDV_VrimCutMaterialPresetManager* second = jcut->GetMaterialPresetManagerForTool(1);
  CDV_VrimBladePresetManager* ownBlades = jcut->GetBladePresetManagerForTool(0);
  CDV_VrimBladePresetManager* secondBlades = jcut->GetBladePresetManagerForTool(1);
  ASSERT_NE(own, second);
  ASSERT_NE(ownBlades, secondBlades);
  ASSERT_TRUE(jcut->SetCurrentTool(1));
  EXPECT_EQ(jcut->GetMaterialPresetManager(), second);
  EXPECT_EQ(jcut->GetBladePresetManager(), secondBlades);
  // Tool 2 is out of range for two tools. The call must refuse it and keep tool 1 current, which
  // the next line confirms through the material presets.
  EXPECT_FALSE(jcut->SetCurrentTool(2));
  EXPECT_EQ(jcut->GetMaterialPresetManager(), second);
  ASSERT_TRUE(jcut->SetCurrentTool(0));
  EXPECT_EQ(jcut->GetMaterialPresetManager(), own);
  EXPECT_EQ(jcut->GetBladePresetManager(), ownBlades);
  SelectableList list;
  // The old entry shows that filling replaces the list's content and doesn't append to it.
  list.AddString("stale");
  jcut->FillToolHeadDropList(&list);
  EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"1 (L)", "2 (R)"}));
}

}  // namespace

}  // namespace model_settings_galdor_test
