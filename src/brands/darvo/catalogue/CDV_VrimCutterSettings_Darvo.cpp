#include "brands/darvo/internal/CDV_VrimCutterSettings_Darvo.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {

const CDV_VrimModelTable& DarvoSLTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x8007, c.word1 = 0x102fad7f, c.word2 = 0x40, c.kind = 2, c.commandLanguage = 2;
    TDV_VrimHpglDefaults d;
    d.regMarkType = 1;
    d.kinds = kVrimConnUsb | kVrimConnSerial;
    d.last = kVrimLastSerial;
    d.baud = 38400, d.flow = 1;
    return VrimMakeTable(c, VrimHpglDefaultRows(d), EDV_VrimRegMarksClass::Terrak, 1);
  }();
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_DarvoSL, CDV_VrimCutterSettings_Hpgl, DarvoSLTable())
