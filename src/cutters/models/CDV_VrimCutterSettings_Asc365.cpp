#include "cutters/internal/models/CDV_VrimCutterSettings_Asc365.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {

// The kind word and the command language stay as the record starts, and the print-and-cut
// mark layout is never reset.
CDV_VrimModelTable MakeAsc365Table(int64_t flow)
{
  TDV_VrimHpglRecordValues v;
  v.features = 0x8001, v.word1 = 0x100f2d7b, v.word2 = 0x40;
  v.marks = EDV_VrimRegMarksClass::Terrak;
  v.ports = VrimHpglFivePorts();
  v.flow = flow;
  return MakeHpglRecordTable(v);
}

const CDV_VrimModelTable& Asc365Table()
{
  static const CDV_VrimModelTable table = MakeAsc365Table(4);
  return table;
}

const CDV_VrimModelTable& Asc365JkTable()
{
  static const CDV_VrimModelTable table = MakeAsc365Table(8);
  return table;
}

}  // namespace

CDV_VrimCutterSettings_Asc365::CDV_VrimCutterSettings_Asc365(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, Asc365Table())
{
}

CDV_VrimCutterSettings_Asc365_JK::CDV_VrimCutterSettings_Asc365_JK(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, Asc365JkTable())
{
}
