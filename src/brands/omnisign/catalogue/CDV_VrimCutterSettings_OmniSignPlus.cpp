#include "brands/omnisign/internal/CDV_VrimCutterSettings_OmniSignPlus.h"

#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"
#include "cutters/models/CDV_VrimModelRows.h"

namespace {

TDV_VrimHpglRecordValues OmniSignPlusPro()
{
  TDV_VrimHpglRecordValues v = VrimTessunAutoMarkRow();
  v.word1 = 0x60f3d7f, v.kind = -1;
  v.cutSpeed = v.cutForce = v.penSpeed = v.penForce = -1;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.tcp = 8080;
  return v;
}

}  // namespace

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_OmniSignPlusPro, CDV_VrimCutterSettings_HpglRecord, OmniSignPlusPro())
