#include "cutters/internal/models/CDV_VrimCutterSettings_VinylExpress.h"

namespace {

// The brand's values, which the R Series, Lynx and GRC share: no mark set.
TDV_VrimHpglRecordValues VinylExpress()
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x8003, v.word1 = 0x160f1d7b, v.word2 = 0x200;
    v.scorePressure = true;
    v.regMarkMode = 0;
    v.laserX = v.laserY = 445;
    v.ports = VrimHpglFivePorts();
    v.flow = 12;
    return v;
}

}  // namespace

using Brand = CDV_VrimCutterSettings_VinylExpress;

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_VinylExpress, CDV_VrimCutterSettings_HpglRecord, VinylExpress())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_VinylExpressR, Brand, VinylExpress())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_VinylExpressGRC, Brand, VinylExpress())

// The Lynx ends its jobs with a plain "PG;" and tests its connection along a square's corner.
CDV_VrimCutterSettings_VinylExpressLynx::CDV_VrimCutterSettings_VinylExpressLynx(CDV_VrimCutter* cutter,
                                                                                 const char* modelName)
    : Brand(cutter, modelName, VrimHpglRecordTableOf([] { return VinylExpress(); }))
{
  m_bPlainPageEnd = true;
  m_bSquareTestMotion = true;
}
