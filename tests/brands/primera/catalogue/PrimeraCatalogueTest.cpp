// The Primera brand's catalogue: the Primera settings record's values after registration (its
// feature words, offsets, units, connections, line and ports), the two mark sets it asks for in
// order, its connection list (printer, parallel, USB) and the blade offset and overcut its
// SetDefaults writes into its cut tool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "TestCutter.h"
#include "brands/primera/internal/CDV_VrimCutterSettings_Primera.h"
#include "cutters/CDV_VrimCutterSettings.h"

namespace primera_catalogue_test {

namespace {

using cuttertest::RecordingMarks;
using cuttertest::RecordingRegistries;
using devtest::TestCutter;

class PrimeraCatalogue : public ::testing::Test
{
protected:
  RecordingRegistries m_registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScan"}, {}};
};

TEST_F(PrimeraCatalogue, TheRecordHasItsValues)
{
  std::unique_ptr<CDV_VrimCutterSettings> record = std::make_unique<CDV_VrimCutterSettings_Primera>(nullptr, "Primera");
  for (CDV_VrimDevicePort& port : record->m_Ports)
    port.Reset(99);
  record->SetDefaults(0xfffff);

  EXPECT_EQ(record->m_nDialogFeatures & 0xc1u, 0xc1u);
  EXPECT_EQ(record->m_nCapabilities, 0x160fbd7fu);
  EXPECT_EQ(record->m_nCapabilitiesEx, 0x60u);
  EXPECT_EQ(record->m_nModelFlags, 2u);
  EXPECT_EQ(record->m_nDefaultLaserOffsetX, 682);
  EXPECT_EQ(record->m_nDefaultLaserOffsetY, 972);
  EXPECT_EQ(record->m_nUnitsPerInchDefault, 1000);
  EXPECT_EQ(record->m_nUnitsPerInchX, 1000);
  EXPECT_EQ(record->m_nUnitsPerInchY, 1000);
  EXPECT_TRUE(record->m_bUseSoftwareSpeed);
  EXPECT_EQ(record->m_nRegMarkType, 1);
  EXPECT_TRUE(record->m_bWizardOption);
  EXPECT_EQ(record->m_nDefaultBladeOffset, 10);
  EXPECT_EQ(record->m_nDefaultOvercut, 20);
  EXPECT_EQ(record->m_nConnectionKinds, 0x41u);
  EXPECT_EQ(record->m_nLastConnection, 4);
  EXPECT_EQ(record->m_SerialLine.m_nBaudRate, 38400);
  EXPECT_EQ(record->m_SerialLine.m_nFlowControl, 5);
  EXPECT_EQ(record->GetRegMarkMode(), 1);

  // USB, serial, parallel, Bluetooth and the local network reset to their types; the other slots
  // keep theirs.
  const std::vector<std::pair<int, uint32_t>> ports = {{kVrimPortSlotUsb, 0},
                                                       {kVrimPortSlotSerial, 1},
                                                       {kVrimPortSlotParallel, 3},
                                                       {kVrimPortSlotBluetooth, 2},
                                                       {kVrimPortSlotLocalNet, 5}};
  for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
  {
    uint32_t expected = 99;
    for (const auto& [s, type] : ports)
      if (s == slot)
        expected = type;
    EXPECT_EQ(record->m_Ports[slot].m_nType, expected) << "slot " << slot;
  }
}

TEST_F(PrimeraCatalogue, TheRecordAsksForTheTerrakSetThenTheScanSet)
{
  CDV_VrimCutterSettings_Primera record(nullptr, "Primera");
  EXPECT_EQ(RecordingRegistries::MarkClassesAsked(),
            (std::vector<std::string>{"CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScan"}));
  auto* first = dynamic_cast<RecordingMarks*>(record.GetRegMarks());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_strClass, "CDV_VrimRegMarksTerrak");
  auto* second = dynamic_cast<RecordingMarks*>(record.GetSecondRegMarks());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_strClass, "CDV_VrimRegMarks_AutoScan");
}

TEST_F(PrimeraCatalogue, TheRecordOffersItsConnectionsAndSetsItsBlade)
{
  TestCutter cutter;
  CDV_VrimCutterSettings_Primera s(&cutter, "Primera");
  s.m_ToolData.RebuildToolData();
  s.SetDefaults(kVrimAllDefaults);
  std::vector<int64_t> types;
  s.GetConnectionTypeList(types);
  EXPECT_EQ(types, (std::vector<int64_t>{4, 3, 0}));
  EXPECT_EQ(s.m_nUnitsPerInchX, 1000);
  EXPECT_EQ(s.m_nLastConnection, 4);
  ASSERT_NE(s.GetCutTool(0), nullptr);
  EXPECT_DOUBLE_EQ(s.GetCutTool(0)->m_dBladeOffset, 10.0);
  EXPECT_DOUBLE_EQ(s.GetCutTool(0)->m_dOvercut, 20.0);
  // The blade group writes the defaults into the cut tool again over the user's values.
  s.GetCutTool(0)->m_dBladeOffset = 3.0;
  s.GetCutTool(0)->m_dOvercut = 4.0;
  s.SetDefaults(kVrimDefaultsBladeComp);
  EXPECT_DOUBLE_EQ(s.GetCutTool(0)->m_dBladeOffset, 10.0);
  EXPECT_DOUBLE_EQ(s.GetCutTool(0)->m_dOvercut, 20.0);
}

}  // namespace

}  // namespace primera_catalogue_test
