// One row of a model settings record as registration must leave it (the mark sets it asks the
// registry for, the set it answers, its constructor values, what SetDefaults with every bit gives
// it and the fields it leaves alone, its preset defaults and the ports it resets) and its check,
// over the recording mark sets of BrandSettingsSupport.h.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BrandSettingsSupport.h"

namespace modelrow {

using S = CDV_VrimCutterSettings;
using Maker = std::unique_ptr<S> (*)(const char*);
using brandtest::ExpectMarkSetsMade;
using brandtest::Made;
using brandtest::RecordingMarks;

// Port slots a SetDefaults with 0x100 resets (bit = slot).
constexpr uint32_t kFive = 0xAD;      // usb, serial, parallel, bluetooth, local network
constexpr uint32_t kSix = 0xBD;       // and printer
constexpr uint32_t kFiveTcp = 0x2AD;  // five and tcp

struct Presets
{
  int64_t cutSpeed = 20, cutForce = 10, penSpeed = 10, penForce = 8, bo = 12, ov = 40;
};
inline const Presets kBase;
inline const Presets kSumma{50, 30, 50, 20, 0, 0};
inline const Presets kBladeZero{20, 10, 10, 8, 0, 0};

// What a record must show; -1 in p2c, crv and tcp: its SetDefaults leaves the field alone.
struct Row
{
  const char* cls;
  Maker make;
  const char* model;
  std::vector<std::string> marks;  // asked for, in order
  std::vector<int> markDefaults;   // how often each set's defaults ran by registration's end
  int answered;                    // the set GetRegMarks answers (-1 none)
  int64_t mode;
  uint64_t features, word1, word2, kind;
  int32_t cmdLang;
  int64_t laserX, laserY, units, cbw, cma;
  int32_t cutMode;
  bool softsp;
  int32_t p2c;
  int64_t crv;
  uint64_t kinds;
  int32_t last;
  int64_t baud, flow, tcp;
  uint32_t ports;
  int64_t tools;
  bool prssc, forceScan, deviceOption;
  Presets presets;
};

template <typename C>
std::unique_ptr<S> Make(const char* model)
{
  return std::make_unique<C>(nullptr, model);
}

#define M(C) #C, Make < CDV_VrimCutterSettings_##C>

// Failures name the row, not its bytes.
inline void PrintTo(const Row& row, std::ostream* os)
{
  *os << row.cls << " \"" << row.model << "\"";
}

// The record of `row` answers every column of it.
inline void ExpectSettingsRow(const Row& row)
{
  std::unique_ptr<S> s = row.make(row.model);
  // Values the row's SetDefaults must leave alone.
  s->m_nRegMarkType = 7;
  s->m_nCurveResolution = 2;
  s->m_SerialLine.m_nTcpPort = 1234;
  s->m_nScoringPressure = 77;
  s->m_nAfterCut = 4;
  s->SetDefaults(0xfffff);
  EXPECT_STREQ(s->GetModelName().GetBuffer(), row.model);

  const std::vector<RecordingMarks*> made = Made();
  ExpectMarkSetsMade(made, row.marks, row.markDefaults);
  if (::testing::Test::HasFatalFailure())
    return;
  EXPECT_EQ(s->GetRegMarks(), row.answered < 0 ? nullptr : made[static_cast<size_t>(row.answered)]);
  EXPECT_EQ(s->GetRegMarkMode(), row.mode);

  EXPECT_EQ(s->m_nDialogFeatures, row.features);
  EXPECT_EQ(s->m_nCapabilities, row.word1);
  EXPECT_EQ(s->m_nCapabilitiesEx, row.word2);
  EXPECT_EQ(s->m_nModelFlags, row.kind);
  EXPECT_EQ(s->m_nCommandLanguage, row.cmdLang);
  EXPECT_EQ(s->m_nDefaultLaserOffsetX, row.laserX);
  EXPECT_EQ(s->m_nDefaultLaserOffsetY, row.laserY);
  EXPECT_EQ(s->m_nLaserOffsetX, row.laserX);
  EXPECT_EQ(s->m_nLaserOffsetY, row.laserY);
  EXPECT_EQ(s->m_nUnitsPerInchDefault, row.units);
  EXPECT_EQ(s->m_nUnitsPerInchX, row.units);
  EXPECT_EQ(s->m_nUnitsPerInchY, row.units);
  EXPECT_EQ(s->m_nOriginOffsetX, 0);
  EXPECT_EQ(s->m_nOriginOffsetY, 0);
  EXPECT_EQ(s->m_nBladeCompWidth, row.cbw);
  EXPECT_EQ(s->m_nBladeCompMinAngle, row.cma);
  EXPECT_EQ(s->m_nCutMode, row.cutMode);
  EXPECT_EQ(s->m_bUseSoftwareSpeed, row.softsp);
  EXPECT_EQ(s->m_nRegMarkType, row.p2c < 0 ? 7 : row.p2c);
  EXPECT_EQ(s->m_nCurveResolution, row.crv < 0 ? 2 : row.crv);
  EXPECT_EQ(s->m_nConnectionKinds, row.kinds);
  EXPECT_EQ(s->m_nLastConnection, row.last);
  EXPECT_EQ(s->m_SerialLine.m_nBaudRate, row.baud);
  EXPECT_EQ(s->m_SerialLine.m_nParity, 0);
  EXPECT_EQ(s->m_SerialLine.m_nFormat, 0x13110008u);
  EXPECT_EQ(s->m_SerialLine.m_nFlowControl, row.flow);
  EXPECT_EQ(s->m_SerialLine.m_nTcpPort, row.tcp < 0 ? 1234 : row.tcp);
  EXPECT_EQ(s->m_nToolCount, row.tools);
  EXPECT_EQ(s->m_bCustomScorePressure, row.prssc);
  EXPECT_EQ(s->m_nRegMarkScanFlags, row.forceScan ? 1u : 0u);
  EXPECT_EQ(s->m_bAllowNegativeCoords, row.deviceOption);
  EXPECT_EQ(s->m_nDefaultCutSpeed, row.presets.cutSpeed);
  EXPECT_EQ(s->m_nDefaultCutForce, row.presets.cutForce);
  EXPECT_EQ(s->m_nDefaultPenSpeed, row.presets.penSpeed);
  EXPECT_EQ(s->m_nDefaultPenForce, row.presets.penForce);
  EXPECT_EQ(s->m_nDefaultBladeOffset, row.presets.bo);
  EXPECT_EQ(s->m_nDefaultOvercut, row.presets.ov);
  // Base values no row writes.
  EXPECT_EQ(s->m_nToolSurfaceHeight, 300);
  EXPECT_EQ(s->m_nScoringPressure, 77);
  if (std::string(row.cls) != "WestvaleVexelCut")
  {
    EXPECT_EQ(s->m_nAfterCut, 4);
  }

  // The port records the model resets with 0x100, and only those.
  for (CDV_VrimDevicePort& port : s->m_Ports)
    port.m_nPort = 99;
  s->SetDefaults(kVrimDefaultsPorts);
  uint32_t reset = 0;
  for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
    if (s->m_Ports[slot].m_nPort == 0)
      reset |= 1u << slot;
  EXPECT_EQ(reset, row.ports);
}

}  // namespace modelrow
