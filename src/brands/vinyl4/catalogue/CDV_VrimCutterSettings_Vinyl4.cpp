#include "brands/vinyl4/internal/CDV_VrimCutterSettings_Vinyl4.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

V Studio()
{
  V v;
  v.features = 0x8007, v.word1 = 0x102fad7f, v.word2 = 0x40, v.kind = 2;
  v.moreConstructor = {VrimDefault<bool>(0, &S::m_bAllowNegativeCoords, true)};  // the device option
  v.marks = EDV_VrimRegMarksClass::Terrak;
  v.markType = 13;  // "3tbr"
  v.regMarkMode = 1;
  v.laserX = 650, v.laserY = -2650;
  v.softwareSpeed = true, v.regMarkType = 13;
  v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth | kVrimConnTcp | kVrimConnPrinter;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.baud = 38400, v.flow = 1, v.tcp = 9100;
  return v;
}

V Business()
{
  V v = Studio();
  v.features = 0x4008007, v.kind = 8, v.commandLanguage = 2;
  v.moreConstructor.push_back(VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, 1));  // force the scan
  v.marks = EDV_VrimRegMarksClass::AutoScanGaldor;
  v.markType = 0;
  v.regMarkMode = 2;
  v.regMarkType = 3;
  v.last = kVrimLastSerial;
  v.flow = 8;
  return v;
}

}  // namespace

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Vinyl4Studio, CDV_VrimCutterSettings_HpglRecord, Studio())

CDV_VrimCutterSettings_Vinyl4Business::CDV_VrimCutterSettings_Vinyl4Business(CDV_VrimCutter* cutter,
                                                                             const char* modelName)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, VrimHpglRecordTableOf([] { return Business(); })),
      m_pCircleMarks(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanCircleGaldor, cutter))
{
}

CDV_VrimCutterSettings_Vinyl4Business::~CDV_VrimCutterSettings_Vinyl4Business()
{
  m_pCircleMarks.reset();
}
