// One row of a model settings class as registration must leave it (the mark sets it asks the
// registry for, the set it answers, its constructor values and what SetDefaults with every bit
// gives it) and its check, over the recording mark sets of BrandSettingsSupport.h.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrandSettingsSupport.h"

namespace brandtest {

using S = CDV_VrimCutterSettings;
using Maker = std::unique_ptr<S> (*)(const char*);

inline const std::string P = "CDV_VrimRegMarks";
inline const std::string T = "CDV_VrimRegMarksTerrak";
inline const std::string GZ = "CDV_VrimRegMarksGazelle";
inline const std::string RO = "CDV_VrimRegMarksRoland";
inline const std::string GT = "CDV_VrimRegMarks_Graphtec";
inline const std::string TS = "CDV_VrimRegMarks_Tessun";
inline const std::string AS = "CDV_VrimRegMarks_AutoScan";
inline const std::string AG = "CDV_VrimRegMarks_AutoScanGaldor";
inline const std::string ACG = "CDV_VrimRegMarks_AutoScanCircleGaldor";
inline const std::string L3 = "CDV_VrimRegMarks_AutoScanLumaTip3";
inline const std::string HK = "CDV_VrimRegMarks_AutoScanHefeiKaxing";

// Port slots a SetDefaults with 0x100 resets (bit = slot).
constexpr uint32_t kFive = 0xAD;      // usb, serial, parallel, bluetooth, local network
constexpr uint32_t kSix = 0xBD;       // and printer
constexpr uint32_t kFiveTcp = 0x2AD;  // five and tcp
constexpr uint32_t kSixTcp = 0x2BD;   // six and tcp

struct ModelRow
{
  const char* cls;
  Maker make;
  const char* model;
  std::vector<std::string> marks;  // asked for, in order
  std::vector<int> markDefaults;   // how often each set's defaults ran by registration's end
  int answered;                    // the set GetRegMarks answers (-1 none)
  int64_t mode;
  uint64_t features, words1, words2, kind;
  int32_t cmdLang;
  int64_t laserX, laserY, units, cbw, cma;
  int32_t cutMode;
  bool softsp;
  int32_t p2c;
  uint64_t kinds;
  int32_t last;
  int64_t baud, flow, tcp;
  uint32_t ports;
  int64_t copyStep;
};

template <typename C>
std::unique_ptr<S> Make(const char* model)
{
  return Registered<C>(model);
}

// A row's class name and maker (the including file undefines it after its rows).
#define M(C) #C, Make < CDV_VrimCutterSettings_##C>

// The record of `row` answers every column of it.
inline void ExpectModelRow(const ModelRow& row)
{
  std::unique_ptr<S> s = row.make(row.model);
  EXPECT_STREQ(s->GetModelName().GetBuffer(), row.model);

  const std::vector<RecordingMarks*> made = Made();
  ExpectMarkSetsMade(made, row.marks, row.markDefaults);
  if (::testing::Test::HasFatalFailure())
    return;
  EXPECT_EQ(s->GetRegMarks(), row.answered < 0 ? nullptr : made[static_cast<size_t>(row.answered)]);
  EXPECT_EQ(s->GetRegMarkMode(), row.mode);

  EXPECT_EQ(s->m_nDialogFeatures, row.features);
  EXPECT_EQ(s->m_nCapabilities, row.words1);
  EXPECT_EQ(s->m_nCapabilitiesEx, row.words2);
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
  EXPECT_EQ(s->m_nBladeCompWidth, row.cbw);
  EXPECT_EQ(s->m_nBladeCompMinAngle, row.cma);
  EXPECT_EQ(s->m_nCutMode, row.cutMode);
  EXPECT_EQ(s->m_bUseSoftwareSpeed, row.softsp);
  EXPECT_EQ(s->m_nRegMarkType, row.p2c);
  EXPECT_EQ(s->m_nConnectionKinds, row.kinds);
  EXPECT_EQ(s->m_nLastConnection, row.last);
  EXPECT_EQ(s->m_SerialLine.m_nBaudRate, row.baud);
  EXPECT_EQ(s->m_SerialLine.m_nFlowControl, row.flow);
  EXPECT_EQ(s->m_SerialLine.m_nParity, 0);
  EXPECT_EQ(s->m_SerialLine.m_nTcpPort, row.tcp);
  EXPECT_EQ(s->GetCopyStepMode(), row.copyStep);
  // Base values no row writes.
  EXPECT_EQ(s->m_nToolSurfaceHeight, 300);
  EXPECT_EQ(s->m_nToolCount, 1);

  // The port records the model resets with 0x100, and only those.
  for (CDV_VrimDevicePort& port : s->m_Ports)
    port.m_nPort = 99;
  s->SetDefaults(kVrimDefaultsPorts);
  uint32_t reset = 0;
  for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
    if (s->m_Ports[slot].m_nPort == 0)
      reset |= 1u << slot;
  EXPECT_EQ(reset, row.ports);
  EXPECT_EQ(s->m_Ports[kVrimPortSlotPrinter].m_nType, static_cast<uint32_t>(kVrimPortPrinter));
  EXPECT_EQ(s->m_Ports[kVrimPortSlotTcp].m_nType, static_cast<uint32_t>(kVrimPortTcp));

  // A field no SetDefaults writes survives a reset with every bit.
  s->m_nScoringPressure = 77;
  s->m_nAfterCut = 4;
  s->SetDefaults(0xfffff);
  EXPECT_EQ(s->m_nScoringPressure, 77);
  if (std::string(row.cls) != "HefeiKaxing")
  {
    EXPECT_EQ(s->m_nAfterCut, 4);
  }
}

}  // namespace brandtest
