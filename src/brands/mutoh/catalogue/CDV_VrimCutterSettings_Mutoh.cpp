#include "brands/mutoh/internal/CDV_VrimCutterSettings_Mutoh.h"

namespace {

// The sensor row of the DM/PL machines over USB, serial line and printer, with the Mutoh mark set
// and the flow control given.
TDV_VrimHpglRecordValues Mutoh(int64_t flow)
{
  TDV_VrimHpglRecordValues v = VrimHpglSensorDmplRow(
      0x8007, 0x102fad7f, kVrimConnUsb | kVrimConnSerial | kVrimConnPrinter, EDV_VrimRegMarksClass::AutoScanMutoh);
  v.flow = flow;
  return v;
}

}  // namespace

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_MutohKona, CDV_VrimCutterSettings_HpglRecord, Mutoh(8))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_MutohSC, CDV_VrimCutterSettings_HpglRecord, Mutoh(12))
