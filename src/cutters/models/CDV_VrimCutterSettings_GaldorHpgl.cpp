#include "cutters/models/CDV_VrimCutterSettings_GaldorHpgl.h"

namespace {

using V = TDV_VrimHpglRecordValues;

// The three-mark records: marks located by hand in the "3tbr" layout.
V HandMarksRow(int32_t language, int32_t last, int64_t baud, int64_t flow)
{
  V v = VrimGaldorRow(language, EDV_VrimRegMarksClass::Terrak, last, baud, flow);
  v.features = 0x8007;
  v.kind = 0x4002;
  v.markType = 13;
  v.regMarkType = 13;
  v.regMarkMode = 1;
  return v;
}

}  // namespace

TDV_VrimHpglRecordValues VrimGaldorRow(int32_t language, EDV_VrimRegMarksClass marks, int32_t last, int64_t baud,
                                       int64_t flow)
{
  V v;
  v.word1 = 0x102fad7f, v.word2 = 0x40;
  v.commandLanguage = language;
  v.marks = marks;
  v.softwareSpeed = true;
  v.cutMode = 0;
  v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth | kVrimConnTcp | kVrimConnPrinter;
  v.last = last;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.baud = baud, v.flow = flow, v.tcp = 9100;
  return v;
}

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_GaldorHpgl, CDV_VrimCutterSettings_HpglRecord,
                      HandMarksRow(1, kVrimLastUsb, 9600, 5))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_GaldorDmpl, CDV_VrimCutterSettings_HpglRecord,
                      HandMarksRow(2, kVrimLastUsb, 9600, 5))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_GaldorL, CDV_VrimCutterSettings_HpglRecord,
                      HandMarksRow(2, kVrimLastSerial, 38400, 1))
