// The row of a sub-model's settings record after its registration (SetDefaults over every group):
// the feature words and flags, laser offset, units, modes, connections and ports, the serial
// line, the mark set it makes and the built-in values, and its check. The mark sets are asked of a
// `RecordingRegistries` that lives meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"

namespace recordrows {

using Factory = std::function<CDV_VrimCutterSettings*()>;

template <typename T>
Factory Make(const char* model)
{
  return [model] { return new T(nullptr, model); };
}

// Port slots and the type each must have after a reset of the port records.
enum PortSet : int
{
  Five,     // usb, serial, parallel, bluetooth, local network
  Six,      // the five and printer
  FiveTcp,  // the five and tcp
  Zumbra,   // usb, serial, local network
};

inline std::vector<std::pair<int, uint32_t>> PortsOf(PortSet set)
{
  if (set == Zumbra)
    return {{kVrimPortSlotUsb, 0}, {kVrimPortSlotSerial, 1}, {kVrimPortSlotLocalNet, 5}};
  std::vector<std::pair<int, uint32_t>> ports = {{kVrimPortSlotUsb, 0},
                                                 {kVrimPortSlotSerial, 1},
                                                 {kVrimPortSlotParallel, 3},
                                                 {kVrimPortSlotBluetooth, 2},
                                                 {kVrimPortSlotLocalNet, 5}};
  if (set == Six)
    ports.push_back({kVrimPortSlotPrinter, 4});
  if (set == FiveTcp)
    ports.push_back({kVrimPortSlotTcp, 7});
  return ports;
}

// Option bytes of the constructors.
enum Options : int
{
  None = 0,
  Merge = 0x1,   // merge jobs per tool
  Device = 0x2,  // device option
  Job = 0x4,     // job option
  Msp = 0x8,     // msp flag
  Prssc = 0x10,  // prssc flag
};

// What a record must show; -1 in p2c and tcp: its SetDefaults does not write it.
struct Row
{
  const char* label;
  Factory make;
  uint64_t features, word1, word2, kind;
  int32_t cmdLang;
  int64_t laserX, laserY, uid, uix, uiy;
  bool softsp;
  int32_t cutMode, p2c;
  uint64_t kinds;
  int32_t last;
  PortSet ports;
  int64_t baud, flow, tcp;
  int64_t markMode;
  const char* marks;  // the class GetRegMarks answers, or null
  int options;
  int64_t blade, overcut, cutSpeed, cutForce, penSpeed, penForce, tools;
  uint64_t forceScan;
};

// Failures name the row, not its bytes.
inline void PrintTo(const Row& row, std::ostream* os)
{
  *os << row.label;
}

inline std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
  return info.param.label;
}

// The registered record shows every value of its row.
inline void ExpectRecordRow(const Row& row)
{
  using cuttertest::AsRecording;
  std::unique_ptr<CDV_VrimCutterSettings> record(row.make());
  // Values the row's SetDefaults must leave alone, and ports it must not reset.
  record->m_nRegMarkType = 7;
  record->m_SerialLine.m_nTcpPort = 1234;
  record->m_nCurveResolution = 2;
  record->m_nCommSpeed = 0;
  record->m_nScoringPressure = 9;
  for (CDV_VrimDevicePort& port : record->m_Ports)
    port.Reset(99);
  record->SetDefaults(0xfffff);

  EXPECT_EQ(record->m_nDialogFeatures, row.features);
  EXPECT_EQ(record->m_nCapabilities, row.word1);
  EXPECT_EQ(record->m_nCapabilitiesEx, row.word2);
  EXPECT_EQ(record->m_nModelFlags, row.kind);
  EXPECT_EQ(record->m_nCommandLanguage, row.cmdLang);
  EXPECT_EQ(record->m_nDefaultLaserOffsetX, row.laserX);
  EXPECT_EQ(record->m_nDefaultLaserOffsetY, row.laserY);
  EXPECT_EQ(record->m_nLaserOffsetX, row.laserX);
  EXPECT_EQ(record->m_nLaserOffsetY, row.laserY);
  EXPECT_EQ(record->m_nUnitsPerInchDefault, row.uid);
  EXPECT_EQ(record->m_nUnitsPerInchX, row.uix);
  EXPECT_EQ(record->m_nUnitsPerInchY, row.uiy);
  EXPECT_EQ(record->m_bUseSoftwareSpeed, row.softsp);
  EXPECT_EQ(record->m_nCutMode, row.cutMode);
  EXPECT_EQ(record->m_nRegMarkType, row.p2c < 0 ? 7 : row.p2c);
  EXPECT_EQ(record->m_nConnectionKinds, row.kinds);
  EXPECT_EQ(record->m_nLastConnection, row.last);
  EXPECT_EQ(record->m_nBladeCompWidth, 28);
  EXPECT_EQ(record->m_nBladeCompMinAngle, 33);
  EXPECT_EQ(record->m_nOriginOffsetX, 0);
  EXPECT_EQ(record->m_nOriginOffsetY, 0);
  EXPECT_EQ(record->m_nToolSurfaceHeight, 300);
  // Groups no row writes keep what they had.
  EXPECT_EQ(record->m_nCurveResolution, 2);
  EXPECT_EQ(record->m_nCommSpeed, 0);
  EXPECT_EQ(record->m_nScoringPressure, 9);

  EXPECT_EQ(record->m_SerialLine.m_nBaudRate, row.baud);
  EXPECT_EQ(record->m_SerialLine.m_nParity, 0);
  EXPECT_EQ(record->m_SerialLine.m_nFormat, 0x13110008u);
  EXPECT_EQ(record->m_SerialLine.m_nFlowControl, row.flow);
  EXPECT_EQ(record->m_SerialLine.m_nTcpPort, row.tcp < 0 ? 1234 : row.tcp);

  EXPECT_EQ(record->GetRegMarkMode(), row.markMode);
  EXPECT_EQ(record->m_bOneJobPerTool, (row.options & Merge) != 0);
  EXPECT_EQ(record->m_bAllowNegativeCoords, (row.options & Device) != 0);
  EXPECT_EQ(record->m_bColorJobFlag, (row.options & Job) != 0);
  EXPECT_EQ(record->m_bPresetMoveSpeed, (row.options & Msp) != 0);
  EXPECT_EQ(record->m_bCustomScorePressure, (row.options & Prssc) != 0);
  EXPECT_EQ(record->m_nDefaultBladeOffset, row.blade);
  EXPECT_EQ(record->m_nDefaultOvercut, row.overcut);
  EXPECT_EQ(record->m_nDefaultCutSpeed, row.cutSpeed);
  EXPECT_EQ(record->m_nDefaultCutForce, row.cutForce);
  EXPECT_EQ(record->m_nDefaultPenSpeed, row.penSpeed);
  EXPECT_EQ(record->m_nDefaultPenForce, row.penForce);
  EXPECT_EQ(record->m_nToolCount, row.tools);
  EXPECT_EQ(record->m_nRegMarkScanFlags, row.forceScan);

  const auto ports = PortsOf(row.ports);
  for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
  {
    uint32_t expected = 99;
    for (const auto& [s, type] : ports)
      if (s == slot)
        expected = type;
    EXPECT_EQ(record->m_Ports[slot].m_nType, expected) << "slot " << slot;
  }

  if (!row.marks)
  {
    EXPECT_EQ(record->GetRegMarks(), nullptr);
  }
  else
  {
    cuttertest::RecordingMarks* marks = AsRecording(record->GetRegMarks());
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->m_strClass, row.marks);
    EXPECT_GE(marks->m_nDefaultsCalls, 1);
  }
  // The preset files are named by the model.
  EXPECT_EQ(std::string(record->m_strMaterialPresetFile.GetBuffer()),
            "Cut_" + std::string(record->GetModelName().GetBuffer()) + ".xml");
}

}  // namespace recordrows
