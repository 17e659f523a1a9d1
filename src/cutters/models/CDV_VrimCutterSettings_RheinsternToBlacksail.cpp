#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using V = TDV_VrimHpglRecordValues;

V Rheinstern(bool subModel)
{
  V v = VrimHpglOriginRow(0x8007, 0x100f2d7f);
  if (subModel)
  {
    v.bladeOffset = v.overcut = 0;
    v.laserX = v.laserY = 0;
  }
  v.units = 1000, v.flow = 1;
  return v;
}

V Secabo(bool subModel)
{
  V v = VrimHpglOriginRow(0x8207, 0x102f2d7f);
  v.curveResolution = 1;
  v.baud = 57600, v.flow = 1;
  if (subModel)
  {
    v.laserX = 1080, v.laserY = -730;
    v.kinds |= kVrimConnPrinter;
    v.baud = 38400;
  }
  return v;
}

V Saga()
{
  V v;
  v.features = 0x8007, v.word1 = 0x100f2d7b, v.word2 = 0x40;
  v.marks = EDV_VrimRegMarksClass::Standard;
  v.laserX = 572, v.laserY = 952;
  v.kinds = kVrimConnUsb | kVrimConnPrinter;
  v.ports = VrimHpglFivePorts();
  v.baud = 38400;
  return v;
}

V MarkServer()
{
  V v;
  v.features = 0x2008007, v.word1 = 0x100f2d7b, v.word2 = 0x40, v.kind = 8;
  v.marks = EDV_VrimRegMarksClass::AutoScanOrvex3;
  v.regMarkMode = 2;
  v.laserX = -825, v.laserY = 190;
  v.kinds = kVrimConnUsb | kVrimConnTcp | kVrimConnMarkServer;
  v.ports = VrimHpglFivePorts();
  v.ports.emplace_back(kVrimPortSlotMarkServer, kVrimPortLocalServer);
  v.baud = 38400, v.tcp = kVrimMarkServerPort;
  return v;
}

}  // namespace

using Hpgl = CDV_VrimCutterSettings_HpglRecord;

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Rheinstern, Hpgl, Rheinstern(false))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Secabo, Hpgl, Secabo(false))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_RheinsternLB, CDV_VrimCutterSettings_Rheinstern, Rheinstern(true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Saga, Hpgl, Saga())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_SecaboCIII, CDV_VrimCutterSettings_Secabo, Secabo(true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_SecaboCIV, CDV_VrimCutterSettings_Secabo, Secabo(true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_SecaboCV, CDV_VrimCutterSettings_Secabo, Secabo(true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_SecaboS, CDV_VrimCutterSettings_Secabo, Secabo(true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_SecaboSII, CDV_VrimCutterSettings_Secabo, Secabo(true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_SignMaxSm, Hpgl, VrimHpglScoreRow(kVrimConnUsb, 8))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Blacksail, Hpgl, VrimHpglScoreRow(kVrimConnUsb, 1))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_MarkServerRecord, Hpgl, MarkServer())

void CDV_VrimCutterSettings_MarkServerRecord::SetDefaults(uint64_t flags)
{
  CDV_VrimCutterSettings_HpglRecord::SetDefaults(flags);
  if (flags & kVrimDefaultsPorts)
  {
    CDV_VrimDevicePort& server = m_Ports[kVrimPortSlotMarkServer];
    server.m_nPort = kVrimMarkServerPort;
    server.m_Path.Assign(kVrimMarkServerAddress);
  }
  if (flags & kVrimDefaultsLine)
    m_SerialLine.m_strAddress.Assign(kVrimMarkServerAddress);
  if (m_pMarks)
    m_pMarks->SetDefaults();
}
