// The golden row of a sub-model's settings record as a family that owns it alone builds and
// registers it (its constructor values, the mark set it asks the registry for and the layout it
// gives it, what SetDefaults writes under each group's bit and what it leaves alone), its checks and
// the fixture whose mark set registry records what it is asked for.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "support/RegMarksClassNames.h"
#include "transport/CDV_VrimDevicePort.h"

namespace settingsgolden {

// A mark set that remembers its class name, its SetDefaults calls and the layouts it was given.
class RecordingMarks : public CDV_VrimRegMarksBase
{
public:
  RecordingMarks(CDV_VrimCutter* cutter, std::string name) : CDV_VrimRegMarksBase(cutter), m_strClass(std::move(name))
  {
  }
  void SetDefaults() override
  {
    ++m_nDefaults;
    CDV_VrimRegMarksBase::SetDefaults();
  }
  void SetMarkType(int32_t type) override
  {
    m_vecTypes.push_back(type);
    CDV_VrimRegMarksBase::SetMarkType(type);
  }
  std::string m_strClass;
  int m_nDefaults = 0;
  std::vector<int32_t> m_vecTypes;
};

inline std::vector<std::string>& AskedMarks()
{
  static std::vector<std::string> asked;
  return asked;
}

inline const char* const kMarkClasses[] = {"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak",
                                           "CDV_VrimRegMarks_AutoScanGaldor", "CDV_VrimRegMarks_AutoScanCircleGaldor"};

// A family that owns one record and registers it.
class OneRecordFamily : public CDV_VrimCutter
{
public:
  template <class T>
  static std::unique_ptr<OneRecordFamily> Make(const char* model)
  {
    auto family = std::make_unique<OneRecordFamily>();
    family->m_pRecord = std::make_unique<T>(family.get(), model);
    family->AddSettings(family->m_pRecord.get());
    return family;
  }
  int GetOriginCorner() override { return 3; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return m_pRecord.get(); }
  std::unique_ptr<CDV_VrimCutterSettings> m_pRecord;
};

using Ports = std::vector<std::pair<int, uint32_t>>;

inline const Ports kFive = {{kVrimPortSlotUsb, kVrimPortUsb},
                            {kVrimPortSlotSerial, kVrimPortSerial},
                            {kVrimPortSlotParallel, kVrimPortParallel},
                            {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                            {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
inline const Ports kSix = {{kVrimPortSlotUsb, kVrimPortUsb},
                           {kVrimPortSlotSerial, kVrimPortSerial},
                           {kVrimPortSlotParallel, kVrimPortParallel},
                           {kVrimPortSlotPrinter, kVrimPortPrinter},
                           {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                           {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
// usb, usb_r, serial, parallel, bluetooth, local network, tcp
inline const Ports kSeven = {{kVrimPortSlotUsb, 0},      {kVrimPortSlotUsb2, 11},     {kVrimPortSlotSerial, 1},
                             {kVrimPortSlotParallel, 3}, {kVrimPortSlotBluetooth, 2}, {kVrimPortSlotLocalNet, 5},
                             {kVrimPortSlotTcp, 7}};

struct Golden
{
  const char* label;
  std::unique_ptr<OneRecordFamily> (*make)(const char* model);
  // constructor
  uint64_t features, caps, caps2, kind;
  int32_t commandLanguage;
  const char* marks;
  int32_t markType;  // 0: no layout given
  int64_t markMode;
  uint64_t forceScan;
  int64_t tools;
  bool prssc;
  int64_t bladeOffset, overcut;
  // SetDefaults
  int64_t laserX, laserY, units;
  bool softwareSpeed;
  int32_t cutMode;
  int32_t regMark;  // -1: never written
  uint64_t connections;
  Ports ports;
  int64_t baud, flow, tcp;  // tcp -1: never written
};

template <class T>
std::unique_ptr<OneRecordFamily> Make(const char* model)
{
  return OneRecordFamily::Make<T>(model);
}

// Registers a recording factory for every mark set class the rows name.
class GoldenRecordTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ClearRegMarksClasses();
    AskedMarks().clear();
    for (const char* name : kMarkClasses)
      EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(name, [name = std::string(name)](CDV_VrimCutter* cutter) {
        AskedMarks().push_back(name);
        return new RecordingMarks(cutter, name);
      })) << name;
  }
  void TearDown() override { ClearRegMarksClasses(); }
};

// Puts values into every field the rows write that no row uses.
inline void Scramble(CDV_VrimCutterSettings& s)
{
  s.m_nDefaultLaserOffsetX = s.m_nDefaultLaserOffsetY = 4321;
  s.m_nLaserOffsetX = s.m_nLaserOffsetY = 4321;
  s.m_nUnitsPerInchDefault = s.m_nUnitsPerInchX = s.m_nUnitsPerInchY = 77;
  s.m_nOriginOffsetX = s.m_nOriginOffsetY = 55;
  s.m_nBladeCompWidth = s.m_nBladeCompMinAngle = 99;
  s.m_bUseSoftwareSpeed = !s.m_bUseSoftwareSpeed;
  s.m_nCutMode = 2;
  s.m_nRegMarkType = 7;
  s.m_nConnectionKinds = 0x400;
  s.m_nLastConnection = kVrimLastTcp;
  for (CDV_VrimDevicePort& port : s.m_Ports)
    port.m_nType = 99;
  s.m_SerialLine.m_nBaudRate = 1200;
  s.m_SerialLine.m_nParity = 2;
  s.m_SerialLine.m_nFormat = 0x01020304;
  s.m_SerialLine.m_nFlowControl = 33;
  s.m_SerialLine.m_nTcpPort = 1234;
  s.m_nAfterCut = 4;
}

// The row's constructor values, mark set and registered values.
inline void ExpectRowAfterRegistration(const Golden& g)
{
  AskedMarks().clear();
  std::unique_ptr<OneRecordFamily> family = g.make("M");
  CDV_VrimCutterSettings& s = *family->m_pRecord;
  EXPECT_EQ(s.m_nDialogFeatures, g.features);
  EXPECT_EQ(s.m_nCapabilities, g.caps);
  EXPECT_EQ(s.m_nCapabilitiesEx, g.caps2);
  EXPECT_EQ(s.m_nModelFlags, g.kind);
  EXPECT_EQ(s.m_nCommandLanguage, g.commandLanguage);
  EXPECT_EQ(s.m_nRegMarkScanFlags, g.forceScan);
  EXPECT_EQ(s.m_nToolCount, g.tools);
  EXPECT_EQ(s.m_bCustomScorePressure, g.prssc);
  EXPECT_EQ(s.m_nDefaultBladeOffset, g.bladeOffset);
  EXPECT_EQ(s.m_nDefaultOvercut, g.overcut);
  EXPECT_EQ(s.GetRegMarkMode(), g.markMode);
  EXPECT_EQ(s.GetCopyStepMode(), 4);
  // The mark set: asked once by its class, its own defaults applied, the row's layout.
  EXPECT_EQ(AskedMarks(), std::vector<std::string>{g.marks});
  auto* marks = dynamic_cast<RecordingMarks*>(s.GetRegMarks());
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->m_strClass, g.marks);
  EXPECT_EQ(marks->m_nDefaults, 1);
  EXPECT_EQ(marks->m_vecTypes, g.markType ? std::vector<int32_t>{g.markType} : std::vector<int32_t>{});

  EXPECT_EQ(s.m_nDefaultLaserOffsetX, g.laserX);
  EXPECT_EQ(s.m_nDefaultLaserOffsetY, g.laserY);
  EXPECT_EQ(s.m_nLaserOffsetX, g.laserX);
  EXPECT_EQ(s.m_nLaserOffsetY, g.laserY);
  EXPECT_EQ(s.m_nUnitsPerInchDefault, g.units);
  EXPECT_EQ(s.m_nUnitsPerInchX, g.units);
  EXPECT_EQ(s.m_nUnitsPerInchY, g.units);
  EXPECT_EQ(s.m_bUseSoftwareSpeed, g.softwareSpeed);
  EXPECT_EQ(s.m_nCutMode, g.cutMode);
  EXPECT_EQ(s.m_nRegMarkType, g.regMark < 0 ? 1 : g.regMark);
  EXPECT_EQ(s.m_nConnectionKinds, g.connections);
  EXPECT_EQ(s.m_nLastConnection, kVrimLastUsb);
  EXPECT_EQ(s.m_SerialLine.m_nBaudRate, g.baud);
  EXPECT_EQ(s.m_SerialLine.m_nFlowControl, g.flow);
  EXPECT_EQ(s.m_nBladeCompWidth, 28);
  EXPECT_EQ(s.m_nBladeCompMinAngle, 33);
}

// SetDefaults writes each group under its bit only.
inline void ExpectEachGroupUnderItsBitOnly(const Golden& g)
{
  std::unique_ptr<OneRecordFamily> family = g.make("M");
  CDV_VrimCutterSettings& s = *family->m_pRecord;

  // No bit: only the laser default pair, the connection kinds and the last connection.
  Scramble(s);
  s.SetDefaults(0);
  EXPECT_EQ(s.m_nDefaultLaserOffsetX, g.laserX);
  EXPECT_EQ(s.m_nDefaultLaserOffsetY, g.laserY);
  EXPECT_EQ(s.m_nConnectionKinds, g.connections);
  EXPECT_EQ(s.m_nLastConnection, kVrimLastUsb);
  EXPECT_EQ(s.m_nLaserOffsetX, 4321);
  EXPECT_EQ(s.m_nUnitsPerInchX, 77);
  EXPECT_EQ(s.m_nOriginOffsetX, 55);
  EXPECT_EQ(s.m_nBladeCompWidth, 99);
  EXPECT_EQ(s.m_nCutMode, 2);
  EXPECT_EQ(s.m_nRegMarkType, 7);
  EXPECT_EQ(s.m_Ports[kVrimPortSlotUsb].m_nType, 99u);
  EXPECT_EQ(s.m_SerialLine.m_nBaudRate, 1200);

  // The port group resets exactly the row's slots.
  s.SetDefaults(kVrimDefaultsPorts);
  for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
  {
    uint32_t expected = 99;
    for (const auto& [rowSlot, type] : g.ports)
      if (rowSlot == slot)
        expected = type;
    EXPECT_EQ(s.m_Ports[slot].m_nType, expected) << "slot " << slot;
  }

  // The line group: baud, parity 0, the packed word, flow and the TCP port where named.
  s.SetDefaults(kVrimDefaultsLine);
  EXPECT_EQ(s.m_SerialLine.m_nBaudRate, g.baud);
  EXPECT_EQ(s.m_SerialLine.m_nParity, 0);
  EXPECT_EQ(s.m_SerialLine.m_nFormat, 0x13110008u);
  EXPECT_EQ(s.m_SerialLine.m_nFlowControl, g.flow);
  EXPECT_EQ(s.m_SerialLine.m_nTcpPort, g.tcp < 0 ? 1234 : g.tcp);

  // Every bit: the row's values; the mark layout only where the row writes it, and the
  // after-cut action never.
  s.SetDefaults(0xfffff);
  EXPECT_EQ(s.m_nLaserOffsetX, g.laserX);
  EXPECT_EQ(s.m_nLaserOffsetY, g.laserY);
  EXPECT_EQ(s.m_nUnitsPerInchX, g.units);
  EXPECT_EQ(s.m_nOriginOffsetX, 0);
  EXPECT_EQ(s.m_nOriginOffsetY, 0);
  EXPECT_EQ(s.m_nBladeCompWidth, 28);
  EXPECT_EQ(s.m_nBladeCompMinAngle, 33);
  EXPECT_EQ(s.m_bUseSoftwareSpeed, g.softwareSpeed);
  EXPECT_EQ(s.m_nCutMode, g.cutMode);
  EXPECT_EQ(s.m_nRegMarkType, g.regMark < 0 ? 7 : g.regMark);
  EXPECT_EQ(s.m_nAfterCut, 4);
}

// Each row of `rows` after registration, and under each group's bit, failures naming the row.
inline void ExpectEveryRow(const std::vector<Golden>& rows)
{
  for (const Golden& g : rows)
  {
    SCOPED_TRACE(g.label);
    ExpectRowAfterRegistration(g);
  }
}

inline void ExpectEveryRowsGroupsUnderTheirBits(const std::vector<Golden>& rows)
{
  for (const Golden& g : rows)
  {
    SCOPED_TRACE(g.label);
    ExpectEachGroupUnderItsBitOnly(g);
  }
}

}  // namespace settingsgolden
