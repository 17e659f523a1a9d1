#include "cutters/internal/models/CDV_VrimCutterSettings_UKCutter.h"

namespace {

using V = TDV_VrimHpglRecordValues;

V UKCutter()
{
    V v = VrimHpglOriginRow(0x8007, 0x100f2d7f);
    v.baud = 38400, v.flow = 1;
    return v;
}

// The brand's defaults, then the laser at 0.
V Smurf()
{
    V v = UKCutter();
    v.laserX = v.laserY = 0;
    return v;
}

// As SMURF, with the printer queue and a slower line.
V EH()
{
    V v = Smurf();
    v.kinds |= kVrimConnPrinter;
    v.baud = 9600;
    return v;
}

}  // namespace

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_UKCutter, CDV_VrimCutterSettings_HpglRecord, UKCutter())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_UKCutterSmurf, CDV_VrimCutterSettings_UKCutter, Smurf())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_UKCutterEH, CDV_VrimCutterSettings_UKCutter, EH())
